#pragma once

#include "model/Fields.h"

#include <cstdint>
#include <optional>

namespace lumetrix {

// Colour-picking state that outlives any one window: the colour of the last pixel read
// (black until the first sample of the run) and the section of the colour operation in
// progress (unset until a section's colour field or get button first acts).
struct PickerState {
    std::int32_t sampledColor = 0;
    std::optional<Section> currentSection;
};

// The program's one instance. Tests put it back with `ProgramPickerState() = {}`.
PickerState& ProgramPickerState();

} // namespace lumetrix
