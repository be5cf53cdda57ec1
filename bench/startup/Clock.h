#pragma once

#include <ctime>

namespace lumetrix::bench {

// One clock for the driver and the probes it starts.
inline long long MonotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace lumetrix::bench
