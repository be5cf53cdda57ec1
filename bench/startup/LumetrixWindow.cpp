// Lumetrix's start-up as the program does it, up to the first painted frame.
#include "FirstPaint.h"
#include "ui/main/MainWindow.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/StartUpWarmUp.h"

int main(int argc, char** argv)
{
    const long long start = lumetrix::bench::StartFromArguments(argc, argv);
    lumetrix::StartUpWarmUp warmUp;
    QApplication app(argc, argv);
    warmUp.Finish();
    QApplication::setApplicationName(QStringLiteral("Lumetrix"));
    lumetrix::InstallProgramFonts();
    lumetrix::QtDialogs dialogs;
    lumetrix::MainWindow window(dialogs, nullptr,
                                lumetrix::MainWindow::Construction::FirstPageFirst);
    lumetrix::bench::FirstPaint probe(window, start);
    window.show();
    return QApplication::exec();
}
