/*
 * Keeps the preview page's temporary file. Write creates it on first use, or after Close, through
 * Create and CreateIn in the first absolute directory that takes it, then rewrites it whole
 * through the descriptor that created it. That descriptor holds an exclusive flock, and StillOurs
 * compares it with what the path names before any write or unlink. RemoveLeftOvers reads back
 * names of RandomName's form, checks that their process is gone, and deletes only files whose lock
 * it can take. Close drops both the descriptor and the path, so the next Write makes a fresh file.
 */
#include "PreviewFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetrix {

namespace {

constexpr int kCreateAttempts = 100;
constexpr std::string_view kPrefix = "lumetrix-preview-";
constexpr std::string_view kSuffix = ".htm";
constexpr std::size_t kRandomDigits = 32;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLowerHex(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}

// The process id a name of RandomName's form carries; 0 for any other name.
pid_t ProcessOfName(std::string_view name)
{
    // At least one pid digit and the dash must remain between prefix and random digits, as in
    // "lumetrix-preview-42-" followed by 32 hex digits and ".htm".
    if (name.size() <= kPrefix.size() + kRandomDigits + kSuffix.size() + 1 ||
        name.substr(0, kPrefix.size()) != kPrefix ||
        name.substr(name.size() - kSuffix.size()) != kSuffix)
        return 0;
    name.remove_prefix(kPrefix.size());
    name.remove_suffix(kSuffix.size());
    const std::string_view random = name.substr(name.size() - kRandomDigits);
    name.remove_suffix(kRandomDigits);
    // The rest must be 1 to 10 digits plus a trailing dash, with no leading zero; ten digits
    // cannot overflow long long before the range check below.
    if (name.size() < 2 || name.size() > 11 || name.back() != '-' || name.front() == '0')
        return 0;
    name.remove_suffix(1);
    long long pid = 0;
    for (const char c : name) {
        if (!IsDigit(c))
            return 0;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : random) {
        if (!IsLowerHex(c))
            return 0;
    }
    // Caps the value at the largest positive 32-bit pid, so the cast cannot wrap.
    return pid > 0 && pid <= 0x7FFFFFFF ? static_cast<pid_t>(pid) : 0;
}

bool ProcessIsGone(pid_t pid)
{
    // Signal 0 only probes for the process. Only ESRCH counts as gone: EPERM means another user's
    // process is alive. This run's own pid never counts as gone.
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes path if it is a preview file of this user that no live process holds.
bool RemoveIfLeftOver(const std::string& path)
{
    struct stat named {};
    // Accepts only what CreateIn makes: a regular file of the effective user, one link, mode
    // exactly 0600.
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid() || named.st_nlink != 1 || (named.st_mode & 07777) != 0600)
        return false;
    // O_NOFOLLOW refuses a symbolic link swapped in after lstat. O_NONBLOCK keeps a FIFO from
    // blocking the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    bool removed = false;
    // The same file as looked at, and its lock free: the run that made it has ended.
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

bool FillRandom(unsigned char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        // getrandom may return fewer bytes than asked, so the loop asks again for the rest. An
        // interrupt is retried, and any other error ends in false.
        const ssize_t got = getrandom(buffer + done, size - done, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

PreviewFile::PreviewFile(std::vector<std::string> directories, NameSource names)
    : m_directories(std::move(directories)),
      m_names(names ? std::move(names) : NameSource(RandomName))
{}

PreviewFile::PreviewFile(std::string directory, NameSource names)
    : PreviewFile(std::vector<std::string>{std::move(directory)}, std::move(names))
{}

std::vector<std::string> PreviewFile::TemporaryDirectories(const char* tmpdir)
{
    std::vector<std::string> directories;
    // A TMPDIR of "/var/tmp" gives "/var/tmp" then "/tmp". A TMPDIR of "/tmp" gives only "/tmp". A
    // null or relative TMPDIR gives only "/tmp".
    if (tmpdir != nullptr && tmpdir[0] == '/')
        directories.emplace_back(tmpdir);
    if (directories.empty() || directories.front() != "/tmp")
        directories.emplace_back("/tmp");
    return directories;
}

PreviewFile::~PreviewFile()
{
    // Deletes the file only if the path still names it; the descriptor is closed either way, which
    // frees the lock.
    Remove();
}

std::string PreviewFile::RandomName()
{
    unsigned char bytes[16];
    if (!FillRandom(bytes, sizeof bytes)) {
        std::random_device device; // getrandom is missing only on very old kernels
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(kPrefix);
    // The pid is written in decimal with a trailing dash, the form ProcessOfName reads back.
    name += std::to_string(::getpid());
    name += '-';
    for (const unsigned char byte : bytes) {
        // Each byte gives two lowercase hex digits, so 16 bytes make exactly kRandomDigits (32).
        name += kHex[byte >> 4];
        name += kHex[byte & 0x0F];
    }
    name += kSuffix; // the engine takes the type from the extension
    return name;
}

std::vector<std::string> PreviewFile::RemoveLeftOvers(const std::vector<std::string>& directories)
{
    std::vector<std::string> removed;
    for (const std::string& directory : directories) {
        if (directory.empty() || directory.front() != '/')
            continue;
        DIR* folder = ::opendir(directory.c_str());
        if (folder == nullptr)
            continue;
        while (const dirent* entry = ::readdir(folder)) {
            // "." and ".." and any foreign name give 0 and are skipped.
            const pid_t pid = ProcessOfName(entry->d_name);
            if (pid == 0 || !ProcessIsGone(pid))
                continue;
            std::string path = directory;
            if (path.back() != '/')
                path += '/';
            path += entry->d_name;
            if (RemoveIfLeftOver(path))
                removed.push_back(std::move(path));
        }
        ::closedir(folder);
    }
    return removed;
}

bool PreviewFile::Create()
{
    // A folder that is missing or cannot be written to passes the file on to the next one.
    for (const std::string& directory : m_directories) {
        if (!directory.empty() && directory.front() == '/' && CreateIn(directory))
            return true;
    }
    return false;
}

bool PreviewFile::CreateIn(const std::string& directory)
{
    // Each attempt asks for a new name. EEXIST or ELOOP means something already stands there, so
    // another name is tried. Any other error gives up this directory.
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        std::string path = directory;
        if (path.back() != '/')
            path += '/';
        path += m_names();
        // O_EXCL refuses any existing entry, a symbolic link included.
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600); // whatever the umask left
            // Held until the process ends: a file whose lock is free was left by a killed run.
            ::flock(fd, LOCK_EX | LOCK_NB);
            m_fd = fd;
            m_path = std::move(path);
            return true;
        }
        if (errno != EEXIST && errno != ELOOP)
            return false;
    }
    return false;
}

bool PreviewFile::StillOurs() const
{
    struct stat opened {};
    struct stat named {};
    if (m_fd < 0 || ::fstat(m_fd, &opened) != 0 || ::lstat(m_path.c_str(), &named) != 0)
        return false;
    // A path that is now a symbolic link, or a different file, fails this comparison.
    return S_ISREG(named.st_mode) && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

void PreviewFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool PreviewFile::Write(std::string_view bytes)
{
    if (m_fd >= 0 && !StillOurs())
        Close(); // someone else's entry now stands at the path: leave it alone
    if (m_fd < 0 && !Create())
        return false;
    // Truncating first keeps a shorter new content from leaving the old tail behind. pwrite at
    // explicit offsets ignores the descriptor's position.
    if (::ftruncate(m_fd, 0) != 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            ::pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

void PreviewFile::Remove()
{
    // Unlinks only while the path still names this descriptor's file; something planted there is
    // left alone.
    if (m_fd >= 0 && StillOurs())
        ::unlink(m_path.c_str());
    Close();
}

} // namespace lumetrix
