// Start-up: process start to the first painted frame of the main window, for Lumetrix and for
// its yardstick, an empty QMainWindow built the same way that shows one line of Chinese in the
// interface face, run in turn in one run under one X server. Lumetrix should stay within 1.10
// times the yardstick's median. The empty window without text is shown for reference.
#include "startup/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kAllowedRatio = 1.10;
// Each start begins on a settled machine, as a start from the desktop does: right after a
// program ends, its exit (memory handed back, its X resources freed by the server) still runs
// and slows whatever starts next, by up to a third here.
constexpr unsigned long kSettleMs = 250;

// Runs the benchmark again under an X server and a session bus when either is missing. As on a
// desktop, the bus is there: without one, Qt's accessibility bridge tries to start one.
void EnsureDisplayAndBus(int argc, char** argv)
{
    std::vector<char*> args;
    if (std::getenv("DISPLAY") == nullptr) {
        for (const char* arg : {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"})
            args.push_back(const_cast<char*>(arg));
    }
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr &&
        ::access("/usr/bin/dbus-run-session", X_OK) == 0) {
        for (const char* arg : {"dbus-run-session", "--"})
            args.push_back(const_cast<char*>(arg));
    }
    if (args.empty())
        return;
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    std::fprintf(stderr, "%s: needs a display or xvfb-run\n", argv[0]);
    std::exit(1);
}

// One start of a probe: the milliseconds to its first frame and its main thread's processor
// time until then; nullopt on failure.
struct Start {
    double wallMs = 0;
    double cpuMs = 0;
};

std::optional<Start> RunProbe(const QString& program, const QStringList& extra = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const long long start = lumetrix::bench::MonotonicNs();
    process.start(program, QStringList{QStringLiteral("--since"), QString::number(start)} + extra);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> fields = process.readAllStandardOutput().simplified().split(' ');
    bool wallOk = false;
    bool cpuOk = false;
    const Start result{fields.value(0).toDouble(&wallOk), fields.value(1).toDouble(&cpuOk)};
    if (!wallOk || !cpuOk)
        return std::nullopt;
    return result;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    EnsureDisplayAndBus(argc, argv);
    QCoreApplication app(argc, argv);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString empty = here.filePath(QStringLiteral("startup_probe_empty"));
    const QString lumetrix = here.filePath(QStringLiteral("startup_probe_lumetrix"));

    // One warm-up start each, so that all find the libraries and fonts in the page cache.
    if (!RunProbe(empty) || !RunProbe(empty, {QStringLiteral("--text")}) || !RunProbe(lumetrix)) {
        std::fprintf(stderr, "a probe failed to start or to paint\n");
        return 1;
    }
    struct Probe {
        const char* name;
        const QString& program;
        QStringList arguments;
        std::vector<double> wall;
        std::vector<double> cpu;
    };
    Probe probes[] = {
        {"empty QMainWindow (for reference)", empty, {}, {}, {}},
        {"yardstick: the same with one line of Chinese", empty, {QStringLiteral("--text")}, {}, {}},
        {"Lumetrix", lumetrix, {}, {}, {}}};
    for (int i = 0; i < runs; ++i) {
        // Each round starts with the next program, so none is always first or last.
        for (int k = 0; k < 3; ++k) {
            Probe& probe = probes[(i + k) % 3];
            QThread::msleep(kSettleMs);
            const std::optional<Start> start = RunProbe(probe.program, probe.arguments);
            if (!start) {
                std::fprintf(stderr, "a probe failed to start or to paint\n");
                return 1;
            }
            probe.wall.push_back(start->wallMs);
            probe.cpu.push_back(start->cpuMs);
        }
    }
    std::printf("start-up to the first painted frame, %d runs each: median (min .. max), and the "
                "main thread's processor time until then (median)\n",
                runs);
    for (const Probe& probe : probes) {
        std::printf("  %s: %.1f ms (%.1f .. %.1f), processor %.1f ms\n", probe.name,
                    Median(probe.wall), *std::min_element(probe.wall.begin(), probe.wall.end()),
                    *std::max_element(probe.wall.begin(), probe.wall.end()), Median(probe.cpu));
    }
    const Probe& emptyProbe = probes[0];
    const Probe& textProbe = probes[1];
    const Probe& lumetrixProbe = probes[2];
    const double ratio = Median(lumetrixProbe.wall) / Median(textProbe.wall);
    std::printf("  ratio to the yardstick %.2f (allowed %.2f): %s; processor time %.2f; the "
                "line of Chinese alone: %.2f\n",
                ratio, kAllowedRatio, ratio <= kAllowedRatio ? "within" : "OVER",
                Median(lumetrixProbe.cpu) / Median(textProbe.cpu),
                Median(textProbe.wall) / Median(emptyProbe.wall));
    return 0;
}
