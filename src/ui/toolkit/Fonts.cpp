#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QResource>
#include <QStringList>
#include <QStringListModel>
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

void HideInterfaceFont(QFontDialog& dialog)
{
    const QString family = QString::fromUtf8(kInterfaceFamily);
    for (QListView* view : dialog.findChildren<QListView*>()) {
        auto* model = qobject_cast<QStringListModel*>(view->model());
        if (model == nullptr)
            continue;
        // Hidden rather than removed: the dialog finds its rows by their place in its list.
        const auto hide = [view, model, family] {
            const QStringList rows = model->stringList();
            for (int row = 0; row < rows.size(); ++row) {
                if (rows[row] == family)
                    view->setRowHidden(row, true);
            }
        };
        hide();
        QObject::connect(model, &QAbstractItemModel::modelReset, view, hide);
    }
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
