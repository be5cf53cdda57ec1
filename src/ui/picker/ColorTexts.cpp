/*
 * Formats a packed colour as text in four notations, with Text choosing by Form. Hsl and Oklch
 * compute their numbers and pass them through Number for short decimals.
 */
#include "ColorTexts.h"

#include "model/ColorValue.h"
#include "model/LightnessFix.h"

#include <algorithm>
#include <cmath>

namespace lumetrix::ColorTexts {

namespace {

// A number with at most `decimals` places and no trailing zeros.
QString Number(double value, int decimals)
{
    // For example, 29.2349 at 2 places becomes round(2923.49) = 2923, then 29.23, giving "29.23".
    // A value of 50 at 1 place prints "50.0" and is trimmed to "50".
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // A negative value that rounds to zero compares equal to 0.0; assigning a plain 0.0 drops the
    // sign.
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    QString text = QString::number(rounded, 'f', decimals);
    // Zeros are trimmed only after a decimal point, so "100" keeps its zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace

QString Hex(std::int32_t color)
{
    return QString::fromStdString(ColorValue::ToText(color));
}

QString Rgb(std::int32_t color)
{
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(ColorValue::Red(color))
        .arg(ColorValue::Green(color))
        .arg(ColorValue::Blue(color));
}

QString Hsl(std::int32_t color)
{
    const double r = ColorValue::Red(color) / 255.0;
    const double g = ColorValue::Green(color) / 255.0;
    const double b = ColorValue::Blue(color) / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double range = high - low;
    double hue = 0;
    double saturation = 0;
    if (range > 0) {
        // range > 0 keeps lightness strictly between 0 and 1, so the divisor is positive. For pure
        // red, lightness is 0.5 and range is 1, so saturation is 1 and the hue is 0, giving hsl(0,
        // 100%, 50%).
        saturation = range / (1 - std::abs(2 * lightness - 1));
        // Adding 6 before fmod keeps the red-sector hue non-negative when blue exceeds green.
        if (high == r)
            hue = std::fmod((g - b) / range + 6, 6);
        else if (high == g)
            hue = (b - r) / range + 2;
        else
            hue = (r - g) / range + 4;
        hue *= 60;
    }
    // 360 after rounding is 0 again.
    QString hueText = Number(hue, 1);
    // A hue such as 359.97 rounds to "360" and is shown as 0.
    if (hueText == QLatin1String("360"))
        hueText = QStringLiteral("0");
    return QStringLiteral("hsl(%1, %2%, %3%)")
        .arg(hueText, Number(saturation * 100, 1), Number(lightness * 100, 1));
}

QString Oklch(std::int32_t color)
{
    const Contrast::Oklch oklch =
        Contrast::ToOklch({static_cast<std::uint8_t>(ColorValue::Red(color)),
                           static_cast<std::uint8_t>(ColorValue::Green(color)),
                           static_cast<std::uint8_t>(ColorValue::Blue(color))});
    // A grey has no hue; its rounding noise must not show as one.
    const bool grey = oklch.c < 0.00005;
    // The hue is turned from radians to degrees; negative angles are wrapped into 0..360.
    double hue = grey ? 0 : oklch.h * 180 / M_PI;
    if (hue < 0)
        hue += 360;
    QString hueText = Number(hue, 2);
    if (hueText == QLatin1String("360"))
        hueText = QStringLiteral("0");
    return QStringLiteral("oklch(%1% %2 %3)")
        .arg(Number(oklch.l * 100, 2), Number(grey ? 0 : oklch.c, 4), hueText);
}

QString Text(std::int32_t color, Form form)
{
    switch (form) {
    case Form::Hex:
        return Hex(color);
    case Form::Rgb:
        return Rgb(color);
    case Form::Hsl:
        return Hsl(color);
    case Form::Oklch:
        return Oklch(color);
    }
    // Reached only for a value outside the enum; it falls back to hex.
    return Hex(color);
}

} // namespace lumetrix::ColorTexts
