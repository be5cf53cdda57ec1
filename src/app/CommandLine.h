#pragma once

#include <QStringList>
#include <optional>

class QCoreApplication;

namespace lumetrix {

// The program's command line: --help, --version and a scheme file to open at start.
class CommandLine final {
public:
    // Answers --help and --version, which need no display, before any window system is
    // asked for: the exit code when one of them was given, nothing otherwise.
    static std::optional<int> AnswerWithoutWindow(int& argc, char** argv);

    // The scheme file to open, once the application object exists (it takes Qt's own
    // options out). The program opens one file; the others named are reported on stderr.
    static QString FileToOpen(const QCoreApplication& app);
};

} // namespace lumetrix
