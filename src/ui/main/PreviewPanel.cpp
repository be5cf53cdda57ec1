// Page 4, " 预览": the preview build behind every trigger of the page (showing it, the Look
// buttons, the preview colours and their select and get buttons), the view's status in panel
// 0, the link sample area on the preview background, and the file's end at closing.
#include "PreviewPanel.h"

#include "FormLayout.h"
#include "WindowFields.h"
#include "model/ColorValue.h"
#include "ui/preview/PreviewController.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/StatusBar.h"

#include <QPalette>
#include <QWidget>

namespace lumetrix {

PreviewPanel::PreviewPanel(QWidget* page, QWidget* linkBack, WindowFields& fields, StatusBar& state,
                           std::function<StyleSettings()> settings,
                           std::function<CodeStyle()> style)
    : QObject(page), m_host(form::Named(new QWidget(page), "IeHost")), m_linkBack(linkBack),
      m_fields(fields), m_state(state), m_settings(std::move(settings)), m_style(std::move(style))
{
    // The HTML view is created by the preview code inside this host, 421 x 297.
    m_host->setGeometry(7, 25 - form::kStripHeight, 421, 297);
}

void PreviewPanel::Write()
{
    if (!m_controller) {
        m_controller = new PreviewController(m_host, this);
        connect(m_controller, &PreviewController::StatusText, this,
                [this](const QString& text) { m_state.SetPanelText(0, text); });
    }
    m_controller->WritePreview(m_settings(), m_style());

    ShowLinkBackground();
}

void PreviewPanel::ShowLinkBackground()
{
    QPalette palette = m_linkBack->palette();
    palette.setColor(
        QPalette::Window,
        ToQColor(ColorValue::FromText(m_fields.FieldText(Field::PreviewBackground).toStdString())));
    m_linkBack->setPalette(palette);
}

void PreviewPanel::RemoveFile()
{
    if (m_controller)
        m_controller->RemoveFile();
}

} // namespace lumetrix
