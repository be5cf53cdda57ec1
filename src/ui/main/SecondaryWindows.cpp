// The code viewer and the About window opened from the main window, and the hints and
// tooltips that the main window's controls carry.
#include "HintRouter.h"
#include "Hints.h"
#include "MainWindow.h"
#include "TitledTooltips.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/CodeViewHost.h"
#include "ui/dialogs/CodeViewWindow.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QPointer>

namespace lumetrix {

namespace {

class MainWindowViewerHost final : public CodeViewHost {
public:
    MainWindowViewerHost(MainWindow& window, Dialogs& dialogs)
        : m_window(window), m_dialogs(dialogs)
    {}

    StyleSettings CurrentSettings() const override { return m_window.Settings(); }
    QWidget* HostWindow() const override { return &m_window; }
    Dialogs& HostDialogs() const override { return m_dialogs; }

private:
    MainWindow& m_window;
    Dialogs& m_dialogs;
};

} // namespace

void MainWindow::OpenCodeView(const QString& sectionWord)
{
    MainWindowViewerHost host(*this, m_dialogs);
    CodeViewWindow viewer(sectionWord, host);
    viewer.exec();
}

void MainWindow::OpenAbout()
{
    AboutWindow about(this);
    about.exec();
}

// Start-up step 10. The hover hints start here too: every control exists by now.
void MainWindow::RegisterTooltips()
{
    auto* hints = new HintRouter(this, [state = QPointer<StatusBar>(m_state)](const QString& hint) {
        if (state)
            state->SetPanelText(0, hint);
    });
    hints->setObjectName(QStringLiteral("Hints"));

    auto* tooltips = new TitledTooltips(this);
    tooltips->setObjectName(QStringLiteral("Tooltips"));
    for (const TooltipEntry& entry : TooltipTable()) {
        const QByteArray name(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
        tooltips->Add(&RequireControl<QWidget>(name.constData()), Utf8(entry.text));
    }
    tooltips->SetTitle(Utf8(kTooltipTitle), MessageIcon::Information);
}

// Closing step 1.
void MainWindow::RemoveTooltips()
{
    auto* tooltips = findChild<TitledTooltips*>(QStringLiteral("Tooltips"));
    if (!tooltips)
        return;
    for (const TooltipEntry& entry : TooltipTable()) {
        const QByteArray name(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
        tooltips->Remove(Control<QWidget>(name.constData()));
    }
    delete tooltips;
}

} // namespace lumetrix
