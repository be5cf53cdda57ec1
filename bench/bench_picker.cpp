// bench_picker: the screen colour picker under an X server. Prints the cost of one sample
// (pointer position, pixel read, text) and the processor time that automatic mode takes at
// one sample every 10 ms. Budget: median sample at most 0.5 ms, automatic mode under 5 % of
// one core with the pointer resting on the screen. Exits 1 when a figure is over its budget.
// Every figure is taken three times: with the magnifier off, with it on (an 11 x 11 square read
// with each sample, shown beside the pointer), and with it on at 32 times while averaging
// 9 x 9 pixels (an 11 x 11 square, averaged in linear light, in a view 354 pixels across that
// moves with every sample). That last sample must cost at most twice the raw read of one pixel
// from the X server (pointer + 1 x 1 pixel + text), compared run by run: samples and raw reads
// alternate in runs of 20, and the budget takes the median of the runs' ratios, so that the
// load of a shared machine weighs on both alike. Also shown, outside the budget: automatic
// mode when every sample finds a new colour, so that the picker repaints `P`, `Hexs` and the
// magnifier a hundred times a second.
#include "PreviewHarness.h"
#include "model/ColorValue.h"
#include "ui/picker/Magnifier.h"
#include "ui/picker/PickerChoices.h"
#include "ui/picker/PickerHost.h"
#include "ui/picker/PickerState.h"
#include "ui/picker/PickerWindow.h"
#include "ui/picker/ScreenPixel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumetrix;

namespace {

class IdleHost final : public PickerHost {
public:
    void MinimizeMainWindow() override {}
    void RestoreMainWindow() override {}
    void ApplyPickedColor(Field, std::int32_t) override {}
    PickerState& Picking() override { return m_state; }

private:
    PickerState m_state;
};

QWidget* ColourWindow(const QColor& color, QRect geometry)
{
    auto* window =
        new QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::Tool);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, color);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setGeometry(geometry);
    window->show();
    return window;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return t.tv_sec + t.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Microseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// A window that another process repaints in a new colour every 10 ms, so that automatic
// mode meets a changed pixel at nearly every tick without this process paying for it.
pid_t StartFlicker(int argc, char** argv, QRect geometry)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    QApplication app(argc, argv);
    QWidget* window = ColourWindow(QColor(0, 0, 255), geometry);
    int step = 0;
    QTimer flip;
    QObject::connect(&flip, &QTimer::timeout, [&] {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor(0, (++step * 37) % 256, 255));
        window->setPalette(palette);
    });
    flip.start(10);
    QApplication::exec();
    _exit(0);
}

// Runs automatic mode for `seconds` in the program's own event loop.
double Automatic(PickerWindow& picker, double seconds, const char* what)
{
    auto* timer = picker.findChild<QTimer*>(QStringLiteral("时钟1"));
    auto* hexs = picker.findChild<QLineEdit*>(QStringLiteral("Hexs"));
    int ticks = 0;
    int changes = 0;
    const auto counter = QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
    const auto shown = QObject::connect(hexs, &QLineEdit::textChanged, [&changes] { ++changes; });
    QTest::mouseClick(picker.findChild<QRadioButton*>(QStringLiteral("AutoGet")), Qt::LeftButton);
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    const double cpu0 = CpuSeconds();
    wall.start();
    loop.exec();
    const double cpu = CpuSeconds() - cpu0;
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    picker.findChild<QRadioButton*>(QStringLiteral("Drag"))->click();
    QObject::disconnect(counter);
    QObject::disconnect(shown);
    const double share = 100.0 * cpu / elapsed;
    std::printf("automatic mode, %s: %d samples in %.2f s (%.1f per second), %d new colours "
                "shown, %.3f s processor time = %.2f %% of one core\n",
                what, ticks, elapsed, ticks / elapsed, changes, cpu, share);
    return share;
}

struct Figures {
    bench::Summary sample;
    bench::Summary raw; // pointer + one pixel + text, straight from the screen
    double ratio = 0;   // sample / raw read: the median of the runs' medians' ratios
    double still = 0;
    double changing = 0;
};

