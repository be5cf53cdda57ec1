/*
 * Delays a step until a shown window's native window is first exposed. When there is no handle or
 * it is already exposed, the step is queued at once; otherwise an event filter on the QWindow
 * waits for Expose. Being parented to the widget, the object goes with it if never exposed.
 */
#include "FirstExposure.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lumetrix {

FirstExposure::FirstExposure(QWidget& window, std::function<void()> step)
    : QObject(&window), m_step(std::move(step))
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        QTimer::singleShot(0, this, [this] {
            m_step();
            deleteLater();
        });
        return;
    }
    handle->installEventFilter(this);
}

bool FirstExposure::eventFilter(QObject* watched, QEvent* event)
{
    auto* handle = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && handle != nullptr && handle->isExposed()) {
        // The filter is removed before queueing, so a later Expose cannot run the step twice.
        handle->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            m_step();
            deleteLater();
        });
    }
    return false;
}

} // namespace lumetrix
