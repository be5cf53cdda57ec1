#include "FocusRing.h"

#include <QPainter>
#include <QWidget>

namespace lumetrix::FocusRing {

QColor Color(const QWidget& control)
{
    return control.palette().color(QPalette::Active, QPalette::WindowText);
}

void Draw(QPainter& painter, const QWidget& control, const QRect& box)
{
    const QColor color = Color(control);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Four bands rather than a wide pen, so that no half pixel blurs at any scale.
    painter.fillRect(QRect(box.left(), box.top(), box.width(), kWidth), color);
    painter.fillRect(QRect(box.left(), box.bottom() - kWidth + 1, box.width(), kWidth), color);
    painter.fillRect(QRect(box.left(), box.top(), kWidth, box.height()), color);
    painter.fillRect(QRect(box.right() - kWidth + 1, box.top(), kWidth, box.height()), color);
    painter.restore();
}

void Draw(QPainter& painter, const QWidget& control)
{
    Draw(painter, control, control.rect());
}

} // namespace lumetrix::FocusRing
