#pragma once

#include "ScreenPixel.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace lumetrix {

// The enlarged view of the pixels around the pointer while picking: at 8 times 11 × 11 device
// pixels, fewer at a larger zoom and more at a smaller one, so that the view keeps about its
// size; the centre pixel, or the averaged square, framed, and the colour text beneath.
namespace Magnifier {

inline constexpr int kRadius = 5; // pixels each side of the centre at 8 times
inline constexpr int kZoom = 8;   // screen pixels per device pixel shown, by default
inline constexpr int kGap = 16;   // between the pointer and the view
inline constexpr int kTextHeight = 16;

// Pixels each side of the centre at `zoom` (4, 8, 16, 32), always with one ring of pixels
// round an averaged square of `side`.
int Radius(int zoom = kZoom, int side = 1);
QSize Size(int zoom = kZoom, int side = 1);
// Below and right of the pointer; on the other side where that would leave the screen,
// and kept on the screen however small it is.
QPoint Place(QPoint pointer, QSize size, const QRect& screen);
// `area` is a square of 2 * Radius + 1 pixels; transparent ones lie beyond the screen.
// `color` is the picked colour (the average where `side` is more than 1).
void Paint(QPainter& painter, QPoint topLeft, const QImage& area, std::int32_t color,
           int zoom = kZoom, int side = 1);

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

    // Shows `sight` beside the pointer at `logicalPointer` on `screen` (the primary screen if
    // none); moves and repaints only what changed.
    void Show(const ScreenPixel::Sight& sight, std::int32_t color, QPoint logicalPointer,
              QScreen* screen, int zoom = Magnifier::kZoom, int side = 1);
    // Beside the pointer at `logicalPointer`, showing what it shows.
    void MoveBeside(QPoint logicalPointer, QScreen* screen);
    // Whether the view shows at a logical place, or showed there too recently for the window
    // beneath to have drawn itself again: the screen there may still hold the view's pixels.
    bool Covers(QPoint logical);
    // How long a place the view left counts as the view's.
    static constexpr qint64 kRedrawGrace = 150; // ms
    const QImage& Area() const { return m_area; }
    int Zoom() const { return m_zoom; }
    int Side() const { return m_side; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct LeftPlace {
        QRect rect;
        qint64 at; // ms on m_clock
    };
    // The place where the view was last put (the server may not have said so yet).
    QRect Shown() const { return m_place ? QRect(*m_place, size()) : geometry(); }
    void Leaving();

    QElapsedTimer m_clock;
    std::vector<LeftPlace> m_left;
    QImage m_area;
    std::optional<QPoint> m_place; // where the view was last put
    std::int32_t m_color = 0;
    int m_zoom = Magnifier::kZoom;
    int m_side = 1;
};

} // namespace lumetrix
