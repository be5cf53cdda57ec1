#pragma once

#include <QFont>
#include <thread>

namespace lumetrix {

// The two Chinese face names the program asks for, mapped to the CJK faces of this system.
inline constexpr char kSongTi[] = "宋体";
inline constexpr char kHeiTi[] = "黑体";

// Maps 宋体 to a Song (serif) CJK face and 黑体 to a sans CJK face. Call once after the
// application object exists.
void InstallFontSubstitutions();

// Reads the system's font configuration on a thread of its own while the application object
// is being made, which needs no fonts; the window's first measured text then finds it loaded
// instead of waiting for it. Make one before the QApplication and Finish() it right after.
class FontConfigWarmUp final {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Finish();

private:
    std::thread m_thread;
};

// 宋体 at a character height in pixels (the form designer's unit), or in points.
QFont SongFontPixels(int pixels);
QFont SongFontPoints(int points);

} // namespace lumetrix
