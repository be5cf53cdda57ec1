/*
 * Routes each mouse movement over the main window or its code viewer to the sink as the status tip
 * of the control under the pointer. An application-wide event filter sees every movement;
 * WindowName restricts them to the two windows, and OwningControl climbs from the widget hit to
 * the named control whose tip is written.
 */
#include "ui/main/access/HintRouter.h"

#include "ui/main/access/Hints.h"
#include "ui/toolkit/Utf8.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

namespace lumetrix {

namespace {

bool IsPartOfParent(const QWidget* widget)
{
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return true;
    const QWidget* parent = widget->parentWidget();
    // A QTabWidget keeps its pages in a QStackedWidget, so a page is recognised by that parent and
    // grandparent pair.
    return qobject_cast<const QStackedWidget*>(parent) && parent->parentWidget() &&
           qobject_cast<const QTabWidget*>(parent->parentWidget());
}

} // namespace

HintRouter::HintRouter(QWidget* mainWindow, Sink sink)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_sink(std::move(sink))
{
    qApp->installEventFilter(this);
}

HintRouter::~HintRouter()
{
    qApp->removeEventFilter(this);
}

QWidget* HintRouter::OwningControl(QWidget* widget)
{
    // Climbing stops at a window, so a top-level widget is always its own control.
    while (widget && !widget->isWindow() && IsPartOfParent(widget))
        widget = widget->parentWidget();
    return widget;
}

std::optional<std::string_view> HintRouter::WindowName(const QWidget* window) const
{
    if (!m_mainWindow)
        return std::nullopt;
    if (window == m_mainWindow)
        return kHintMainWindow;
    // A code viewer counts only when it is a direct child of the main window and carries that
    // object name.
    if (window->parentWidget() == m_mainWindow &&
        window->objectName() == QLatin1String(kHintCodeViewWindow.data(),
                                              static_cast<qsizetype>(kHintCodeViewWindow.size())))
        return kHintCodeViewWindow;
    return std::nullopt;
}

bool HintRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const std::optional<std::string_view> window = WindowName(widget->window());
    if (!window)
        return false;

    // A movement that a child did not take comes on to its parent: it belongs to the control
    // under the pointer, not to the one it has reached.
    const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
    QWidget* control = OwningControl(widget);
    if (QWidget* deepest = widget->childAt(position); deepest && OwningControl(deepest) != control)
        return false;

    const QString hint = control->statusTip();
    if (!hint.isEmpty())
        m_sink(hint);
    // Always false: the movement still reaches the widget and its parents.
    return false;
}

} // namespace lumetrix
