// Start-up, closing and button hooks that other parts of the window fill in. Each part
// moves its hook out of this file into its own when it lands.
#include "MainWindow.h"

namespace lumetrix {

// Page 4 shown, a Look button, or a preview colour changed: write and show the preview.
void MainWindow::WritePreview() {}

// Closing step 2: delete the preview file; a missing file is not an error.
void MainWindow::DeletePreviewFile() {}

} // namespace lumetrix
