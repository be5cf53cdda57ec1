#include "PreviewView.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QQuickWidget>
#include <QVBoxLayout>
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

// The keyboard follows the pointer between the two native windows: after a press in the view,
// keys go to the page; after a press anywhere else in the main window, to the main window.
// Qt delivers every key to the main window's native window (the embedded one never becomes
// its focus window), and an input method talks to the main window's focus object, which is
// the main window itself while no field has the focus. So while the page holds the keyboard,
// both are handed to the view.
class KeyboardFollowsPresses final : public QObject {
public:
    KeyboardFollowsPresses(QWidget* view, QWidget* frame, QWindow* viewWindow, QWidget* main)
        : QObject(view), m_view(view), m_frame(frame), m_viewWindow(viewWindow), m_main(main),
          m_mainWindow(main->windowHandle())
    {
        viewWindow->installEventFilter(this);
        m_mainWindow->installEventFilter(this);
        main->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (watched == m_main)
                break; // seen through its native window
            m_keysToView = watched == m_viewWindow;
            if (m_keysToView) {
                // As a click into any other control would: the field typed into before
                // loses the focus (and shows no caret), the page takes it.
                if (QWidget* field = QApplication::focusWidget();
                    field && field->window() == m_main)
                    field->clearFocus();
                m_view->setFocus(Qt::MouseFocusReason);
            }
            // The input method asks again whom it serves.
            QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            if (m_keysToView && watched == m_mainWindow && m_view->focusProxy()) {
                QCoreApplication::sendEvent(m_view->focusProxy(), event);
                return true;
            }
            break;
        case QEvent::InputMethod:
            if (m_keysToView && watched == m_main && m_view->focusProxy()) {
                QCoreApplication::sendEvent(m_view->focusProxy(), event);
                return true;
            }
            break;
        case QEvent::InputMethodQuery:
            if (m_keysToView && watched == m_main && m_view->focusProxy()) {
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
    QWidget* m_view;
    QWidget* m_frame;
    QWindow* m_viewWindow;
    QWidget* m_main;
    QWindow* m_mainWindow;
    bool m_keysToView = false;
};

} // namespace

// The only symbol the module exports; the program finds it by name after loading.
//
// The view draws through OpenGL. Put straight into the main window, it would make Qt create
// the main window's native window anew, for OpenGL (a blink, and a new window to the window
// manager); making that window for OpenGL from the start would load the graphics stack on
// every start. So the view lives in a window of its own, made for OpenGL from the start (a
// hidden OpenGL child says so before it is created), embedded in the page as a native child.
extern "C" Q_DECL_EXPORT lumetrix::PreviewSurface*
lumetrix_create_preview_surface_v2(QWidget* parent)
{
    auto* window = new QWidget(nullptr, Qt::FramelessWindowHint);
    (new QQuickWidget(window))->hide();
    auto* view = new lumetrix::PreviewView(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    window->resize(view->size());
    window->winId();
    new WindowOwner(window, parent);
    QWidget* frame = QWidget::createWindowContainer(window->windowHandle(), parent);
    frame->setObjectName(QStringLiteral("IeFrame"));
    frame->setFocusPolicy(Qt::NoFocus);
    view->SetFrame(frame);
    new KeyboardFollowsPresses(view, frame, window->windowHandle(), parent->window());
    return view;
}
