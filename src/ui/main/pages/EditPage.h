#pragma once

#include "ui/main/pages/SectionPage.h"

class QWidget;

namespace lumetrix {

class DrawingBoard;
class HoverLabel;
class PageKit;

// Page 2, "文本框": the text box's colours, font, border, alignment and pointer.
class EditPage final : public SectionPage {
public:
    EditPage(QWidget* page, PageKit& kit);

    DrawingBoard* Board() const { return m_board; }
    HoverLabel* Text() const { return m_text; } // the sample's "X"

private:
    DrawingBoard* m_board;
    HoverLabel* m_text;
};

} // namespace lumetrix
