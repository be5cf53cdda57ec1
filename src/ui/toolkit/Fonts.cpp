#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>
namespace lumetrix {

namespace {

// The interface font, used in place from the program's resources; false when the program was
// built without it.
bool AddInterfaceFont()
{
    const QResource font(QStringLiteral(":/fonts/lumetrix-song.otf"));
    if (!font.isValid() || font.compressionAlgorithm() != QResource::NoCompression)
        return false;
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                                    static_cast<qsizetype>(font.size()));
    return QFontDatabase::addApplicationFontFromData(data) >= 0;
}

} // namespace

void InstallProgramFonts()
{
    const QString song = QString::fromUtf8(kSongTi);
    const QString hei = QString::fromUtf8(kHeiTi);
    // The faces after the first are also where characters missing from it are looked for.
    QStringList songFaces = {QString::fromUtf8(kSongFamily), QStringLiteral("Noto Sans CJK SC"),
                             QStringLiteral("Serif")};
    if (AddInterfaceFont())
        songFaces.prepend(QString::fromUtf8(kInterfaceFamily));
    QFont::insertSubstitutions(song, songFaces);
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
