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

// The field that a colour confirmed in the picker for `tag` goes to: a preview colour's field
// always, a section colour's field only while its section is currentSection.
std::optional<Field> PickedColorField(std::string_view tag, std::optional<Section> currentSection);

// What applying a picked colour may do to the window.
struct PickedColorActions {
    std::function<void(Field, const QString&)> writeField; // as if typed
    std::function<void(std::string_view tag, std::int32_t color)> redrawSample;
    std::function<void()> rebuildPreview;
    ColorValue::NoticeFn notice; // for a negative colour
};

// Writes the colour's text into the field of `tag` and redraws what shows that field: its
// sample element, or the preview page for the preview colours. A tag that leads nowhere
// changes nothing.
void ApplyPickedColor(const QString& tag, std::int32_t color, std::optional<Section> currentSection,
                      const PickedColorActions& actions);

// The main window as the picker sees it. It keeps the window's picking state: the section of
// the colour operation in progress and the last colour read, which outlive each picker.
class WindowPickerHost final : public PickerHost {
public:
    WindowPickerHost(QWidget& window, PickedColorActions actions);

    void MinimizeMainWindow() override;
    void RestoreMainWindow() override;
    void ApplyPickedColor(const QString& tag, std::int32_t color) override;
    PickerState& Picking() override { return m_state; }

private:
    QWidget& m_window;
    PickedColorActions m_actions;
    PickerState m_state;
};

} // namespace lumetrix
