#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
namespace lumetrix {

void InstallProgramFonts()
{
    const QString song = QString::fromUtf8(kSongTi);
    const QString hei = QString::fromUtf8(kHeiTi);
    QFont::insertSubstitutions(song, {QStringLiteral("Noto Serif CJK SC"),
                                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Serif")});
    QFont::insertSubstitutions(hei,
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("SimSun"), {song});
    // Also what every edit box lays out its text in while it is being made, before it takes
    // its window's font: with 宋体 there, no other face is loaded for it.
    QApplication::setFont(SongFontPoints(9));
}

QFont SongFontPixels(int pixels)
{
    QFont font(QString::fromUtf8(kSongTi));
    font.setPixelSize(pixels);
    return font;
}

QFont SongFontPoints(int points)
{
    QFont font(QString::fromUtf8(kSongTi));
    font.setPointSize(points);
    return font;
}

} // namespace lumetrix
