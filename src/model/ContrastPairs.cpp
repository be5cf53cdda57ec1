#include "ContrastPairs.h"

#include "Contrast.h"
#include "CssBuilder.h"
#include "DecimalNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lumetrix::ContrastPairs {

namespace {

using F = Field;

// Colour fields that take part in no pair, with the reason; any other colour field must
// stand in a row of the table.
struct Unpaired {
    Field field;
    std::string_view reason;
};
constexpr Unpaired kUnpaired[] = {
    {F::Scroll3dLight, "the thumb's inner top-left edge lies between its outer edge and the "
                       "face, and never touches the track"},
    {F::ScrollShadow, "the thumb's inner bottom-right edge lies between its outer edge and the "
                      "face, and never touches the track"},
};

// The page's layers: a background drawn on another colour field. The rest lie on the
// browser's white canvas.
struct Layer {
    Field back;
    Field beneath;
};
constexpr Layer kLayers[] = {
    {F::ButtonBackground, F::PreviewBackground},
    {F::EditBackground, F::PreviewBackground},
    {F::PreviewText, F::PreviewBackground}, // the text the links are told from
};

bool SameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Large text is 18 pt, or 14 pt and bold (700 or more); a size that is no number reads as
// small, the stricter guess.
bool LargeText(const StyleSettings& s, Field size, std::optional<Field> weight)
{
    const auto points = DecimalNumber(Trimmed(s.Text(size)));
    if (!points)
        return false;
    if (*points >= 18)
        return true;
    if (*points < 14 || !weight)
        return false;
    const std::string_view word = Trimmed(s.Text(*weight));
    const auto numeric = DecimalNumber(word);
    return SameWord(word, "bold") || SameWord(word, "bolder") || (numeric && *numeric >= 700);
}

// A border is drawn unless its style is none or hidden or its width is zero.
bool BorderDrawn(const StyleSettings& s, Field width, Field style)
{
    const std::string_view word = Trimmed(s.Text(style));
    if (SameWord(word, "none") || SameWord(word, "hidden"))
        return false;
    const auto pixels = DecimalNumber(Trimmed(s.Text(width)));
    return !pixels || *pixels > 0;
}

bool Shown(const PairRow& row, const StyleSettings& s)
{
    if (row.unlessUnderlined && SameWord(Trimmed(s.Text(*row.unlessUnderlined)), "underline"))
        return false;
    return !row.borderWidth || BorderDrawn(s, *row.borderWidth, *row.borderStyle);
}

std::string PairName(const std::vector<Field>& fores, Field back)
{
    std::string name;
    for (const Field fore : fores) {
        if (!name.empty())
            name += '+';
        name += Info(fore).name;
    }
    return JoinTexts({name, "/", Info(back).name});
}

std::vector<PairRow> BuildTable()
{
    const auto text = [](std::vector<Field> fores, Field back, std::optional<Field> size,
                         std::optional<Field> weight) {
        return PairRow{std::move(fores), back, {}, PairKind::Text, size, weight, {}, {}, {}};
    };
    const auto border = [](Field topLeft, Field bottomRight, Field back, std::optional<Field> under,
                           Field width, Field style) {
        return PairRow{
            {topLeft, bottomRight}, back, under, PairKind::NonText, {}, {}, {}, width, style};
    };
    struct Link {
        Field color, size, decoration;
    };
    constexpr Link kLinks[] = {{F::HoverColor, F::HoverFontSize, F::HoverDecoration},
                               {F::LinkColor, F::LinkFontSize, F::LinkDecoration},
                               {F::ActiveColor, F::ActiveFontSize, F::ActiveDecoration},
                               {F::VisitedColor, F::VisitedFontSize, F::VisitedDecoration}};

    std::vector<PairRow> rows;
    rows.push_back(
        text({F::ButtonText}, F::ButtonBackground, F::ButtonFontSize, F::ButtonFontWeight));
    rows.push_back(text({F::EditText}, F::EditBackground, F::EditFontSize, F::EditFontWeight));
    for (const Link& link : kLinks)
        rows.push_back(text({link.color}, F::PreviewBackground, link.size, {}));
    // The preview's page text is 9 pt bold.
    rows.push_back(text({F::PreviewText}, F::PreviewBackground, {}, {}));

    // A link must stand out from the text around it by colour alone when nothing else, an
    // underline, marks it.
    for (const Link& link : kLinks) {
        rows.push_back(PairRow{{link.color},
                               F::PreviewText,
                               {},
                               PairKind::LinkVsText,
                               {},
                               {},
                               link.decoration,
                               {},
                               {}});
    }

    // The colours as given: a browser shades the groove, ridge, inset and outset styles
    // from them.
    rows.push_back(border(F::ButtonTopLeftBorder, F::ButtonBottomRightBorder, F::ButtonBackground,
                          {}, F::ButtonBorderWidth, F::ButtonBorderStyle));
    rows.push_back(border(F::ButtonTopLeftBorder, F::ButtonBottomRightBorder, F::PreviewBackground,
                          F::ButtonBackground, F::ButtonBorderWidth, F::ButtonBorderStyle));
    rows.push_back(border(F::EditTopLeftBorder, F::EditBottomRightBorder, F::EditBackground, {},
                          F::EditBorderWidth, F::EditBorderStyle));
    rows.push_back(border(F::EditTopLeftBorder, F::EditBottomRightBorder, F::PreviewBackground,
                          F::EditBackground, F::EditBorderWidth, F::EditBorderStyle));

    // The thumb shows against its track by its face or by either outer edge (the inner
    // edges lie between those and never touch the track).
    rows.push_back(PairRow{{F::ScrollFace, F::ScrollHighlight, F::ScrollDarkShadow},
                           F::ScrollBase,
                           F::ScrollFace,
                           PairKind::NonText,
                           {},
                           {},
                           {},
                           {},
                           {}});
    rows.push_back(
        PairRow{{F::ScrollArrow}, F::ScrollFace, {}, PairKind::NonText, {}, {}, {}, {}, {}});
    return rows;
}

} // namespace

