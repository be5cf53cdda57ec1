/*
 * Lays out a page column, one row under another, by the kind of each row's field. Add asks PageKit
 * for the caption, field and buttons at the current y, then moves y down by the row's height. A
 * pointer row's tool goes straight to FontPointerTools. A font list row's field and tool are kept,
 * so the page can wire them to a font choice once it knows where that choice goes.
 */
#include "ui/main/pages/PageColumn.h"

#include "ui/main/fields/FontPointerTools.h"

namespace lumetrix {

PageColumn::PageColumn(PageKit& kit, QWidget* parent, int x, int top)
    : m_kit(kit), m_parent(parent), m_x(x), m_y(top)
{}

void PageColumn::Add(const ColumnRow& row)
{
    // The row's own gap comes first. For example, EditPage's pointer row has 36 above it, so it
    // starts 36 below the bottom of the colour rows.
    const int top = m_y + row.above;
    const RowShape& shape = row.shape;
    const int fieldX = m_x + shape.fieldOffset;
    switch (Info(row.field).kind) {
    case FieldKind::Colour:
        m_kit.ColorRow(row.field, m_parent, m_x, top, shape);
        break;
    case FieldKind::Pointer:
    case FieldKind::FontList: {
        m_kit.Caption(row.field, m_parent, m_x, top + shape.captionDrop, shape.captionWidth);
        QWidget* field =
            m_kit.MakeField(row.field, m_parent, fieldX, top + shape.fieldDrop, shape.fieldWidth);
        PictureButton* tool =
            m_kit.ToolButton(row.field, m_parent, fieldX + shape.fieldWidth + 4, top);
        if (Info(row.field).kind == FieldKind::Pointer) {
            m_kit.Tools().AddPointerTool(row.field, tool);
        } else {
            // Only the latest font list row is kept. It is not registered here, because its font
            // choice is placed by the page from Bottom() after the column is done.
            m_fontList = field;
            m_fontTool = tool;
        }
        break;
    }
    case FieldKind::Size:
    case FieldKind::Width:
    case FieldKind::Word:
        m_kit.Caption(row.field, m_parent, m_x, top + shape.captionDrop, shape.captionWidth);
        m_kit.MakeField(row.field, m_parent, fieldX, top + shape.fieldDrop, shape.fieldWidth);
        break;
    }
    // Worked through ScrollPage: the column starts at 30, and seven colour rows of 28 bring it to
    // 226. The pointer row's 6 above puts its top at 232, and its height of 33 leaves Bottom() at
    // 265.
    m_y = top + row.height;
}

} // namespace lumetrix
