#pragma once

#include <string>

namespace lumetrix {

// The notes slid over the code page: how to use the code, then the maker's closing
// paragraph and a right-aligned signature. CR LF line ends.
std::string UsageNotes();

} // namespace lumetrix
