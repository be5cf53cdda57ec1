#pragma once

class QWidget;

namespace lumetrix {

// Ends the program as the user's close does: any modal window in front (a dialog, the picker,
// a message) is closed first, each returning from its own event loop, then `window` through
// its closing sequence. Used when the system asks the program to end.
void CloseProgram(QWidget& window);

} // namespace lumetrix
