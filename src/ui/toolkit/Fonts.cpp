#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace lumetrix {

void InstallFontSubstitutions()
{
    const QString song = QString::fromUtf8(kSongTi);
    const QString hei = QString::fromUtf8(kHeiTi);
    QFont::insertSubstitutions(song, {QStringLiteral("Noto Serif CJK SC"),
                                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Serif")});
    QFont::insertSubstitutions(hei,
                               {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("SimSun"), {song});
}

FontConfigWarmUp::FontConfigWarmUp()
    : m_thread([] {
          // Fontconfig may be initialised from any thread; whoever comes second reuses it.
          FcInit();
      })
{}

FontConfigWarmUp::~FontConfigWarmUp()
{
    Finish();
}

void FontConfigWarmUp::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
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
