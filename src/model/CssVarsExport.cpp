/*
 * Turns a style's colour fields into CSS custom properties. Declarations walks the fields that
 * have a colour role and keeps only texts that CssColor::Normalize accepts, writing each one as
 * typed but trimmed. Properties wraps the light values in :root and, given a dark style, adds a
 * prefers-color-scheme block holding only the values that differ. Code then swaps each accepted
 * colour in a copy of the style for var(--role) and splices these blocks into the standard sheet
 * after its first line.
 */
#include "CssVarsExport.h"

#include "ColorRoles.h"
#include "CssBuilder.h"
#include "CssColor.h"
#include "StandardCss.h"

namespace lumetrix::CssVarsExport {

namespace {

constexpr std::string_view kNoColor = "is not a CSS colour";

// Strips space, tab, CR, LF and form feed from both ends only, so "  #fff\t" becomes "#fff" and
// inner blanks stay.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename Each> void ForEachColorField(Each each)
{
    for (const FieldInfo& info : AllFields()) {
        if (const auto role = RoleOf(info.field))
            each(info.field, role->Name());
    }
}

// The declarations of one block, each on its own line at `indent`.
std::string Declarations(const StyleSettings& values, const StyleSettings* differingFrom,
                         std::string_view indent, std::vector<ColorExport::LeftOut>* leftOut)
{
    std::string text;
    ForEachColorField([&](Field field, const std::string& name) {
        const std::string& typed = values.Text(field);
        const auto value = PropertyValue(typed);
        if (!value) {
            if (leftOut != nullptr)
                leftOut->push_back({field, typed, kNoColor});
            return;
        }
        // A dark value equal to the light one after trimming is dropped. The compare is on trimmed
        // text, so "#fff" against "#FFF" still counts as different, and a light text that is no
        // colour never matches.
        if (differingFrom != nullptr && PropertyValue(differingFrom->Text(field)) == value)
            return;
        // With indent "  ", role "scrollbar-face" and value "#D4D0C8" this gives "
        // --scrollbar-face:#D4D0C8;" and CR LF.
        text += JoinTexts({indent, "--", name, ":", *value, ";\r\n"});
    });
    return text;
}

} // namespace

std::optional<std::string> PropertyValue(std::string_view text)
{
    // Normalize only decides; the value kept is the user's own text, trimmed, not Normalize's
    // canonical form.
    if (!CssColor::Normalize(text))
        return std::nullopt;
    return std::string(Trim(text));
}

ColorExport::Output Properties(const StyleSettings& values, const StyleSettings* dark)
{
    ColorExport::Output out;
    out.text =
        JoinTexts({":root{\r\n", Declarations(values, nullptr, "  ", &out.leftOut), "}\r\n"});
    if (dark != nullptr) {
        // A null leftOut here means only the light pass reports rejected texts; the deeper indent
        // matches :root nested inside @media.
        const std::string differing = Declarations(*dark, &values, "    ", nullptr);
        if (!differing.empty())
            out.text += JoinTexts({"@media (prefers-color-scheme: dark){\r\n  :root{\r\n",
                                   differing, "  }\r\n}\r\n"});
    }
    return out;
}

ColorExport::Output Code(const StyleSettings& values, const StyleSettings* dark)
{
    ColorExport::Output out = Properties(values, dark);
    // Works on a copy so the caller's settings keep their texts; fields rejected by PropertyValue
    // keep their literal text in the sheet.
    StyleSettings referring = values;
    ForEachColorField([&](Field field, const std::string& name) {
        if (PropertyValue(values.Text(field)))
            referring.SetText(field, JoinTexts({"var(--", name, ")"}));
    });
    // The sheet names its encoding first (its font names are not ASCII); the properties go
    // right after that rule.
    const std::string sheet = StandardCss::BuildCssFile(referring, "UTF-8");
    // Index just past the first CR LF, so the sheet's encoding rule stays its first line and the
    // properties follow it.
    const std::size_t rules = sheet.find("\r\n") + 2;
    out.text = JoinTexts({sheet.substr(0, rules), out.text, "\r\n", sheet.substr(rules)});
    return out;
}

} // namespace lumetrix::CssVarsExport
