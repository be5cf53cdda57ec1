#pragma once

#include "ScreenPixel.h"

namespace lumetrix {

// A session whose screen cannot be read: every answer is "nothing".
class UnreadableScreen final : public ScreenPixel {
public:
    UnreadableScreen() = default;

    Route CurrentRoute() const override { return Route::Unreadable; }
    bool Available() const override { return false; }
    std::optional<QPoint> PointerPosition() override { return std::nullopt; }
    std::optional<std::int32_t> At(QPoint) override { return std::nullopt; }
    std::optional<Sight> Look(int) override { return std::nullopt; }
    bool MovePointer(QPoint) override { return false; }
};

} // namespace lumetrix
