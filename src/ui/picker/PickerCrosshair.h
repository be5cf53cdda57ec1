#pragma once

#include <QPoint>

class QCursor;
class QPainter;

namespace lumetrix {

// The picker's cross-hair, drawn by us: 32 × 32 with the hot spot at the crossing (15, 15),
// a horizontal line on row 15 and a vertical line on column 15, each from 6 to 24, whose
// pixels invert what lies beneath them.
namespace PickerCrosshair {

inline constexpr int kSize = 32;
inline constexpr int kCentre = 15;
inline constexpr int kFirst = 6;
inline constexpr int kLast = 24;

bool IsLinePixel(int x, int y);

// The mouse pointer. Windows inverts the line pixels. X11 cursors have no inverting
// pixels (there they would be transparent), so there the lines are black on a one-pixel
// white rim, which shows on every colour.
QCursor Cursor();

// Inverts the line pixels of what the painter has already painted, the cross-hair's
// top-left corner at `origin`. The centre is inverted once, like every other line pixel.
void PaintInverted(QPainter& painter, QPoint origin = {});

} // namespace PickerCrosshair

} // namespace lumetrix
