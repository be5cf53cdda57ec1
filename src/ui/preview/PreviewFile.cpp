#include "PreviewFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetrix {

namespace {

constexpr int kCreateAttempts = 100;

bool FillRandom(unsigned char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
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
    if (tmpdir != nullptr && tmpdir[0] == '/')
        directories.emplace_back(tmpdir);
    if (directories.empty() || directories.front() != "/tmp")
        directories.emplace_back("/tmp");
    return directories;
}

PreviewFile::~PreviewFile()
{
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
    std::string name = "lumetrix-preview-";
    for (const unsigned char byte : bytes) {
        name += kHex[byte >> 4];
        name += kHex[byte & 0x0F];
    }
    name += ".htm"; // the engine takes the type from the extension
    return name;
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
    if (m_fd >= 0 && StillOurs())
        ::unlink(m_path.c_str());
    Close();
}

} // namespace lumetrix
