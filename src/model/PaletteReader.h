#pragma once

#include "JsonReader.h"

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

// Why a file is refused. The few that name something carry it in PaletteRefusal, so each
// language words them once: PaletteReader::Reason in English, the window in its own.
enum class PaletteProblem : unsigned char {
    Unreadable,
    TooLarge, // number: the limit in MiB
    NotAPalette,
    Json, // the text is no JSON: PaletteRefusal::json says why, name and number its detail, limit
    // GIMP palettes
    NotGimpPalette,
    NulByte,
    NotUtf8,
    ExpectedColor,
    ValueAbove255,
    TooManyColors, // number: kMaxColors
    EmptyFile,
    NoColors,
    // Design tokens; the path ends with the member a problem is about.
    RootNotObject,
    NoColorTokens,
    NotText,   // name: the member
    NotObject, // name: the member
    DeprecatedKind,
    Nameless,
    UnknownType,        // name: the type
    UnknownGroupMember, // name: the member
    ReservedCharacter,
    NodeNotObject,
    TokenWithoutValue,
    UnknownTokenMember, // name: the member
    TokenHoldsChildren,
    Untyped,
    ReferenceToNothing,  // name: the reference without its braces
    ReferenceToNonColor, // name: as ReferenceToNothing
    ReferencesTooDeep,   // number: the most hops followed
    NotUnit,
    ColorNotObject,
    UnknownColorMember,
    NoColorSpace,
    UnknownColorSpace, // name: the colour space
    NotThreeComponents,
    BadHex,
};

struct PaletteRefusal {
    PaletteProblem problem = PaletteProblem::Unreadable;
    JsonProblem json = JsonProblem::None;
    // Where: a line of the file (1 on), or a JSON path ("$.button.text"); neither when the
    // problem is the whole file's.
    int line = 0;
    std::string path;
    std::string name; // the file's own word the reason quotes
    std::size_t number = 0;
};

struct PaletteRead {
    std::vector<PaletteColor> colors; // in file order
    std::string error;                // empty when the file is a palette: "FILE: WHERE: REASON"
    PaletteRefusal refusal;           // when there is an error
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

// The reason of a refusal in English, without where it stands: "a colour value above 255".
std::string Reason(const PaletteRefusal& refusal);

// Reads at most kMaxBytes + 1 bytes of the file at `path` (a larger file is refused).
PaletteRead ReadFile(const std::string& path);

} // namespace PaletteReader
} // namespace lumetrix
