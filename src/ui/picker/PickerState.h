#pragma once

#include "model/Fields.h"

#include <cstdint>
#include <optional>

namespace lumetrix {

// Colour-picking state that outlives any one picker window: the colour of the last pixel read
// (black until the first sample of the run) and the section of the colour operation in
// progress (unset until a section's colour field or get button first acts). The main window
// owns it and hands it to each picker it opens.
struct PickerState {
    std::int32_t sampledColor = 0;
    std::optional<Section> currentSection;
};

} // namespace lumetrix
