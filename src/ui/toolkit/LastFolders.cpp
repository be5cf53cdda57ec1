/*
 * Keeps, per file kind, the folder of the last chosen file under a "folders/…" key in the
 * program's settings; Remember writes it and Of reads it back, giving nothing for a folder that no
 * longer exists.
 */
#include "LastFolders.h"

#include "ProgramSettings.h"

#include <QDir>
#include <QFileInfo>

namespace lumetrix {

namespace {

QString Key(FileFolderKind kind)
{
    switch (kind) {
    case FileFolderKind::Schemes:
        return QStringLiteral("folders/schemes");
    case FileFolderKind::StyleSheets:
        return QStringLiteral("folders/stylesheets");
    case FileFolderKind::Pointers:
        return QStringLiteral("folders/pointers");
    case FileFolderKind::Palettes:
        return QStringLiteral("folders/palettes");
    case FileFolderKind::None:
        break;
    }
    // None has no key; both callers return before asking for it.
    return {};
}

} // namespace

QString LastFolders::Of(FileFolderKind kind)
{
    if (kind == FileFolderKind::None)
        return {};
    const QString folder = ProgramSettings::Open().value(Key(kind)).toString();
    // A vanished folder stays stored; only the answer is empty.
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void LastFolders::Remember(FileFolderKind kind, const QString& chosenFile)
{
    if (kind == FileFolderKind::None || chosenFile.isEmpty())
        return;
    QSettings settings = ProgramSettings::Open();
    // Only the folder is kept: "/a/b/c.QVN" stores "/a/b".
    settings.setValue(Key(kind), QFileInfo(chosenFile).absolutePath());
}

} // namespace lumetrix
