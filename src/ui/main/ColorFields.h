#pragma once

#include "model/ColorValue.h"
#include "model/Fields.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace lumetrix {

class MainWindow;

// Shows the negative-colour notice over the window: a message box with no icon and the
// default title, waited for.
ColorValue::NoticeFn NegativeColorNotice(MainWindow& window);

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
void ApplyPickedColor(const QString& tag, std::int32_t color, const PickedColorActions& actions);
void ApplyPickedColor(MainWindow& window, const QString& tag, std::int32_t color);

} // namespace lumetrix
