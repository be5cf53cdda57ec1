#pragma once

#include "Clock.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace lumetrix::bench {

// "--since NS": the driver's monotonic clock just before it started this process.
inline long long StartFromArguments(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--since") == 0)
            return std::atoll(argv[i + 1]);
    }
    return MonotonicNs();
}

// Prints the milliseconds from the process start to the end of the window's first paint
// (the frame is flushed to the screen right after it), and the main thread's processor time
// until then, then ends the process. The processor time leaves out waiting and the other
// processes of a busy machine: it tells small changes apart where the wall time is too noisy.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget& window, long long startNs) : m_window(window), m_startNs(startNs)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued, so it runs after the painted frame has been flushed.
            QTimer::singleShot(0, this, [this] {
                timespec cpu{};
                ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
                std::printf("%.3f %.3f\n", static_cast<double>(MonotonicNs() - m_startNs) / 1e6,
                            static_cast<double>(cpu.tv_sec) * 1e3 +
                                static_cast<double>(cpu.tv_nsec) / 1e6);
                std::fflush(stdout);
                // Ends here, so that a count of instructions stops at the first frame too: the
                // rest of this turn of the event loop (work queued at the first paint, such as
                // a window's remaining pages) and the teardown come after it.
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget& m_window;
    long long m_startNs;
    bool m_seen = false;
};

} // namespace lumetrix::bench
