// lumetrix: the desktop program. It ends with exit code 0 when its window is closed.
#include "ui/main/MainWindow.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetrix"));
    lumetrix::InstallFontSubstitutions();

    lumetrix::QtDialogs dialogs;
    lumetrix::MainWindow window(dialogs);
    window.show();
    QApplication::exec();
    return 0;
}
