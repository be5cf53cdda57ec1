#pragma once

#include "ScreenPixel.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>

class QPainter;

namespace lumetrix {

// The enlarged view of the pixels around the pointer while picking: 11 × 11 device pixels
// at 8 times, the centre pixel framed, and its colour text beneath.
namespace Magnifier {

inline constexpr int kRadius = 5; // pixels each side of the centre
inline constexpr int kZoom = 8;   // screen pixels per device pixel shown
inline constexpr int kGap = 16;   // between the pointer and the view
inline constexpr int kTextHeight = 16;

QSize Size();
// Below and right of the pointer; on the other side where that would leave the screen,
// and kept on the screen however small it is.
QPoint Place(QPoint pointer, QSize size, const QRect& screen);
// `area` is a square of 2 * kRadius + 1 pixels; transparent ones lie beyond the screen.
void Paint(QPainter& painter, QPoint topLeft, const QImage& area, std::int32_t color);

// Whether the user wants the view; remembered between runs.
bool Wanted();
void Remember(bool wanted);

} // namespace Magnifier

// The view in a window of its own that floats beside the pointer and lets every click
// through (X11 and other screens that can be read directly).
class MagnifierWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MagnifierWindow)

public:
    MagnifierWindow();

    // Shows `sight` beside the pointer at `logicalPointer`; repaints only what changed.
    void Show(const ScreenPixel::Sight& sight, QPoint logicalPointer);
    const QImage& Area() const { return m_area; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_area;
    std::int32_t m_color = 0;
};

} // namespace lumetrix
