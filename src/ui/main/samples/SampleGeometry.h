#pragma once

#include "model/Fields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumetrix {

// Where each colour field of the four section pages shows in its page's sample: one row per
// field, the only place its rectangles are written. Repainting, the start drawing and the
// pointer (hover and click) all read these rows. Plain numbers, no drawing.
namespace SampleGeometry {

// A rectangle of a sample board in board pixels: columns left..right-1 and rows
// top..bottom-1, as the board fills it. An empty rectangle stands for none.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const
    {
        return x >= left && x < right && y >= top && y < bottom;
    }
};

// Up to four rectangles; the unused ones are empty.
using Rects = std::array<Rect, 4>;

// What shows a field's colour: a filled part of one of the three boards, the button's
// caption drawn on its board, the text box's letter (a label over its board), or one of the
// four link lines.
enum class Surface { ScrollBoard, ButtonBoard, EditBoard, ButtonCaption, EditLetter, LinkLine };

struct Row {
    Field field;
    Surface surface;
    // On a board: the rectangles filled in the field's colour.
    Rects painted;
    // On a board: where the pointer finds the field, when that is not exactly `painted`
    // (the text box's three-pixel borders are five-pixel targets; the scrollbar's parts are
    // targets with a pixel between them).
    Rects pointer;
    // The colour of the start drawing, 0xRRGGBB, whatever the field holds at start.
    std::uint32_t startColor = 0;
    // The field drawn beneath this one: a redraw of that field draws this one again over it,
    // and a translucent colour of this one is laid over that field's colour.
    std::optional<Field> liesOn;
    int line = 0; // Surface::LinkLine: 0..3, the lines from the top
};

// Every row, each board's rows in drawing order: a later row's rectangles lie over an
// earlier row's.
const std::vector<Row>& Rows();
// The row of a field; nullptr for a field the samples do not show (the preview colours and
// every field that is not a colour).
const Row* RowOf(Field field);
// Whether the surface is one of the three boards.
constexpr bool IsBoard(Surface surface)
{
    return surface == Surface::ScrollBoard || surface == Surface::ButtonBoard ||
           surface == Surface::EditBoard;
}
// The pointer's rectangles of a board row: `pointer`, or `painted` where it has none.
const Rects& PointerRects(const Row& row);
// The fields whose pointer area on the board holds the point, the lowest first.
std::vector<Field> FieldsAt(Surface board, int x, int y);

} // namespace SampleGeometry

} // namespace lumetrix
