#include "scheme/SafeFile.h"

#include "TempDir.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace lumetrix {
namespace {

namespace fs = std::filesystem;

class SafeFileTest : public ::testing::Test {
protected:
    static mode_t ModeOf(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }
    static ino_t InodeOf(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_ino;
    }

    test::TempDir m_dir;
};

TEST_F(SafeFileTest, NewFileGetsTheUsualModeAndNothingElseIsLeft)
{
    const std::string path = m_dir.File("new.QVN");
    ASSERT_TRUE(SafeFile::Write(path, "abc\r\n"));
    EXPECT_EQ(test::ReadBytes(path), "abc\r\n");
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    EXPECT_EQ(m_dir.Count(), 1U);
}

TEST_F(SafeFileTest, ReplacesTheFileWholeAndKeepsItsMode)
{
    const std::string path = m_dir.File("old.QVN");
    const std::string witness = m_dir.File("witness");
    test::WriteBytes(path, "old text that is longer than the new one");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // A second name for the old file shows that the old bytes were never touched in place.
    fs::create_hard_link(path, witness);
    const ino_t before = InodeOf(path);

    ASSERT_TRUE(SafeFile::Write(path, "new"));
    EXPECT_EQ(test::ReadBytes(path), "new");
    EXPECT_EQ(ModeOf(path), 0640U);
    EXPECT_NE(InodeOf(path), before);
    EXPECT_EQ(test::ReadBytes(witness), "old text that is longer than the new one");
    EXPECT_EQ(m_dir.Count(), 2U);
}

TEST_F(SafeFileTest, SymbolicLinksKeepPointingAtTheUpdatedFile)
{
    fs::create_directory(m_dir.Path() / "real");
    const std::string target = m_dir.File("real/scheme.QVN");
    test::WriteBytes(target, "old");
    fs::create_symlink("real/scheme.QVN", m_dir.Path() / "hop");
    fs::create_symlink("hop", m_dir.Path() / "link.QVN"); // a chain of relative links

    ASSERT_TRUE(SafeFile::Write(m_dir.File("link.QVN"), "new"));
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "link.QVN"));
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "hop"));
    EXPECT_EQ(test::ReadBytes(target), "new");
    EXPECT_EQ(m_dir.Count(), 3U); // real/, hop, link.QVN: no temporary file beside the link

    fs::create_symlink("real/created.QVN", m_dir.Path() / "dangling");
    ASSERT_TRUE(SafeFile::Write(m_dir.File("dangling"), "made"));
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "dangling"));
    EXPECT_EQ(test::ReadBytes(m_dir.File("real/created.QVN")), "made");

    fs::create_symlink("loop", m_dir.Path() / "loop");
    EXPECT_EQ(SafeFile::Write(m_dir.File("loop"), "x").Error(), ELOOP);
}

TEST_F(SafeFileTest, FailuresCarryTheSystemsReason)
{
    struct Case {
        std::string path;
        int error;
    };
    fs::create_directory(m_dir.Path() / "folder");
    const Case cases[] = {
        {m_dir.File("folder"), EISDIR},
        {m_dir.File("missing/x.QVN"), ENOENT},
        {"", ENOENT},
    };
    for (const Case& c : cases) {
        const FileResult result = SafeFile::Write(c.path, "x");
        EXPECT_FALSE(result) << c.path;
        EXPECT_EQ(result.Error(), c.error) << c.path;
        EXPECT_EQ(result.Reason(), std::strerror(c.error)) << c.path;
    }
    EXPECT_EQ(SafeFile::Write("/dev/null", "x").Reason(), "not a regular file");
}

TEST_F(SafeFileTest, AFailureInTheMiddleLeavesTheOldFileWhole)
{
    const std::string path = m_dir.File("scheme.QVN");
    const std::string old(4096, 'o');
    test::WriteBytes(path, old);
    // A child limited to 1 KiB per file runs out of room half-way, as on a full disk.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const FileResult result = SafeFile::Write(path, std::string(8192, 'n'));
        ::_exit(!result && result.Error() == EFBIG ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not report EFBIG";
    EXPECT_EQ(test::ReadBytes(path), old);
    EXPECT_EQ(m_dir.Count(), 1U) << "the temporary file was left behind";
}

TEST_F(SafeFileTest, AReadOnlyFileIsNotReplaced)
{
    const std::string path = m_dir.File("locked.QVN");
    test::WriteBytes(path, "keep");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_TRUE(test::AsUnprivilegedUser(m_dir.Path(), [&] {
        const FileResult result = SafeFile::Write(path, "lost");
        return !result && result.Error() == EACCES;
    }));
    EXPECT_EQ(test::ReadBytes(path), "keep");
    EXPECT_EQ(m_dir.Count(), 1U);
}

TEST_F(SafeFileTest, ReadRefusesWhatIsNoSmallRegularFile)
{
    const std::string empty = m_dir.File("empty");
    test::WriteBytes(empty, "");
    const std::string exact = m_dir.File("exact");
    test::WriteBytes(exact, std::string(100, 'x'));
    const std::string over = m_dir.File("over");
    test::WriteBytes(over, std::string(101, 'x'));
    const std::string fifo = m_dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    FileBytes read = SafeFile::Read(empty, 100);
    EXPECT_TRUE(read.result);
    EXPECT_TRUE(read.bytes.empty());

    read = SafeFile::Read(exact, 100);
    EXPECT_TRUE(read.result);
    EXPECT_EQ(read.bytes.size(), 100U);

    read = SafeFile::Read(over, 100);
    EXPECT_FALSE(read.result);
    EXPECT_TRUE(read.tooLarge);
    EXPECT_TRUE(read.bytes.empty());

    // The size from stat is not trusted: /proc files claim 0 bytes.
    read = SafeFile::Read("/proc/self/maps", 16);
    EXPECT_TRUE(read.tooLarge);

    read = SafeFile::Read(m_dir.Path().string(), 100);
    EXPECT_EQ(read.result.Error(), EISDIR);
    read = SafeFile::Read(m_dir.File("none"), 100);
    EXPECT_EQ(read.result.Error(), ENOENT);
    EXPECT_EQ(read.result.Reason(), std::strerror(ENOENT));
    // Neither a pipe without a writer nor an endless device may block or fill memory.
    for (const std::string& special : {fifo, std::string("/dev/zero")}) {
        read = SafeFile::Read(special, 100);
        EXPECT_FALSE(read.result) << special;
        EXPECT_FALSE(read.tooLarge) << special;
        EXPECT_EQ(read.result.Reason(), "not a regular file") << special;
    }
}

TEST_F(SafeFileTest, ReadReportsAFileWithoutPermission)
{
    const std::string path = m_dir.File("secret.QVN");
    test::WriteBytes(path, "[KIND]\r\nVALUE=all\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_TRUE(test::AsUnprivilegedUser(m_dir.Path(), [&] {
        const FileBytes read = SafeFile::Read(path, 100);
        return read.result.Error() == EACCES && read.result.Reason() == std::strerror(EACCES);
    }));
}

} // namespace
} // namespace lumetrix
