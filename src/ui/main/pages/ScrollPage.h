#pragma once

#include "ui/main/pages/SectionPage.h"

class QWidget;

namespace lumetrix {

class DrawingBoard;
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

} // namespace lumetrix
