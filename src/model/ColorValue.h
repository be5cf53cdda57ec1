#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumetrix {

// A colour as a number: red + 256 * green + 65536 * blue; -1 means "no colour chosen".
namespace ColorValue {

// Shown (through the caller's callback) when ToText gets a negative number.
inline constexpr std::string_view kNegativeColorNotice =
    "程序所获取的颜色值不正确,出现了负数，程序将对其进行取绝值处理。\r\n"
    "原因可能您选择了颜色对话框中自定义颜色区中的预定议颜色值。请将该值调整一下再选择就可以。";

using NoticeFn = std::function<void(std::string_view)>;

// Never fails: every text stands for some number (see the rules in ColorValue.cpp).
std::int32_t FromText(std::string_view text);

// "#RRGGBB", upper case. A negative value calls notice (if given) with
// kNegativeColorNotice and then converts the absolute value. Bits 24-31 are ignored.
std::string ToText(std::int32_t value, const NoticeFn& notice = {});

inline constexpr int Red(std::int32_t value)
{
    return value & 0xFF;
}
inline constexpr int Green(std::int32_t value)
{
    return (value >> 8) & 0xFF;
}
inline constexpr int Blue(std::int32_t value)
{
    return (value >> 16) & 0xFF;
}
inline constexpr std::int32_t FromRgb(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

} // namespace ColorValue
} // namespace lumetrix
