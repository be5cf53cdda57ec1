#pragma once

#include "ui/main/pages/SectionPage.h"

#include <array>

class QWidget;

namespace lumetrix {

class DrawingBoard;
class HoverLabel;
class PageKit;
class PictureButton;

// Page 0, "滚动条": the scrollbar's colours and pointer over its sample, the window's own
// commands (save all, about) beside the section's.
class ScrollPage final : public SectionPage {
public:
    ScrollPage(QWidget* page, PageKit& kit);

    DrawingBoard* Board() const { return m_board; }
    PictureButton* SaveAll() const { return m_saveAll; }
    PictureButton* About() const { return m_about; }

private:
    DrawingBoard* m_board;
    PictureButton* m_saveAll = nullptr;
    PictureButton* m_about = nullptr;
};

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

// Page 3, "超级链接": the four link states over their sample lines.
class LinkPage final : public SectionPage {
public:
    LinkPage(QWidget* page, PageKit& kit);

    QWidget* Sample() const { return m_sample; } // LinkBack, on the preview's background
    // The sample lines from the top: unvisited, hover, active, visited.
    const std::array<HoverLabel*, 4>& Lines() const { return m_lines; }

private:
    QWidget* m_sample;
    std::array<HoverLabel*, 4> m_lines{};
};

} // namespace lumetrix
