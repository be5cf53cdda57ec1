#pragma once

#include <QString>
#include <string_view>

namespace lumetrix {

// The program's texts are UTF-8 byte strings; Qt shows them as QString.
inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace lumetrix