Figures Measure(PickerWindow& picker, const QPoint (&spots)[2], QRect flickerPlace, bool magnifier,
                bool averaged)
{
    auto* box = picker.findChild<QCheckBox*>(QStringLiteral("Magnifier"));
    if (box->isChecked() != magnifier)
        box->click();
    picker.SetSide(averaged ? 9 : 1);
    picker.ChangeZoom(averaged ? 2 : -1); // 32 from 8; back to 4 otherwise
    if (!averaged)
        picker.ChangeZoom(1);
    const char* with = averaged    ? "magnifier on at 32x, average of 9 x 9"
                       : magnifier ? "magnifier on"
                                   : "magnifier off";
    // One sample at a time, the pointer alternating between the two colours so that every
    // sample writes a new text and background and moves the magnifier. Moving the pointer is
    // not timed. With the magnifier on, the picker samples as it does while picking. Samples
    // and raw reads of one pixel go in alternating runs, so that both meet the same load of a
    // shared machine; within a run each follows one of its own kind, whose work the server
    // may still be doing (the first of each run, which follows the other kind, is left out).
    // Between runs the event loop paints what the samples changed, as it would between
    // motion events.
    constexpr int kRuns = 100;
    constexpr int kRun = 21;
    std::vector<double> sample;
    std::vector<double> raw;
    const std::unique_ptr<ScreenPixel> session = ScreenPixel::ForSession();
    ScreenPixel& screen = *session;
    auto* timer = picker.findChild<QTimer*>(QStringLiteral("时钟1"));
    timer->setInterval(1000000); // sampling automatically, so that it is picking, but not ticking
    picker.findChild<QRadioButton*>(QStringLiteral("AutoGet"))->click();
    std::vector<double> ratios;
    for (int run = 0; run < kRuns; ++run) {
        const std::size_t samplesBefore = sample.size();
        const std::size_t rawBefore = raw.size();
        for (int i = 0; i < kRun; ++i) {
            QCursor::setPos(spots[i % 2]);
            const auto t0 = std::chrono::steady_clock::now();
            picker.Sample();
            if (i > 0)
                sample.push_back(Microseconds(std::chrono::steady_clock::now() - t0));
        }
        // The raw read on its own, as the picker meets it: the pointer just moved each time.
        for (int i = 0; i < kRun; ++i) {
            QCursor::setPos(spots[i % 2]);
            const auto t0 = std::chrono::steady_clock::now();
            const std::optional<ScreenPixel::Sight> one = screen.Look(0);
            const std::string oneText = ColorValue::ToText(one ? one->Centre() : 0);
            if (i > 0)
                raw.push_back(Microseconds(std::chrono::steady_clock::now() - t0));
        }
        // The load of a shared machine drifts: each run's samples against its own raw reads.
        ratios.push_back(
            bench::Summarize(
                {sample.begin() + static_cast<std::ptrdiff_t>(samplesBefore), sample.end()})
                .median /
            bench::Summarize({raw.begin() + static_cast<std::ptrdiff_t>(rawBefore), raw.end()})
                .median);
        QCoreApplication::processEvents();
    }
    picker.findChild<QRadioButton*>(QStringLiteral("Drag"))->click();
    timer->setInterval(PickerWindow::kAutoInterval);
    Figures figures;
    figures.sample = bench::Summarize(sample);
    figures.raw = bench::Summarize(raw);
    figures.ratio = bench::Summarize(ratios).median;
    const int kSamples = static_cast<int>(sample.size());
    std::printf("%s: PickerWindow::Sample (pointer, pixels, text, P, Hexs%s): median %.1f us, "
                "p90 %.1f us, min %.1f us, max %.1f us over %d samples\n",
                with, magnifier ? ", magnifier" : "", figures.sample.median, figures.sample.p90,
                figures.sample.min, figures.sample.max, kSamples);
    std::printf("%s: raw read of one pixel (pointer + 1 x 1 + text): median %.1f us, p90 %.1f "
                "us; sample / raw = %.2f (median of %d runs' ratios)\n",
                with, figures.raw.median, figures.raw.p90, figures.ratio, kRuns);

    QCursor::setPos(spots[0]);
    std::string what = std::string(with) + ", one colour under the pointer";
    figures.still = Automatic(picker, 3.0, what.c_str());
    QCursor::setPos(flickerPlace.center());
    what = std::string(with) + ", colour under the pointer changing every 10 ms";
    figures.changing = Automatic(picker, 3.0, what.c_str());
    // Back to drag mode for the next round.
    picker.findChild<QRadioButton*>(QStringLiteral("Drag"))->click();
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    bench::EnsureDisplay(argc, argv);
    const QRect flickerPlace(1100, 700, 60, 40);
    const pid_t flicker = StartFlicker(argc, argv, flickerPlace);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // the magnifier's choice stays out of the user's

    QWidget* red = ColourWindow(QColor(255, 0, 0), QRect(900, 700, 60, 40));
    QWidget* green = ColourWindow(QColor(0, 200, 0), QRect(1000, 700, 60, 40));
    IdleHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    if (!QTest::qWaitForWindowExposed(&picker) || !QTest::qWaitForWindowExposed(red) ||
        !QTest::qWaitForWindowExposed(green)) {
        std::fprintf(stderr, "bench_picker: windows not shown\n");
        return 2;
    }
    QTest::qWait(200);
    const QPoint spots[] = {red->geometry().center(), green->geometry().center()};
    std::printf("route: %s\n", ScreenPixel::ForSession()->CurrentRoute() == ScreenPixel::Route::X11
                                   ? "X server"
                                   : "Qt screens");
    const Figures off = Measure(picker, spots, flickerPlace, false, false);
    const Figures on = Measure(picker, spots, flickerPlace, true, false);
    const Figures wide = Measure(picker, spots, flickerPlace, true, true);
    kill(flicker, SIGTERM);
    waitpid(flicker, nullptr, 0);

    bool ok = true;
    for (const Figures* figures : {&off, &on, &wide}) {
        const bool met = figures->sample.median <= 500.0 && figures->still < 5.0;
        ok = ok && met;
        std::printf("budget, %s (median sample <= 500 us, automatic mode on a resting "
                    "screen < 5 %%): %s; with a new colour at every sample %.2f %%\n",
                    figures == &off  ? "magnifier off"
                    : figures == &on ? "magnifier on"
                                     : "32x, 9 x 9",
                    met ? "met" : "EXCEEDED", figures->changing);
    }
    const bool within = wide.ratio <= 2;
    ok = ok && within;
    std::printf("budget, 32x with 9 x 9 averaged (sample <= 2 x raw 1 x 1 read, run by run): "
                "%.2f times: %s\n",
                wide.ratio, within ? "met" : "EXCEEDED");
    delete red;
    delete green;
    return ok ? 0 : 1;
}
