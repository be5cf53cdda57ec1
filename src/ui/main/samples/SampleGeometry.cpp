/*
 * Builds, once, the table of where each colour field shows in the samples, and answers lookups
 * over it. MakeRows lists each board's rows in drawing order through two helpers. OnBoard is for
 * filled board parts with a start colour and optional pointer rectangles; Shown is for the
 * caption, the letter and the link lines, which start black. Rows keeps the table in a
 * function-local static, so pointers from RowOf and references from PointerRects stay valid for
 * the rest of the program. FieldsAt walks the same order, so its hits come lowest first.
 */
#include "ui/main/samples/SampleGeometry.h"

namespace lumetrix::SampleGeometry {

namespace {

// Start colours as 0xRRGGBB, the form Row::startColor holds.
constexpr std::uint32_t kFace = 0xD4D0C8;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// The arrow's three bars, from its tip down.
constexpr Rects kArrowBars = {{{57, 48, 62, 54}, {53, 54, 66, 60}, {49, 60, 70, 67}}};

// `pointer` defaults to four empty rectangles, which PointerRects reads as "use `painted`"; `line`
// is always 0 here because only link lines use it.
Row OnBoard(Field field, Surface board, std::uint32_t startColor, Rects painted, Rects pointer = {},
            std::optional<Field> liesOn = std::nullopt)
{
    // Braced in the order of Row's members: field, surface, painted, pointer, startColor, liesOn,
    // line.
    return {field, board, painted, pointer, startColor, liesOn, 0};
}

// No rectangles: these surfaces are drawn as text or labels, and the start colour is black.
Row Shown(Field field, Surface surface, std::optional<Field> liesOn = std::nullopt, int line = 0)
{
    return {field, surface, {}, {}, kBlack, liesOn, line};
}

std::vector<Row> MakeRows()
{
    using S = Surface;
    return {
        // The top of a vertical scrollbar: its arrow button, the arrow, the thumb, the track.
        OnBoard(Field::ScrollHighlight, S::ScrollBoard, kFace,
                {{{11, 104, 97, 114}, {11, 104, 19, 258}, {11, 10, 97, 18}, {11, 10, 19, 94}}},
                {{{11, 10, 98, 17}, {11, 18, 18, 94}, {11, 105, 18, 259}, {19, 105, 98, 114}}}),
        OnBoard(Field::Scroll3dLight, S::ScrollBoard, kWhite,
                {{{19, 18, 88, 29}, {19, 18, 30, 85}, {19, 114, 88, 125}, {19, 114, 30, 249}}},
                {{{19, 18, 88, 28}, {19, 29, 30, 85}, {19, 115, 88, 125}, {19, 126, 30, 250}}}),
        OnBoard(Field::ScrollFace, S::ScrollBoard, kFace, {{{30, 125, 88, 249}, {30, 29, 88, 85}}},
                {{{31, 29, 88, 85}, {31, 126, 88, 250}}}),
        OnBoard(Field::ScrollArrow, S::ScrollBoard, kBlack, kArrowBars,
                {{{58, 48, 62, 53}, {54, 54, 66, 59}, {50, 60, 70, 66}}}, Field::ScrollFace),
        OnBoard(Field::ScrollShadow, S::ScrollBoard, kGrey,
                {{{19, 249, 97, 258}, {88, 114, 97, 258}, {88, 18, 97, 94}, {19, 85, 97, 94}}},
                {{{89, 18, 98, 94}, {19, 86, 89, 94}, {89, 115, 98, 259}, {19, 251, 89, 259}}}),
        OnBoard(Field::ScrollDarkShadow, S::ScrollBoard, kBlack,
                {{{97, 10, 107, 266}, {11, 94, 98, 104}, {11, 258, 107, 266}}},
                {{{99, 10, 108, 267}, {11, 260, 99, 267}, {11, 95, 98, 104}}}),
        // The track starts light grey, whatever the field holds.
        OnBoard(Field::ScrollBase, S::ScrollBoard, 0xE0E0E0, {{{11, 266, 107, 305}}},
                {{{11, 268, 108, 306}}}),

        // The push button: borders, face, and its caption on the face.
        OnBoard(Field::ButtonTopLeftBorder, S::ButtonBoard, kWhite,
                {{{11, 12, 258, 16}, {11, 12, 15, 111}}}),
        OnBoard(Field::ButtonBottomRightBorder, S::ButtonBoard, kGrey,
                {{{258, 12, 262, 115}, {11, 111, 262, 115}}}),
        OnBoard(Field::ButtonBackground, S::ButtonBoard, kFace, {{{15, 16, 258, 111}}}),
        Shown(Field::ButtonText, S::ButtonCaption, Field::ButtonBackground),

        // The sunken text box. The inside lies over the third row and column of the top and
        // left border; the letter is a label over the inside.
        OnBoard(Field::EditTopLeftBorder, S::EditBoard, kGrey,
                {{{15, 11, 266, 14}, {15, 11, 18, 73}}}, {{{15, 11, 20, 70}, {20, 11, 263, 16}}}),
        OnBoard(Field::EditBottomRightBorder, S::EditBoard, kWhite,
                {{{15, 73, 269, 76}, {266, 11, 269, 76}}},
                {{{15, 71, 264, 76}, {264, 11, 269, 76}}}),
        OnBoard(Field::EditBackground, S::EditBoard, kWhite, {{{17, 13, 266, 73}}},
                {{{21, 17, 263, 70}}}),
        Shown(Field::EditText, S::EditLetter, Field::EditBackground),

        // The link lines from the top: unvisited, hover, active, visited.
        Shown(Field::LinkColor, S::LinkLine, std::nullopt, 0),
        Shown(Field::HoverColor, S::LinkLine, std::nullopt, 1),
        Shown(Field::ActiveColor, S::LinkLine, std::nullopt, 2),
        Shown(Field::VisitedColor, S::LinkLine, std::nullopt, 3),
    };
}

} // namespace

const std::vector<Row>& Rows()
{
    // Built on first call only; C++ makes that first initialisation thread-safe.
    static const std::vector<Row> rows = MakeRows();
    return rows;
}

const Row* RowOf(Field field)
{
    // Linear search returning the first match; each field appears in at most one row of MakeRows.
    for (const Row& row : Rows()) {
        if (row.field == field)
            return &row;
    }
    return nullptr;
}

const Rects& PointerRects(const Row& row)
{
    // A single non-empty rectangle is enough for `pointer` to stand in full. ButtonTopLeftBorder
    // has none, so its `painted` rectangles are the targets.
    for (const Rect& rect : row.pointer) {
        if (!rect.IsEmpty())
            return row.pointer;
    }
    return row.painted;
}

std::vector<Field> FieldsAt(Surface board, int x, int y)
{
    std::vector<Field> fields;
    // Example: (60, 50) on ScrollBoard falls in ScrollFace's {31,29,88,85} and ScrollArrow's
    // {58,48,62,53}. The result is {ScrollFace, ScrollArrow}, with the face first because the
    // arrow is drawn over it.
    for (const Row& row : Rows()) {
        if (row.surface != board)
            continue;
        for (const Rect& rect : PointerRects(row)) {
            // Contains excludes the right column and bottom row, so neighbouring rectangles that
            // share an edge do not both match a point.
            if (rect.Contains(x, y)) {
                fields.push_back(row.field);
                // Stops at the first hit so a field is listed once, even when several of its
                // rectangles hold the point.
                break;
            }
        }
    }
    return fields;
}

} // namespace lumetrix::SampleGeometry
