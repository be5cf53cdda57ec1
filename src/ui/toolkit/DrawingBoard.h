#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <optional>

namespace lumetrix {

// A drawing surface that keeps its image: what is drawn stays until drawn over, and the
// widget repaints from the image. Rectangles cover columns l..r-1 and rows t..b-1; lines
// leave out their end point; text is drawn without a background.
class DrawingBoard : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawingBoard)

public:
    explicit DrawingBoard(QWidget* parent = nullptr);

    void SetBoardSize(int width, int height); // resizes widget and image (image cleared)
    // Device pixels per board pixel of the image from the next SetBoardSize on, so that a
    // picture taken for a scaled screen stays sharp there. Drawing and Pixel() keep board
    // coordinates; Image() and Snapshot() carry the ratio. 1 unless set.
    void SetPixelRatio(qreal ratio) { m_ratio = ratio > 0 ? ratio : 1.0; }
    qreal PixelRatio() const { return m_ratio; }
    void Clear(const QColor& color);

    void SetPenColor(const QColor& color) { m_pen = color; }
    void SetFillColor(const std::optional<QColor>& color) { m_fill = color; } // nullopt: hollow
    void SetPenAndFill(const QColor& color)
    {
        m_pen = color;
        m_fill = color;
    }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    QColor PenColor() const { return m_pen; }
    std::optional<QColor> FillColor() const { return m_fill; }
    QColor TextColor() const { return m_textColor; }
    void SetBoardFont(const QFont& font) { m_font = font; }
    QFont BoardFont() const { return m_font; }

    void DrawRect(int left, int top, int right, int bottom);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawText(int x, int y, const QString& text);
    void DrawTextIn(int x, int y, const QString& text, const QColor& color);
    // Puts the top of the text's character cell, one pixel size high, at y. Fonts whose line
    // spacing is much taller than their characters (the CJK faces standing in for 宋体) then
    // sit where a cell-sized bitmap font would; DrawTextIn puts the full ascent below y.
    void DrawTextCell(int x, int y, const QString& text, const QColor& color);
    void DrawPicture(const QImage& picture, int x, int y, int width, int height);

    const QImage& Image() const { return m_image; }
    QImage Snapshot() const { return m_image.copy(); }
    QColor Pixel(int x, int y) const
    {
        return m_image.pixelColor(static_cast<int>(x * m_ratio), static_cast<int>(y * m_ratio));
    }

signals:
    void MouseMoved(QPoint position);
    void MouseReleased(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_image;
    QColor m_pen = Qt::black;
    std::optional<QColor> m_fill;
    QColor m_textColor = Qt::black;
    QFont m_font;
    qreal m_ratio = 1.0;
};

} // namespace lumetrix
