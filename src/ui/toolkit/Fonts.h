#pragma once

#include <QFont>

namespace lumetrix {

// The two Chinese face names the program asks for, mapped to the CJK faces of this system.
inline constexpr char kSongTi[] = "宋体";
inline constexpr char kHeiTi[] = "黑体";

// The installed faces 宋体 and 黑体 stand for (fonts-noto-cjk).
inline constexpr char kSongFamily[] = "Noto Serif CJK SC";
inline constexpr char kHeiFamily[] = "Noto Sans CJK SC";

// Maps 宋体 to a Song (serif) CJK face and 黑体 to a sans CJK face, and makes 宋体 9 pt the
// program's own font, the one its windows and the standard dialogs show. Call once after the
// application object exists.
void InstallProgramFonts();

// 宋体 at a character height in pixels (the form designer's unit), or in points.
QFont SongFontPixels(int pixels);
QFont SongFontPoints(int points);

} // namespace lumetrix
