#pragma once

#include "ui/main/pages/SectionPage.h"

#include <array>

class QWidget;

namespace lumetrix {

class HoverLabel;
class PageKit;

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
