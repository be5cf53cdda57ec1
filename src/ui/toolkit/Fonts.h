#pragma once

#include <QFont>
#include <thread>

class QFontDialog;

namespace lumetrix {

// The two Chinese face names the program asks for, mapped to the CJK faces of this system.
inline constexpr char kSongTi[] = "宋体";
inline constexpr char kHeiTi[] = "黑体";

// Maps 宋体 to a Song (serif) CJK face and 黑体 to a sans CJK face, and makes 宋体 9 pt the
// program's own font, the one its windows and the standard dialogs show. Call once after the
// application object exists.
// 宋体 is first the interface font compiled into the program (kInterfaceFamily: the system's
// Song face cut down to the characters of the program's own texts, quick to load), then the
// full face for every other character.
void InstallProgramFonts();

inline constexpr char kInterfaceFamily[] = "Lumetrix Song";
inline constexpr char kSongFamily[] = "Noto Serif CJK SC";

// Keeps the interface font out of a font dialog's lists, also when the dialog fills them
// anew: it is the program's own, not a font for the user's pages.
void HideInterfaceFont(QFontDialog& dialog);

// 宋体 at a character height in pixels (the form designer's unit), or in points.
QFont SongFontPixels(int pixels);
QFont SongFontPoints(int points);

} // namespace lumetrix
