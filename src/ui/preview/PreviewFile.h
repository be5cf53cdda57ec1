#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetrix {

// The preview page's temporary file. Its name is new and unpredictable; it is created
// owner-only and never through a symbolic link, and written only through the descriptor
// that created it, so nothing planted at the path can redirect a write. The descriptor holds
// a lock on the file for as long as the run lives: the kernel lets go of it when the process
// ends, however it ends, so a later run can tell a killed run's file from a live one's.
class PreviewFile final {
public:
    using NameSource = std::function<std::string()>;

    // Nothing is created yet: the first Write creates the file in the first of directories
    // where it can be created (an empty or relative entry is never used). names gives
    // candidate file names (tests plant files at them); by default RandomName.
    explicit PreviewFile(std::vector<std::string> directories, NameSource names = {});
    explicit PreviewFile(std::string directory, NameSource names = {});
    ~PreviewFile();

    PreviewFile(const PreviewFile&) = delete;
    PreviewFile& operator=(const PreviewFile&) = delete;

    // Replaces the whole content. A file that vanished or was replaced behind our back is
    // created afresh under a new name. Returns false when no file could be written.
    bool Write(std::string_view bytes);

    // Deletes the file (only if the path still names our file).
    void Remove();

    // Empty until a file exists.
    const std::string& Path() const { return m_path; }

    // "lumetrix-preview-" + the process id + "-" + 32 hexadecimal digits of system
    // randomness + ".htm".
    static std::string RandomName();

    // Removes the preview files that killed runs left in directories: only files of this
    // name form, regular, owned by this user, owner-only and with one link, whose process
    // is gone and whose lock nobody holds. Returns the paths removed.
    static std::vector<std::string> RemoveLeftOvers(const std::vector<std::string>& directories);

    // Where temporary files go: the folder TMPDIR names (tmpdir, the variable's value or
    // null), then /tmp. A TMPDIR that is empty or not an absolute path is passed over.
    static std::vector<std::string> TemporaryDirectories(const char* tmpdir);

private:
    bool Create();
    bool CreateIn(const std::string& directory);
    bool StillOurs() const;
    void Close();

    std::vector<std::string> m_directories;
    NameSource m_names;
    std::string m_path;
    int m_fd = -1;
};

} // namespace lumetrix
