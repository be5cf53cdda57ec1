/*
 * Tests PreviewFile, which keeps the preview page in one file in a temporary folder, and the parts
 * of PreviewController built on it. No file exists before the first Write; that Write makes an
 * owner-only file under a name stamped with the process id, and each later Write replaces the
 * whole content. Remove and destruction delete it, while anything planted at or swapped into its
 * path is avoided and left alone. RemoveLeftOvers is checked against forked runs, one killed and
 * one kept alive, plus decoys that each lack one mark of a left-over. Each fixture test works in
 * its own mkdtemp folder, deleted in TearDown.
 */
#include "ui/preview/PreviewFile.h"

#include "ui/preview/PreviewController.h"

#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lumetrix {
namespace {

namespace fs = std::filesystem;

class PreviewFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place and creates the folder with mode 0700, so every test
        // starts from an empty folder of its own.
        std::string pattern = (fs::temp_directory_path() / "lumetrix-preview-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string In(const std::string& name) const { return (m_dir / name).string(); }

    // Hands out the given names in turn, then random ones.
    PreviewFile::NameSource Names(std::vector<std::string> names) const
    {
        // The counter sits behind a shared pointer because the lambda's call operator is const and
        // all copies of the callable must share one position; with {"a.htm"}, the second call
        // already falls back to RandomName.
        auto next = std::make_shared<std::size_t>(0);
        return [names, next]() {
            return *next < names.size() ? names[(*next)++] : PreviewFile::RandomName();
        };
    }

    // Reads the whole file as bytes; a missing file gives an empty string.
    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // lstat reads a symlink's own mode, not its target's, and masking with 07777 drops the file
    // type so the result compares directly with 0600.
    static unsigned Mode(const std::string& path)
    {
        struct stat st {};
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }

    fs::path m_dir;
};

TEST_F(PreviewFileTest, RandomNamesAreLongUnpredictableAndHtml)
{
    // The process id in the name ties a file to its run; 32 hex digits carry 128 random bits.
    const std::regex form("lumetrix-preview-" + std::to_string(::getpid()) + "-[0-9a-f]{32}\\.htm");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = PreviewFile::RandomName();
        EXPECT_TRUE(std::regex_match(name, form)) << name;
        seen.insert(name);
    }
    // A set collapses duplicates, so any repeated name among the 200 shows up as a smaller size.
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(PreviewFileTest, CreatedOnFirstWriteOwnerOnlyWhateverTheUmask)
{
    // Under masks 0 and 022 a plain create would leave group or other bits, so getting 0600 under
    // all three shows the mode does not depend on the umask.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        // The old mask is restored right after Write, so the remaining cases and tests run under
        // the usual umask.
        const mode_t old = ::umask(mask);
        PreviewFile file(m_dir.string());
        EXPECT_TRUE(file.Path().empty()) << "nothing exists before the first build";
        ASSERT_TRUE(file.Write("<html>"));
        ::umask(old);
        EXPECT_EQ(fs::path(file.Path()).parent_path(), m_dir);
        EXPECT_EQ(Mode(file.Path()), 0600u) << "umask " << mask;
        EXPECT_EQ(Read(file.Path()), "<html>");
    }
}

TEST_F(PreviewFileTest, EachWriteReplacesTheWholeContentAtTheSamePath)
{
    PreviewFile file(m_dir.string());
    // Writing 5000 bytes and then 5 checks truncation: a write that only overwrote would leave
    // "short" followed by 4995 x.
    ASSERT_TRUE(file.Write(std::string(5000, 'x')));
    const std::string path = file.Path();
    ASSERT_TRUE(file.Write("short"));
    EXPECT_EQ(file.Path(), path);
    EXPECT_EQ(Read(path), "short");
    // An empty page keeps the file in place, now zero bytes long.
    ASSERT_TRUE(file.Write(""));
    EXPECT_EQ(Read(path), "");
}

