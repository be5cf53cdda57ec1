#include "SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace lumetrix {

namespace {

constexpr std::string_view kNotRegular = "not a regular file";
constexpr std::string_view kBackupPattern = "save-XXXXXX";
constexpr std::string_view kSharedPattern = "lumetrix-save-XXXXXX";
constexpr std::string_view kSharedTemp = "/tmp";
constexpr std::string_view kLargerThan = "larger than ";
constexpr int kMaxLinks = 40; // the kernel's own limit for one path

// Closes a descriptor on every way out.
class Descriptor final {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now, so that a failing close (a delayed write error) can be reported.
    int Close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

std::string DirectoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows a chain of symbolic links to the file that is really written; a dangling link
// gives its (missing) target, which the write then creates.
FileResult ResolveLinks(const std::string& path, std::string& resolved)
{
    resolved = path;
    for (int depth = 0;; ++depth) {
        struct stat status {};
        if (::lstat(resolved.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return FileResult::Success();
            return FileResult::FromErrno(errno);
        }
        if (!S_ISLNK(status.st_mode))
            return FileResult::Success();
        if (depth == kMaxLinks)
            return FileResult::FromErrno(ELOOP);
        std::string target(static_cast<std::size_t>(status.st_size) + 256, '\0');
        const ssize_t length = ::readlink(resolved.c_str(), target.data(), target.size());
        if (length < 0)
            return FileResult::FromErrno(errno);
        target.resize(static_cast<std::size_t>(length));
        if (target.empty())
            return FileResult::FromErrno(ENOENT);
        resolved = target[0] == '/' ? target : DirectoryOf(resolved) + "/" + target;
    }
}

// The creation mask without changing it: read from the kernel where it says, else by the
// classic set-and-restore.
mode_t CurrentUmask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, std::string_view bytes, off_t offset = -1)
{
    while (!bytes.empty()) {
        const ssize_t written = offset < 0 ? ::write(fd, bytes.data(), bytes.size())
                                           : ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        if (offset >= 0)
            offset += written;
    }
    return true;
}

// Reads from fd to its end.
bool ReadAll(int fd, std::string& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (count == 0)
            return true;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

// Makes the rename itself durable; some file systems cannot sync a directory, which is
// no reason to call the save failed.
void SyncDirectory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string TooLargeReason(std::size_t limit)
{
    constexpr std::size_t kMiB = 1024 * 1024;
    if (limit >= kMiB && limit % kMiB == 0)
        return std::to_string(limit / kMiB) + " MiB";
    return std::to_string(limit) + " bytes";
}

// Writes bytes to a new file beside target and renames it over target. Returns false,
// leaving target and its folder as they were, where that cannot be done or where the new
// file would not keep the old one's owner, group and mode (exists: status describes it).
bool ReplaceByRename(const std::string& target, const struct stat* old, std::string_view bytes,
                     int& error)
{
    const mode_t mode = old ? (old->st_mode & 07777) : (0666 & ~CurrentUmask());
    // Beside the target, so that the rename stays on one file system. The name is cut so
    // that the suffix still fits into a file name.
    const std::string directory = DirectoryOf(target);
    std::string temporary = directory + "/." + BaseOf(target).substr(0, 200) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC)); // O_EXCL, owner-only
    if (file.Get() < 0) {
        error = errno;
        return false;
    }
    error = 0;
    if (!WriteAll(file.Get(), bytes) || ::fchmod(file.Get(), mode) != 0)
        error = errno;
    if (error == 0 && old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
        static_cast<void>(::fchown(file.Get(), old->st_uid, old->st_gid));
    struct stat made {};
    if (error == 0 && old &&
        (::fstat(file.Get(), &made) != 0 || made.st_uid != old->st_uid ||
         made.st_gid != old->st_gid || (made.st_mode & 07777) != mode))
        error = EPERM; // the file would change hands or mode: not this way
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (file.Close() != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(directory);
    return true;
}

// A file whose extended attributes (access lists, labels) a new file would not carry.
bool HasExtendedAttributes(const std::string& target)
{
    const ssize_t size = ::listxattr(target.c_str(), nullptr, 0);
    return size > 0;
}

FileResult MakeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return FileResult::FromErrno(errno);
        if (slash == std::string::npos)
            return FileResult::Success();
    }
}

// A folder for the copy of the old contents; ours is made if missing and holds nothing but
// such copies.
struct BackupPlace {
    std::string folder;
    bool ours;
};

std::vector<BackupPlace> BackupPlaces()
{
    std::vector<BackupPlace> places;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache && cache[0] == '/')
        places.push_back({std::string(cache) + "/lumetrix", true});
    else if (home && home[0] == '/')
        places.push_back({std::string(home) + "/.cache/lumetrix", true});
    // In a shared folder a name of ours would be anyone's to take: a file of the owner's only.
    const char* temp = std::getenv("TMPDIR");
    if (temp && temp[0] == '/' && std::string_view(temp) != kSharedTemp)
        places.push_back({temp, false});
    places.push_back({std::string(kSharedTemp), false});
    return places;
}

