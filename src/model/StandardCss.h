#pragma once

#include "CodeStyle.h"
#include "StyleSettings.h"

#include <string>
#include <string_view>

namespace lumetrix::StandardCss {

// The same sections, selectors, comments and order as CssBuilder, with every declaration in a
// form that today's browsers accept in standards mode: lower-case properties and keywords,
// lengths with units, cursor:pointer for Hand, pointer files with a fallback. A declaration
// whose field is empty is left out (a browser would drop it). CR LF line ends, UTF-8.

// The cursor value of a pointer field: a known word in lower case ("Hand": pointer), a
// pointer file "Url('path')" as url('path'), auto; any other text as it stands.
std::string CursorValue(std::string_view pointer);
// A list of font names with every name that is not a plain identifier sequence quoted.
std::string FontFamilyValue(std::string_view fonts);
// A width field's text with "px" after plain digits.
std::string LengthValue(std::string_view width);

// Each block is "\r\n<style type=\"text/css\">\r\n" ... "</style>\r\n", like CssBuilder's.
std::string ScrollBlock(const StyleSettings& s);
std::string ButtonBlock(const StyleSettings& s);
std::string MultiLineBlock(const StyleSettings& s);
std::string SingleLineBlock(const StyleSettings& s);
// The four link rules in the order link, visited, hover, active, so that a link being
// activated shows its active colour while the pointer is over it.
std::string LinkRules(const StyleSettings& s);

std::string BuildCodePage(const StyleSettings& s);
// A style sheet file: first the @charset rule naming the encoding it is written in (a page
// of another encoding would misread the font names otherwise), then rules only, no style
// element around them.
std::string BuildCssFile(const StyleSettings& s, std::string_view charset = kGbkCharset);

} // namespace lumetrix::StandardCss
