#pragma once

#include "Contrast.h"

#include <optional>
#include <vector>

// The smallest change that makes a colour readable: only its OKLCH lightness moves, so that
// hue and chroma (the look of the design) stay; chroma gives way only where the colour would
// leave sRGB. OKLab is Björn Ottosson's (2020), on linear-light sRGB.
namespace lumetrix::Contrast {

struct Oklch {
    double l = 0; // 0 (black) .. 1 (white)
    double c = 0; // chroma, 0 for greys
    double h = 0; // hue angle in radians
};

Oklch ToOklch(Rgb color);
// The sRGB colour of that lightness and hue with the largest chroma up to c that sRGB
// holds, rounded to 8-bit channels.
Rgb FromOklch(Oklch color);

// A colour the new one must stand out from, and by how much.
struct Goal {
    Rgb other;
    double target;
};

// The colour of fore's hue and chroma whose lightness is nearest fore's and that reaches
// every goal; fore itself when it already does. Nothing when no lightness reaches them all
// (a target beyond what black or white reach, or goals that pull apart).
std::optional<Rgb> SmallestFix(Rgb fore, const std::vector<Goal>& goals);
std::optional<Rgb> SmallestFix(Rgb fore, Rgb back, double target);

// What a new colour for field must reach: the pass mark of every judged pair in which it
// is the counting foreground or the background, and of every failing pair it could show
// (a part drawn with several colours: one colour that shows it is enough), against the
// other colour as shown.
std::vector<Goal> GoalsOf(const std::vector<Rating>& ratings, Field field);

} // namespace lumetrix::Contrast
