#include "StartUpWarmUp.h"

#include "model/TextCodec.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace lumetrix {

namespace {

// A heap block the size of what the first frame allocates, not a mapping of its own.
void* AllocateHeapBlock()
{
    // Blocks up to a few MiB come from the heap (images included: the first page's boards,
    // the button faces), and freed heap stays with the process for the next allocations
    // rather than going back to the system at once.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
    return std::malloc(StartUpWarmUp::kHeapBlock);
}

// Faults in every page of a block that no other thread uses meanwhile.
void FaultIn(void* block, std::size_t size)
{
    if (block == nullptr)
        return;
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    auto* const bytes = static_cast<unsigned char*>(block);
    const std::size_t skip = (page - reinterpret_cast<std::uintptr_t>(bytes) % page) % page;
    if (size <= skip)
        return;
    unsigned char* const first = bytes + skip;
    const std::size_t length = (size - skip) / page * page;
    // One call maps every page writable, far cheaper than a fault each; the read of each
    // page afterwards takes what a first access still costs on a virtual machine.
    if (::madvise(first, length, MADV_POPULATE_WRITE) == 0) {
        for (std::size_t at = 0; at < length; at += page)
            static_cast<void>(*static_cast<volatile unsigned char*>(first + at));
    } else {
        for (std::size_t at = 0; at < length; at += page)
            *static_cast<volatile unsigned char*>(first + at) = 0;
    }
}

} // namespace

StartUpWarmUp::StartUpWarmUp() : m_heap(AllocateHeapBlock())
{
    m_thread = std::thread([heap = m_heap] {
        // First, as the window starts allocating right after the application object.
        FaultIn(heap, kHeapBlock);
        // Fontconfig may be initialised from any thread; whoever comes second reuses it.
        FcInit();
        // Loads the converter's module, which stays loaded for the threads to come.
        TextCodec::GbkLength("\xe4\xb8\xad");
    });
}

StartUpWarmUp::~StartUpWarmUp()
{
    Finish();
}

void StartUpWarmUp::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
    std::free(m_heap);
    m_heap = nullptr;
}

} // namespace lumetrix
