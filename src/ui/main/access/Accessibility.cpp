#include "ui/main/access/Accessibility.h"

#include "ui/toolkit/StatusBar.h"

#include <QLabel>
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
}

} // namespace lumetrix
