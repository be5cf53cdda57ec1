#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"

class QWidget;

namespace lumetrix {

class CodeStyleChoice;
class PageKit;
class PreviewPanel;
class StatusBar;

// Page 4, " 预览": the live preview over its two colours, the page text and background. A
// change of either colour, wherever it comes from, builds the preview again, and the focus
// goes back to that colour's field.
class PreviewPage final {
public:
    PreviewPage(QWidget* page, PageKit& kit, QWidget* linkSample, StyleDocument& document,
                StatusBar& state, const CodeStyleChoice& style);
    PreviewPage(const PreviewPage&) = delete;
    PreviewPage& operator=(const PreviewPage&) = delete;

    PreviewPanel* Panel() const { return m_panel; }

private:
    void Follow(const StyleDocument::Change& change);

    PreviewPanel* m_panel;
    QWidget* m_text;
    QWidget* m_background;
};

} // namespace lumetrix
