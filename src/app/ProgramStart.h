#pragma once

#include <functional>

class QWidget;

namespace lumetrix {

// Lumetrix from process start to the end of its event loop: the application object, the
// program's fonts and Qt's Chinese texts, the main window (first page first), the end by a
// signal, and the scheme file named on the command line. Returns the exit code.
// The start-up benchmark runs the program through this same function; `beforeShow` lets it
// watch the window's first paint and is called just before the window is first shown.
int RunLumetrix(int& argc, char** argv,
                const std::function<void(QWidget& window)>& beforeShow = {});

} // namespace lumetrix
