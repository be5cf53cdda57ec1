/*
 * Turns the style settings into CSS that current browsers accept in standards mode. Small helpers
 * normalise each field's text: lower-case keywords, pixel units, quoted font names and escaped
 * cursor files. Rule assembles a selector with one line per non-empty declaration, and the section
 * functions feed field values into it. The blocks wrap those rules in style elements for the code
 * page, while the style sheet file joins the same rules bare after an @charset line. The two free
 * functions at the top choose between this code and CssBuilder's by the CodeStyle value.
 */
#include "StandardCss.h"

#include "CssBuilder.h"
#include "WebkitScrollbar.h"

#include <algorithm>
#include <vector>

namespace lumetrix {

std::string BuildCodePage(const StyleSettings& settings, CodeStyle style)
{
    return style == CodeStyle::Standard ? StandardCss::BuildCodePage(settings)
                                        : CssBuilder::BuildCodePage(settings);
}

// The classic sheet takes no charset, so the argument only counts for the standard style.
std::string BuildCssFile(const StyleSettings& settings, CodeStyle style, std::string_view charset)
{
    return style == CodeStyle::Standard ? StandardCss::BuildCssFile(settings, charset)
                                        : CssBuilder::BuildCssFile(settings);
}

namespace StandardCss {

namespace {

// Each block starts and ends with a line end, so a block placed after a comment line begins below
// it.
constexpr std::string_view kStyleOpen = "\r\n<style type=\"text/css\">\r\n";
constexpr std::string_view kStyleClose = "</style>\r\n";
constexpr std::string_view kIndent = "      ";

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// ASCII-only lowering: every byte outside A to Z, each byte of a multi-byte UTF-8 character
// included, passes through unchanged.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// Strips blanks, tabs, CR and LF at both ends only; an all-blank text becomes empty.
std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A word of the lists ("Hidden", "UnderLine", "Ne-Resize") in the lower case browsers
// document; a text of other characters (a colour, a typed oddity) stays as it is.
std::string Keyword(std::string_view text)
{
    // An empty text counts as a word and stays empty; "Ne-Resize" gives "ne-resize", while
    // "#FF00FF" stays as typed because of the '#'.
    const bool word = std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return IsAsciiLetter(c) || IsDigit(c) || c == '-';
    });
    return word ? Lower(text) : std::string(text);
}

bool IsPlainNumber(std::string_view text)
{
    if (text.empty())
        return false;
    // A second dot makes the fraction fail the digit test. "1.5" and ".5" pass, since an empty
    // integer part is all digits; "5.", "-1" and "2px" fail.
    const std::size_t dot = text.find('.');
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](unsigned char c) { return IsDigit(c); });
    };
    if (dot == std::string_view::npos)
        return digits(text);
    return dot + 1 < text.size() && digits(text.substr(0, dot)) && digits(text.substr(dot + 1));
}

// An empty size stays empty so that Rule drops the declaration; "9" becomes "9pt".
std::string FontSize(const std::string& points)
{
    return points.empty() ? std::string() : points + "pt";
}

// Escapes for a quoted CSS string: a backslash goes before each backslash and quote of either
// kind, and CR or LF becomes the CSS escape "\a ". Its trailing blank ends the escape, so a
// following hex digit is not read into it.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '\'' || c == '"')
            escaped += '\\';
        if (c == '\n' || c == '\r') {
            escaped += "\\a ";
            continue;
        }
        escaped += c;
    }
    return escaped;
}

// An optional leading hyphen, then a letter, underscore, non-ASCII byte or second hyphen, then
// those or digits: "Arial", "-x" and "--a" pass, while "3D" and a lone "-" fail.
bool IsIdentifier(std::string_view word)
{
    const auto start = [](unsigned char c) {
        return IsAsciiLetter(c) || c == '_' || c >= 0x80;
    };
    if (word.empty())
        return false;
    std::size_t i = 0;
    if (word[0] == '-')
        i = 1;
    if (i >= word.size() || !(start(static_cast<unsigned char>(word[i])) || word[i] == '-'))
        return false;
    return std::all_of(word.begin() + static_cast<long>(i), word.end(),
                       [&](unsigned char c) { return start(c) || IsDigit(c) || c == '-'; });
}

