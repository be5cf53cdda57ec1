#include "LightnessFix.h"

#include "Srgb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumetrix::Contrast {

namespace {

using Vec = std::array<double, 3>;

using Srgb::FromLinear;
using Srgb::ToLinear;

Vec LabToLinear(double l, double a, double b)
{
    const double l_ = l + 0.3963377774 * a + 0.2158037573 * b;
    const double m_ = l - 0.1055613458 * a - 0.0638541728 * b;
    const double s_ = l - 0.0894841775 * a - 1.2914855480 * b;
    const double lc = l_ * l_ * l_, mc = m_ * m_ * m_, sc = s_ * s_ * s_;
    return {+4.0767416621 * lc - 3.3077115913 * mc + 0.2309699292 * sc,
            -1.2684380046 * lc + 2.6097574011 * mc - 0.3413193965 * sc,
            -0.0041960863 * lc - 0.7034186147 * mc + 1.7076147010 * sc};
}

bool InGamut(const Vec& linear)
{
    constexpr double kSlack = 1e-7;
    return std::all_of(linear.begin(), linear.end(),
                       [](double v) { return v >= -kSlack && v <= 1 + kSlack; });
}

bool Reaches(Rgb color, const std::vector<Goal>& goals)
{
    return std::all_of(goals.begin(), goals.end(),
                       [&](const Goal& g) { return Ratio(color, g.other) >= g.target; });
}

} // namespace

Oklch ToOklch(Rgb color)
{
    const double r = ToLinear(color.r), g = ToLinear(color.g), b = ToLinear(color.b);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double L = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double A = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double B = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    return {L, std::hypot(A, B), std::atan2(B, A)};
}

Rgb FromOklch(Oklch color)
{
    const double l = std::clamp(color.l, 0.0, 1.0);
    const double ca = std::cos(color.h), sa = std::sin(color.h);
    Vec linear = LabToLinear(l, color.c * ca, color.c * sa);
    if (!InGamut(linear)) {
        // The largest chroma that stays inside: the grey of that lightness always does.
        double inside = 0, outside = color.c;
        for (int i = 0; i < 20; ++i) {
            const double mid = (inside + outside) / 2;
            (InGamut(LabToLinear(l, mid * ca, mid * sa)) ? inside : outside) = mid;
        }
        linear = LabToLinear(l, inside * ca, inside * sa);
    }
    return {FromLinear(linear[0]), FromLinear(linear[1]), FromLinear(linear[2])};
}

std::optional<Rgb> SmallestFix(Rgb fore, const std::vector<Goal>& goals)
{
    if (Reaches(fore, goals))
        return fore;
    const Oklch start = ToOklch(fore);
    const auto at = [&](double l) {
        return FromOklch({l, start.c, start.h});
    };
    // Walk out from the colour's lightness on each side in small steps; between the last step
    // that fails and the first that reaches, look closer. The luminance rises with lightness,
    // so the first reaching step on a side is that side's nearest.
    constexpr double kStep = 0.004;
    std::optional<Rgb> best;
    double bestDistance = 2;
    for (const double direction : {-1.0, 1.0}) {
        double failing = start.l;
        for (int i = 1;; ++i) {
            const double l = std::clamp(start.l + direction * i * kStep, 0.0, 1.0);
            // The edge lies up to a step before l: a side ends only once it cannot be nearer.
            if (std::fabs(l - start.l) - kStep >= bestDistance)
                break;
            if (Reaches(at(l), goals)) {
                // Rounding to 8 bits can flip the outcome more than once within a step: find
                // the first fine step that reaches, then halve down to its edge.
                double reaching = l;
                constexpr int kFine = 20;
                for (int k = 1; k < kFine; ++k) {
                    const double fine = failing + (l - failing) * k / kFine;
                    if (Reaches(at(fine), goals)) {
                        reaching = fine;
                        break;
                    }
                    failing = fine;
                }
                for (int k = 0; k < 12; ++k) {
                    const double mid = (failing + reaching) / 2;
                    (Reaches(at(mid), goals) ? reaching : failing) = mid;
                }
                if (std::fabs(reaching - start.l) < bestDistance) {
                    best = at(reaching);
                    bestDistance = std::fabs(reaching - start.l);
                }
                break;
            }
            failing = l;
            if (l <= 0 || l >= 1)
                break;
        }
    }
    return best;
}

std::optional<Rgb> SmallestFix(Rgb fore, Rgb back, double target)
{
    return SmallestFix(fore, std::vector<Goal>{{back, target}});
}

std::vector<Goal> GoalsOf(const std::vector<Rating>& ratings, Field field)
{
    std::vector<Goal> goals;
    for (const Rating& rating : ratings) {
        const Measure& m = rating.measure;
        if (!m.ratio)
            continue;
        const double target = Threshold(rating.pair.kind);
        const bool candidate = std::find(rating.pair.fores.begin(), rating.pair.fores.end(),
                                         field) != rating.pair.fores.end();
        if (rating.fore == field || (candidate && rating.Fails()))
            goals.push_back({*m.back, target});
        else if (rating.pair.back == field)
            goals.push_back({*m.fore, target});
    }
    return goals;
}

} // namespace lumetrix::Contrast
