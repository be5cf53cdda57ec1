// Building the preview page and writing its file, as every keystroke in a preview colour
// does. The budget for both together is 1 ms.
#include "model/PreviewPageBuilder.h"
#include "model/TextCodec.h"
#include "ui/preview/PreviewFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace lumetrix;

// Default settings with a set preview text colour and a font list that holds Chinese names, so the
// GBK conversion meets non-ASCII text.
StyleSettings Settings()
{
    StyleSettings s;
    s.SetText(Field::PreviewText, "#123456");
    s.SetText(Field::EditFonts, "黑体,宋体,verdana,Arial, Helvetica");
    return s;
}

void BuildFile(benchmark::State& state)
{
    const StyleSettings s = Settings();
    for (auto _ : state)
        benchmark::DoNotOptimize(TextCodec::ToGbk(PreviewPageBuilder::BuildFile(s)));
}
BENCHMARK(BuildFile)->Unit(benchmark::kMicrosecond);

void BuildAndWriteFile(benchmark::State& state)
{
    const StyleSettings s = Settings();
    // The file lives in the system temporary directory and is rewritten on every iteration, so the
    // timing covers the write as well as the build and the GBK conversion.
    PreviewFile file(std::filesystem::temp_directory_path().string());
    for (auto _ : state)
        benchmark::DoNotOptimize(file.Write(TextCodec::ToGbk(PreviewPageBuilder::BuildFile(s))));
}
BENCHMARK(BuildAndWriteFile)->Unit(benchmark::kMicrosecond);

void ScrollbarEmulationCss(benchmark::State& state)
{
    // Only the scrollbar CSS is timed, without the full page or any conversion.
    const StyleSettings s = Settings();
    for (auto _ : state)
        benchmark::DoNotOptimize(PreviewPageBuilder::ScrollbarEmulationCss(s));
}
BENCHMARK(ScrollbarEmulationCss)->Unit(benchmark::kMicrosecond);

} // namespace
