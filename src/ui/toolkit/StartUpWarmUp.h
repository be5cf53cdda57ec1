#pragma once

#include <cstddef>
#include <thread>

namespace lumetrix {

// Loads, on a thread of its own while the application object is being made (which needs
// neither), what the window's first frame needs and any thread may load for the whole
// process: the system's font configuration and the GB18030 converter. It also faults in, on
// that thread, a block of heap that Finish() hands back to the allocator, so that what the
// first frame allocates (widgets, font engines, glyph caches, images) lands on memory that
// is already mapped: a page fault costs microseconds, several on a virtual machine, and the
// first frame would take hundreds. Make one before the QApplication and Finish() it right
// after.
class StartUpWarmUp final {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    void Finish();

    // The size of the heap block that is faulted in.
    static constexpr std::size_t kHeapBlock = std::size_t{2} << 20;

private:
    void* m_heap = nullptr;
    std::thread m_thread;
};

} // namespace lumetrix
