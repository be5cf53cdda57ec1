// The colour fields of the section pages: the sample drawings at start-up, the change
// handling of every colour field and the select buttons beside them.
#include "ColorFields.h"

#include "ColorSamples.h"
#include "MainWindow.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Utf8.h"

namespace lumetrix {

ColorValue::NoticeFn NegativeColorNotice(QWidget& window, Dialogs& dialogs)
{
    return [&window, &dialogs](std::string_view text) {
        dialogs.Message(&window, Utf8(text), {}, MessageIcon::None);
    };
}

// Start-up steps 5-6: the arrow colour starts black, then the button, text-box and scrollbar
// samples are drawn.
void MainWindow::DrawSamples()
{
    m_samples = new ColorSamples(*this, m_pickerHost->Picking().currentSection);
    m_samples->DrawInitial();
}

void MainWindow::ColorFieldChanged(Field field)
{
    if (m_samples != nullptr)
        m_samples->FieldChanged(field, FieldText(field));
}

void MainWindow::ChooseColorFor(Field field)
{
    const std::int32_t chosen = m_dialogs.ChooseColor(this);
    if (chosen == -1)
        return;
    const QString text =
        QString::fromStdString(ColorValue::ToText(chosen, NegativeColorNotice(*this, m_dialogs)));
    // The write runs the field's own change handling; the element is painted here as well,
    // since an unchanged text runs nothing.
    SetFieldText(field, text);
    if (Info(field).section == Section::Preview) {
        WritePreview();
        return;
    }
    // What the field now says: for a negative answer that is its absolute value.
    m_samples->Paint(Info(field).colorTag, ColorValue::FromText(text.toStdString()));
}

} // namespace lumetrix
