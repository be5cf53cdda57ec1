// Where a colour confirmed in the screen picker goes, and the window as the picker sees it.
#include "ui/main/fields/WindowPickerHost.h"

#include <QWidget>
#include <string>
#include <utility>

namespace lumetrix {

// With no current section, only preview fields are reached.
bool ReachesField(Field field, std::optional<Section> currentSection)
{
    const Section section = Info(field).section;
    return section == Section::Preview || section == currentSection;
}

void ApplyPickedColor(Field field, std::int32_t color, std::optional<Section> currentSection,
                      const PickedColorActions& actions)
{
    // A colour for a section that is not current is dropped without touching the field.
    if (!ReachesField(field, currentSection))
        return;
    actions.writeField(field, QString::fromStdString(ColorValue::ToText(color, actions.notice)));
    // Preview fields feed the whole preview page, so it is rebuilt. A section field only needs its
    // sample redrawn.
    if (Info(field).section == Section::Preview)
        actions.rebuildPreview();
    else
        actions.redrawSample(field, color);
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
    m_window.activateWindow();
}

void WindowPickerHost::ApplyPickedColor(Field field, std::int32_t color)
{
    // The section comes from the picking state kept by this host, so it is the one recorded for
    // the colour operation in progress.
    lumetrix::ApplyPickedColor(field, color, m_state.currentSection, m_actions);
}

} // namespace lumetrix