TEST_F(PreviewFileTest, NeverCreatesThroughAnythingPlantedAtItsName)
{
    const std::string victim = In("victim");
    Put(victim, "keep");
    ::symlink(victim.c_str(), In("a.htm").c_str());
    ::symlink(In("missing").c_str(), In("b.htm").c_str()); // dangling
    Put(In("c.htm"), "someone else's");

    // The first three names hit a symlink to a real file, a dangling symlink and someone else's
    // regular file; Write must pass over all three and create d.htm.
    PreviewFile file(m_dir.string(), Names({"a.htm", "b.htm", "c.htm", "d.htm"}));
    ASSERT_TRUE(file.Write("page"));
    EXPECT_EQ(file.Path(), In("d.htm"));
    EXPECT_EQ(Read(victim), "keep");
    // Creating through the dangling b.htm would have made this file.
    EXPECT_FALSE(fs::exists(In("missing")));
    EXPECT_EQ(Read(In("c.htm")), "someone else's");
    EXPECT_EQ(Read(In("d.htm")), "page");
}

TEST_F(PreviewFileTest, APathSwappedForALinkIsNeitherWrittenThroughNorDeleted)
{
    const std::string victim = In("victim");
    Put(victim, "keep");
    PreviewFile file(m_dir.string());
    ASSERT_TRUE(file.Write("one"));
    const std::string first = file.Path();
    // Between writes the file is deleted and its path turned into a symlink to victim.
    fs::remove(first);
    ASSERT_EQ(::symlink(victim.c_str(), first.c_str()), 0);

    ASSERT_TRUE(file.Write("two"));
    EXPECT_EQ(Read(victim), "keep");
    // Write does not reuse a path that no longer holds its own file; it moves to a new random
    // name, again with mode 0600.
    EXPECT_NE(file.Path(), first) << "a fresh file under a new name";
    EXPECT_EQ(Read(file.Path()), "two");
    EXPECT_EQ(Mode(file.Path()), 0600u);

    file.Remove();
    // Remove deletes only the file it made, so the planted link at the old path survives and
    // victim is untouched.
    EXPECT_TRUE(fs::is_symlink(first)) << "not ours: left alone";
    EXPECT_EQ(Read(victim), "keep");
}

// Here the path is only missing, not taken over, and the next Write still leaves a file holding
// the new text.
TEST_F(PreviewFileTest, AFileRemovedBehindItsBackIsCreatedAgain)
{
    PreviewFile file(m_dir.string());
    ASSERT_TRUE(file.Write("one"));
    fs::remove(file.Path());
    ASSERT_TRUE(file.Write("two"));
    EXPECT_EQ(Read(file.Path()), "two");
}

