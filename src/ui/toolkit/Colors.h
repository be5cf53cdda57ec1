#pragma once

#include "model/ColorValue.h"

#include <QColor>

namespace lumetrix {

// ColorValue (red in the low byte) <-> QColor.
inline QColor ToQColor(std::int32_t value)
{
    return QColor(ColorValue::Red(value), ColorValue::Green(value), ColorValue::Blue(value));
}

inline std::int32_t FromQColor(const QColor& color)
{
    return ColorValue::FromRgb(color.red(), color.green(), color.blue());
}

// The colour of a standard button face (the boards' and faces' default background).
QColor DefaultFaceColor();

} // namespace lumetrix
