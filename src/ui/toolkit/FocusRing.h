#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace lumetrix {

// The keyboard focus of our own controls: a solid ring 2 px wide along the inside of a
// control's edge, in the window's text colour, which stands out from the window and from a
// light field alike (black on the light palettes: at least 3:1 against anything lighter
// than mid-grey).
namespace FocusRing {

inline constexpr int kWidth = 2;

QColor Color(const QWidget& control);

// Draws the ring just inside `box` (the control's rectangle unless a face is smaller).
void Draw(QPainter& painter, const QWidget& control, const QRect& box);
// Along the control's own edge.
void Draw(QPainter& painter, const QWidget& control);

} // namespace FocusRing

} // namespace lumetrix
