#pragma once

#include "Contrast.h"

#include <array>
#include <optional>
#include <string_view>

// How a colour looks to a reader with a colour-vision deficiency: the matrices of Machado,
// Oliveira and Fernandes (2009) at severity 1.0 for the three dichromacies, and the WCAG 2
// luminance for achromatopsia. Each matrix works on linear-light RGB (0..1).
namespace lumetrix::ColorVision {

enum class Vision : std::uint8_t { Normal, Protan, Deutan, Tritan, Achroma };

using Matrix = std::array<std::array<double, 3>, 3>; // rows: linear R', G', B'

inline constexpr std::array<Vision, 5> kAllVisions = {
    Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan, Vision::Achroma};

const Matrix& MatrixOf(Vision vision); // the identity for Normal

// "normal", "protan", "deutan", "tritan", "achroma": the command line's words.
std::string_view Word(Vision vision);
std::optional<Vision> FromWord(std::string_view word);

// The colour as seen: to linear light, through the matrix, clamped, back to sRGB, rounded.
Contrast::Rgb Simulate(Contrast::Rgb color, Vision vision);

} // namespace lumetrix::ColorVision
