#pragma once

#include "ui/toolkit/Hint.h"

#include <array>
#include <string_view>

namespace lumetrix {

// The windows whose controls explain themselves; every hint goes to panel 0 of the main
// window's status bar. Each control's hint is given where the control is made (SetHint).
inline constexpr std::string_view kHintMainWindow = "MainWindow";
inline constexpr std::string_view kHintCodeViewWindow = "CodeViewWindow";

struct TooltipEntry {
    std::string_view control; // of the main window
    std::string_view text;    // lines joined by CR LF
};

// The tooltips of the main window, in the order they are registered. All share one title.
const std::array<TooltipEntry, 5>& TooltipTable();
inline constexpr std::string_view kTooltipTitle = "注意信息：";

} // namespace lumetrix
