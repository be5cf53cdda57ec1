// Page 4, " 预览": the preview build behind every trigger of the page (showing it, the Look
// buttons, the preview colours and their select and get buttons), the view's status in panel
// 0, the link sample area on the preview background, and the file's end at closing.
#include "MainWindow.h"
#include "model/ColorValue.h"
#include "ui/preview/PreviewController.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/StatusBar.h"

#include <QPalette>

namespace lumetrix {

void MainWindow::WritePreview()
{
    if (!m_preview) {
        m_preview = new PreviewController(m_previewHost, this);
        connect(m_preview, &PreviewController::StatusText, this,
                [this](const QString& text) { m_state->SetPanelText(0, text); });
    }
    m_preview->WritePreview(Settings());

    ShowLinkBackground();
}

// The link samples of page 3 stand on the preview background.
void MainWindow::ShowLinkBackground()
{
    QPalette palette = m_linkBack->palette();
    palette.setColor(QPalette::Window,
                     ToQColor(ColorValue::FromText(FieldText(Field::BackColor).toStdString())));
    m_linkBack->setPalette(palette);
}

void MainWindow::DeletePreviewFile()
{
    if (m_preview)
        m_preview->RemoveFile();
}

} // namespace lumetrix
