#pragma once

#include "model/ColorValue.h"
#include "model/Fields.h"
#include "ui/picker/PickerHost.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace lumetrix {

// Whether a colour confirmed in the picker for a field goes there: a preview colour's always,
// a section colour's only while its section is currentSection.
bool ReachesField(Field field, std::optional<Section> currentSection);

// What applying a picked colour may do to the window.
struct PickedColorActions {
    std::function<void(Field, const QString&)> writeField; // as if typed
    std::function<void(Field, std::int32_t color)> redrawSample;
    std::function<void()> rebuildPreview;
    ColorValue::NoticeFn notice; // for a negative colour
};

// Writes the colour's text into the field and redraws what shows that field: its sample
// element, or the preview page for the preview colours.
void ApplyPickedColor(Field field, std::int32_t color, std::optional<Section> currentSection,
                      const PickedColorActions& actions);

// The main window as the picker sees it. It keeps the window's picking state: the section of
// the colour operation in progress and the last colour read, which outlive each picker.
class WindowPickerHost final : public PickerHost {
public:
    WindowPickerHost(QWidget& window, PickedColorActions actions);

    void MinimizeMainWindow() override;
    void RestoreMainWindow() override;
    void ApplyPickedColor(Field field, std::int32_t color) override;
    PickerState& Picking() override { return m_state; }

private:
    QWidget& m_window;
    PickedColorActions m_actions;
    PickerState m_state;
};

} // namespace lumetrix
