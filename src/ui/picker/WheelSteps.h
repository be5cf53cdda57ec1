#pragma once

#include <QWheelEvent>

namespace lumetrix {

// Whole steps of a mouse wheel; a high-resolution wheel's parts of a step are kept for the
// next turn.
class WheelSteps final {
public:
    int Add(const QWheelEvent& event)
    {
        m_rest += event.angleDelta().y();
        const int steps = m_rest / QWheelEvent::DefaultDeltasPerStep;
        m_rest -= steps * QWheelEvent::DefaultDeltasPerStep;
        return steps;
    }

private:
    int m_rest = 0; // eighths of a degree not yet turned into a step
};

} // namespace lumetrix
