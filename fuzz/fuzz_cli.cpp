// lumetrix-css's argument handling on any argument list, through cli::Run as main calls it:
// every list ends in a known status, a refused one prints nothing on stdout and says why on
// stderr. Lists that would read or write files are left to the scheme and recovery targets,
// so that a run cannot touch the disk.
#include "CliCommands.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool TouchesFiles(const std::string& arg)
{
    return arg == "-o" || arg == "--output" || arg == "--scheme" || arg == "write-scheme" ||
           arg == "read-scheme";
}

constexpr std::size_t kMostArguments = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The arguments, each ended by a zero byte as in argv.
    std::vector<std::string> args;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && args.size() < kMostArguments) {
        const std::size_t end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    if (std::any_of(args.begin(), args.end(), TouchesFiles))
        return 0;

    std::ostringstream out;
    std::ostringstream err;
    const int status = lumetrix::cli::Run(args, out, err);
    const std::string printed = out.str();
    const std::string said = err.str();
    Check(status == 0 || status == lumetrix::cli::kExitFailed ||
              status == lumetrix::cli::kExitUsage,
          "an unknown exit status");
    if (status == lumetrix::cli::kExitUsage) {
        Check(printed.empty(), "a refused command printed output");
        Check(said.rfind("lumetrix-css: ", 0) == 0, "a refusal does not say why");
    }
    if (status == lumetrix::cli::kExitFailed)
        Check(!said.empty(), "a failing check said nothing");
    return 0;
}