// The old contents, kept on disk until the new ones are.
class Backup final {
public:
    // Tries each place in turn; fails only when none takes the copy, naming every folder
    // with its own reason.
    FileResult Keep(std::string_view bytes)
    {
        std::string reasons;
        std::string chineseReasons;
        std::optional<int> sameError; // one cause everywhere (a full disk, a size limit)
        for (const BackupPlace& place : BackupPlaces()) {
            const FileResult kept = KeepIn(place, bytes);
            if (kept)
                return kept;
            sameError = !sameError || *sameError == kept.Error() ? kept.Error() : 0;
            if (!reasons.empty()) {
                reasons += "; ";
                chineseReasons += "；";
            }
            reasons.append(place.folder).append(": ").append(kept.Reason());
            chineseReasons.append(place.folder).append("：").append(kept.ChineseReason());
        }
        return FileResult::Failure("no folder takes a copy of the old contents (" + reasons + ")",
                                   "没有可以存放旧内容副本的文件夹（" + chineseReasons + "）",
                                   sameError.value_or(0));
    }
    void Remove()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
        m_path.clear();
    }
    // Left in place: the old contents could not be put back, and this is where they are.
    const std::string& Path() const { return m_path; }

private:
    FileResult KeepIn(const BackupPlace& place, std::string_view bytes)
    {
        if (place.ours) {
            if (FileResult made = MakeFolders(place.folder); !made)
                return made;
        }
        m_path = place.folder + "/" + std::string(place.ours ? kBackupPattern : kSharedPattern);
        Descriptor file(::mkostemp(m_path.data(), O_CLOEXEC)); // O_EXCL, mode 0600
        if (file.Get() < 0) {
            const int error = errno;
            m_path.clear();
            return FileResult::FromErrno(error);
        }
        int error = 0;
        if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0)
            error = errno;
        if (file.Close() != 0 && error == 0)
            error = errno;
        if (error != 0) {
            Remove();
            return FileResult::FromErrno(error);
        }
        return FileResult::Success();
    }

    std::string m_path;
};

bool PutContents(int fd, std::string_view bytes)
{
    return WriteAll(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
           ::fsync(fd) == 0;
}

FileResult WriteInPlace(const std::string& target, const struct stat& old, std::string_view bytes)
{
    Descriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0)
        return FileResult::FromErrno(errno);
    struct stat opened {};
    if (::fstat(file.Get(), &opened) != 0)
        return FileResult::FromErrno(errno);
    if (!S_ISREG(opened.st_mode) || opened.st_dev != old.st_dev || opened.st_ino != old.st_ino)
        return FileResult::NotRegular(); // swapped for something else since it was looked at
    std::string oldBytes;
    if (!ReadAll(file.Get(), oldBytes))
        return FileResult::FromErrno(errno);

    Backup backup;
    if (FileResult kept = backup.Keep(oldBytes); !kept)
        return kept;
    if (PutContents(file.Get(), bytes)) {
        if (file.Close() != 0) {
            const int error = errno;
            return FileResult::FromErrno(error); // the backup stays: the file may be damaged
        }
        backup.Remove();
        return FileResult::Success();
    }
    const int error = errno;
    if (PutContents(file.Get(), oldBytes)) {
        backup.Remove();
        return FileResult::FromErrno(error);
    }
    return FileResult::Failure(std::string(std::strerror(error)) +
                               "; the old contents are kept in " + backup.Path());
}

} // namespace

FileResult FileResult::FromErrno(int error)
{
    return FileResult(FileFault::System, error, std::strerror(error));
}

FileResult FileResult::TooLarge(std::size_t limit)
{
    return FileResult(FileFault::TooLarge, 0, std::string(kLargerThan) + TooLargeReason(limit));
}

