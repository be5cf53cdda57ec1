#pragma once

#include "ui/main/pages/SectionPage.h"

class QWidget;

namespace lumetrix {

class DrawingBoard;
class HoverLabel;
class PageKit;

// Page 1, " 按钮": the button's colours, font, border and pointer over its sample.
class ButtonPage final : public SectionPage {
public:
    ButtonPage(QWidget* page, PageKit& kit);

    DrawingBoard* Board() const { return m_board; }
    HoverLabel* Caption() const { return m_caption; } // the sample's "X"

private:
    DrawingBoard* m_board;
    HoverLabel* m_caption;
};

} // namespace lumetrix
