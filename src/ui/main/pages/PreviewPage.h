#pragma once

#include "model/CodeStyle.h"
#include "model/StyleSettings.h"

#include <functional>

class QWidget;

namespace lumetrix {

class PageKit;
class PreviewPanel;
class StatusBar;
class WindowFields;

// Page 4, " 预览": the live preview over its two colours, the page text and background.
class PreviewPage final {
public:
    PreviewPage(QWidget* page, PageKit& kit, QWidget* linkSample, WindowFields& fields,
                StatusBar& state, std::function<StyleSettings()> settings,
                std::function<CodeStyle()> style);
    PreviewPage(const PreviewPage&) = delete;
    PreviewPage& operator=(const PreviewPage&) = delete;

    PreviewPanel* Panel() const { return m_panel; }

private:
    PreviewPanel* m_panel;
};

} // namespace lumetrix
