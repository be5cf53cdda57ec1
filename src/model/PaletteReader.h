#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Palettes from other programs: GIMP palettes (`.gpl`, also written by Inkscape and Krita)
// and design-token files (DTCG JSON). Files from anywhere: every reader is bounded (size,
// colours, nesting, values), refuses what is not a palette with a message that names the
// file and the line or the JSON path, and never reads past the limits stated here.
namespace lumetrix {

struct PaletteColor {
    std::uint8_t r = 0, g = 0, b = 0;
    std::string name;

    bool operator==(const PaletteColor& o) const
    {
        return r == o.r && g == o.g && b == o.b && name == o.name;
    }
};

struct PaletteRead {
    std::vector<PaletteColor> colors; // in file order
    std::string error;                // empty when the file is a palette: "FILE: WHERE: REASON"
    std::string where; // of a refusal: "line 4", "$.button.text", or empty for the whole file
    std::string reason;
    // Colour tokens that could not be taken (a colour space without an sRGB fallback), one
    // line each, "$.path: reason"; the rest of the file is read.
    std::vector<std::string> skipped;

    bool Ok() const { return error.empty(); }
};

namespace PaletteReader {

inline constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;
inline constexpr std::size_t kMaxColors = 10000;

// `fileName` only names the file in messages. Chooses the reader by the content: the
// "GIMP Palette" line, or JSON.
PaletteRead Read(std::string_view bytes, std::string_view fileName);
PaletteRead ReadGpl(std::string_view bytes, std::string_view fileName);
PaletteRead ReadDtcg(std::string_view bytes, std::string_view fileName);

// Reads at most kMaxBytes + 1 bytes of the file at `path` (a larger file is refused).
PaletteRead ReadFile(const std::string& path);

} // namespace PaletteReader
} // namespace lumetrix
