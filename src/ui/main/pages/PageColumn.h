#pragma once

#include "model/Fields.h"
#include "ui/main/pages/PageKit.h"

class QWidget;

namespace lumetrix {

class PictureButton;

// A field's row in a column: its shape, its height (from its top to the next row's top) and
// the space kept above it.
struct ColumnRow {
    Field field;
    RowShape shape;
    int height;
    int above = 0;
};

// A column of a page: rows one under the other from its top, each made by its field's kind.
// A colour row is its highlighted caption, the field and the colour-dialog and screen-picker
// buttons; a font or pointer row its caption, the field and its tool; any other its caption
// and the field. A row put in between moves the rows below it down by its height.
class PageColumn final {
public:
    PageColumn(PageKit& kit, QWidget* parent, int x, int top);

    void Add(const ColumnRow& row);
    template <std::size_t N> void Add(const ColumnRow (&rows)[N])
    {
        for (const ColumnRow& row : rows)
            Add(row);
    }

    int Bottom() const { return m_y; } // the top of a row added next
    // The font list row's field and tool, which the page wires to its font choice.
    QWidget* FontList() const { return m_fontList; }
    PictureButton* FontTool() const { return m_fontTool; }

private:
    PageKit& m_kit;
    QWidget* m_parent;
    int m_x;
    int m_y;
    QWidget* m_fontList = nullptr;
    PictureButton* m_fontTool = nullptr;
};

} // namespace lumetrix
