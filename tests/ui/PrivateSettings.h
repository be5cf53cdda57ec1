#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace lumetrix::testing {

// The program's settings file of this test process alone: test binaries run side by side
// (ctest -j, one binary under several screens) must not share one, and none may touch the
// user's. Call before anything opens the settings.
inline QString UsePrivateSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    return folder.path();
}

} // namespace lumetrix::testing
