// Start-up with the preview never shown costs what it costs without the preview: the web
// engine stays unloaded. Each mode runs in a fresh process, several times; wall time to the
// first exposed window and the process's peak memory are compared.
#include "PreviewHarness.h"
#include "ui/preview/PreviewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

// One run: "plain" (a window), "controller" (the window with the preview controller, never
// built) or "shown" (the same, built once). Prints elapsed ms and peak RSS in KB.
int RunOnce(int argc, char** argv, const char* mode)
{
    QElapsedTimer timer;
    timer.start();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(600, 400);
    std::unique_ptr<lumetrix::PreviewController> controller;
    if (std::strcmp(mode, "plain") != 0)
        controller = std::make_unique<lumetrix::PreviewController>(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (std::strcmp(mode, "shown") == 0) {
        QSignalSpy loaded(controller.get(), &lumetrix::PreviewController::LoadFinished);
        controller->WritePreview(lumetrix::StyleSettings());
        if (!loaded.wait(30000))
            return 1;
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool engine = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngineCore");
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%.2f %ld %d\n", ms, usage.ru_maxrss, engine ? 1 : 0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace lumetrix;
    if (argc > 2 && std::strcmp(argv[1], "--run") == 0)
        return RunOnce(argc, argv, argv[2]);
    bench::EnsureDisplay(argc, argv);
    QCoreApplication parent(argc, argv);

    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    for (const char* mode : {"plain", "controller", "shown"}) {
        std::vector<double> times;
        std::vector<double> memory;
        bool engine = false;
        for (int i = 0; i < (std::strcmp(mode, "shown") == 0 ? 3 : runs); ++i) {
            QProcess process;
            process.start(QString::fromLocal8Bit(argv[0]),
                          {QStringLiteral("--run"), QString::fromLatin1(mode)});
            if (!process.waitForFinished(60000) || process.exitCode() != 0) {
                std::fprintf(stderr, "%s: run failed\n", mode);
                return 1;
            }
            double ms = 0;
            long kb = 0;
            int loaded = 0;
            std::sscanf(process.readAllStandardOutput().constData(), "%lf %ld %d", &ms, &kb,
                        &loaded);
            times.push_back(ms);
            memory.push_back(static_cast<double>(kb) / 1024);
            engine = engine || loaded;
        }
        const bench::Summary t = bench::Summarize(times);
        const bench::Summary m = bench::Summarize(memory);
        std::printf("start-up %-10s: median %6.1f ms (min %6.1f), peak memory median %6.1f MB, "
                    "web engine %s\n",
                    mode, t.median, t.min, m.median, engine ? "loaded" : "not loaded");
    }
    return 0;
}
