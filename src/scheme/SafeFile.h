#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace lumetrix {

// Why a file operation failed.
enum class FileFault : std::uint8_t {
    None,
    System,     // errno says why
    TooLarge,   // larger than the reader's limit
    NotRegular, // a device, pipe or socket
    Other,      // a reason of the caller's own
};

// The outcome of a file operation: success, or why it failed, worded so that it can stand
// next to the file name in a message (the system's own text for a system error).
class FileResult final {
public:
    static FileResult Success() { return FileResult(FileFault::None, 0, {}); }
    static FileResult FromErrno(int error);
    static FileResult TooLarge(std::size_t limit);
    static FileResult NotRegular();
    static FileResult Failure(std::string reason)
    {
        return FileResult(FileFault::Other, 0, std::move(reason));
    }

    bool Ok() const { return m_fault == FileFault::None; }
    explicit operator bool() const { return Ok(); }
    FileFault Fault() const { return m_fault; }
    int Error() const { return m_error; }                  // errno; 0 unless the fault is System
    const std::string& Reason() const { return m_reason; } // English, for the command line
    // The same reason in Chinese, for the window's messages.
    std::string ChineseReason() const;

private:
    FileResult(FileFault fault, int error, std::string reason)
        : m_fault(fault), m_error(error), m_reason(std::move(reason))
    {}

    FileFault m_fault;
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
    // Replaces the file's contents with bytes. A new file, or one whose owner, group, mode
    // and single name a new file would keep, is replaced in one step: the bytes go to a new
    // file beside it, are flushed to disk and are renamed over it. Any other file (a hard
    // link, another owner's file, extended attributes, a folder the user may not write) is
    // written in place, as an editor would: the old contents are first kept in the user's
    // cache folder ($XDG_CACHE_HOME or ~/.cache, under lumetrix/), put back if the write
    // fails, and removed once the new contents are on disk. Either way a failure leaves the
    // old contents whole. A symbolic link is followed, so the link keeps pointing at the
    // updated file. A file that the caller may not write is refused.
    static FileResult Write(const std::string& path, std::string_view bytes);

    // The folder where in-place writes keep the old contents meanwhile.
    static std::string BackupFolder();

    // Reads a whole regular file of at most limit bytes. Directories, devices and pipes are
    // refused without reading, so that no choice of file can block or exhaust memory.
    static FileBytes Read(const std::string& path, std::size_t limit);
};

} // namespace lumetrix