TEST_F(PreviewFileTest, RemovedAtRemoveAndAtDestruction)
{
    std::string path;
    {
        PreviewFile file(m_dir.string());
        ASSERT_TRUE(file.Write("x"));
        path = file.Path();
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_FALSE(fs::exists(path));

    PreviewFile file(m_dir.string());
    ASSERT_TRUE(file.Write("x"));
    path = file.Path();
    file.Remove();
    EXPECT_FALSE(fs::exists(path));
    // After Remove, Path is empty again, as it was before the first Write, and the folder holds
    // nothing.
    EXPECT_TRUE(file.Path().empty());
    EXPECT_TRUE(fs::is_empty(m_dir));
}

// Write reports the failure by returning false, and Path stays empty.
TEST_F(PreviewFileTest, ADirectoryThatCannotHoldItGivesNoFile)
{
    PreviewFile file(In("no/such/dir"));
    EXPECT_FALSE(file.Write("x"));
    EXPECT_TRUE(file.Path().empty());
}

// A missing folder, an empty one (which would mean the root folder) and a relative one pass
// the file on to the next folder of the list; with none left there is no file.
TEST_F(PreviewFileTest, TheFirstFolderThatTakesItHoldsIt)
{
    // Each row is a folder list in order plus whether the file lands in the test folder; {m_dir,
    // "/tmp"} shows the first usable folder wins even with /tmp after it, and the last row has no
    // usable folder at all.
    const struct {
        std::vector<std::string> directories;
        bool inTestFolder;
    } cases[] = {
        {{In("missing"), m_dir.string()}, true},  {{"", m_dir.string()}, true},
        {{"relative", m_dir.string()}, true},     {{m_dir.string(), "/tmp"}, true},
        {{"", In("missing"), "relative"}, false},
    };
    for (const auto& c : cases) {
        PreviewFile file(c.directories);
        EXPECT_EQ(file.Write("x"), c.inTestFolder);
        if (c.inTestFolder)
            EXPECT_EQ(fs::path(file.Path()).parent_path(), m_dir);
        else
            EXPECT_TRUE(file.Path().empty());
    }
}

// A run that made its preview file and was killed (SIGKILL: nothing of its own ran); its
// process is gone and reaped. Returns the file's path; pid is the run's process.
std::string KilledRun(const fs::path& folder, pid_t& pid)
{
    // channel carries the child's file path back; the parent sees end of file only once both write
    // ends are closed, its own copy and the dead child's.
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    pid = ::fork();
    // The child ends by SIGKILL, so the PreviewFile destructor never runs and the file stays as a
    // crash would leave it.
    if (pid == 0) {
        ::close(channel[0]);
        PreviewFile file(folder.string());
        file.Write("page");
        const std::string path = file.Path();
        (void)!::write(channel[1], path.data(), path.size());
        ::close(channel[1]);
        ::kill(::getpid(), SIGKILL);
    }
    ::close(channel[1]);
    // Reading to end of file and then reaping with waitpid means the path is complete and the
    // child is gone before the caller looks.
    std::string path;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    ::waitpid(pid, nullptr, 0);
    return path;
}

// A run that is still running: its file stays until the test lets it end.
class LiveRun {
public:
    // Two pipes: ready brings the child's path back once its file exists, and m_hold keeps the
    // child blocked in read until the destructor closes the parent's write end.
    explicit LiveRun(const fs::path& folder)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(m_hold) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(m_hold[1]);
            PreviewFile file(folder.string());
            file.Write("page");
            (void)!::write(ready[1], file.Path().data(), file.Path().size());
            ::close(ready[1]);
            char byte;
            (void)!::read(m_hold[0], &byte, 1); // until the test closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(m_hold[0]);
        // The parent closed its own copy of ready's write end first; otherwise this read would
        // never see end of file and the constructor would hang.
        char buffer[512];
        for (ssize_t got; (got = ::read(ready[0], buffer, sizeof buffer)) > 0;)
            path.append(buffer, static_cast<std::size_t>(got));
        ::close(ready[0]);
    }
    // Closing the write end has to come before waitpid: the child exits only once its read returns
    // end of file, so the reverse order would wait forever.
    ~LiveRun()
    {
        ::close(m_hold[1]);
        ::waitpid(m_pid, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same child a second time.
    LiveRun(const LiveRun&) = delete;
    LiveRun& operator=(const LiveRun&) = delete;

    // Stays empty when a pipe could not be made.
    std::string path;

private:
    pid_t m_pid = -1;
    int m_hold[2] = {-1, -1};
};

// Only what a killed run of this user provably left goes: never a live run's file, another
// user's, a file whose lock someone holds, nor anything that merely looks like one.
TEST_F(PreviewFileTest, LeftOversOfKilledRunsAreRemovedAndNothingElse)
{
    // Receives the killed child's id, which is part of its file's name.
    pid_t dead = 0;
    const std::string killed = KilledRun(m_dir, dead);
    ASSERT_FALSE(killed.empty());
    ASSERT_TRUE(fs::exists(killed)) << "a killed run leaves its file";
    // Every decoy below starts with the killed run's prefix, so only the one feature each changes
    // can keep it from removal.
    const std::string deadName = "lumetrix-preview-" + std::to_string(dead) + "-";
    // like('1') gives the prefix, 32 ones and .htm: the killed file's exact form with a different
    // random part.
    const auto like = [&](char digit) {
        return In(deadName + std::string(32, digit) + ".htm");
    };
    // Copies keep the killed file's bytes and get mode 0600, so each differs from a real left-over
    // only in what its own row changes.
    const auto copy = [&](const std::string& to) {
        fs::copy_file(killed, to);
        ::chmod(to.c_str(), 0600);
        return to;
    };

    // A live run's file and this process's own file both match the name form but belong to running
    // processes.
    LiveRun live(m_dir);
    ASSERT_FALSE(live.path.empty());
    PreviewFile own(m_dir.string());
    ASSERT_TRUE(own.Write("page"));

    const std::string locked = copy(like('1'));
    const int lockHolder = ::open(locked.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(lockHolder, LOCK_EX), 0); // a run of the same id elsewhere, still alive

    // Owned by uid 65534 instead of this user.
    const std::string others = copy(like('2'));
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0) << "the tests run as root";

    // Mode 0644 instead of the 0600 every preview file is created with.
    const std::string readable = copy(like('3'));
    ::chmod(readable.c_str(), 0644);

    // A second hard link raises the link count to 2, so deleting this name would not remove the
    // file.
    const std::string linked = copy(like('4'));
    ASSERT_EQ(::link(linked.c_str(), In("second name").c_str()), 0);

    // A symlink with a left-over's name, pointing at another copy; neither the link nor its target
    // may go.
    const std::string symlink = like('5');
    ASSERT_EQ(::symlink(copy(In("target")).c_str(), symlink.c_str()), 0);

    // The name form without a process id.
    const std::string olderForm = copy(In("lumetrix-preview-" + std::string(32, 'a') + ".htm"));
    // One hex digit short of the form.
    const std::string otherName = copy(In(deadName + std::string(31, 'a') + ".htm"));
    // A directory with a matching name.
    const std::string directory = like('6');
    fs::create_directory(directory);

    // RemoveLeftOvers returns the paths it deleted; exactly the killed run's file is expected.
    const std::vector<std::string> removed = PreviewFile::RemoveLeftOvers({m_dir.string()});
    EXPECT_EQ(removed, std::vector<std::string>{killed});
    EXPECT_FALSE(fs::exists(killed));
    // symlink_status checks each name itself, so a symlink counts as kept whatever its target is.
    for (const std::string& kept : {live.path, own.Path(), locked, others, readable, linked,
                                    symlink, In("target"), olderForm, otherName, directory})
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
    ::close(lockHolder);

    // Relative or empty folders are never searched.
    EXPECT_TRUE(PreviewFile::RemoveLeftOvers({"", "relative"}).empty());
}

// The argument is TMPDIR's value: only an absolute one goes before /tmp, even when it does not
// exist, and /tmp is never listed twice.
TEST(PreviewFileFolders, TmpdirFirstThenTmp)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(PreviewFile::TemporaryDirectories(nullptr), (List{"/tmp"}));
    EXPECT_EQ(PreviewFile::TemporaryDirectories(""), (List{"/tmp"}));
    EXPECT_EQ(PreviewFile::TemporaryDirectories("relative/tmp"), (List{"/tmp"}));
    EXPECT_EQ(PreviewFile::TemporaryDirectories("/tmp"), (List{"/tmp"}));
    EXPECT_EQ(PreviewFile::TemporaryDirectories("/no/such/dir"), (List{"/no/such/dir", "/tmp"}));
}

