#pragma once

#include "StyleSettings.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumetrix {

// Joins texts in order into one new text; every code template is one join.
std::string JoinTexts(std::initializer_list<std::string_view> texts);

// Style-sheet code from the field texts, used exactly as they stand. CR LF line ends, UTF-8
// in memory (GBK on the way to a file).
namespace CssBuilder {

std::string CursorLine(const std::string& pointer);
std::string ScrollBody(const StyleSettings& s);
std::string ButtonBody(const StyleSettings& s);
std::string EditBody(const StyleSettings& s);
std::string LinkRules(const StyleSettings& s);

// Block wrappers shared by the code page, the preview page and the code viewer.
std::string ScrollBlock(const StyleSettings& s); // "\r\n<style ...>\r\nbody{...</style>\r\n"
std::string ButtonBlock(const StyleSettings& s);
std::string MultiLineBlock(const StyleSettings& s);
std::string SingleLineBlock(const StyleSettings& s);

// The text the code page ("全部代码") shows.
std::string BuildCodePage(const StyleSettings& s);
// The text of a saved .css file.
std::string BuildCssFile(const StyleSettings& s);

} // namespace CssBuilder
} // namespace lumetrix
