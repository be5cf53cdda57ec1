// The GIMP palette reader on any bytes a user could import, with what the import relies on:
// a palette read has colours within the stated limit, a refusal names the file, and writing
// the colours read as a palette again reads back to the same colours and names.
#include "model/PaletteReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace lumetrix;

constexpr std::string_view kName = "fuzz.gpl";

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

std::string Written(const PaletteRead& read)
{
    std::string text = "GIMP Palette\nName: again\n#\n";
    for (const PaletteColor& c : read.colors)
        text += std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + "\t" +
                c.name + "\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PaletteRead read = PaletteReader::ReadGpl(bytes, kName);
    if (!read.Ok()) {
        Check(read.error.compare(0, kName.size(), kName) == 0, "a refusal does not name the file");
        Check(read.colors.empty(), "a refused file gave colours");
        return 0;
    }
    Check(!read.colors.empty(), "a palette without colours was taken");
    Check(read.colors.size() <= PaletteReader::kMaxColors, "more colours than the limit");
    const PaletteRead again = PaletteReader::Read(Written(read), kName);
    Check(again.Ok(), "a palette written from what was read is refused");
    Check(again.colors == read.colors, "a palette written again reads differently");
    return 0;
}
