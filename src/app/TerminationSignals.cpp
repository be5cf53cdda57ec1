/*
 * Catches TERM, INT and HUP with a handler that writes each signal's number as one byte into a
 * non-blocking pipe. A socket notifier on the pipe's read end calls Drain in the event loop, which
 * emits Received once per byte. The pipe sits in a file-level global so the handler can reach it;
 * the destructor restores the saved handlers before closing it.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lumetrix {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Read end, write end. Set before the handlers are, cleared after they are restored.
int g_pipe[2] = {-1, -1};

extern "C" void WriteSignalNumber(int signalNumber)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a wake-up; a lost byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // A second object, or a failed pipe2, leaves m_notifier null, so IsActive reports false and
    // the destructor restores nothing.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::Drain);

    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by these signals resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &m_previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // Handlers go back before the pipe closes, so no handler writes to a closed descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::Drain()
{
    unsigned char bytes[16];
    // Reads until the non-blocking pipe is empty, so several signals arriving together each emit
    // Received.
    for (;;) {
        const ssize_t got = ::read(g_pipe[0], bytes, sizeof bytes);
        if (got > 0) {
            for (ssize_t i = 0; i < got; ++i)
                Q_EMIT Received(bytes[i]);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return; // empty (EAGAIN) or closed
    }
}

} // namespace lumetrix
