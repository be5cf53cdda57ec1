#pragma once

#include "ScreenPixel.h"

namespace lumetrix {

// Other platforms: the screen read through QScreen grabs, one pixel at a time. QCursor
// gives whole logical pixels only, so on a scaled screen the pointer reaches the first
// device pixel of each logical one; a refused grab makes the route unavailable.
class QtGrabScreen final : public ScreenPixel {
public:
    QtGrabScreen() = default;

    Route CurrentRoute() const override { return Route::QtScreen; }
    bool Available() const override { return !m_refused; }
    std::optional<QPoint> PointerPosition() override;
    std::optional<std::int32_t> At(QPoint device) override;
    std::optional<Sight> Look(int radius) override;
    bool MovePointer(QPoint by) override;

private:
    bool m_refused = false;
};

} // namespace lumetrix
