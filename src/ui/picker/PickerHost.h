#pragma once

#include "PickerState.h"
#include "model/Fields.h"

#include <QString>
#include <cstdint>

namespace lumetrix {

// What the picker needs of the main window, and no more, so that it can run on its own.
class PickerHost {
public:
    virtual ~PickerHost() = default;

    virtual void MinimizeMainWindow() = 0;
    virtual void RestoreMainWindow() = 0;
    // Writes a confirmed colour into the field and redraws what shows it.
    virtual void ApplyPickedColor(Field field, std::int32_t color) = 0;
    // The picking state that lives with the main window.
    virtual PickerState& Picking() = 0;

protected:
    PickerHost() = default;
    PickerHost(const PickerHost&) = default;
    PickerHost& operator=(const PickerHost&) = default;
};

} // namespace lumetrix
