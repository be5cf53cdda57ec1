#pragma once

#include "StyleSettings.h"

#include <string>
#include <string_view>

namespace lumetrix {

// Which code the builders write. Classic: the texts of the old browser the program was made
// for, byte for byte (the default). Standard: the same sections in the form today's browsers
// honour in standards mode.
enum class CodeStyle { Classic, Standard };

// The name of the encoding files are written in, as a style sheet's @charset gives it.
inline constexpr std::string_view kGbkCharset = "GBK";

// The code page text and the .css file text in either style. The standard file names charset,
// the encoding it will be written in (the classic file names none).
std::string BuildCodePage(const StyleSettings& settings, CodeStyle style);
std::string BuildCssFile(const StyleSettings& settings, CodeStyle style,
                         std::string_view charset = kGbkCharset);

} // namespace lumetrix
