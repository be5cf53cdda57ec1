#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace lumetrix {

// Turns TERM, INT and HUP (a logout, a shutdown, Ctrl+C) into a Qt signal on the
// user-interface thread, so that the program ends through its window's closing sequence
// rather than being killed in the middle of anything. The handler only writes the signal's
// number into a pipe, which is all a signal handler may safely do; a socket notifier reads
// it in the event loop. One object per process; the previous handlers come back when it goes.
class TerminationSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the pipe or the handlers could not be set up.
    bool IsActive() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void Drain();

    QSocketNotifier* m_notifier = nullptr;
    struct sigaction m_previous[3]{};
};

} // namespace lumetrix
