/*
 * Simulates colour-vision deficiencies by passing linear-light RGB through one fixed 3x3 matrix
 * per vision, and maps visions to and from their command-line words. Simulate is the entry point:
 * MatrixOf picks the matrix, and Srgb converts each channel to linear light and back.
 */
#include "ColorVision.h"

#include "Srgb.h"

#include <algorithm>
#include <cmath>

namespace lumetrix::ColorVision {

namespace {

// clang-format off
constexpr Matrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtan = {{{ 0.152286, 1.052583, -0.204868},
                             { 0.114503, 0.786281,  0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan = {{{ 0.367322, 0.860646, -0.227968},
                             { 0.280085, 0.672501,  0.047413},
                             {-0.011820, 0.042940,  0.968881}}};
constexpr Matrix kTritan = {{{ 1.255528, -0.076749, -0.178779},
                             {-0.078411,  0.930809,  0.147602},
                             { 0.004733,  0.691367,  0.303900}}};
// All three rows hold the same luminance weights, so every output channel is equal and the result
// is a grey.
constexpr Matrix kAchroma = {{{0.2126, 0.7152, 0.0722},
                              {0.2126, 0.7152, 0.0722},
                              {0.2126, 0.7152, 0.0722}}};
// clang-format on

constexpr std::string_view kWords[] = {"normal", "protan", "deutan", "tritan", "achroma"};

using Srgb::FromLinear;
using Srgb::ToLinear;

} // namespace

const Matrix& MatrixOf(Vision vision)
{
    switch (vision) {
    case Vision::Protan:
        return kProtan;
    case Vision::Deutan:
        return kDeutan;
    case Vision::Tritan:
        return kTritan;
    case Vision::Achroma:
        return kAchroma;
    // Normal leaves the switch and gets the identity, though Simulate never asks for it.
    case Vision::Normal:
        break;
    }
    return kIdentity;
}

std::string_view Word(Vision vision)
{
    // Indexes kWords by the enum's value, so kWords must keep the enumerators' order.
    return kWords[static_cast<std::size_t>(vision)];
}

std::optional<Vision> FromWord(std::string_view word)
{
    // Matching is exact and case-sensitive; an unknown word gives nothing.
    for (const Vision vision : kAllVisions) {
        if (Word(vision) == word)
            return vision;
    }
    return std::nullopt;
}

Contrast::Rgb Simulate(Contrast::Rgb color, Vision vision)
{
    // Normal returns the input bytes as they are, with no conversion to linear light and back.
    if (vision == Vision::Normal)
        return color;
    const double in[3] = {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
    const Matrix& m = MatrixOf(vision);
    std::uint8_t out[3];
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = FromLinear(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return {out[0], out[1], out[2]};
}

} // namespace lumetrix::ColorVision
