#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace lumetrix {

// The outcome of a file operation: success, or why it failed, worded so that it can stand
// next to the file name in a message (the system's own text for a system error).
class FileResult final {
public:
    static FileResult Success() { return FileResult(true, 0, {}); }
    static FileResult FromErrno(int error);
    static FileResult Failure(std::string reason)
    {
        return FileResult(false, 0, std::move(reason));
    }

    bool Ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    int Error() const { return m_error; } // errno; 0 for success or a reason of our own
    const std::string& Reason() const { return m_reason; }

private:
    FileResult(bool ok, int error, std::string reason)
        : m_ok(ok), m_error(error), m_reason(std::move(reason))
    {}

    bool m_ok;
    int m_error;
    std::string m_reason;
};

struct FileBytes {
    FileResult result = FileResult::Success();
    std::string bytes;
    bool tooLarge = false; // the file is larger than the limit; nothing was read
};

// Whole-file reads and writes that never leave a half-written file behind.
class SafeFile final {
public:
    // Replaces the file with bytes in one step: the bytes go to a new owner-only file beside
    // it, are flushed to disk, get the old file's permissions (or the usual ones for a new
    // file) and are renamed over it. A failure at any point leaves the old file whole. A
    // symbolic link is followed, so the link keeps pointing at the updated file. A file
    // that the caller may not write is refused, as an in-place write would be.
    static FileResult Write(const std::string& path, std::string_view bytes);

    // Reads a whole regular file of at most limit bytes. Directories, devices and pipes are
    // refused without reading, so that no choice of file can block or exhaust memory.
    static FileBytes Read(const std::string& path, std::size_t limit);
};

} // namespace lumetrix
