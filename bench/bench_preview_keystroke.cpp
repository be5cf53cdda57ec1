// A keystroke in a preview colour field until the page has finished loading: the key goes
// into the field, the field's change rebuilds and writes the file, the view reloads it.
// Budget: median under 50 ms under Xvfb.
#include "PreviewHarness.h"
#include "ui/preview/PreviewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace lumetrix;
    bench::EnsureDisplay(argc, argv);
    QApplication app(argc, argv);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    field->setObjectName(QStringLiteral("ForeColor"));
    auto* host = new QWidget(&window);
    host->setFixedSize(421, 297);
    layout->addWidget(field);
    layout->addWidget(host);
    PreviewController controller(host);
    StyleSettings settings;
    QObject::connect(field, &QLineEdit::textChanged, &controller, [&](const QString& text) {
        settings.SetText(Field::PreviewText, text.toStdString());
        controller.WritePreview(settings);
        field->setFocus();
    });
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "window not active\n");
    field->setFocus();

    QSignalSpy loaded(&controller, &PreviewController::LoadFinished);
    QElapsedTimer first;
    first.start();
    controller.WritePreview(settings);
    if (!loaded.wait(30000)) {
        std::fprintf(stderr, "the preview did not load\n");
        return 1;
    }
    const double firstMs = static_cast<double>(first.nsecsElapsed()) / 1e6;
    QTest::qWait(500);

    // Type colours and take them back again: every key changes the field.
    const char keys[] = "#FF00AA";
    std::vector<double> times;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 14; ++i) {
            loaded.clear();
            QElapsedTimer timer;
            timer.start();
            if (i < 7)
                QTest::keyClick(field, keys[i]);
            else
                QTest::keyClick(field, Qt::Key_Backspace);
            if (!loaded.wait(10000)) {
                std::fprintf(stderr, "a load did not finish\n");
                return 1;
            }
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            QTest::qWait(20); // a typist's pause, so that loads do not pile up
        }
    }
    const bench::Summary s = bench::Summarize(times);
    std::printf("preview keystroke -> page loaded, %zu keystrokes: median %.1f ms, p90 %.1f ms, "
                "min %.1f ms, max %.1f ms (budget: median < 50 ms) %s\n",
                times.size(), s.median, s.p90, s.min, s.max, s.median < 50 ? "OK" : "OVER BUDGET");
    std::printf("first build (starts the web engine): %.0f ms\n", firstMs);
    return 0;
}
