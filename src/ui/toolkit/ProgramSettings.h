#pragma once

#include <QSettings>

namespace lumetrix {

// The program's one settings file, `~/.config/Lumetrix/Lumetrix.ini` ($XDG_CONFIG_HOME when
// set): the code style, the picker's choices, the recent colours, schemes and folders. Every
// part reads and writes through this, so that a user finds all of them in one place.
class ProgramSettings final {
public:
    ProgramSettings() = delete;

    static QSettings Open();
};

} // namespace lumetrix
