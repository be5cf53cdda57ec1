#pragma once

#include <QString>
#include <cstdint>

namespace lumetrix {

// The kinds of file the program's file dialogs ask for; each dialog starts in the folder the
// last file of its kind was chosen in.
enum class FileFolderKind : std::uint8_t { None, Schemes, StyleSheets, Pointers, Palettes };

// The last folder per kind, kept in the program's settings.
class LastFolders final {
public:
    LastFolders() = delete;

    // Empty when none was used yet or the folder is gone: the dialog's own start.
    static QString Of(FileFolderKind kind);
    // The folder of a chosen file.
    static void Remember(FileFolderKind kind, const QString& chosenFile);
};

} // namespace lumetrix
