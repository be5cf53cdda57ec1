// Where a colour confirmed in the screen picker goes, and the window as the picker sees it.
#include "WindowPickerHost.h"

#include <QWidget>
#include <string>
#include <utility>

namespace lumetrix {

std::optional<Field> PickedColorField(std::string_view tag, std::optional<Section> currentSection)
{
    const std::optional<Field> field = FieldByColorTag(tag);
    if (!field)
        return std::nullopt;
    const Section section = Info(*field).section;
    // With no current section, no section colour matches, so only preview colours get through.
    if (section != Section::Preview && section != currentSection)
        return std::nullopt;
    return field;
}

void ApplyPickedColor(const QString& tag, std::int32_t color, std::optional<Section> currentSection,
                      const PickedColorActions& actions)
{
    const std::string tagText = tag.toStdString();
    const std::optional<Field> field = PickedColorField(tagText, currentSection);
    if (!field)
        return;
    // The colour becomes field text first, written as if typed; ToText may call notice on the way.
    actions.writeField(*field, QString::fromStdString(ColorValue::ToText(color, actions.notice)));
    // Preview colours rebuild the whole preview page; any other colour redraws just its sample,
    // looked up by the same tag.
    if (Info(*field).section == Section::Preview)
        actions.rebuildPreview();
    else
        actions.redrawSample(tagText, color);
}

WindowPickerHost::WindowPickerHost(QWidget& window, PickedColorActions actions)
    : m_window(window), m_actions(std::move(actions))
{}

void WindowPickerHost::MinimizeMainWindow()
{
    m_window.showMinimized();
}

void WindowPickerHost::RestoreMainWindow()
{
    m_window.showNormal();
    // Activated after restoring so the window takes the keyboard again once picking ends.
    m_window.activateWindow();
}

void WindowPickerHost::ApplyPickedColor(const QString& tag, std::int32_t color)
{
    // The section comes from the picking state that Picking() hands out.
    lumetrix::ApplyPickedColor(tag, color, m_state.currentSection, m_actions);
}

} // namespace lumetrix
