#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetrix {

// The preview page's temporary file. Its name is new and unpredictable; it is created
// owner-only and never through a symbolic link, and written only through the descriptor
// that created it, so nothing planted at the path can redirect a write.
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

    // "lumetrix-preview-" + 32 hexadecimal digits of system randomness + ".htm".
    static std::string RandomName();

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
