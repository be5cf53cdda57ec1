// Start-up, closing and button hooks that other parts of the window fill in. Each part
// moves its hook out of this file into its own when it lands.
#include "MainWindow.h"

namespace lumetrix {

// Start-up step 10: tooltips of 画板1, 画板3, 画板4, UD and LinkBack.
void MainWindow::RegisterTooltips() {}

// Closing step 1.
void MainWindow::RemoveTooltips() {}

// Page 4 shown, a Look button, or a preview colour changed: write and show the preview.
void MainWindow::WritePreview() {}

// A view-source button: the code viewer for "Scroll", "Button", "Edit" or "Link".
void MainWindow::OpenCodeView(const QString&) {}

// The About button.
void MainWindow::OpenAbout() {}

// Closing step 2: delete the preview file; a missing file is not an error.
void MainWindow::DeletePreviewFile() {}

} // namespace lumetrix
