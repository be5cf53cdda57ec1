#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lumetrix {

// The top-left corner that centres a window frame of childFrame over ownerFrame. The
// position is computed in floating point and cut toward zero (-20.5 becomes -20), so a
// window larger than its owner starts left of or above the owner's corner.
QPoint CentreOver(const QRect& ownerFrame, const QSize& childFrame);

// Moves the top-level `window` (its size stays) so that its frame is centred over the frame
// of `owner`. Before the window is first shown its frame is taken to be as thick as the
// owner's.
void CentreWindowOver(QWidget& window, const QWidget& owner);

} // namespace lumetrix
