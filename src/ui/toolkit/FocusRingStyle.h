#pragma once

#include <QProxyStyle>

namespace lumetrix {

// The style's own focus frame (Qt's check boxes, radio buttons, tool buttons and combo boxes
// draw it) drawn as our `FocusRing`, so every control shows the keyboard focus alike.
class FocusRingStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRingStyle)

public:
    FocusRingStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Makes the application's style a `FocusRingStyle` over the platform's own.
void InstallFocusRingStyle();

} // namespace lumetrix
