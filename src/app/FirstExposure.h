#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace lumetrix {

// Runs a step once a shown window is first on screen: only then has the window manager
// placed it, so that a message centred over it appears over it rather than where the
// window was before the manager moved it. On the event loop's next turn after the first
// exposure; the object deletes itself after running the step.
class FirstExposure final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstExposure)

public:
    // window must have been shown (it has its native window).
    FirstExposure(QWidget& window, std::function<void()> step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_step;
};

} // namespace lumetrix
