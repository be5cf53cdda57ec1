/*
 * Puts the preview page's two colour rows under the preview panel and keeps the preview in step
 * with them. The rows are placed on the tab page itself, and each field is kept for refocusing.
 * The document is observed from construction on: a change to either preview colour rewrites the
 * preview and puts the focus back on that colour's field.
 */
#include "ui/main/pages/PreviewPage.h"

#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/pages/PreviewPanel.h"

#include <QWidget>

namespace lumetrix {

PreviewPage::PreviewPage(QWidget* page, PageKit& kit, QWidget* linkSample, StyleDocument& document,
                         StatusBar& state, const CodeStyleChoice& style)
    : m_panel(new PreviewPanel(page, linkSample, document, state, style))
{
    // The rows sit straight on the page, so the design's 326 is taken down by the strip height, to
    // 305.
    const int y = 326 - form::kStripHeight;
    kit.Caption(Field::PreviewText, page, 7, y + 5, 56);
    // The caption sits 5 below the row's y and the field 2 below. The buttons at 133 follow the
    // 64-wide field at 65, with a 4-pixel gap.
    m_text = kit.MakeField(Field::PreviewText, page, 65, y + 2, 64);
    kit.ColorButtons(Field::PreviewText, page, 133, y);
    kit.Caption(Field::PreviewBackground, page, 220, y + 5, 56);
    m_background = kit.MakeField(Field::PreviewBackground, page, 278, y + 2, 64);
    kit.ColorButtons(Field::PreviewBackground, page, 346, y);
    // The observer holds this, so it is called for every document change from here on.
    document.Observe([this](const StyleDocument::Change& change) { Follow(change); });
}

void PreviewPage::Follow(const StyleDocument::Change& change)
{
    QWidget* field = change.field == Field::PreviewText         ? m_text
                     : change.field == Field::PreviewBackground ? m_background
                                                                : nullptr;
    // Changes to any other field leave the preview as it is.
    if (field == nullptr)
        return;
    // Every keystroke rebuilds the preview; the focus goes back to the field.
    m_panel->Write();
    // Write runs first, and then the focus returns to the field.
    field->setFocus();
}

} // namespace lumetrix
