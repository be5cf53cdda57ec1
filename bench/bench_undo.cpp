// 1,000 steps of undo: the memory the undo stack holds for them, and the time of one undo and
// one redo in the whole window on the preview page, which rebuilds and writes the preview file
// at every step (the view's reload of the file follows asynchronously and is not counted).
// Goals: the stack under 1 MB; an undo under 5 ms.
#include "PreviewHarness.h"
#include "ui/main/editing/EditingSession.h"
#include "model/Fields.h"
#include "ui/main/MainWindow.h"
#include "ui/main/editing/UndoHistory.h"
#include "ui/preview/PreviewController.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <malloc.h>

using namespace lumetrix;

namespace {

constexpr int kSteps = 1000;

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

QString Colour(int step)
{
    return QStringLiteral("#%1").arg(step * 2654435 & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The colour fields in turn, one step each; every scheme-open step sets all 45 fields.
void MakeSteps(StyleDocument& document, bool wholeSchemes)
{
    std::vector<Field> colours;
    for (const FieldInfo& info : AllFields()) {
        if (info.kind == FieldKind::Colour)
            colours.push_back(info.field);
    }
    for (int step = 0; step < kSteps; ++step) {
        if (!wholeSchemes) {
            document.Set(colours[static_cast<std::size_t>(step) % colours.size()],
                         Colour(step).toStdString());
            continue;
        }
        std::vector<std::pair<Field, std::string>> texts;
        for (const FieldInfo& info : AllFields())
            texts.emplace_back(info.field, info.kind == FieldKind::Colour
                                               ? Colour(step + int(info.field)).toStdString()
                                               : std::to_string(step));
        document.SetMany(texts);
    }
}

void Memory(bool wholeSchemes)
{
    StyleDocument document;
    QObject owner;
    const std::size_t before = HeapInUse();
    auto* history = new UndoHistory(&owner, document);
    MakeSteps(document, wholeSchemes);
    const std::size_t after = HeapInUse();
    std::printf("stack of %d %s steps: %d steps kept, %.1f KiB (%.0f bytes a step)\n", kSteps,
                wholeSchemes ? "scheme-open (45 fields)" : "one-field", history->Count(),
                static_cast<double>(after - before) / 1024.0,
                static_cast<double>(after - before) / kSteps);
}

void Print(const char* what, const std::vector<double>& times)
{
    const bench::Summary s = bench::Summarize(times);
    std::printf("%s of %zu steps: median %.3f ms, p90 %.3f ms, min %.3f ms, max %.3f ms\n", what,
                times.size(), s.median, s.p90, s.min, s.max);
}

} // namespace

int main(int argc, char** argv)
{
    bench::EnsureDisplay(argc, argv);
    QApplication app(argc, argv);
    InstallProgramFonts();

    Memory(false);
    Memory(true);

    FakeDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "window not exposed\n");
    window.SetCurrentPage(MainWindow::PreviewPage);
    if (!QTest::qWaitFor([&] { return window.Preview() != nullptr; }, 30000)) {
        std::fprintf(stderr, "no preview\n");
        return 1;
    }
    QTest::qWait(1000);
    MakeSteps(window.Document(), false);
    UndoHistory& history = window.Session()->History();
    std::vector<double> undo;
    std::vector<double> redo;
    for (int step = 0; step < kSteps; ++step) {
        QElapsedTimer timer;
        timer.start();
        history.Undo();
        undo.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents(); // the view's reload and paints, between steps
    }
    for (int step = 0; step < kSteps; ++step) {
        QElapsedTimer timer;
        timer.start();
        history.Redo();
        redo.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    Print("undo on the preview page", undo);
    Print("redo on the preview page", redo);

    // Where the time goes: the preview build alone, and undo where no preview is rebuilt.
    std::vector<double> build;
    for (int step = 0; step < 200; ++step) {
        QElapsedTimer timer;
        timer.start();
        window.WritePreview();
        build.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    Print("the preview build and reload call alone", build);
    std::vector<double> plain;
    for (int step = 0; step < 200; ++step) {
        QElapsedTimer timer;
        timer.start();
        window.SetFieldText(Field::ScrollFace, Colour(step));
        plain.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    Print("one field written (as typing does) on the preview page", plain);
    window.SetCurrentPage(MainWindow::ButtonPage);
    std::vector<double> elsewhere;
    for (int step = 0; step < kSteps; ++step) {
        QElapsedTimer timer;
        timer.start();
        history.Undo();
        elsewhere.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    Print("undo on the button page (preview colours still rebuild)", elsewhere);

    // Steps that leave the contrast marks as they are (font lists): the undo and the preview
    // rebuild without the marks' fix searches. The scheme starts from the start-up texts.
    while (history.CanUndo())
        history.Undo();
    window.SetCurrentPage(MainWindow::PreviewPage);
    for (int step = 0; step < kSteps; ++step) {
        window.SetFieldText(step % 2 ? Field::ButtonFonts : Field::EditFonts,
                            QStringLiteral("Tahoma, 宋体, F%1").arg(step));
    }
    std::vector<double> fonts;
    for (int step = 0; step < kSteps; ++step) {
        QElapsedTimer timer;
        timer.start();
        history.Undo();
        fonts.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    Print("undo of font-list steps on the preview page (start-up colours)", fonts);
    return 0;
}
