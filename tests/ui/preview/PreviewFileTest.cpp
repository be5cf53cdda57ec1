#include "ui/preview/PreviewFile.h"

#include "ui/preview/PreviewController.h"

#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lumetrix {
namespace {

namespace fs = std::filesystem;

class PreviewFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "lumetrix-preview-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string In(const std::string& name) const { return (m_dir / name).string(); }

    // Hands out the given names in turn, then random ones.
    PreviewFile::NameSource Names(std::vector<std::string> names) const
    {
        auto next = std::make_shared<std::size_t>(0);
        return [names, next]() {
            return *next < names.size() ? names[(*next)++] : PreviewFile::RandomName();
        };
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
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
    const std::regex form("lumetrix-preview-[0-9a-f]{32}\\.htm");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = PreviewFile::RandomName();
        EXPECT_TRUE(std::regex_match(name, form)) << name;
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(PreviewFileTest, CreatedOnFirstWriteOwnerOnlyWhateverTheUmask)
{
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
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
    ASSERT_TRUE(file.Write(std::string(5000, 'x')));
    const std::string path = file.Path();
    ASSERT_TRUE(file.Write("short"));
    EXPECT_EQ(file.Path(), path);
    EXPECT_EQ(Read(path), "short");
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

    PreviewFile file(m_dir.string(), Names({"a.htm", "b.htm", "c.htm", "d.htm"}));
    ASSERT_TRUE(file.Write("page"));
    EXPECT_EQ(file.Path(), In("d.htm"));
    EXPECT_EQ(Read(victim), "keep");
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
    fs::remove(first);
    ASSERT_EQ(::symlink(victim.c_str(), first.c_str()), 0);

    ASSERT_TRUE(file.Write("two"));
    EXPECT_EQ(Read(victim), "keep");
    EXPECT_NE(file.Path(), first) << "a fresh file under a new name";
    EXPECT_EQ(Read(file.Path()), "two");
    EXPECT_EQ(Mode(file.Path()), 0600u);

    file.Remove();
    EXPECT_TRUE(fs::is_symlink(first)) << "not ours: left alone";
    EXPECT_EQ(Read(victim), "keep");
}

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
    EXPECT_TRUE(file.Path().empty());
    EXPECT_TRUE(fs::is_empty(m_dir));
}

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
    PreviewController controller(nullptr, nullptr, {In("missing"), ""});
    QStringList statuses;
    QObject::connect(&controller, &PreviewController::StatusText, &controller,
                     [&statuses](const QString& text) { statuses << text; });
    controller.WritePreview(StyleSettings());
    EXPECT_EQ(statuses, QStringList{PreviewController::NoFolderText()});
    EXPECT_TRUE(controller.FilePath().isEmpty());

    PreviewController working(nullptr, nullptr, {In("missing"), m_dir.string()});
    QObject::connect(&working, &PreviewController::StatusText, &working,
                     [&statuses](const QString& text) { statuses << text; });
    statuses.clear();
    working.WritePreview(StyleSettings());
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(fs::path(working.FilePath().toStdString()).parent_path(), m_dir);
}

// Only the page's own sample links leave the preview, and only as they stand.
TEST(PreviewLinks, OnlyThePagesOwnSampleLinksOpen)
{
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
