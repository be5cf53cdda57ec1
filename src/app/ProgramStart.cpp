#include "ProgramStart.h"

#include "ProgramClose.h"
#include "QtTranslations.h"
#include "TerminationSignals.h"
#include "Version.h"
#include "ui/main/MainWindow.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

namespace lumetrix {

int RunLumetrix(int& argc, char** argv, const std::function<void(QWidget& window)>& beforeShow)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetrix"));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    InstallProgramFonts();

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
    InstallQtTranslations(app);

    QtDialogs dialogs;
    // The first page shows first; the other pages are built right after its first frame.
    MainWindow window(dialogs, nullptr, MainWindow::Construction::FirstPageFirst);
    if (beforeShow)
        beforeShow(window);
    window.show();
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::Received, &window,
                     [&window] { CloseProgram(window); });
    if (!files.isEmpty()) {
        // From the event loop, so that a message about the file stands over the window.
        const QString path = files.constFirst();
        QTimer::singleShot(0, &window, [&window, path] { window.OpenSchemeFile(path); });
    }
    return QApplication::exec();
}

} // namespace lumetrix
