#pragma once

#include "CodeStyle.h"
#include "Fields.h"
#include "ProductSettings.h"
#include "StyleSettings.h"

#include <string>
#include <string_view>

namespace lumetrix {

// The two texts of the code viewer's header comments, inserted as they stand.
struct CodeHeader {
    std::string_view homepage = ProductSettings::CodeHeaderHomepage;
    std::string_view email = ProductSettings::CodeHeaderEmail;
};

// The per-section code of the code viewer (and of `lumetrix-css section`): the section
// bodies of CssBuilder under a three-line header comment. CR LF line ends, UTF-8.
namespace SectionCode {

// "<!--title-->", "<!--homepage-->", "<!--Email:email-->" joined by CR LF, no line end
// before or after.
std::string SectionHeader(std::string_view title, const CodeHeader& header);

// The code of one section. The preview colours have no code of their own: Preview gives an
// empty text.
std::string Build(Section section, const StyleSettings& settings, const CodeHeader& header = {},
                  CodeStyle style = CodeStyle::Classic);

} // namespace SectionCode
} // namespace lumetrix
