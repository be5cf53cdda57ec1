/*
 * Keeps a drawing as an image the widget owns. The draw methods paint into that image with a
 * QPainter and ask for a repaint, and paintEvent copies the exposed part of the image onto the
 * screen. The pixel ratio takes effect only at the next SetBoardSize, which also clears the image.
 * Pointer moves and releases are passed on as signals and not sent any further.
 */
#include "DrawingBoard.h"

#include "Colors.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QtMath>

namespace lumetrix {

// The active button face of the application palette, which a freshly sized board is filled with.
QColor DefaultFaceColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

DrawingBoard::DrawingBoard(QWidget* parent) : QWidget(parent), m_font(font())
{
    // With tracking on, move events arrive even when no button is held. The opaque flag lets Qt
    // skip clearing the widget, because paintEvent covers the whole exposed area from the image.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetBoardSize(16, 16);
}

void DrawingBoard::SetBoardSize(int width, int height)
{
    resize(width, height);
    setFixedSize(width, height);
    // Image size in device pixels is the board size times the ratio, rounded up and at least 1.
    // For example, 101x50 at ratio 1.25 gives 127x63, and a zero width still gives a 1-pixel
    // image.
    const QSize pixels(std::max(qCeil(width * m_ratio), 1), std::max(qCeil(height * m_ratio), 1));
    m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set on the image, a painter on it works in board coordinates.
    m_image.setDevicePixelRatio(m_ratio);
    m_image.fill(DefaultFaceColor());
    update();
}

void DrawingBoard::Clear(const QColor& color)
{
    m_image.fill(color);
    update();
}

void DrawingBoard::DrawRect(int left, int top, int right, int bottom)
{
    // An empty or inverted rectangle, such as (2,2,2,5), draws nothing.
    if (right <= left || bottom <= top)
        return;
    QPainter painter(&m_image);
    // The fill goes down first so that the outline lies over its edge. For (0,0,4,3), both cover
    // columns 0..3 and rows 0..2.
    if (m_fill)
        painter.fillRect(left, top, right - left, bottom - top, *m_fill);
    // The outline runs along the rectangle's own edge pixels.
    painter.fillRect(left, top, right - left, 1, m_pen);
    painter.fillRect(left, bottom - 1, right - left, 1, m_pen);
    painter.fillRect(left, top, 1, bottom - top, m_pen);
    painter.fillRect(right - 1, top, 1, bottom - top, m_pen);
    // Only the rectangle's own area is repainted.
    update(left, top, right - left, bottom - top);
}

void DrawingBoard::DrawLine(int x1, int y1, int x2, int y2)
{
    // A zero-length line draws nothing, since the end point is left out.
    if (x1 == x2 && y1 == y2)
        return;
    QPainter painter(&m_image);
    if (y1 == y2) {
        // The start is included and the end is not, whichever way the line runs. x1=2, x2=6 covers
        // columns 2..5, and x1=6, x2=2 gives from=3 and to=7, covering columns 3..6.
        const int from = std::min(x1, x2 + (x2 < x1 ? 1 : 0));
        const int to = std::max(x1 + 1, x2);
        painter.fillRect(from, y1, to - from, 1, m_pen);
    } else if (x1 == x2) {
        const int from = std::min(y1, y2 + (y2 < y1 ? 1 : 0));
        const int to = std::max(y1 + 1, y2);
        painter.fillRect(x1, from, 1, to - from, m_pen);
    } else {
        // Sloped lines go through QPainter with a 1-pixel pen.
        painter.setPen(QPen(m_pen, 1));
        painter.drawLine(x1, y1, x2, y2);
    }
    update();
}

void DrawingBoard::DrawText(int x, int y, const QString& text)
{
    DrawTextIn(x, y, text, m_textColor);
}

void DrawingBoard::DrawTextIn(int x, int y, const QString& text, const QColor& color)
{
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(color);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetrics metrics(m_font);
    // Here y is the top of the line, so the baseline sits one ascent lower: y=10 with ascent 12
    // draws at 22.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    update();
}

void DrawingBoard::DrawTextCell(int x, int y, const QString& text, const QColor& color)
{
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.setPen(color);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The cell shares the line's ascent-to-descent proportion, scaled to one pixel size.
    const QFontMetricsF metrics(m_font, &m_image);
    const qreal line = metrics.ascent() + metrics.descent();
    // Uses the font's pixel size when set, otherwise its point size at the metrics' dpi: 9 pt at
    // 96 dpi gives 12 px.
    const qreal pixels = m_font.pixelSize() > 0 ? m_font.pixelSize()
                                                : m_font.pointSizeF() * metrics.fontDpi() / 72.0;
    // Ascent 14, descent 4 and 12 px give a baseline of round(12*14/18) = 9. A zero line height
    // puts the baseline at y.
    const int baseline = line > 0 ? qRound(pixels * metrics.ascent() / line) : 0;
    painter.drawText(QPoint(x, y + baseline), text);
    update();
}

void DrawingBoard::DrawPicture(const QImage& picture, int x, int y, int width, int height)
{
    if (picture.isNull())
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched into the given rectangle with smoothing.
    painter.drawImage(QRect(x, y, width, height), picture);
    update();
}

void DrawingBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRectF area = event->rect();
    // The exposed rectangle is scaled by the ratio to find its source in the image. For example,
    // (10,10,20,20) at ratio 2 reads (20,20,40,40).
    painter.drawImage(area, m_image, QRectF(area.topLeft() * m_ratio, area.size() * m_ratio));
}

void DrawingBoard::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
    // Handled here: the page beneath must not take the same movement for its own.
    event->accept();
}

void DrawingBoard::mouseReleaseEvent(QMouseEvent* event)
{
    // Carries the button that was released, along with the position.
    emit MouseReleased(event->position().toPoint(), event->button());
    QWidget::mouseReleaseEvent(event);
    event->accept();
}

} // namespace lumetrix
