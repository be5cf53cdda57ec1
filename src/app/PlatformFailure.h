#pragma once

namespace lumetrix {

// While it lives (around the making of the application object), a window system that
// cannot be reached ends the program with one line on stderr saying why and exit code 1,
// instead of Qt's paragraphs and an abort with a core dump. The plugin loader's notes and
// the failed connection's are left out; every other message is printed as Qt would.
class PlatformFailure final {
public:
    PlatformFailure();
    ~PlatformFailure();
    PlatformFailure(const PlatformFailure&) = delete;
    PlatformFailure& operator=(const PlatformFailure&) = delete;
};

} // namespace lumetrix
