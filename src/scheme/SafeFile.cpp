#include "SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetrix {

namespace {

constexpr std::string_view kNotRegular = "not a regular file";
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

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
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
        return "larger than " + std::to_string(limit / kMiB) + " MiB";
    return "larger than " + std::to_string(limit) + " bytes";
}

} // namespace

FileResult FileResult::FromErrno(int error)
{
    return FileResult(false, error, std::strerror(error));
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
    if (exists) {
        if (S_ISDIR(status.st_mode))
            return FileResult::FromErrno(EISDIR);
        if (!S_ISREG(status.st_mode))
            return FileResult::Failure(std::string(kNotRegular));
        // A rename would replace a read-only file; refuse it as writing into it would.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return FileResult::FromErrno(errno);
    }
    const mode_t mode = exists ? (status.st_mode & 07777) : (0666 & ~CurrentUmask());

    // Beside the target, so that the rename stays on one file system. The name is cut so
    // that the suffix still fits into a file name.
    const std::string directory = DirectoryOf(target);
    std::string temporary = directory + "/." + BaseOf(target).substr(0, 200) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC)); // O_EXCL, owner-only
    if (file.Get() < 0)
        return FileResult::FromErrno(errno);

    int error = 0;
    if (!WriteAll(file.Get(), bytes) || ::fchmod(file.Get(), mode) != 0)
        error = errno;
    // A user who may not give files away keeps the saved file as their own, as any editor.
    if (error == 0 && exists && (status.st_uid != ::geteuid() || status.st_gid != ::getegid()))
        static_cast<void>(::fchown(file.Get(), status.st_uid, status.st_gid));
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (file.Close() != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return FileResult::FromErrno(error);
    }
    SyncDirectory(directory);
    return FileResult::Success();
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
        out.result = FileResult::Failure(std::string(kNotRegular));
        return out;
    }
    auto tooLarge = [&] {
        out.bytes.clear();
        out.tooLarge = true;
        out.result = FileResult::Failure(TooLargeReason(limit));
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
