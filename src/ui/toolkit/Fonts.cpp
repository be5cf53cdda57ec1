#include "Fonts.h"

#include <QApplication>
#include <QStringList>

namespace lumetrix {

void InstallProgramFonts()
{
    const QString song = QString::fromUtf8(kSongTi);
    const QString hei = QString::fromUtf8(kHeiTi);
    const QString heiFamily = QString::fromUtf8(kHeiFamily);
    // The faces after the first are also where characters missing from it are looked for.
    const QStringList songFaces = {QString::fromUtf8(kSongFamily), heiFamily,
                                   QStringLiteral("Serif")};
    QFont::insertSubstitutions(song, songFaces);
    // Qt looks a substitute up only once: SimSun gets the faces themselves, not 宋体.
    QFont::insertSubstitutions(QStringLiteral("SimSun"), songFaces);
    QFont::insertSubstitutions(hei, {heiFamily, QStringLiteral("Sans Serif")});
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
