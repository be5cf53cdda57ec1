#include "PreviewView.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QWebEngineScript>
#include <QWindow>

namespace {

// Deletes the view's window when the page holding it goes. Made before the frame, it goes
// before the frame: the frame would otherwise delete the window's native side under it.
class WindowOwner final : public QObject {
public:
    WindowOwner(QWidget* window, QObject* parent) : QObject(parent), m_window(window) {}
    ~WindowOwner() override { delete m_window.data(); }

private:
    QPointer<QWidget> m_window;
};

// The keyboard follows the pointer and the focus between the two native windows: after a
// press in the view, or once Tab reaches the page's frame, keys go to the page; once the
// focus is on any other control of the main window, to the main window. A page key (Alt+5)
// that shows the page gives the frame the focus but leaves the keys with the window, so that
// Ctrl+Z still undoes the last edit; the next Tab enters the page. Qt delivers every key
// to the main window's native window (the embedded one never becomes its focus window), and
// an input method talks to the main window's focus object. So while the page holds the
// keyboard, both are handed to the view, except the keys that belong to the window (the page
// keys). Tab past the page's last element (Shift+Tab before its first, or from the page's
// own stop) goes on to the next (previous) control of the main window, as from a browser's
// page to its address bar.
class KeyboardFollowsPresses final : public QObject {
public:
    KeyboardFollowsPresses(lumetrix::PreviewView* view, QWidget* frame, QWindow* viewWindow,
                           QWidget* main)
        : QObject(view), m_view(view), m_frame(frame), m_viewWindow(viewWindow), m_main(main),
          m_mainWindow(main->windowHandle())
    {
        viewWindow->installEventFilter(this);
        m_mainWindow->installEventFilter(this);
        main->installEventFilter(this);
        frame->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // Any other control of the main window takes the keyboard back.
            if (now && now != m_frame && now->window() == m_main)
                KeysToWindow();
        });
        view->SetFocusLeaves([this](bool forward) { LeavePage(forward); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (watched == m_main || watched == m_frame)
                break; // seen through its native window
            if (watched == m_viewWindow) {
                // As a click into any other control would: the field typed into before
                // loses the focus (and shows no caret), the page takes it.
                m_atStop = false;
                if (m_frame->hasFocus() && !m_keysToView)
                    EnterPage(Qt::MouseFocusReason);
                m_frame->setFocus(Qt::MouseFocusReason);
                m_keysToView = true;
            } else {
                KeysToWindow();
                if (m_frame->hasFocus())
                    m_frame->clearFocus();
            }
            // The input method asks again whom it serves.
            QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
            break;
        case QEvent::FocusIn:
            if (watched == m_frame) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                // A page key, or the window's activation coming back to a page the keys
                // had not entered, leaves the keys with the window.
                const bool keysStay =
                    reason == Qt::ShortcutFocusReason ||
                    ((reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) &&
                     !m_keysToView);
                if (keysStay)
                    KeysToWindow();
                else
                    EnterPage(reason);
                return true; // the container would make the view's window the active one
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            if (watched != m_mainWindow || !m_view->focusProxy())
                break;
            if (!m_keysToView) {
                // The frame holds the focus, the keys are the window's: Tab enters the page.
                if (event->type() == QEvent::KeyPress && m_frame->hasFocus() &&
                    IsTab(*static_cast<QKeyEvent*>(event), true)) {
                    EnterPage(Qt::TabFocusReason);
                    return true;
                }
                break;
            }
            if (const auto* key = static_cast<QKeyEvent*>(event);
                !m_view->IsWindowKey(key->key(), key->modifiers())) {
                if (event->type() == QEvent::KeyPress && IsTab(*key, false) && m_atStop) {
                    // Shift+Tab from the page's own stop goes back to the window.
                    LeavePage(false);
                    return true;
                }
                if (event->type() == QEvent::KeyPress && IsTab(*key, true))
                    m_atStop = false;
                QCoreApplication::sendEvent(m_view->focusProxy(), event);
                return true;
            }
            break;
        case QEvent::InputMethod:
            if (m_keysToView && (watched == m_main || watched == m_frame) && m_view->focusProxy()) {
                QCoreApplication::sendEvent(m_view->focusProxy(), event);
                return true;
            }
            break;
        case QEvent::InputMethodQuery:
            // Asked of the main window's focus object: the frame, or the window itself.
            if (m_keysToView && (watched == m_main || watched == m_frame) && m_view->focusProxy()) {
                auto* query = static_cast<QInputMethodQueryEvent*>(event);
                QCoreApplication::sendEvent(m_view->focusProxy(), query);
                // The page answers in its own place; the main window stands where the
                // frame's corner is.
                const QPoint offset = m_frame->mapTo(m_main, QPoint());
                for (const Qt::InputMethodQuery rect :
                     {Qt::ImCursorRectangle, Qt::ImAnchorRectangle, Qt::ImInputItemClipRectangle})
                    if (query->queries() & rect)
                        query->setValue(rect, query->value(rect).toRectF().translated(offset));
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool IsTab(const QKeyEvent& key, bool forward)
    {
        const Qt::KeyboardModifiers modifiers =
            key.modifiers() &
            (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (forward)
            return key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
        return (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) &&
               modifiers == Qt::ShiftModifier;
    }

    // The frame took the main window's focus: the page takes the keys.
    void EnterPage(Qt::FocusReason reason)
    {
        m_keysToView = true;
        m_atStop = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        m_view->setFocus(reason);
        // The engine learns that it has the focus, as from a click: the page shows its focus
        // ring and caret. Reached by Tab, the page itself holds it (no element), so that the
        // arrow keys and Page Up/Down scroll it, and the next Tab goes to its first element.
        TellPage(true);
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            m_view->page()->runJavaScript(
                QStringLiteral("if(document.activeElement&&document.activeElement!=="
                               "document.body)document.activeElement.blur();"),
                QWebEngineScript::ApplicationWorld);
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    }

    // The engine's input item inside the view, the one a click gives the focus. The view's
    // window is never the active one, so Qt's own focus never reaches the item: the engine
    // is told directly, as a browser's page is when the keyboard enters or leaves it.
    QQuickItem* InputItem() const
    {
        auto* quick = qobject_cast<QQuickWidget*>(m_view->focusProxy());
        if (!quick || !quick->quickWindow())
            return nullptr;
        QQuickItem* item = quick->quickWindow()->contentItem();
        while (item && !item->childItems().isEmpty())
            item = item->childItems().constFirst();
        return item;
    }

    void TellPage(bool focused)
    {
        if (QQuickItem* item = InputItem()) {
            QFocusEvent focus(focused ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(item, &focus);
        }
    }

    // The keys go back to the window: the page shows no focus any more.
    void KeysToWindow()
    {
        if (m_keysToView)
            TellPage(false);
        m_keysToView = false;
        m_atStop = false;
    }

    void LeavePage(bool forward)
    {
        KeysToWindow();
        // The window's own Tab handling moves on from the frame.
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
        if (!m_frame->hasFocus())
            m_frame->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_frame, &tab);
    }

    lumetrix::PreviewView* m_view;
    QWidget* m_frame;
    QWindow* m_viewWindow;
    QWidget* m_main;
    QWindow* m_mainWindow;
    bool m_keysToView = false;
    // The page itself holds the focus, no element of it: where Tab or Shift+Tab entered it.
    bool m_atStop = false;
};

// The view's window is embedded in the main window, but Qt's accessibility tree knows it
// neither as a top-level window (its native window has a parent) nor as a child of the frame
// (it is no child widget). These two join them: the frame's one child is the page's window,
// a frame named "预览" holding the view and, inside it, the web document.
constexpr char kPageWindow[] = "lumetrixPageWindow";
constexpr char kPageFrame[] = "lumetrixPageFrame";

QWidget* Linked(const QObject* object, const char* property)
{
    return qobject_cast<QWidget*>(object->property(property).value<QObject*>());
}

class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    int childCount() const override { return PageWindow() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        QWidget* window = PageWindow();
        return index == 0 && window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == PageWindow() ? 0 : -1;
    }

private:
    QWidget* PageWindow() const { return Linked(object(), kPageWindow); }
};

class PageWindowAccessible final : public QAccessibleWidget {
public:
    explicit PageWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window)
    {}
    QAccessibleInterface* parent() const override
    {
        QWidget* frame = Linked(object(), kPageFrame);
        return frame ? QAccessible::queryAccessibleInterface(frame) : QAccessibleWidget::parent();
    }
};

QAccessibleInterface* PageAccessibility(const QString& className, QObject* object)
{
    // Qt asks for every object of the process, the engine's own items among them, whose types
    // the engine library keeps to itself: by the class name alone, nothing is touched but the
    // two classes the frame and the page's window are.
    if (className != QLatin1String("QWindowContainer") && className != QLatin1String("QWidget"))
        return nullptr;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (Linked(object, kPageWindow))
        return new FrameAccessible(widget);
    if (Linked(object, kPageFrame))
        return new PageWindowAccessible(widget);
    return nullptr;
}

} // namespace

// The only symbol the module exports; the program finds it by name after loading.
//
// The view draws in software. The page is small and still, and the way of its frames to the
// screen is shorter without the graphics card: a colour typed into a field shows about 4 ms
// sooner, and the first page about twice as soon, under X without a GPU (bench_preview_keystroke).
// The view lives in a window of its own, embedded in the page as a native child; the keyboard
// and accessibility hand-overs above are built around that window.
extern "C" Q_DECL_EXPORT lumetrix::PreviewSurface*
lumetrix_create_preview_surface_v2(QWidget* parent)
{
    // Before the first Qt Quick window of the process, which the view's own is.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* window = new QWidget(nullptr, Qt::FramelessWindowHint);
    auto* view = new lumetrix::PreviewView(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    window->resize(view->size());
    window->winId();
    new WindowOwner(window, parent);
    QWidget* frame = QWidget::createWindowContainer(window->windowHandle(), parent);
    frame->setObjectName(QStringLiteral("IeFrame"));
    // A stop of the keyboard order; a click into the page gives it the focus too.
    frame->setFocusPolicy(Qt::TabFocus);
    // What a screen reader names the page by: the view's own window is a frame of the
    // application's accessibility tree, the web document inside it.
    frame->setAccessibleName(QStringLiteral("预览"));
    window->setWindowTitle(QStringLiteral("预览"));
    window->setAccessibleName(QStringLiteral("预览"));
    frame->setProperty(kPageWindow, QVariant::fromValue<QObject*>(window));
    window->setProperty(kPageFrame, QVariant::fromValue<QObject*>(frame));
    QAccessible::removeFactory(PageAccessibility); // once, however many views are made
    QAccessible::installFactory(PageAccessibility);
    // Interfaces made while the two were created do not know of each other yet.
    for (QWidget* made : {frame, window}) {
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    view->SetFrame(frame);
    new KeyboardFollowsPresses(view, frame, window->windowHandle(), parent->window());
    return view;
}
