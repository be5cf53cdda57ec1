// The start-up warm-up: what the first frame allocates right after Finish() lands on pages
// that are already in memory, and the fontconfig set-up is done for the main thread.
#include "ui/toolkit/StartUpWarmUp.h"

#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using lumetrix::StartUpWarmUp;

namespace {

// How many of the pages wholly inside [data, data + size) are resident.
std::pair<std::size_t, std::size_t> ResidentPages(const void* data, std::size_t size)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
    std::vector<unsigned char> flags((end - begin) / page);
    if (flags.empty() ||
        ::mincore(reinterpret_cast<void*>(begin), end - begin, flags.data()) != 0)
        return {0, 0};
    std::size_t resident = 0;
    for (const unsigned char flag : flags)
        resident += flag & 1;
    return {resident, flags.size()};
}

} // namespace

class StartUpWarmUpTest final : public QObject {
    Q_OBJECT

private slots:
    void firstFrameAllocationsFindResidentPages();
    void finishingTwiceOrNotAtAllIsSafe();
};

void StartUpWarmUpTest::firstFrameAllocationsFindResidentPages()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer brings its own allocator");
#endif
    StartUpWarmUp warmUp;
    warmUp.Finish();
    QVERIFY(FcConfigGetCurrent() != nullptr);

    // As much as the first page's widgets, fonts and images take together, in blocks as
    // large as its biggest image.
    std::vector<void*> blocks;
    std::size_t resident = 0;
    std::size_t pages = 0;
    for (std::size_t taken = 0; taken + (256 << 10) <= StartUpWarmUp::kHeapBlock * 3 / 4;
         taken += 256 << 10) {
        blocks.push_back(std::malloc(256 << 10));
        const auto [in, of] = ResidentPages(blocks.back(), 256 << 10);
        resident += in;
        pages += of;
    }
    for (void* block : blocks)
        std::free(block);
    QVERIFY(pages > 0);
    QCOMPARE(resident, pages);
}

void StartUpWarmUpTest::finishingTwiceOrNotAtAllIsSafe()
{
    {
        StartUpWarmUp warmUp;
        warmUp.Finish();
        warmUp.Finish();
    }
    {
        const StartUpWarmUp warmUp;
    }
    QVERIFY(FcConfigGetCurrent() != nullptr);
}

QTEST_APPLESS_MAIN(StartUpWarmUpTest)
#include "StartUpWarmUpTest.moc"
