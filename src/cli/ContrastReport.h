#pragma once

#include "model/StyleSettings.h"

#include <string>
#include <vector>

namespace lumetrix::ColorVision {
enum class Vision : std::uint8_t;
}

// What `lumetrix-css contrast` prints of the ratings (Contrast::RateScheme).
namespace lumetrix::cli::ContrastReport {

// One line per pair of the scheme: "FORE/BACK", the two colours, "R.RR:1", the level, APCA's
// Lc and the kind, separated by tabs; "n/a" where a text is no colour (the text itself
// stands in its colour column). The reading pairs come first, in their order.
std::string Table(const StyleSettings& settings, ColorVision::Vision vision);
std::string Table(const StyleSettings& settings); // normal vision

// contrast --check: one line per pair below its mark in any of the visions, "FORE/BACK
// R.RR:1 is below M:1 (kind, vision)"; empty when every pair passes.
std::vector<std::string> Shortfalls(const StyleSettings& settings,
                                    const std::vector<ColorVision::Vision>& visions);

} // namespace lumetrix::cli::ContrastReport
