#pragma once

#include "StyleSettings.h"

#include <string>

namespace lumetrix {

// Which code the builders write. Classic: the texts of the old browser the program was made
// for, byte for byte (the default). Standard: the same sections in the form today's browsers
// honour in standards mode.
enum class CodeStyle { Classic, Standard };

// The code page text and the .css file text in either style.
std::string BuildCodePage(const StyleSettings& settings, CodeStyle style);
std::string BuildCssFile(const StyleSettings& settings, CodeStyle style);

} // namespace lumetrix
