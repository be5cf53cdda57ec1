#pragma once

#include <QString>
#include <cstdint>

namespace lumetrix {

// A picked colour as texts to take to other programs. Only Hex ever goes into a field; the
// others are copied on request.
namespace ColorTexts {

enum class Form { Hex, Rgb, Hsl, Oklch };

QString Hex(std::int32_t color);   // #RRGGBB
QString Rgb(std::int32_t color);   // rgb(255, 0, 0)
QString Hsl(std::int32_t color);   // hsl(0, 100%, 50%), one decimal where it needs one
QString Oklch(std::int32_t color); // oklch(62.8% 0.2577 29.23)
QString Text(std::int32_t color, Form form);

} // namespace ColorTexts

} // namespace lumetrix
