#pragma once

#include <thread>

namespace lumetrix {

// Loads, on a thread of its own while the application object is being made (which needs
// neither), what the window's first frame needs and any thread may load for the whole
// process: the system's font configuration and the GB18030 converter. Make one before the
// QApplication and Finish() it right after.
class StartUpWarmUp final {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    void Finish();

private:
    std::thread m_thread;
};

} // namespace lumetrix
