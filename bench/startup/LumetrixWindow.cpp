// Lumetrix's start-up, through the program's own start function, up to the first painted frame.
#include "FirstPaint.h"
#include "app/ProgramStart.h"

#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    const long long start = lumetrix::bench::StartFromArguments(argc, argv);
    // The program's command line has no "--since": it is the driver's, not the program's.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--since") == 0 && i + 1 < argc)
            ++i;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    std::unique_ptr<lumetrix::bench::FirstPaint> probe;
    return lumetrix::RunLumetrix(count, args.data(), [&](QWidget& window) {
        probe = std::make_unique<lumetrix::bench::FirstPaint>(window, start);
    });
}
