#include "ui/main/access/Accessibility.h"

#include "ui/toolkit/StatusBar.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace lumetrix {

void MakeMainWindowAccessible(QWidget* mainWindow)
{
    // A label without a name of its own tells a screen reader of every new text; the
    // marquee's panel would be read out five times a second.
    if (auto* state = mainWindow->findChild<StatusBar*>(QStringLiteral("state"))) {
        QLabel* marquee = state->Panel(1);
        marquee->setAccessibleName(marquee->toolTip());
    }
    // Two captions start with a blank that only places them on the strip; a screen reader
    // would say it.
    if (auto* tab = mainWindow->findChild<QTabWidget*>(QStringLiteral("Tab"))) {
        QTabBar* bar = tab->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            bar->setAccessibleTabName(i, bar->tabText(i).trimmed());
    }
}

} // namespace lumetrix
