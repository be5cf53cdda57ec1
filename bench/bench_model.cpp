// Core builders and conversions with the start-up texts.
#include "model/ColorValue.h"
#include "model/CssBuilder.h"
#include "model/StyleSettings.h"
#include "model/TextCodec.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumetrix;

void BM_BuildCodePage(benchmark::State& state)
{
    // The settings are built once, outside the timed loop, so each iteration measures only
    // BuildCodePage working on the start-up texts.
    const StyleSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(CssBuilder::BuildCodePage(settings));
}
BENCHMARK(BM_BuildCodePage);

void BM_BuildCssFile(benchmark::State& state)
{
    const StyleSettings settings;
    for (auto _ : state)
        benchmark::DoNotOptimize(CssBuilder::BuildCssFile(settings));
}
BENCHMARK(BM_BuildCssFile);

void BM_ColorValueFromText(benchmark::State& state)
{
    // The index i & 3 cycles 0, 1, 2, 3, 0 and so on, so each pass parses the next of the four
    // texts: a six-digit colour in either case, a keyword and a three-digit form.
    const std::string texts[] = {"#D4D0C8", "#0099ff", "transparent", "#FFF"};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorValue::FromText(texts[i++ & 3]));
}
BENCHMARK(BM_ColorValueFromText);

void BM_ColorValueToText(benchmark::State& state)
{
    // The mask keeps the counter within 24 bits, so successive calls convert 0, 1, 2 and so on up
    // to 0xFFFFFF before the value wraps back to 0.
    std::int32_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorValue::ToText(value++ & 0xFFFFFF));
}
BENCHMARK(BM_ColorValueToText);

void BM_CodePageToGbk(benchmark::State& state)
{
    // The page is built once before the loop, so only the GBK conversion is timed.
    const std::string page = CssBuilder::BuildCodePage(StyleSettings());
    for (auto _ : state)
        benchmark::DoNotOptimize(TextCodec::ToGbk(page));
}
BENCHMARK(BM_CodePageToGbk);

} // namespace
