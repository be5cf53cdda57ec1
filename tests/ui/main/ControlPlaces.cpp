// control-places: where every control of the main window lies, for scripts that drive the
// window from outside (scripts/samples-screenshots) and for comparing layouts. One line per
// widget, in window coordinates of the client area:
//   PAGE NAME CLASS X Y WIDTH HEIGHT [hidden]
// PAGE is the tab index (- outside the pages); NAME is the objectName (- when it has none);
// the tabs of the strip are listed as "tab N". `control-places NAME` prints only the centre of
// the named control ("X Y"), and fails when there is none.
#include "ui/main/MainWindow.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/Fonts.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>

using namespace lumetrix;

namespace {

int PageOf(const MainWindow& window, const QWidget* widget)
{
    for (int page = 0; page < window.Tab()->count(); ++page) {
        if (window.Tab()->widget(page)->isAncestorOf(widget))
            return page;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallProgramFonts();
    FakeDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    QApplication::processEvents();
    QTextStream out(stdout);

    const QStringList names = QApplication::arguments().mid(1);
    if (!names.isEmpty()) {
        const auto* control = window.findChild<QWidget*>(names.first());
        if (control == nullptr) {
            QTextStream(stderr) << "no control named " << names.first() << '\n';
            return 1;
        }
        const QPoint centre = control->mapTo(&window, control->rect().center());
        out << centre.x() << ' ' << centre.y() << '\n';
        return 0;
    }

    QTabBar* strip = window.Tab()->tabBar();
    for (int tab = 0; tab < strip->count(); ++tab) {
        const QRect r(strip->mapTo(&window, strip->tabRect(tab).topLeft()),
                      strip->tabRect(tab).size());
        out << "- tab " << tab << ' ' << r.x() << ' ' << r.y() << ' ' << r.width() << ' '
            << r.height() << '\n';
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QRect r(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const int page = PageOf(window, widget);
        out << (page < 0 ? QStringLiteral("-") : QString::number(page)) << ' '
            << (widget->objectName().isEmpty() ? QStringLiteral("-") : widget->objectName()) << ' '
            << widget->metaObject()->className() << ' ' << r.x() << ' ' << r.y() << ' ' << r.width()
            << ' ' << r.height() << (widget->isVisibleTo(&window) ? "" : " hidden") << '\n';
    }
    return 0;
}
