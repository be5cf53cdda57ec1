#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetrix {

// A built preview page as the engine's parser will see it, split into what an update in
// place may change in the shown document (the text of each style element, the body's two
// colour attributes) and everything else, its markup. Two builds with equal markup parse
// into the same document but for those texts, so the shown one can take the new texts
// without a reload: what the user typed, the focus and the scroll position stay.
class LivePage final {
public:
    // Splits a page that ends in the body colours fore and back (UTF-8, as built). No value
    // when the page cannot be updated in place at all: a colour that is no single unquoted
    // attribute value, a text the parser would change (control characters, a character the
    // file's encoding does not give back), a style element left open, or markup of a field
    // text between the style elements.
    static std::optional<LivePage> Of(std::string_view page, std::string_view fore,
                                      std::string_view back);

    // The same document apart from the texts an update in place changes.
    bool SameMarkup(const LivePage& other) const { return m_markup == other.m_markup; }

    // Each style element's text, in document order, as the parser hands it to the document
    // (line ends as LF).
    const std::vector<std::string>& Styles() const { return m_styles; }
    const std::string& Fore() const { return m_fore; }
    const std::string& Back() const { return m_back; }

private:
    LivePage() = default;

    std::vector<std::string> m_markup; // the texts between and around the style texts
    std::vector<std::string> m_styles;
    std::string m_fore;
    std::string m_back;
};

} // namespace lumetrix
