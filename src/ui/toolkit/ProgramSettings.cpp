#include "ProgramSettings.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

namespace lumetrix {

namespace {

// Earlier versions kept the picker's choices in Lumetrix.conf beside the .ini. Its keys are
// taken over once, unless the .ini already has them, and the old file is removed.
QSettings Settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumetrix"),
                     QStringLiteral("Lumetrix"));
}

void TakeOverOldFile()
{
    const QString old = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/Lumetrix/Lumetrix.conf");
    if (!QFile::exists(old))
        return;
    QSettings settings = Settings();
    QSettings previous(old, QSettings::IniFormat);
    for (const QString& key : previous.allKeys()) {
        if (!settings.contains(key))
            settings.setValue(key, previous.value(key));
    }
    settings.sync();
    if (settings.status() == QSettings::NoError)
        QFile::remove(old);
}

} // namespace

QSettings ProgramSettings::Open()
{
    TakeOverOldFile();
    return Settings();
}

} // namespace lumetrix
