// The CSS colour reader on any text a field can hold, with what the code writers and the
// contrast ratings rely on: the canonical form is stable, made of characters that are safe
// anywhere in a style sheet, reads as the text it came from, and every colour read has its
// channels and alpha in range.
#include "model/Contrast.h"
#include "model/CssColor.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace lumetrix;

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool SafeInStyleSheet(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '#' || c == '(' || c == ')' ||
           c == ',' || c == '.' || c == '%' || c == '/' || c == ' ' || c == '+' || c == '-';
}

bool InRange(double value, double high)
{
    return std::isfinite(value) && value >= 0 && value <= high;
}

bool Same(const CssColor::Rgba& a, const CssColor::Rgba& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto normal = CssColor::Normalize(text);
    const auto color = CssColor::Read(text);
    Check(normal || !color, "a colour was read from a text the engine drops");
    if (!normal)
        return 0;

    Check(!normal->empty(), "an empty canonical text");
    for (const char c : *normal)
        Check(SafeInStyleSheet(c), "a canonical text holds an unsafe character");
    Check(CssColor::Normalize(*normal) == normal, "the canonical text is not stable");
    const auto again = CssColor::Read(*normal);
    Check(again.has_value() == color.has_value() && (!color || Same(*again, *color)),
          "the canonical text reads as another colour");
    if (!color)
        return 0;
    Check(InRange(color->r, 255) && InRange(color->g, 255) && InRange(color->b, 255),
          "a channel out of range");
    Check(InRange(color->a, 1), "alpha out of range");

    // Shown over black and over white, a colour lies between the two.
    const Contrast::Rgb black{0, 0, 0};
    const auto overBlack = Contrast::ShownOver(text, black);
    const auto overWhite = Contrast::ShownOver(text, Contrast::kCanvas);
    Check(overBlack && overWhite, "a colour read cannot be shown");
    Check(overBlack->r <= overWhite->r && overBlack->g <= overWhite->g &&
              overBlack->b <= overWhite->b,
          "a colour shows darker over white than over black");
    const double ratio = Contrast::Ratio(*overBlack, *overWhite);
    Check(ratio >= 1 && ratio <= 21.0000001, "a contrast ratio out of range");
    return 0;
}
