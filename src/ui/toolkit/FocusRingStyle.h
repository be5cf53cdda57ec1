#pragma once

#include <QPointer>
#include <QProxyStyle>

class QFocusFrame;

namespace lumetrix {

// The style's own focus frame (Qt's check boxes, radio buttons, tool buttons and combo boxes
// draw it) drawn as our `FocusRing`, so every control shows the keyboard focus alike. A text
// box's frame is 1 px and its text area covers what lies inside, so a focused text box gets a
// `QFocusFrame` over it, drawn as the same ring.
class FocusRingStyle final : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRingStyle)

public:
    FocusRingStyle() = default;
    ~FocusRingStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QFocusFrame> m_textBoxFrame; // over the focused text box
};

// Makes the application's style a `FocusRingStyle` over the platform's own.
void InstallFocusRingStyle();

} // namespace lumetrix