std::string FileResult::ChineseReason() const
{
    // Our own words rather than the C library's translations, which depend on the locales
    // a machine happens to have.
    struct Text {
        int error;
        std::string_view text;
    };
    static constexpr Text kTexts[] = {
        {EACCES, "没有权限"},
        {EPERM, "不允许的操作"},
        {ENOSPC, "磁盘空间不足"},
        {EDQUOT, "超出磁盘配额"},
        {ENOENT, "文件或文件夹不存在"},
        {EISDIR, "这是一个文件夹"},
        {ENOTDIR, "路径中有一项不是文件夹"},
        {EROFS, "只读文件系统"},
        {EFBIG, "文件过大"},
        {ENAMETOOLONG, "文件名过长"},
        {ELOOP, "符号链接层数过多"},
        {EIO, "输入/输出错误"},
        {EBUSY, "设备或资源忙"},
        {ETXTBSY, "文件正忙"},
        {EMFILE, "打开的文件过多"},
        {ENFILE, "打开的文件过多"},
        {ENOMEM, "内存不足"},
        {EEXIST, "文件已存在"},
        {EINVAL, "参数无效"},
        {ENXIO, "设备不存在"},
        {ENODEV, "设备不存在"},
        {EAGAIN, "资源暂时不可用"},
        {EINTR, "操作被中断"},
    };
    switch (m_fault) {
    case FileFault::None:
        return {};
    case FileFault::TooLarge:
        return "文件过大，超过 " + m_reason.substr(kLargerThan.size());
    case FileFault::NotRegular:
        return "不是普通文件";
    case FileFault::Other:
        return m_chineseReason.empty() ? m_reason : m_chineseReason;
    case FileFault::System:
        break;
    }
    for (const Text& text : kTexts) {
        if (text.error == m_error)
            return std::string(text.text);
    }
    return "系统错误 " + std::to_string(m_error) + "：" + m_reason;
}

FileResult FileResult::NotRegular()
{
    return FileResult(FileFault::NotRegular, 0, std::string(kNotRegular));
}

std::vector<std::string> SafeFile::BackupFolders()
{
    std::vector<std::string> folders;
    for (BackupPlace& place : BackupPlaces())
        folders.push_back(std::move(place.folder));
    return folders;
}

FileResult SafeFile::Write(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return FileResult::FromErrno(ENOENT);
    std::string target;
    if (FileResult resolved = ResolveLinks(path, target); !resolved)
        return resolved;

    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        return FileResult::FromErrno(errno);
    int error = 0;
    if (!exists) {
        if (ReplaceByRename(target, nullptr, bytes, error))
            return FileResult::Success();
        return FileResult::FromErrno(error);
    }
    if (S_ISDIR(status.st_mode))
        return FileResult::FromErrno(EISDIR);
    if (!S_ISREG(status.st_mode))
        return FileResult::NotRegular();
    // A rename would replace a read-only file; refuse it as writing into it would.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return FileResult::FromErrno(errno);
    if (status.st_nlink == 1 && !HasExtendedAttributes(target) &&
        ReplaceByRename(target, &status, bytes, error))
        return FileResult::Success();
    return WriteInPlace(target, status, bytes);
}

FileBytes SafeFile::Read(const std::string& path, std::size_t limit)
{
    FileBytes out;
    // Non-blocking so that opening a pipe cannot wait for a writer.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0) {
        out.result = FileResult::FromErrno(errno);
        return out;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        out.result = FileResult::FromErrno(errno);
        return out;
    }
    if (S_ISDIR(status.st_mode)) {
        out.result = FileResult::FromErrno(EISDIR);
        return out;
    }
    if (!S_ISREG(status.st_mode)) {
        out.result = FileResult::NotRegular();
        return out;
    }
    auto tooLarge = [&] {
        out.bytes.clear();
        out.tooLarge = true;
        out.result = FileResult::TooLarge(limit);
        return out;
    };
    if (static_cast<unsigned long long>(status.st_size) > limit)
        return tooLarge();

    // The size is only a hint (files grow, /proc reports 0): read to the end into the
    // string itself, one byte past the limit at most.
    std::string& bytes = out.bytes;
    bytes.resize(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit)
                return tooLarge();
            bytes.resize(std::min(limit + 1, std::max<std::size_t>(used * 2, 4096)));
        }
        const ssize_t count = ::read(file.Get(), bytes.data() + used, bytes.size() - used);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            bytes.clear();
            out.result = FileResult::FromErrno(errno);
            return out;
        }
        if (count == 0)
            break;
        used += static_cast<std::size_t>(count);
    }
    bytes.resize(used);
    return out;
}

} // namespace lumetrix
