#include "ui/main/pages/PreviewPage.h"

#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/pages/PreviewPanel.h"

namespace lumetrix {

PreviewPage::PreviewPage(QWidget* page, PageKit& kit, QWidget* linkSample, WindowFields& fields,
                         StatusBar& state, std::function<StyleSettings()> settings,
                         std::function<CodeStyle()> style)
    : m_panel(
          new PreviewPanel(page, linkSample, fields, state, std::move(settings), std::move(style)))
{
    const int y = 326 - form::kStripHeight;
    kit.Caption(Field::PreviewText, page, 7, y + 5, 56);
    kit.MakeField(Field::PreviewText, page, 65, y + 2, 64);
    kit.ColorButtons(Field::PreviewText, page, 133, y);
    kit.Caption(Field::PreviewBackground, page, 220, y + 5, 56);
    kit.MakeField(Field::PreviewBackground, page, 278, y + 2, 64);
    kit.ColorButtons(Field::PreviewBackground, page, 346, y);
}

} // namespace lumetrix
