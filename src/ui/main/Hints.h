#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lumetrix {

// The windows whose controls explain themselves; every hint goes to panel 0 of the main
// window's status bar.
inline constexpr std::string_view kHintMainWindow = "MainWindow";
inline constexpr std::string_view kHintCodeViewWindow = "CodeViewWindow";

// What the page backgrounds show.
inline constexpr std::string_view kReadyHint = "就绪。";

struct HintEntry {
    std::string_view window;
    std::string_view control; // form name
    std::string_view hint;
};

// Every control that writes a hint when the mouse moves over it. A control missing here
// writes none.
const std::vector<HintEntry>& HintTable();
std::optional<std::string_view> FindHint(std::string_view window, std::string_view control);

struct TooltipEntry {
    std::string_view control; // of the main window
    std::string_view text;    // lines joined by CR LF
};

// The tooltips of the main window, in the order they are registered. All share one title.
const std::array<TooltipEntry, 5>& TooltipTable();
inline constexpr std::string_view kTooltipTitle = "注意信息：";

} // namespace lumetrix
