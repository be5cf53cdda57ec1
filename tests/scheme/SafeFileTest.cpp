/*
 * Checks that SafeFile::Write saves a whole file or leaves the old one as it was, and that
 * SafeFile::Read refuses anything that is not a small regular file. The tests show two ways of
 * writing. A plain file is replaced by a new inode and keeps its mode. A file with a hard link, or
 * one that rename cannot replace without changing its owner, is written in place instead. Before
 * an in-place write the old contents are copied into a backup folder, and that folder must be
 * empty again once the save ends. Failures are forced in forked children by limiting the file
 * size, changing environment variables and mounts, or switching to another user when the test runs
 * as root. The fixture points XDG_CACHE_HOME at a temporary folder for every test and restores it
 * afterwards.
 */
#include "scheme/SafeFile.h"

#include "TempDir.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace lumetrix {
namespace {

namespace fs = std::filesystem;

// Writes 8 KiB to path from a child limited to 1 KiB per file; succeeds when the child's write
// reported EFBIG.
::testing::AssertionResult WriteRunsOutOfRoom(const std::string& path)
{
    // The size limit and the signal setting are applied only in the child, so the test process
    // itself can still write freely.
    const pid_t child = ::fork();
    if (child == 0) {
        // By default, going past RLIMIT_FSIZE raises SIGXFSZ, which kills the process. Ignoring
        // that signal makes the write return EFBIG instead, so the child can inspect the result.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sets both the soft and the hard limit to 1024 bytes.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 8192 bytes is eight times the limit, so the write must fail partway through. The child
        // reports through its exit status, and _exit skips the exit handlers it inherited from the
        // parent.
        const FileResult result = SafeFile::Write(path, std::string(8192, 'n'));
        ::_exit(!result && result.Error() == EFBIG ? 0 : 1);
    }
    int status = 0;
    // WIFEXITED is false when a signal ended the child, for example SIGXFSZ if it had not been
    // ignored.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ::testing::AssertionFailure() << "the writing child did not end normally";
    if (WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "the write did not report EFBIG";
    return ::testing::AssertionSuccess();
}

// Every test gets two temporary folders: one for the files under test and one that stands in for
// the user's cache.
class SafeFileTest : public ::testing::Test {
protected:
    // In-place writes keep the old contents in the cache folder: one of the test's own.
    void SetUp() override
    {
        // The caller's XDG_CACHE_HOME is remembered so that TearDown can put back exactly what was
        // there, including its absence.
        const char* cache = std::getenv("XDG_CACHE_HOME");
        m_oldCache = cache ? std::optional<std::string>(cache) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", m_cache.Path().c_str(), 1);
    }
    // Restores the variable, or unsets it again if it was unset before SetUp.
    void TearDown() override
    {
        if (m_oldCache)
            ::setenv("XDG_CACHE_HOME", m_oldCache->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }
    // What is left in the backup folder: nothing once a save has ended.
    std::size_t Backups() const
    {
        // Backup copies go to $XDG_CACHE_HOME/lumetrix, the first folder BackupFolders lists when
        // that variable is set.
        const fs::path folder = m_cache.Path() / "lumetrix";
        // The folder exists only once an in-place write has used it, so a missing folder counts as
        // zero copies.
        if (!fs::exists(folder))
            return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // On a failed stat this records a test failure but still returns the zeroed struct, so the
    // caller's checks see zeros.
    static struct stat StatOf(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status;
    }
    static mode_t ModeOf(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        // The mask 07777 drops the file-type bits and keeps the permission, setuid, setgid and
        // sticky bits.
        return status.st_mode & 07777;
    }
    static ino_t InodeOf(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_ino;
    }

    test::TempDir m_dir;
    // Serves as XDG_CACHE_HOME, so any backup copy lands where Backups() can count it.
    test::TempDir m_cache;
    // Empty when XDG_CACHE_HOME was unset before the test.
    std::optional<std::string> m_oldCache;
};

TEST_F(SafeFileTest, NewFileGetsTheUsualModeAndNothingElseIsLeft)
{
    const std::string path = m_dir.File("new.QVN");
    ASSERT_TRUE(SafeFile::Write(path, "abc\r\n"));
    EXPECT_EQ(test::ReadBytes(path), "abc\r\n");
    // umask can only be read by setting it. This sets 022 and then restores the value it returned.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // A new file gets 0666 with the umask bits cleared. For example, a umask of 022 gives 0644.
    EXPECT_EQ(ModeOf(path), 0666 & ~mask);
    // Only the saved file remains, so no temporary file was left behind.
    EXPECT_EQ(m_dir.Count(), 1U);
}

TEST_F(SafeFileTest, ReplacesTheFileWholeAndKeepsItsMode)
{
    const std::string path = m_dir.File("old.QVN");
    test::WriteBytes(path, "old text that is longer than the new one");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // A reader that has the old file open shows that its bytes were never touched in place.
    std::ifstream reader(path, std::ios::binary);
    // A different inode after the save shows that the file was replaced by rename rather than
    // rewritten.
    const ino_t before = InodeOf(path);

    ASSERT_TRUE(SafeFile::Write(path, "new"));
    EXPECT_EQ(test::ReadBytes(path), "new");
    EXPECT_EQ(ModeOf(path), 0640U);
    EXPECT_NE(InodeOf(path), before);
    // The reader still holds the old inode, so it sees all of the old, longer text, with no
    // truncation and no new bytes.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}),
              "old text that is longer than the new one");
    EXPECT_EQ(m_dir.Count(), 1U);
    EXPECT_EQ(Backups(), 0U);
}

// A rename would leave the second name on the old inode, so a file with a hard link must be
// written in place.
TEST_F(SafeFileTest, AHardLinkKeepsSharingTheNewContents)
{
    const std::string path = m_dir.File("scheme.QVN");
    const std::string other = m_dir.File("second-name.QVN");
    test::WriteBytes(path, "old text that is longer than the new one");
    fs::create_hard_link(path, other);
    const ino_t before = InodeOf(path);

    ASSERT_TRUE(SafeFile::Write(path, "new"));
    EXPECT_EQ(test::ReadBytes(path), "new");
    EXPECT_EQ(test::ReadBytes(other), "new");
    // The same inode and a link count of 2 show that both names still share one file.
    EXPECT_EQ(InodeOf(path), before);
    EXPECT_EQ(StatOf(path).st_nlink, 2U);
    EXPECT_EQ(m_dir.Count(), 2U);
    EXPECT_EQ(Backups(), 0U) << "the kept copy was not removed";
}

TEST_F(SafeFileTest, AFailedInPlaceWritePutsTheOldContentsBack)
{
    const std::string path = m_dir.File("scheme.QVN");
    // 600 bytes fit under the 1024-byte limit, so the backup copy succeeds before the 8192-byte
    // write fails.
    const std::string old(600, 'o');
    test::WriteBytes(path, old);
    // The hard link forces the in-place path, which is the only one that makes a backup copy.
    fs::create_hard_link(path, m_dir.File("link"));
    // 1 KiB per file: the old contents fit into the kept copy, the new ones not into the file.
    EXPECT_TRUE(WriteRunsOutOfRoom(path));
    // The old contents were written back from the copy after the in-place write failed.
    EXPECT_EQ(test::ReadBytes(path), old);
    EXPECT_EQ(Backups(), 0U);
}

// Runs check in a child process, so that the environment and mounts it changes stay its
// own; as nobody when this process is root, for whom no folder would refuse a write.
bool InChild(bool asNobody, const std::function<bool()>& check)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Supplementary groups and the group are dropped before the user, because once the user is
        // no longer root those calls would fail. If switching fails, the child exits with 1 and
        // the check counts as failed.
        if (asNobody && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(1);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    // True only if the child exited normally with status 0. A crash or a signal counts as false.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SetOrUnset(const char* name, const char* value)
{
    // A null value means the variable is removed rather than set to an empty string.
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

// Accounts whose cache folder cannot be written or found: the copy of the old contents goes
// to the next folder that takes it.
struct BackupPlaceCase {
    const char* what;
    // The HOME for the case, or null for no HOME at all.
    const char* home;
    bool tmpdirIsOurs; // $TMPDIR is the test's folder; otherwise a file, which is no folder
};

class SafeFileBackupPlaces : public SafeFileTest,
                             public ::testing::WithParamInterface<BackupPlaceCase> {};

TEST_P(SafeFileBackupPlaces, AnInPlaceSaveFindsAFolderForTheOldContents)
{
    const BackupPlaceCase& c = GetParam();
    const test::TempDir temp;
    // The folders and the file are opened to everyone because the child may run as user 65534 and
    // must still be able to write and link there.
    fs::permissions(m_dir.Path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(temp.Path(), fs::perms::all, fs::perm_options::add);
    const std::string path = m_dir.File("scheme.QVN");
    test::WriteBytes(path, "old contents");
    fs::permissions(path, fs::perms::all, fs::perm_options::add);
    // The hard link makes the save an in-place write, so a backup folder has to be found.
    fs::create_hard_link(path, m_dir.File("link")); // written in place
    const std::string notFolder = m_dir.File("not-a-folder");
    // An empty regular file, used as a $TMPDIR that cannot hold a copy.
    test::WriteBytes(notFolder, "");

    // XDG_CACHE_HOME is unset inside the child, so the fixture's cache folder is out of play and
    // the search starts at HOME.
    const bool saved = InChild(true, [&] {
        ::unsetenv("XDG_CACHE_HOME");
        SetOrUnset("HOME", c.home);
        ::setenv("TMPDIR", c.tmpdirIsOurs ? temp.Path().c_str() : notFolder.c_str(), 1);
        const FileResult result = SafeFile::Write(path, "new");
        // The child's assertions do not reach the parent, so the reason for a failure is printed
        // to stderr.
        if (!result)
            std::fprintf(stderr, "%s\n", result.Reason().c_str());
        return result.Ok();
    });
    EXPECT_TRUE(saved) << c.what;
    EXPECT_EQ(test::ReadBytes(path), "new") << c.what;
    // Whichever folder took the copy, the copy must be gone once the save succeeds.
    EXPECT_EQ(temp.Count(), 0U) << c.what << ": the copy was left behind";
    // Looking for a cache folder under HOME must not create the home folder that HOME names.
    EXPECT_FALSE(fs::exists("/nonexistent")) << c.what;
}

// Test names are case0 to case3, taken from the index, since the descriptions are not valid test
// names.
INSTANTIATE_TEST_SUITE_P(
    Accounts, SafeFileBackupPlaces,
    ::testing::Values(
        BackupPlaceCase{"a service account's home, then $TMPDIR", "/nonexistent", true},
        BackupPlaceCase{"no HOME at all, then $TMPDIR", nullptr, true},
        BackupPlaceCase{"a relative HOME and a $TMPDIR that is no folder: /tmp", "home", false},
        BackupPlaceCase{"a service account's home and a $TMPDIR that is no folder: /tmp",
                        "/nonexistent", false}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(SafeFileTest, BackupFoldersComeInTheirOrder)
{
    // Runs in a child so that the changed HOME, TMPDIR and XDG_CACHE_HOME never reach other tests.
    EXPECT_TRUE(InChild(false, [] {
        ::setenv("XDG_CACHE_HOME", "/c", 1);
        ::setenv("HOME", "/h", 1);
        ::setenv("TMPDIR", "/t", 1);
        // Order: the XDG cache with lumetrix appended, then $TMPDIR, then /tmp.
        const bool cacheFirst =
            SafeFile::BackupFolders() == std::vector<std::string>{"/c/lumetrix", "/t", "/tmp"};
        ::unsetenv("XDG_CACHE_HOME");
        ::setenv("TMPDIR", "/tmp", 1);
        // Without XDG_CACHE_HOME, HOME/.cache/lumetrix comes first, and a $TMPDIR equal to /tmp is
        // listed only once.
        const bool homeCache =
            SafeFile::BackupFolders() == std::vector<std::string>{"/h/.cache/lumetrix", "/tmp"};
        ::unsetenv("HOME");
        ::setenv("TMPDIR", "relative", 1);
        // With no HOME and a relative $TMPDIR, only /tmp remains.
        const bool onlyTmp = SafeFile::BackupFolders() == std::vector<std::string>{"/tmp"};
        return cacheFirst && homeCache && onlyTmp;
    }));
}

// Whether this process may make a mount namespace of its own with a private root: root may,
// except where / is no mount point (a chroot).
bool CanMakeMountNamespace()
{
    // Tried in a throwaway child, so a namespace that succeeds is discarded at once. Making /
    // recursively private keeps later mount changes from spreading outside the namespace, and this
    // fails where / is no mount point.
    return ::geteuid() == 0 && InChild(false, [] {
               return ::unshare(CLONE_NEWNS) == 0 &&
                      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
           });
}

TEST_F(SafeFileTest, NoPlaceForTheOldContentsMeansNoInPlaceWriteAndSaysWhy)
{
    if (!CanMakeMountNamespace())
        GTEST_SKIP() << "needs a mount namespace of its own (root, / a mount point) to make "
                        "/tmp read-only";
    const std::string path = m_dir.File("scheme.QVN");
    test::WriteBytes(path, "old");
    fs::create_hard_link(path, m_dir.File("link"));
    // One regular file serves as both XDG_CACHE_HOME and TMPDIR, so each folder path built from it
    // fails with ENOTDIR.
    const std::string notFolder = m_cache.File("file");
    test::WriteBytes(notFolder, "");
    const std::string folder = m_dir.Path().string();

    // Every place refuses: the cache and $TMPDIR are files, /tmp is read-only; only the
    // scheme's own folder stays writable.
    const bool refused = InChild(false, [&] {
        // /tmp is bind-mounted onto itself and remounted read-only. The scheme's folder gets its
        // own bind mount, remounted without MS_RDONLY, so it stays writable even if it lies below
        // /tmp.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("/tmp", "/tmp", nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
            ::mount(nullptr, "/tmp", nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0 ||
            ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr) != 0) {
            std::fprintf(stderr, "mount namespace: %s\n", std::strerror(errno));
            return false;
        }
        ::setenv("XDG_CACHE_HOME", notFolder.c_str(), 1);
        ::setenv("TMPDIR", notFolder.c_str(), 1);
        const FileResult result = SafeFile::Write(path, "new");
        // The reason lists every folder tried, in order, each with its system message. HOME does
        // not appear because XDG_CACHE_HOME is set.
        const std::string expected = "no folder takes a copy of the old contents (" + notFolder +
                                     "/lumetrix: Not a directory; " + notFolder +
                                     ": Not a directory; /tmp: Read-only file system)";
        const std::string expectedChinese = "没有可以存放旧内容副本的文件夹（" + notFolder +
                                            "/lumetrix：路径中有一项不是文件夹；" + notFolder +
                                            "：路径中有一项不是文件夹；/tmp：只读文件系统）";
        // Both texts are printed on a mismatch, since the parent sees only the exit status.
        if (result.Reason() != expected || result.ChineseReason() != expectedChinese) {
            std::fprintf(stderr, "%s\n%s\n", result.Reason().c_str(),
                         result.ChineseReason().c_str());
            return false;
        }
        // The check passes only if the write also reported failure.
        return !result;
    });
    EXPECT_TRUE(refused);
    // The in-place write never began, so the old bytes are untouched.
    EXPECT_EQ(test::ReadBytes(path), "old");
}

// Files the user may write where a replacement by rename fails or changes the file's hands.
struct PlaceCase {
    const char* what;
    // Mode given to the shared folder that holds the file.
    mode_t folderMode;
    // Owner and group given to the file before the switch to an unprivileged user.
    uid_t owner;
    gid_t group;
    mode_t fileMode;
};

class SafeFileInPlace : public SafeFileTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SafeFileInPlace, SavesAsAnInPlaceWriteWouldAndKeepsOwnerGroupAndMode)
{
    const PlaceCase& c = GetParam();
    // Only root can give the file to uid 1 and then run the save as another user.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: to give a file to another user and to switch to nobody";
    // The fixture's folders are opened to everyone so that the unprivileged user can reach the
    // file and make backup copies.
    fs::permissions(m_dir.Path(), fs::perms::all, fs::perm_options::add);
    fs::permissions(m_cache.Path(), fs::perms::all, fs::perm_options::add);
    const fs::path folder = m_dir.Path() / "shared";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    const std::string path = (folder / "scheme.QVN").string();
    test::WriteBytes(path, "old contents");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    // The mode is set after chown, so the final mode is exactly fileMode.
    ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
    const ino_t before = InodeOf(path);

    const test::Unprivileged run =
        test::AsNobody([&] { return SafeFile::Write(path, "new").Ok(); });
    if (run == test::Unprivileged::CannotSwitch)
        GTEST_SKIP() << "cannot switch to the user nobody";
    EXPECT_EQ(run, test::Unprivileged::Passed) << c.what;
    EXPECT_EQ(test::ReadBytes(path), "new") << c.what;
    const struct stat after = StatOf(path);
    // Same inode, owner, group and mode: a rename would have produced a new file owned by the
    // saving user, or would have been refused.
    EXPECT_EQ(after.st_ino, before) << c.what;
    EXPECT_EQ(after.st_uid, c.owner) << c.what;
    EXPECT_EQ(after.st_gid, c.group) << c.what;
    EXPECT_EQ(after.st_mode & 07777, c.fileMode) << c.what;
    // Only scheme.QVN is left in the shared folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << c.what << ": a temporary file was left";
    EXPECT_EQ(Backups(), 0U) << c.what;
}

// The three cases: a folder that the user cannot create a file in, a sticky folder where replacing
// another user's file by rename is refused, and a file that the user can write through its group,
// where a rename would hand the file to the user.
INSTANTIATE_TEST_SUITE_P(
    Places, SafeFileInPlace,
    ::testing::Values(
        PlaceCase{"a writable file in a folder the user may not write", 0755, 0, 0, 0666},
        PlaceCase{"another user's file in a sticky folder such as /tmp", 01777, 1, 1, 0666},
        PlaceCase{"a group-writable file of another owner", 0777, 1, 65534, 0664}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(SafeFileTest, SymbolicLinksKeepPointingAtTheUpdatedFile)
{
    fs::create_directory(m_dir.Path() / "real");
    const std::string target = m_dir.File("real/scheme.QVN");
    test::WriteBytes(target, "old");
    // Relative link targets resolve against the link's own folder, so link.QVN leads through hop
    // to real/scheme.QVN.
    fs::create_symlink("real/scheme.QVN", m_dir.Path() / "hop");
    fs::create_symlink("hop", m_dir.Path() / "link.QVN"); // a chain of relative links

    ASSERT_TRUE(SafeFile::Write(m_dir.File("link.QVN"), "new"));
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "link.QVN"));
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "hop"));
    EXPECT_EQ(test::ReadBytes(target), "new");
    // Only real/, hop and link.QVN exist: the write went through the chain, and no temporary file
    // was left beside the first link.
    EXPECT_EQ(m_dir.Count(), 3U); // real/, hop, link.QVN: no temporary file beside the link

    // A link whose target does not exist yet: the write creates the target and the link stays a
    // link.
    fs::create_symlink("real/created.QVN", m_dir.Path() / "dangling");
    ASSERT_TRUE(SafeFile::Write(m_dir.File("dangling"), "made"));
    EXPECT_TRUE(fs::is_symlink(m_dir.Path() / "dangling"));
    EXPECT_EQ(test::ReadBytes(m_dir.File("real/created.QVN")), "made");

    // A link that points at itself ends in ELOOP and is not replaced by a regular file.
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
    // A folder gives EISDIR, a missing parent folder gives ENOENT, and an empty path gives ENOENT.
    const Case cases[] = {
        {m_dir.File("folder"), EISDIR},
        {m_dir.File("missing/x.QVN"), ENOENT},
        {"", ENOENT},
    };
    for (const Case& c : cases) {
        const FileResult result = SafeFile::Write(c.path, "x");
        EXPECT_FALSE(result) << c.path;
        EXPECT_EQ(result.Error(), c.error) << c.path;
        // For these system errors, Reason() is the plain strerror text.
        EXPECT_EQ(result.Reason(), std::strerror(c.error)) << c.path;
    }
    // /dev/null is a character device, which is refused with the code's own reason and fault
    // rather than an errno.
    EXPECT_EQ(SafeFile::Write("/dev/null", "x").Reason(), "not a regular file");
    EXPECT_EQ(SafeFile::Write("/dev/null", "x").Fault(), FileFault::NotRegular);
}

TEST_F(SafeFileTest, AFailureInTheMiddleLeavesTheOldFileWhole)
{
    const std::string path = m_dir.File("scheme.QVN");
    // Without a hard link the save writes a new file first. The 1024-byte limit makes that new
    // file fail, leaving the 4096-byte original intact.
    const std::string old(4096, 'o');
    test::WriteBytes(path, old);
    // Out of room half-way, as on a full disk.
    EXPECT_TRUE(WriteRunsOutOfRoom(path));
    EXPECT_EQ(test::ReadBytes(path), old);
    // The half-written temporary file was removed.
    EXPECT_EQ(m_dir.Count(), 1U) << "the temporary file was left behind";
}

TEST_F(SafeFileTest, AReadOnlyFileIsNotReplaced)
{
    const std::string path = m_dir.File("locked.QVN");
    test::WriteBytes(path, "keep");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // As a user without root's override, a 0444 file must refuse the save with EACCES instead of
    // being replaced.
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

    // With a limit of 100, 0 and exactly 100 bytes are accepted, while 101 bytes are refused as
    // tooLarge and no bytes are returned.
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
    // With a limit of 16 the real contents exceed it, so the limit is applied to the bytes
    // actually read.
    EXPECT_TRUE(read.tooLarge);

    read = SafeFile::Read(m_dir.Path().string(), 100);
    EXPECT_EQ(read.result.Error(), EISDIR);
    read = SafeFile::Read(m_dir.File("none"), 100);
    EXPECT_EQ(read.result.Error(), ENOENT);
    EXPECT_EQ(read.result.Reason(), std::strerror(ENOENT));
    // Neither a pipe without a writer nor an endless device may block or fill memory.
    for (const std::string& special : {fifo, std::string("/dev/zero")}) {
        // The FIFO and /dev/zero are refused by type before any read. tooLarge stays false,
        // showing that the size limit was not what stopped them.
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
    // Mode 0 denies reading to everyone except root, so the read runs as an unprivileged user.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_TRUE(test::AsUnprivilegedUser(m_dir.Path(), [&] {
        const FileBytes read = SafeFile::Read(path, 100);
        return read.result.Error() == EACCES && read.result.Reason() == std::strerror(EACCES);
    }));
}

} // namespace
} // namespace lumetrix
