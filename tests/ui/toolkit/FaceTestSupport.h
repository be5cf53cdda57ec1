#pragma once

// Reading painted faces back: which pixels carry a colour, and where a caption's ink lies.

#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Fonts.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <set>
#include <utility>

namespace lumetrix::facetest {

using Pixels = std::set<std::pair<int, int>>; // (x, y)

inline Pixels PixelsOf(const QImage& image, const QColor& color, const QRect& within = {})
{
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    Pixels found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).rgba() == color.rgba())
                found.emplace(x, y);
        }
    }
    return found;
}

inline Pixels Shifted(const Pixels& pixels, QPoint by)
{
    Pixels moved;
    for (const auto& [x, y] : pixels)
        moved.emplace(x + by.x(), y + by.y());
    return moved;
}

inline Pixels Without(const Pixels& pixels, const Pixels& removed)
{
    Pixels kept;
    for (const auto& p : pixels) {
        if (removed.count(p) == 0)
            kept.insert(p);
    }
    return kept;
}

inline Pixels Within(const Pixels& pixels, const QRect& area)
{
    Pixels kept;
    for (const auto& [x, y] : pixels) {
        if (area.contains(x, y))
            kept.emplace(x, y);
    }
    return kept;
}

inline Pixels RectPixels(const QRect& rect)
{
    Pixels all;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            all.emplace(x, y);
    }
    return all;
}

inline QRect Bounds(const Pixels& pixels)
{
    QRect bounds;
    for (const auto& [x, y] : pixels)
        bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// 宋体 9 pt without anti-aliasing: every inked pixel has exactly the text colour, so a
// caption's ink can be compared pixel for pixel.
inline QFont CrispCaptionFont()
{
    QFont font = SongFontPoints(9);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The ink of `caption` drawn with its cell's top-left at (0, 0), by the same board
// primitive the faces use, on a board large enough for any bearing.
inline Pixels CaptionInk(const QFont& font, const QString& caption)
{
    constexpr int kMargin = 8;
    DrawingBoard board;
    board.SetBoardFont(font);
    board.SetBoardSize(240, 48);
    board.Clear(Qt::white);
    board.DrawTextCell(kMargin, kMargin, caption, Qt::black);
    Pixels ink;
    for (const auto& p : RectPixels(board.Image().rect())) {
        if (board.Image().pixelColor(p.first, p.second) != QColor(Qt::white))
            ink.insert(p);
    }
    return Shifted(ink, QPoint(-kMargin, -kMargin));
}

inline QImage SolidImage(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A readable description of a pixel set for failure messages.
inline QByteArray Describe(const Pixels& pixels)
{
    const QRect b = Bounds(pixels);
    return QByteArray::number(static_cast<qulonglong>(pixels.size())) + " pixels in (" +
           QByteArray::number(b.x()) + ", " + QByteArray::number(b.y()) + ") " +
           QByteArray::number(b.width()) + "x" + QByteArray::number(b.height());
}

} // namespace lumetrix::facetest
