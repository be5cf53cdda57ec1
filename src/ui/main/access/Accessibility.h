#pragma once

class QWidget;

namespace lumetrix {

// Every control of the main window gets its accessible name, description and buddy where
// it is made. What is left once the window is built: the marquee panel kept quiet, the page
// tabs named by their captions without the blanks that place them.
void MakeMainWindowAccessible(QWidget* mainWindow);

} // namespace lumetrix
