// A keystroke in ForeColor until the first frame on the screen shows the new colour (read
// back from the X server's pixels, not from a load signal), for the program's preview and,
// in the same run, for a bare QWebEngineView that rewrites the same file and reloads it, as
// the preview did before it updated the page in place. Each measured key completes a colour
// word ("blu" + "e", "re" + "d"), so the page's text turns from nearly black to blue or red.
// Goal: the preview's median at most 0.3 of the bare reload's.
#include "PreviewHarness.h"
#include "model/PreviewPageBuilder.h"
#include "model/TextCodec.h"
#include "ui/preview/PreviewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <cstdio>
#include <functional>

namespace {

using namespace lumetrix;

constexpr int kWidth = 421;
constexpr int kHeight = 297;
// The first caption ("文本框:"), in the page's body colour, in view coordinates.
const QRect kCaption(20, 8, 80, 30);

struct Side {
    QWidget window;
    QLineEdit* field = nullptr;
    QWidget* area = nullptr; // where the page shows
};

void MakeSide(Side& side, QWidget* area, int x)
{
    auto* layout = new QVBoxLayout(&side.window);
    layout->setContentsMargins(0, 0, 0, 0);
    side.field = new QLineEdit(&side.window);
    area->setFixedSize(kWidth, kHeight);
    layout->addWidget(side.field);
    layout->addWidget(area);
    side.area = area;
    side.window.move(x, 0);
    side.window.show();
}

bool Shows(const Side& side, QRgb color)
{
    const QPoint at = side.area->mapToGlobal(kCaption.topLeft());
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, at.x(), at.y(), kCaption.width(), kCaption.height())
                             .toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAbs(qRed(p) - qRed(color)) <= 40 && qAbs(qGreen(p) - qGreen(color)) <= 40 &&
                qAbs(qBlue(p) - qBlue(color)) <= 40)
                return true;
        }
    }
    return false;
}

// Milliseconds from the key to the first frame that shows color; negative when none did.
double KeyToFrame(Side& side, const QString& before, char key, QRgb color)
{
    side.field->setText(before);
    QTest::qWait(400); // the page settles on the nearly black text
    if (Shows(side, color))
        return -1;
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(side.field, key);
    // The screen is read after each round of events and at least every millisecond, not in a
    // busy loop that would keep the X server from drawing.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    QTimer deadline;
    deadline.start(10000);
    while (deadline.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (Shows(side, color))
            return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    bench::EnsureDisplay(argc, argv);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;

    // The program's preview.
    Side preview;
    MakeSide(preview, new QWidget, 0);
    PreviewController controller(preview.area);
    StyleSettings previewSettings;
    QObject::connect(preview.field, &QLineEdit::textChanged, &controller, [&](const QString& text) {
        previewSettings.SetText(Field::PreviewText, text.toStdString());
        controller.WritePreview(previewSettings);
    });
    if (!QTest::qWaitForWindowExposed(&preview.window))
        std::fprintf(stderr, "window not shown\n");
    QSignalSpy loaded(&controller, &PreviewController::Shown);
    QElapsedTimer first;
    first.start();
    controller.WritePreview(previewSettings);
    if (!loaded.wait(30000)) {
        std::fprintf(stderr, "the preview did not load\n");
        return 1;
    }
    const double firstMs = static_cast<double>(first.nsecsElapsed()) / 1e6;

    // A bare view beside it that rewrites the same file and reloads it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preview.htm"));
    StyleSettings bareSettings;
    const auto writeFile = [&] {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::fromStdString(
                TextCodec::ToGbk(PreviewPageBuilder::BuildFile(bareSettings))));
    };
    auto* bareView = new QWebEngineView;
    Side bare;
    MakeSide(bare, bareView, kWidth + 20);
    QObject::connect(bare.field, &QLineEdit::textChanged, bareView, [&](const QString& text) {
        bareSettings.SetText(Field::PreviewText, text.toStdString());
        writeFile();
        bareView->reload();
    });
    writeFile();
    QSignalSpy bareLoaded(bareView, &QWebEngineView::loadFinished);
    bareView->load(QUrl::fromLocalFile(path));
    if (!bareLoaded.wait(30000)) {
        std::fprintf(stderr, "the bare view did not load\n");
        return 1;
    }
    QTest::qWait(500);

    const struct {
        const char* before;
        char key;
        QRgb color;
    } keys[] = {{"blu", 'e', qRgb(0, 0, 255)}, {"re", 'd', qRgb(255, 0, 0)}};
    std::vector<double> inPlace;
    std::vector<double> reload;
    int missed = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& k : keys) {
            for (auto [side, times] : {std::pair{&preview, &inPlace}, std::pair{&bare, &reload}}) {
                const double ms = KeyToFrame(*side, QString::fromLatin1(k.before), k.key, k.color);
                if (ms < 0)
                    ++missed;
                else
                    times->push_back(ms);
            }
        }
    }
    if (inPlace.empty() || reload.empty()) {
        std::fprintf(stderr, "no frame showed the new colour\n");
        return 1;
    }
    const bench::Summary p = bench::Summarize(inPlace);
    const bench::Summary r = bench::Summarize(reload);
    const double ratio = p.median / r.median;
    std::printf("keystroke in ForeColor -> first frame with the new colour (screen pixels)\n");
    std::printf("  preview (in place): %zu keys, median %.1f ms, p90 %.1f ms, min %.1f, max %.1f\n",
                inPlace.size(), p.median, p.p90, p.min, p.max);
    std::printf("  bare view reload:   %zu keys, median %.1f ms, p90 %.1f ms, min %.1f, max %.1f\n",
                reload.size(), r.median, r.p90, r.min, r.max);
    std::printf("  ratio of medians %.2f (goal: <= 0.30) %s\n", ratio,
                ratio <= 0.3 ? "OK" : "OVER GOAL");
    if (missed)
        std::printf("  %d keys showed no new frame within 10 s (left out)\n", missed);
    std::printf("first build (starts the web engine): %.0f ms\n", firstMs);
    return 0;
}