// A font name that a browser reads unquoted: identifiers separated by blanks, none of them a
// keyword that means something else in font-family.
bool IsPlainFontName(std::string_view name)
{
    static constexpr std::string_view kReserved[] = {"inherit", "initial",      "unset",
                                                     "revert",  "revert-layer", "default"};
    std::size_t words = 0;
    while (!name.empty()) {
        // Splits on single blanks; doubled blanks give empty words, which are skipped, so "Times
        // New Roman" still counts three words. A reserved word is matched in any case.
        const std::size_t end = std::min(name.find(' '), name.size());
        const std::string_view word = name.substr(0, end);
        if (!word.empty()) {
            if (!IsIdentifier(word))
                return false;
            const std::string lower = Lower(word);
            if (std::find(std::begin(kReserved), std::end(kReserved), lower) != std::end(kReserved))
                return false;
            ++words;
        }
        name.remove_prefix(std::min(end + 1, name.size()));
    }
    return words > 0;
}

using WebkitScrollbar::Declaration;

// One rule: the head as the classic code writes it, one declaration per line, the closing
// line ("}" or the body rule's indented one).
std::string Rule(std::string_view head, const std::vector<Declaration>& declarations,
                 std::string_view close = "\r\n}\r\n")
{
    // Empty values are skipped without a separator. When every value is empty the rule is just
    // head and close, e.g. "INPUT.buttonface\r\n{\r\n\r\n}\r\n".
    std::string text(head);
    bool first = true;
    for (const Declaration& d : declarations) {
        if (d.value.empty())
            continue;
        if (!first)
            text += "\r\n";
        first = false;
        text += JoinTexts({kIndent, d.property, ":", d.value, ";"});
    }
    text += close;
    return text;
}

