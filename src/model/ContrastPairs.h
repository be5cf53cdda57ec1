#pragma once

#include "Fields.h"
#include "StyleSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colour pairs a reader of the page must tell apart, as one table: which field is drawn
// on which, what the pair lets the reader see (and so the ratio it needs), and when the page
// shows it. Every colour field has its role here: a part of some pair, or none on purpose.
namespace lumetrix::ContrastPairs {

// What a pair lets a reader see, which decides the ratio it needs.
enum class PairKind : std::uint8_t {
    Text,       // 4.5:1 (AA), 7:1 (AAA)
    LargeText,  // 18 pt, or 14 pt bold: 3:1 (AA), 4.5:1 (AAA)
    NonText,    // what shows a control and its parts: 3:1 (AA)
    LinkVsText, // a link without an underline against the text around it: 3:1
};

std::string_view KindWord(PairKind kind); // "text", "large-text", "non-text", "link-vs-text"
double Threshold(PairKind kind);          // the pass mark: 4.5 for text, 3 for the others
// The highest level the ratio reaches for its kind: "AAA", "AA", "AA-large" (text that
// passes only when large), "A" (a link told from its text) or "fail".
std::string_view Level(PairKind kind, double ratio);

// A row of the table. A part drawn with several colours (the 3D edges of a border, the
// scrollbar thumb's face and outer edges) has several candidate foregrounds: the one that
// stands out best from back counts, since that is the edge that lets the reader see the part.
struct PairRow {
    std::vector<Field> fores; // the candidates, at least one
    Field back;
    // What a candidate is drawn on when that is not back itself (a border on the button's
    // face, compared with the page around it); a candidate equal to it lies on back.
    std::optional<Field> under;
    PairKind kind; // a Text row turns LargeText by its text's size and weight
    std::optional<Field> textSize, textWeight;
    // The page shows the pair only while this decoration is not an underline (a link told
    // from the text around it by colour alone).
    std::optional<Field> unlessUnderlined;
    // The page shows the pair only while this border is drawn: a width above zero and a
    // style other than none or hidden.
    std::optional<Field> borderWidth, borderStyle;
};

// Every pair the page can show: the reading pairs first (text on its background, in the
// order of ReadingPairs), then each link against the page text, the borders' edges against
// the face and the page, the scrollbar thumb against its track and the arrows on the face.
const std::vector<PairRow>& Table();

// What lies beneath a background as the page draws it (the button's face lies on the page);
// nothing for what lies on the browser's white canvas.
std::optional<Field> Beneath(Field back);

// A pair of the scheme as the page shows it with some settings.
struct SchemePair {
    std::string name;         // "FORE/BACK", candidates joined by "+"
    std::vector<Field> fores; // the candidates, at least one
    Field back;
    std::optional<Field> under;
    PairKind kind;
};

// The rows of Table the page shows with these settings, each with its kind decided (text or
// large text by font size and weight).
std::vector<SchemePair> SchemePairs(const StyleSettings& settings);

struct Pair {
    Field fore;
    Field back;
};

// The text rows of Table: button text on button face, text-box text on its background, each
// link state and the page text on the page background.
const std::vector<Pair>& ReadingPairs();

// A colour field's part in the pairs, read off Table: the rows it is a candidate foreground
// of, the background of, or lies under a candidate in. An unpaired field has none of them,
// and says why.
struct Role {
    std::vector<const PairRow*> foreIn, backIn, underIn;
    std::string_view unpaired; // why the field is in no pair; empty for a paired field
};

// Nothing for a field that is no colour, or a colour field that has no role: a colour field
// must take part in a pair or be listed as unpaired, with the reason.
std::optional<Role> RoleOf(Field field);

} // namespace lumetrix::ContrastPairs
