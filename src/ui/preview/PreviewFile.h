#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumetrix {

// The preview page's temporary file. Its name is new and unpredictable; it is created
// owner-only and never through a symbolic link, and written only through the descriptor
// that created it, so nothing planted at the path can redirect a write.
class PreviewFile final {
public:
    using NameSource = std::function<std::string()>;

    // Nothing is created yet: the first Write creates the file in directory. names gives
    // candidate file names (tests plant files at them); by default RandomName.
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

private:
    bool Create();
    bool StillOurs() const;
    void Close();

    std::string m_directory;
    NameSource m_names;
    std::string m_path;
    int m_fd = -1;
};

} // namespace lumetrix
