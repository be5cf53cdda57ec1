#pragma once

#include "CodeStyle.h"
#include "ProductSettings.h"
#include "StyleSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumetrix::PreviewPageBuilder {

// The sample links carry the maker's contact data, one mail link and one web link for the
// link rules; the credit line links to the maker's home page.
inline constexpr std::string_view kMailAddress = ProductSettings::MakerEmail;
inline constexpr std::string_view kHomePage = ProductSettings::MakerHomepage;
inline constexpr std::string_view kCreditUrl = ProductSettings::MakerHomepage;
inline constexpr std::string_view kCreditNote = "本页由 Lumetrix 生成，所见即所得。";
inline constexpr std::string_view kCreditLinkText = "关于 Lumetrix";

// The addresses of the page's own links (mail, home page, credit), as they stand in the
// page: the only addresses a click in the preview may hand to the desktop.
std::vector<std::string> SampleLinks();

// The page's only script: it cancels the context menu and right-button presses. The content
// policy allows exactly this text by its hash, so the two must change together (a test
// recomputes the hash). One line, since HTML parsing turns CR LF into LF before hashing.
inline constexpr std::string_view kScript =
    "document.addEventListener(\"contextmenu\",function(e){e.preventDefault();},true);"
    "document.addEventListener(\"mousedown\",function(e){if(e.buttons===2||e.buttons===3){"
    "e.preventDefault();e.stopPropagation();}},true);";
inline constexpr std::string_view kScriptHash =
    "sha256-BC4T+Seb/N5Rg8LF7OuFpCZKsr4VVrrRVWB97m08oH0=";

// Scheme texts reach the page unescaped; the policy lets nothing they bring run or load.
std::string ContentPolicy();

// The fixed start of the page (UTF-8, CR LF; GBK on the way to the file).
const std::string& Template();

// The whole file text: the template, the four sections' style blocks and the body colours.
// The standard page is in standards mode (a doctype first) and holds the standard code, so
// that it shows what a current browser shows; it needs no scrollbar emulation.
std::string BuildFile(const StyleSettings& settings, CodeStyle style = CodeStyle::Classic);

// Styles that make today's engines paint the view's scrollbar in the seven scrollbar
// colours, which only the old engine read from the body rule. Applied by the application
// over the page; a colour an engine would ignore falls back to its start-up (system) colour.
std::string ScrollbarEmulationCss(const StyleSettings& settings);

} // namespace lumetrix::PreviewPageBuilder
