// Start-up, closing and button hooks that other parts of the window fill in. Each part
// moves its hook out of this file into its own when it lands.
#include "MainWindow.h"

namespace lumetrix {

} // namespace lumetrix
