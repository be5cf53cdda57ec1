#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // A reason of the caller's own with its Chinese wording for the windows, and the system
    // error behind it where there is one.
    static FileResult Failure(std::string reason, std::string chineseReason, int error = 0)
    {
        FileResult result(FileFault::Other, error, std::move(reason));
        result.m_chineseReason = std::move(chineseReason);
        return result;
    }

    bool Ok() const { return m_fault == FileFault::None; }
    explicit operator bool() const { return Ok(); }
    FileFault Fault() const { return m_fault; }
    int Error() const
    {
        return m_error;
    } // errno: always for System, for Other where one is the cause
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
    std::string m_chineseReason; // empty: derived from the fault, or the reason itself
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
    // written in place, as an editor would: the old contents are first kept in the first of
    // BackupFolders() that takes them, put back if the write fails, and removed once the new
    // contents are on disk; where none takes them, the failure names each folder's reason
    // and nothing is written. Either way a failure leaves the
    // old contents whole. A symbolic link is followed, so the link keeps pointing at the
    // updated file. A file that the caller may not write is refused.
    static FileResult Write(const std::string& path, std::string_view bytes);

    // Where in-place writes keep the old contents meanwhile, in the order tried: the user's
    // cache folder ($XDG_CACHE_HOME or ~/.cache, under lumetrix/, made if missing), then
    // $TMPDIR, then /tmp (a file of the owner's alone, no folder of ours: a shared folder's
    // names are anyone's to take). Only absolute paths count.
    static std::vector<std::string> BackupFolders();

    // Reads a whole regular file of at most limit bytes. Directories, devices and pipes are
    // refused without reading, so that no choice of file can block or exhaust memory.
    static FileBytes Read(const std::string& path, std::size_t limit);
};

} // namespace lumetrix
