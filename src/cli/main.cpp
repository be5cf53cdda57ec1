// lumetrix-css: the texts of the desktop program, without a window, for build scripts.
#include "CliCommands.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return lumetrix::cli::Run(args, std::cout, std::cerr);
}
