// Saving and opening an "all" scheme file, against the item-by-item way of the platform's
// profile functions. Files go to a fresh folder in the temporary directory.
#include "model/StyleSettings.h"
#include "scheme/IniProfile.h"
#include "scheme/SchemeFile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace lumetrix;

class Folder final {
public:
    Folder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lumetrix-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(m_path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string File(const char* name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

ino_t InodeOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

// Times SchemeFile::Write of all 45 items to path; "replaced" counts how often the file's
// inode changed per write.
void TimeWrites(benchmark::State& state, const std::string& path, const StyleSettings& settings)
{
    std::int64_t replaced = 0;
    for (auto _ : state) {
        const ino_t before = InodeOf(path);
        if (!SchemeFile::Write(path, SchemeKind::All, settings).Ok())
            state.SkipWithError("write failed");
        replaced += InodeOf(path) != before ? 1 : 0;
    }
    state.counters["replaced"] =
        benchmark::Counter(static_cast<double>(replaced), benchmark::Counter::kAvgIterations);
}

// One SchemeFile::Write of all 45 items over an existing file. "replaced" counts how often
// the file's inode changed per write: one replacement, never an in-place rewrite.
void BM_WriteAllScheme(benchmark::State& state)
{
    const Folder folder;
    const std::string path = folder.File("all.QVN");
    const StyleSettings settings;
    if (!SchemeFile::Write(path, SchemeKind::All, settings).Ok())
        state.SkipWithError("cannot write the scheme file");
    TimeWrites(state, path, settings);
}
BENCHMARK(BM_WriteAllScheme)->Unit(benchmark::kMillisecond);

// The same write into a file that has a second name: written in place, after keeping the
// old contents in the cache folder (here the bench's own). "replaced" stays 0.
void BM_WriteAllSchemeInPlace(benchmark::State& state)
{
    const Folder folder;
    const std::string path = folder.File("all.QVN");
    ::setenv("XDG_CACHE_HOME", folder.File("cache").c_str(), 1);
    const StyleSettings settings;
    if (!SchemeFile::Write(path, SchemeKind::All, settings).Ok() ||
        ::link(path.c_str(), folder.File("second-name.QVN").c_str()) != 0)
        state.SkipWithError("cannot make the linked scheme file");
    TimeWrites(state, path, settings);
}
BENCHMARK(BM_WriteAllSchemeInPlace)->Unit(benchmark::kMillisecond);

// The same 45 items written one profile item at a time: 45 replacements of the file.
void BM_WriteAllSchemeItemByItem(benchmark::State& state)
{
    const Folder folder;
    const std::string path = folder.File("all.QVN");
    const StyleSettings settings;
    const SectionRange range = SchemeFieldsOf(SchemeKind::All);
    for (auto _ : state) {
        IniProfile::WriteItem(path, SchemeFile::kKindSection, SchemeFile::kKindKey, "all");
        for (std::size_t i = 0; i < range.count; ++i)
            IniProfile::WriteItem(path, SchemeFile::kSettingSection, SchemeFile::ValueKey(i),
                                  settings.Text(AllFields()[i].field));
        IniProfile::WriteItem(path, SchemeFile::kSettingSection, SchemeFile::kForeColorKey,
                              settings.Text(Field::PreviewText));
        IniProfile::WriteItem(path, SchemeFile::kSettingSection, SchemeFile::kBackColorKey,
                              settings.Text(Field::PreviewBackground));
    }
}
BENCHMARK(BM_WriteAllSchemeItemByItem)->Unit(benchmark::kMillisecond);

void BM_ReadAllScheme(benchmark::State& state)
{
    const Folder folder;
    const std::string path = folder.File("all.QVN");
    StyleSettings settings;
    settings.SetText(Field::ButtonFonts, "微软雅黑,宋体,verdana,Arial, Helvetica");
    if (!SchemeFile::Write(path, SchemeKind::All, settings).Ok())
        state.SkipWithError("cannot write the scheme file");
    for (auto _ : state) {
        SchemeReadResult read = SchemeFile::Read(path);
        if (read.contents.values.size() != kSectionFieldCount)
            state.SkipWithError("read back the wrong number of fields");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadAllScheme)->Unit(benchmark::kMicrosecond);

// Reading without the file system: the INI parse and the 45 look-ups.
void BM_ParseAllScheme(benchmark::State& state)
{
    IniProfile profile;
    SchemeFile::Update(profile, SchemeKind::All,
                       [](Field field) { return std::string(Info(field).startText); });
    const std::string text = profile.Text();
    for (auto _ : state)
        benchmark::DoNotOptimize(SchemeFile::Parse(IniProfile(text)));
}
BENCHMARK(BM_ParseAllScheme)->Unit(benchmark::kMicrosecond);

} // namespace
