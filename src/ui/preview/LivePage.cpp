#include "LivePage.h"

#include "model/TextCodec.h"

#include <algorithm>
#include <cctype>

namespace lumetrix {

namespace {

bool IsHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Where needle starts in text from `from` on, ASCII case ignored, or npos.
std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from)
{
    const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                needle.begin(), needle.end(), [](char a, char b) {
                                    return std::tolower(static_cast<unsigned char>(a)) ==
                                           std::tolower(static_cast<unsigned char>(b));
                                });
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

// A tag name ends at a blank, "/" or ">"; "<styles" or "</stylex" are other tags.
bool EndsTagName(std::string_view text, std::size_t at)
{
    return at < text.size() && (IsHtmlSpace(text[at]) || text[at] == '/' || text[at] == '>');
}

std::size_t FindTag(std::string_view text, std::string_view opening, std::size_t from)
{
    for (std::size_t at = FindNoCase(text, opening, from); at != std::string_view::npos;
         at = FindNoCase(text, opening, at + 1)) {
        if (EndsTagName(text, at + opening.size()))
            return at;
    }
    return std::string_view::npos;
}

// The text reaches the document as it stands: no control character the parser replaces
// or drops, and the file's encoding gives back every character.
bool Unchanged(std::string_view text)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && !IsHtmlSpace(c)) || u == 0x7F)
            return false;
    }
    return TextCodec::FromGbk(TextCodec::ToGbk(text)) == text;
}

// A colour that stays one unquoted attribute value, taken as written: not empty (the next
// attribute would become the value), no blank or ">" that ends it, no quote that makes it
// quoted, no "&" of a character reference, no "<".
bool IsPlainAttributeValue(std::string_view value)
{
    if (value.empty())
        return false;
    for (const char c : value) {
        if (IsHtmlSpace(c) || c == '>' || c == '<' || c == '"' || c == '\'' || c == '&' ||
            c == '`' || c == '=')
            return false;
    }
    return Unchanged(value);
}

// The parser turns CR LF and a lone CR into LF.
std::string ParsedLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::optional<LivePage> LivePage::Of(std::string_view page, std::string_view fore,
                                     std::string_view back)
{
    if (!IsPlainAttributeValue(fore) || !IsPlainAttributeValue(back))
        return std::nullopt;
    std::string ending = "<BODY text=";
    ending.append(fore).append(" bgcolor=").append(back).append("><BODY>\r\n</html>");
    if (page.size() < ending.size() || page.substr(page.size() - ending.size()) != ending)
        return std::nullopt;
    page.remove_suffix(ending.size());

    LivePage live;
    live.m_fore = std::string(fore);
    live.m_back = std::string(back);
    std::size_t at = 0;
    for (;;) {
        const std::size_t open = FindTag(page, "<style", at);
        const std::string_view between =
            page.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at);
        // The fixed start of the page holds markup; after the first style element only a
        // field text breaking out of its rule can bring any.
        if (!live.m_styles.empty() && between.find_first_of("<&") != std::string_view::npos)
            return std::nullopt;
        live.m_markup.emplace_back(between);
        if (open == std::string_view::npos)
            break;
        const std::size_t openEnd = page.find('>', open);
        if (openEnd == std::string_view::npos)
            return std::nullopt;
        live.m_markup.emplace_back(page.substr(open, openEnd + 1 - open));
        const std::size_t close = FindTag(page, "</style", openEnd + 1);
        const std::size_t closeEnd =
            close == std::string_view::npos ? close : page.find('>', close);
        if (closeEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view text = page.substr(openEnd + 1, close - openEnd - 1);
        if (!Unchanged(text))
            return std::nullopt;
        live.m_styles.push_back(ParsedLineEnds(text));
        live.m_markup.emplace_back(page.substr(close, closeEnd + 1 - close));
        at = closeEnd + 1;
    }
    return live;
}

} // namespace lumetrix
