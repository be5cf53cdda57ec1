#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace lumetrix {

// A whole text as one decimal number, as CSS writes it ("12", "+0.5", "1e2"); nothing for any
// other text, a blank included.
inline std::optional<double> DecimalNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace lumetrix
