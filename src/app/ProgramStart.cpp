#include "ProgramStart.h"

#include "CommandLine.h"
#include "PlatformFailure.h"
#include "ProgramClose.h"
#include "QtTranslations.h"
#include "TerminationSignals.h"
#include "Version.h"
#include "ui/main/MainWindow.h"
#include "ui/preview/PreviewFile.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/FocusRingStyle.h"
#include "ui/toolkit/Fonts.h"

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <optional>

namespace lumetrix {

int RunLumetrix(int& argc, char** argv, const std::function<void(QWidget& window)>& beforeShow)
{
    if (const auto answered = CommandLine::AnswerWithoutWindow(argc, argv))
        return *answered;
    std::optional<PlatformFailure> platformFailure(std::in_place);
    QApplication app(argc, argv);
    platformFailure.reset();
    QApplication::setApplicationName(QStringLiteral("Lumetrix"));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    InstallProgramFonts();
    InstallFocusRingStyle();

    const QString file = CommandLine::FileToOpen(app);
    // Every user gets Chinese dialogs: the whole interface is Chinese.
    InstallQtTranslations(app);

    QtDialogs dialogs;
    // The first page shows first; the other pages are built right after its first frame.
    MainWindow window(dialogs, nullptr, MainWindow::Construction::FirstPageFirst);
    if (beforeShow)
        beforeShow(window);
    window.show();
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::Received, &window, [&window] {
        // Nobody is there to answer a question: unsaved work stays in the recovery file.
        window.EndWithoutAsking();
        CloseProgram(window);
    });
    // After the first frame, once the rest of the window is built: first what killed runs left
    // (their preview files go, their unsaved work is offered back), then the file asked for.
    // The window is on the screen by then, placed by the window manager, so that a question or
    // a message about a file stands over it; queued, so that no question opens inside the
    // input that completed the window.
    QObject::connect(
        &window, &MainWindow::Completed, &window,
        [&window, file] {
            PreviewFile::RemoveLeftOvers(PreviewFile::TemporaryDirectories(std::getenv("TMPDIR")));
            window.OfferAndKeepRecovery();
            if (!file.isEmpty())
                window.OpenSchemeFile(file);
        },
        Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace lumetrix
