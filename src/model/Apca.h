#pragma once

#include "Contrast.h"

// APCA's lightness contrast Lc (the published 0.0.98G-4g constants), shown beside the WCAG 2
// ratio as information only: positive for dark text on a light background, negative for
// light on dark, about 106 for black on white and 0 for colours too close to tell apart.
namespace lumetrix::Contrast {

double ApcaLc(Rgb text, Rgb background);

} // namespace lumetrix::Contrast
