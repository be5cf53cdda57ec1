#pragma once

#include <QFont>

namespace lumetrix {

// The two Chinese face names the program asks for, mapped to the CJK faces of this system.
inline constexpr char kSongTi[] = "宋体";
inline constexpr char kHeiTi[] = "黑体";

// Maps 宋体 to a Song (serif) CJK face and 黑体 to a sans CJK face. Call once after the
// application object exists.
void InstallFontSubstitutions();

// 宋体 at a character height in pixels (the form designer's unit), or in points.
QFont SongFontPixels(int pixels);
QFont SongFontPoints(int points);

} // namespace lumetrix
