#include "ProgramClose.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace lumetrix {

namespace {

// A modal window that refuses to close is hidden after this many tries.
constexpr int kCloseTries = 3;

void CloseFrom(QPointer<QWidget> window, QPointer<QWidget> last, int tries)
{
    if (!window)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window) {
        tries = modal == last ? tries + 1 : 1;
        if (tries > kCloseTries)
            modal->hide();
        else
            modal->close();
        // The next step runs once the modal window's own event loop has returned.
        QTimer::singleShot(0, window, [window, modal = QPointer<QWidget>(modal), tries] {
            CloseFrom(window, modal, tries);
        });
        return;
    }
    window->close();
}

} // namespace

void CloseProgram(QWidget& window)
{
    CloseFrom(&window, nullptr, 0);
}

} // namespace lumetrix
