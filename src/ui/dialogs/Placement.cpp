#include "Placement.h"

#include <QWidget>

namespace lumetrix {

QPoint CentreOver(const QRect& ownerFrame, const QSize& childFrame)
{
    const double left = ownerFrame.left() + (ownerFrame.width() - childFrame.width()) / 2.0;
    const double top = ownerFrame.top() + (ownerFrame.height() - childFrame.height()) / 2.0;
    // A conversion to int truncates toward zero.
    return {static_cast<int>(left), static_cast<int>(top)};
}

void CentreWindowOver(QWidget& window, const QWidget& owner)
{
    const QRect ownerFrame = owner.frameGeometry();
    QSize childFrame = window.frameGeometry().size();
    if (!window.isVisible())
        childFrame = window.size() + (ownerFrame.size() - owner.size());
    // For a window, move() places the frame's corner.
    window.move(CentreOver(ownerFrame, childFrame));
}

} // namespace lumetrix