std::string_view KindWord(PairKind kind)
{
    constexpr std::string_view kWords[] = {"text", "large-text", "non-text", "link-vs-text"};
    return kWords[static_cast<std::size_t>(kind)];
}

double Threshold(PairKind kind)
{
    return kind == PairKind::Text ? Contrast::kReadable : 3.0;
}

std::string_view Level(PairKind kind, double ratio)
{
    switch (kind) {
    case PairKind::Text:
        return Contrast::Level(ratio);
    case PairKind::LargeText:
        return ratio >= 4.5 ? "AAA" : ratio >= 3.0 ? "AA" : "fail";
    case PairKind::NonText:
        return ratio >= 3.0 ? "AA" : "fail";
    case PairKind::LinkVsText:
        break;
    }
    // Telling a link from its text by colour alone is a level A matter.
    return ratio >= 3.0 ? "A" : "fail";
}

const std::vector<PairRow>& Table()
{
    static const std::vector<PairRow> rows = BuildTable();
    return rows;
}

std::optional<Field> Beneath(Field back)
{
    for (const Layer& layer : kLayers) {
        if (layer.back == back)
            return layer.beneath;
    }
    return std::nullopt;
}

std::vector<SchemePair> SchemePairs(const StyleSettings& s)
{
    std::vector<SchemePair> pairs;
    for (const PairRow& row : Table()) {
        if (!Shown(row, s))
            continue;
        PairKind kind = row.kind;
        if (kind == PairKind::Text && row.textSize && LargeText(s, *row.textSize, row.textWeight))
            kind = PairKind::LargeText;
        pairs.push_back({PairName(row.fores, row.back), row.fores, row.back, row.under, kind});
    }
    return pairs;
}

const std::vector<Pair>& ReadingPairs()
{
    static const std::vector<Pair> pairs = [] {
        std::vector<Pair> text;
        for (const PairRow& row : Table()) {
            if (row.kind == PairKind::Text)
                text.push_back({row.fores.front(), row.back});
        }
        return text;
    }();
    return pairs;
}

std::optional<Role> RoleOf(Field field)
{
    if (Info(field).kind != FieldKind::Colour)
        return std::nullopt;
    Role role;
    for (const PairRow& row : Table()) {
        if (std::find(row.fores.begin(), row.fores.end(), field) != row.fores.end())
            role.foreIn.push_back(&row);
        if (row.back == field)
            role.backIn.push_back(&row);
        if (row.under == field)
            role.underIn.push_back(&row);
    }
    for (const Unpaired& unpaired : kUnpaired) {
        if (unpaired.field == field)
            role.unpaired = unpaired.reason;
    }
    const bool paired = !role.foreIn.empty() || !role.backIn.empty() || !role.underIn.empty();
    if (!paired && role.unpaired.empty())
        return std::nullopt;
    return role;
}

} // namespace lumetrix::ContrastPairs