// Without any folder for the file, the status panel says why there is no preview.
TEST_F(PreviewFileTest, NoFolderIsSaidInThePanel)
{
    // Neither folder can hold the file: one is missing and the empty one is refused.
    PreviewController controller(nullptr, nullptr, {In("missing"), ""});
    QStringList statuses;
    QObject::connect(&controller, &PreviewController::StatusText, &controller,
                     [&statuses](const QString& text) { statuses << text; });
    controller.WritePreview(StyleSettings());
    // A failed write gives exactly one status text and no file path.
    EXPECT_EQ(statuses, QStringList{PreviewController::NoFolderText()});
    EXPECT_TRUE(controller.FilePath().isEmpty());

    PreviewController working(nullptr, nullptr, {In("missing"), m_dir.string()});
    QObject::connect(&working, &PreviewController::StatusText, &working,
                     [&statuses](const QString& text) { statuses << text; });
    statuses.clear();
    working.WritePreview(StyleSettings());
    // A write that finds a folder sends no status at all.
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(fs::path(working.FilePath().toStdString()).parent_path(), m_dir);
}

// Only the page's own sample links leave the preview, and only as they stand.
TEST(PreviewLinks, OnlyThePagesOwnSampleLinksOpen)
{
    // Only the exact sample addresses open: scheme and host may differ in case and the trailing
    // slash may be left off, but a query, fragment, plain http, longer host, other mail address or
    // other scheme is refused.
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://lumetrix.example.org/", true},
        {"https://lumetrix.example.org", true},
        {"HTTPS://Lumetrix.Example.org/", true},
        {"mailto:lumetrix@example.org", true},
        {"https://lumetrix.example.org/?to=x", false},
        {"https://lumetrix.example.org/#top", false},
        {"http://lumetrix.example.org/", false},
        {"https://lumetrix.example.org.evil.example/", false},
        {"mailto:lumetrix@example.org?subject=x", false},
        {"mailto:someone@example.com", false},
        {"file:///etc/hostname", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviewController::IsSampleLink(QUrl(QString::fromLatin1(c.url))), c.opens)
            << c.url;
}

} // namespace
} // namespace lumetrix
