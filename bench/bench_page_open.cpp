// Opening another page of the main window for the first time: from the click on its selector
// to the end of the page's first paint, in a window started as the program starts it (first
// page first, the rest built after the first frame). Each opening runs in a fresh process, so
// that no earlier window has laid out the page's texts or drawn its glyphs. It should stay
// under one frame (16 ms). The preview page is left out: its first showing loads the web
// engine, which bench_preview_startup measures.
#include "PreviewHarness.h"
#include "ui/main/MainWindow.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr double kFrameMs = 16.0;

double ThreadCpuMs()
{
    timespec cpu{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
}

// Notes the end of a widget's first paint.
class PaintSeen final : public QObject {
public:
    explicit PaintSeen(QWidget& widget) { widget.installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// One opening of `page`: prints its wall and main-thread processor milliseconds.
int RunOnce(int argc, char** argv, int page)
{
    QApplication app(argc, argv);
    lumetrix::InstallProgramFonts();
    lumetrix::QtDialogs dialogs;
    lumetrix::MainWindow window(dialogs, nullptr,
                                lumetrix::MainWindow::Construction::FirstPageFirst);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) ||
        !QTest::qWaitFor([&] { return window.IsComplete(); }))
        return 1;
    // Whatever the start left queued runs before the measure.
    QTest::qWait(200);

    QTabBar* strip = window.Tab()->tabBar();
    PaintSeen painted(*window.Tab()->widget(page));
    const QPoint selector = strip->tabRect(page).center();
    QElapsedTimer wall;
    const double cpuStart = ThreadCpuMs();
    wall.start();
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, selector);
    while (!painted.seen && wall.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double ms = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    const double cpuMs = ThreadCpuMs() - cpuStart;
    if (!painted.seen || window.CurrentPage() != page)
        return 1;
    std::printf("%.3f %.3f\n", ms, cpuMs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace lumetrix;
    if (argc > 2 && std::strcmp(argv[1], "--run") == 0)
        return RunOnce(argc, argv, std::atoi(argv[2]));
    bench::EnsureDisplay(argc, argv);
    QCoreApplication parent(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;

    std::printf("opening a page for the first time, click to its first paint, %d fresh windows "
                "each: median (max), main-thread processor time (median); goal under %.0f ms\n",
                runs, kFrameMs);
    bool within = true;
    for (const int page : {MainWindow::ButtonPage, MainWindow::EditPage, MainWindow::LinkPage,
                           MainWindow::CodePage}) {
        std::vector<double> wall;
        std::vector<double> cpu;
        for (int i = 0; i < runs; ++i) {
            QProcess process;
            process.start(QString::fromLocal8Bit(argv[0]),
                          {QStringLiteral("--run"), QString::number(page)});
            double ms = 0;
            double cpuMs = 0;
            if (!process.waitForFinished(60000) || process.exitCode() != 0 ||
                std::sscanf(process.readAllStandardOutput().constData(), "%lf %lf", &ms, &cpuMs) !=
                    2) {
                std::fprintf(stderr, "page %d: run failed\n", page);
                return 1;
            }
            wall.push_back(ms);
            cpu.push_back(cpuMs);
        }
        const bench::Summary w = bench::Summarize(wall);
        const bench::Summary c = bench::Summarize(cpu);
        within = within && w.median < kFrameMs;
        std::printf("  page %d: %6.1f ms (%6.1f), processor %6.1f ms\n", page, w.median, w.max,
                    c.median);
    }
    std::printf("  %s\n", within ? "every page within one frame" : "OVER one frame");
    return 0;
}
