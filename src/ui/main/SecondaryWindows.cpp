// The code viewer and the About window opened from the main window, and the hints and
// tooltips that the main window's controls carry.
#include "ui/main/SecondaryWindows.h"

#include "ui/main/access/HintRouter.h"
#include "ui/main/access/Hints.h"
#include "ui/main/access/TitledTooltips.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/CodeViewHost.h"
#include "ui/dialogs/CodeViewWindow.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QPointer>
#include <stdexcept>
#include <string>

namespace lumetrix {

namespace {

// Gives the code viewer the main window's settings, style, parent window and dialogs. The two
// function members refer to SecondaryWindows' own members, so a host is only valid while that
// object lives; OpenCodeView keeps it on the stack for the viewer's whole modal run.
class MainWindowViewerHost final : public CodeViewHost {
public:
    MainWindowViewerHost(QWidget& window, Dialogs& dialogs,
                         const std::function<StyleSettings()>& settings,
                         const std::function<CodeStyle()>& style)
        : m_window(window), m_dialogs(dialogs), m_settings(settings), m_style(style)
    {}

    StyleSettings CurrentSettings() const override { return m_settings(); }
    CodeStyle CurrentStyle() const override { return m_style(); }
    QWidget* HostWindow() const override { return &m_window; }
    Dialogs& HostDialogs() const override { return m_dialogs; }

private:
    QWidget& m_window;
    Dialogs& m_dialogs;
    const std::function<StyleSettings()>& m_settings;
    const std::function<CodeStyle()>& m_style;
};

// Searches every descendant of the window by object name and takes the first match, so a control
// nested in pages or boxes is found too.
QWidget& RequireControl(QWidget& window, const QByteArray& name)
{
    auto* control = window.findChild<QWidget*>(QString::fromUtf8(name));
    if (control == nullptr)
        throw std::logic_error(std::string("main window: no control or command named ") +
                               name.constData());
    return *control;
}

} // namespace

SecondaryWindows::SecondaryWindows(QWidget& window, Dialogs& dialogs,
                                   std::function<StyleSettings()> settings,
                                   std::function<CodeStyle()> style, StatusBar& state)
    : QObject(&window), m_window(window), m_dialogs(dialogs), m_settings(std::move(settings)),
      m_style(std::move(style)), m_state(state)
{}

void SecondaryWindows::OpenCodeView(Section section)
{
    MainWindowViewerHost host(m_window, m_dialogs, m_settings, m_style);
    CodeViewWindow viewer(section, host);
    // exec() blocks until the viewer closes, which is why the host and the viewer can both live on
    // this stack frame.
    viewer.exec();
}

void SecondaryWindows::OpenAbout()
{
    AboutWindow about(&m_window);
    about.exec();
}

// Start-up step 10. The hover hints start here too: every control exists by now.
void SecondaryWindows::RegisterTooltips()
{
    auto* hints =
        new HintRouter(&m_window, [state = QPointer<StatusBar>(&m_state)](const QString& hint) {
            if (state)
                state->SetPanelText(0, hint);
        });
    hints->setObjectName(QStringLiteral("Hints"));

    auto* tooltips = new TitledTooltips(&m_window);
    // RemoveTooltips finds this object again by this name.
    tooltips->setObjectName(QStringLiteral("Tooltips"));
    for (const TooltipEntry& entry : TooltipTable()) {
        // The table's names are string views without a terminating zero, so the size is passed
        // explicitly.
        const QByteArray name(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
        tooltips->Add(&RequireControl(m_window, name), Utf8(entry.text));
    }
    // The title is read only when a tip is shown, so setting it after the controls are added still
    // applies to all of them.
    tooltips->SetTitle(Utf8(kTooltipTitle), MessageIcon::Information);
}

// Closing step 1.
void SecondaryWindows::RemoveTooltips()
{
    auto* tooltips = m_window.findChild<TitledTooltips*>(QStringLiteral("Tooltips"));
    // Nothing registered, or already removed: a second call does nothing.
    if (!tooltips)
        return;
    for (const TooltipEntry& entry : TooltipTable()) {
        const QByteArray name(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
        // A control no longer found gives null, which Remove ignores.
        tooltips->Remove(m_window.findChild<QWidget*>(QString::fromUtf8(name)));
    }
    // Deleting the object also hides a tip still on screen.
    delete tooltips;
}

} // namespace lumetrix
