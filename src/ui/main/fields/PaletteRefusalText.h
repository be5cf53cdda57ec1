#pragma once

#include "model/PaletteReader.h"

#include <QString>

namespace lumetrix {

// Why a palette cannot be imported, in the window's words: where it stands ("第4行" or the
// JSON path as it is), then the reason, e.g. "第4行：颜色值大于255". The file's own words
// (a type, a member's name) are quoted as they are.
QString PaletteRefusalText(const PaletteRefusal& refusal);

} // namespace lumetrix
