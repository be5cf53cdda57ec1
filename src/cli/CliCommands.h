#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumetrix::cli {

inline constexpr int kExitUsage = 2;

// Runs lumetrix-css with the given arguments (without the program name). Output goes to
// out (or the -o file), messages to err. Returns the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lumetrix::cli
