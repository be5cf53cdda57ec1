// The get buttons: the screen picker for one field, and where its confirmed colour goes.
#include "ColorFields.h"
#include "ColorSamples.h"
#include "MainWindow.h"
#include "ui/picker/PickerHost.h"
#include "ui/picker/PickerState.h"
#include "ui/picker/PickerWindow.h"

namespace lumetrix {

namespace {

// The main window as the picker sees it.
class MainWindowPickerHost final : public PickerHost {
public:
    explicit MainWindowPickerHost(MainWindow& window) : m_window(window) {}

    void MinimizeMainWindow() override { m_window.showMinimized(); }
    // Showing the window normally only brings it back. Activating it as well gives it focus again
    // after the pick.
    void RestoreMainWindow() override
    {
        m_window.showNormal();
        m_window.activateWindow();
    }
    void ApplyPickedColor(const QString& tag, std::int32_t color) override
    {
        lumetrix::ApplyPickedColor(m_window, tag, color);
    }

private:
    MainWindow& m_window;
};

} // namespace

// A tag yields a field only if that field is on the page now shown or on the preview page. An
// unknown tag, or one for a field of another page, gives nothing, so nothing is written.
std::optional<Field> PickedColorField(std::string_view tag, std::optional<Section> currentSection)
{
    const std::optional<Field> field = FieldByColorTag(tag);
    if (!field)
        return std::nullopt;
    const Section section = Info(*field).section;
    if (section != Section::Preview && section != currentSection)
        return std::nullopt;
    return field;
}

void ApplyPickedColor(const QString& tag, std::int32_t color, const PickedColorActions& actions)
{
    const std::string tagText = tag.toStdString();
    const std::optional<Field> field =
        PickedColorField(tagText, ProgramPickerState().currentSection);
    if (!field)
        return;
    // The colour becomes text through ColorValue::ToText with the caller's notice. A preview field
    // then rebuilds the whole preview, while any other field only redraws its sample, found by
    // tag.
    actions.writeField(*field, QString::fromStdString(ColorValue::ToText(color, actions.notice)));
    if (Info(*field).section == Section::Preview)
        actions.rebuildPreview();
    else
        actions.redrawSample(tagText, color);
}

void ApplyPickedColor(MainWindow& window, const QString& tag, std::int32_t color)
{
    // Binds the three actions and the negative-colour notice to this main window.
    ApplyPickedColor(
        tag, color,
        {[&window](Field field, const QString& text) { window.SetFieldText(field, text); },
         [&window](std::string_view tagText, std::int32_t value) {
             window.Samples()->Redraw(tagText, value);
         },
         [&window] { window.WritePreview(); }, NegativeColorNotice(window)});
}

void MainWindow::OpenPicker(const QString& tag)
{
    // The host is a local that refers to this window, handed to the picker for this call.
    MainWindowPickerHost host(*this);
    PickerWindow::Open(host, tag);
}

} // namespace lumetrix
