// lumetrix: the desktop program. It ends with exit code 0 when its window is closed, or
// through the same closing sequence when a TERM, INT or HUP signal asks it to end.
// "lumetrix FILE" opens a scheme file at start, as the open buttons would.
#include "ProgramClose.h"
#include "QtTranslations.h"
#include "TerminationSignals.h"
#include "Version.h"
#include "ui/main/MainWindow.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/StartUpWarmUp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv)
{
    lumetrix::StartUpWarmUp warmUp;
    QApplication app(argc, argv);
    warmUp.Finish();
    QApplication::setApplicationName(QStringLiteral("Lumetrix"));
    QApplication::setApplicationVersion(QString::fromUtf8(lumetrix::kVersion));
    lumetrix::InstallProgramFonts();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Style-sheet generator for scrollbars, buttons, text boxes and links"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A scheme file (.QVN) to open at start."),
                                 QStringLiteral("[file]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    // Every user gets Chinese dialogs: the whole interface is Chinese.
    lumetrix::InstallQtTranslations(app);

    lumetrix::QtDialogs dialogs;
    // The first page shows first; the other pages are built right after its first frame.
    lumetrix::MainWindow window(dialogs, nullptr,
                                lumetrix::MainWindow::Construction::FirstPageFirst);
    window.show();
    lumetrix::TerminationSignals termination;
    QObject::connect(&termination, &lumetrix::TerminationSignals::Received, &window,
                     [&window] { lumetrix::CloseProgram(window); });
    if (!files.isEmpty()) {
        // From the event loop, so that a message about the file stands over the window.
        const QString path = files.constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.OpenSchemeFile(path); });
    }
    QApplication::exec();
    return 0;
}
