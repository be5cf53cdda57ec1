#include "PickerCrosshair.h"

#include <QBitmap>
#include <QCursor>
#include <QPainter>

namespace lumetrix::PickerCrosshair {

namespace {

constexpr int kLength = kLast - kFirst + 1;

} // namespace

bool IsLinePixel(int x, int y)
{
    return (y == kCentre && x >= kFirst && x <= kLast) ||
           (x == kCentre && y >= kFirst && y <= kLast);
}

QCursor Cursor()
{
    QBitmap bitmap(kSize, kSize);
    QBitmap mask(kSize, kSize);
    bitmap.clear();
    mask.clear();
    QPainter bits(&bitmap);
    QPainter shown(&mask);
    bits.setPen(Qt::color1);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!IsLinePixel(x, y))
                continue;
            bits.drawPoint(x, y);
#ifdef Q_OS_WIN
            // bitmap 1 with mask 0: the screen pixel is inverted.
#else
            shown.fillRect(x - 1, y - 1, 3, 3, Qt::color1); // the pixel and its white rim
#endif
        }
    }
    bits.end();
    shown.end();
    return QCursor(bitmap, mask, kCentre, kCentre);
}

void PaintInverted(QPainter& painter, QPoint origin)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    const QPoint o = origin;
    painter.fillRect(o.x() + kFirst, o.y() + kCentre, kLength, 1, Qt::white);
    // The vertical line leaves out the centre, which the horizontal one has inverted.
    painter.fillRect(o.x() + kCentre, o.y() + kFirst, 1, kCentre - kFirst, Qt::white);
    painter.fillRect(o.x() + kCentre, o.y() + kCentre + 1, 1, kLast - kCentre, Qt::white);
    painter.restore();
}

} // namespace lumetrix::PickerCrosshair
