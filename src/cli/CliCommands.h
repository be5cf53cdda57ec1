#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumetrix::cli {

inline constexpr int kExitUsage = 2;
// contrast --check found a pair below its mark; contrast-fix found no colour that reaches.
inline constexpr int kExitFailed = 1;

// Runs lumetrix-css with the given arguments (without the program name). Output goes to
// out (or the -o file), messages to err. Returns the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lumetrix::cli