// Width, style and colour of one border side; missing parts are left out, which the border
// shorthand allows.
std::string Border(const std::string& width, const std::string& style, const std::string& color)
{
    // Parts are joined by single blanks: "2", "Solid", "#808080" give "2px solid #808080". Three
    // empty parts give an empty text, which Rule drops.
    std::string text;
    for (const std::string& part : {LengthValue(width), Keyword(style), color}) {
        if (part.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return text;
}

// The 3D edges and arrows of the classic scrollbar for engines without scrollbar-color, in
// the colours as the fields give them.
std::string WebkitScrollbarRules(const StyleSettings& s)
{
    const WebkitScrollbar::Colors colors =
        WebkitScrollbar::ColorsOf([&s](Field field) { return s.Text(field); });
    std::string text;
    for (const WebkitScrollbar::Rule& rule :
         WebkitScrollbar::Rules(colors, WebkitScrollbar::Target::StandardCode))
        text += Rule(JoinTexts({rule.selector, "{\r\n"}), rule.declarations);
    return text;
}

// The thumb's colour and the track's, or nothing when either is missing.
std::string ScrollbarColor(const StyleSettings& s)
{
    const std::string& thumb = s.Text(Field::ScrollFace);
    const std::string& track = s.Text(Field::ScrollBase);
    // scrollbar-color needs both colours, thumb first; with one missing, Rule writes no
    // declaration.
    return thumb.empty() || track.empty() ? std::string() : JoinTexts({thumb, " ", track});
}

// The body rule carries the page cursor and the html rule the two colours. The WebKit rules apply
// only where the engine does not understand scrollbar-color.
std::string ScrollRules(const StyleSettings& s)
{
    // Today's engines colour the viewport's scrollbar from the root element, not from body.
    return JoinTexts({
        Rule("body{\r\n", {{"cursor", CursorValue(s.Text(Field::PageCursor))}}, "\r\n    }\r\n"),
        Rule("html{\r\n", {{"scrollbar-color", ScrollbarColor(s)}}, "\r\n    }\r\n"),
        "@supports not (scrollbar-color: auto){\r\n",
        WebkitScrollbarRules(s),
        "}\r\n",
    });
}

// Top and left share one colour field, bottom and right the other, each with the same width and
// style.
std::string ButtonRule(const StyleSettings& s)
{
    const std::string& width = s.Text(Field::ButtonBorderWidth);
    const std::string& style = s.Text(Field::ButtonBorderStyle);
    const std::string& topLeft = s.Text(Field::ButtonTopLeftBorder);
    const std::string& bottomRight = s.Text(Field::ButtonBottomRightBorder);
    return Rule("INPUT.buttonface\r\n{\r\n",
                {
                    {"background", s.Text(Field::ButtonBackground)},
                    {"color", s.Text(Field::ButtonText)},
                    {"border-top", Border(width, style, topLeft)},
                    {"border-left", Border(width, style, topLeft)},
                    {"border-right", Border(width, style, bottomRight)},
                    {"border-bottom", Border(width, style, bottomRight)},
                    {"font-size", FontSize(s.Text(Field::ButtonFontSize))},
                    {"font-family", FontFamilyValue(s.Text(Field::ButtonFonts))},
                    {"font-weight", Keyword(s.Text(Field::ButtonFontWeight))},
                    {"text-decoration", Keyword(s.Text(Field::ButtonDecoration))},
                    {"cursor", CursorValue(s.Text(Field::ButtonCursor))},
                });
}

// Serves both text boxes: only the head differs, so both carry the same declarations in the same
// order.
std::string EditRule(std::string_view head, const StyleSettings& s)
{
    const std::string& width = s.Text(Field::EditBorderWidth);
    const std::string& style = s.Text(Field::EditBorderStyle);
    const std::string& topLeft = s.Text(Field::EditTopLeftBorder);
    const std::string& bottomRight = s.Text(Field::EditBottomRightBorder);
    return Rule(head, {
                          {"background-color", s.Text(Field::EditBackground)},
                          {"color", s.Text(Field::EditText)},
                          {"font-size", FontSize(s.Text(Field::EditFontSize))},
                          {"font-weight", Keyword(s.Text(Field::EditFontWeight))},
                          {"text-decoration", Keyword(s.Text(Field::EditDecoration))},
                          {"font-family", FontFamilyValue(s.Text(Field::EditFonts))},
                          {"text-align", Keyword(s.Text(Field::EditAlign))},
                          {"border-top", Border(width, style, topLeft)},
                          {"border-left", Border(width, style, topLeft)},
                          {"border-right", Border(width, style, bottomRight)},
                          {"border-bottom", Border(width, style, bottomRight)},
                          {"cursor", CursorValue(s.Text(Field::EditCursor))},
                      });
}

std::string LinkRule(std::string_view head, const StyleSettings& s, Field size, Field color,
                     Field decoration)
{
    return Rule(head, {{"font-size", FontSize(s.Text(size))},
                       {"color", s.Text(color)},
                       {"text-decoration", Keyword(s.Text(decoration))}});
}

constexpr std::string_view kMultiLineHead = "TEXTAREA.MultiLineText\r\n{\r\n";
constexpr std::string_view kSingleLineHead = "INPUT.smallInput\r\n{\r\n";

} // namespace

std::string CursorValue(std::string_view pointer)
{
    const std::string lower = Lower(pointer);
    if (lower == "hand")
        return "pointer";
    // The pointer list is read from index 1 to its size; a listed word typed in any case comes
    // back lowered.
    for (int i = 1; i <= WordLists::Pointer.size; ++i) {
        if (lower == Lower(WordLists::Pointer.At(i)))
            return lower;
    }
    const std::string_view trimmed = Trim(pointer);
    // The prefix test is case-blind, so "Url(" passes. The size check needs a byte between the
    // parentheses: "Url('a.cur')" gives the path "'a.cur'".
    if (Lower(trimmed.substr(0, 4)) == "url(" && trimmed.size() > 5 && trimmed.back() == ')') {
        std::string_view path = Trim(trimmed.substr(4, trimmed.size() - 5));
        // One matching pair of quotes is removed, so the path is quoted exactly once in the
        // output.
        if (path.size() >= 2 && (path.front() == '\'' || path.front() == '"') &&
            path.back() == path.front())
            path = path.substr(1, path.size() - 2);
        // A keyword fallback must follow a cursor image, so "Url('a.cur')" becomes "url('a.cur'),
        // auto".
        return JoinTexts({"url('", Escaped(path), "'), auto"});
    }
    // Any other text comes back untrimmed and in its own case.
    return std::string(pointer);
}

std::string FontFamilyValue(std::string_view fonts)
{
    std::string value;
    bool first = true;
    while (true) {
        // A trailing comma gives an empty last item that is kept, so "Arial," stays "Arial," and
        // an empty list gives an empty text.
        const std::size_t comma = fonts.find(',');
        const std::string_view item = fonts.substr(0, comma);
        if (!first)
            value += ',';
        first = false;
        const std::string_view name = Trim(item);
        const bool quoted = name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
                            name.back() == name.front();
        // Empty, already quoted and plain names keep their blanks as typed; " 3D Font, Arial"
        // becomes ' "3D Font", Arial'.
        if (name.empty() || quoted || IsPlainFontName(name)) {
            value += item;
        } else {
            // Keep the blanks around the name as the user typed them.
            const std::size_t lead = item.find(name);
            value += JoinTexts(
                {item.substr(0, lead), "\"", Escaped(name), "\"", item.substr(lead + name.size())});
        }
        if (comma == std::string_view::npos)
            break;
        fonts.remove_prefix(comma + 1);
    }
    return value;
}

// "2" and "0.5" gain px; "2px", "thin" and an empty text come back as they stand.
std::string LengthValue(std::string_view width)
{
    if (IsPlainNumber(width))
        return JoinTexts({width, "px"});
    return std::string(width);
}

std::string ScrollBlock(const StyleSettings& s)
{
    return JoinTexts({kStyleOpen, ScrollRules(s), kStyleClose});
}

std::string ButtonBlock(const StyleSettings& s)
{
    return JoinTexts({kStyleOpen, ButtonRule(s), kStyleClose});
}

std::string MultiLineBlock(const StyleSettings& s)
{
    return JoinTexts({kStyleOpen, EditRule(kMultiLineHead, s), kStyleClose});
}

std::string SingleLineBlock(const StyleSettings& s)
{
    return JoinTexts({kStyleOpen, EditRule(kSingleLineHead, s), kStyleClose});
}

std::string LinkRules(const StyleSettings& s)
{
    return JoinTexts({
        LinkRule("A:link {\r\n", s, Field::LinkFontSize, Field::LinkColor, Field::LinkDecoration),
        LinkRule("A:visited {\r\n", s, Field::VisitedFontSize, Field::VisitedColor,
                 Field::VisitedDecoration),
        LinkRule("A:hover {\r\n", s, Field::HoverFontSize, Field::HoverColor,
                 Field::HoverDecoration),
        LinkRule("A:active {\r\n", s, Field::ActiveFontSize, Field::ActiveColor,
                 Field::ActiveDecoration),
    });
}

// Title, rule line, then each section under its comment; the link rules sit in an upper-case STYLE
// element, and the page ends at the closing tag.
std::string BuildCodePage(const StyleSettings& s)
{
    return JoinTexts({
        "                            ＣＳＳ代码",
        "===================================================================\r\n\r\n",
        "\r\n<!--滚动条设置代码-->",
        ScrollBlock(s),
        "\r\n<!--按钮设置代码-->",
        ButtonBlock(s),
        "\r\n<!--多行文本框设置代码-->",
        MultiLineBlock(s),
        "\r\n<!--单行文本框设置代码-->",
        SingleLineBlock(s),
        "\r\n<!--超级链接设置代码-->",
        "\r\n<STYLE TYPE=\"text/css\">\r\n",
        LinkRules(s),
        "</STYLE>",
    });
}

// Each rule already ends with a line end, so the extra CR LF leaves a blank line between sections;
// the link rules follow the single-line rule directly.
std::string BuildCssFile(const StyleSettings& s, std::string_view charset)
{
    // A linked style sheet holds rules only: markup around them would spoil the first rule.
    // @charset counts only as the file's very first bytes.
    return JoinTexts({
        "@charset \"", charset, "\";\r\n",
        ScrollRules(s),
        "\r\n",
        ButtonRule(s),
        "\r\n",
        EditRule(kMultiLineHead, s),
        "\r\n",
        EditRule(kSingleLineHead, s),
        LinkRules(s),
    });
}

} // namespace StandardCss
} // namespace lumetrix
