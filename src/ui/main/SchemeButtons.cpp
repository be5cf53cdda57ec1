// The nine scheme buttons, through the scheme commands.
#include "DialogBridge.h"
#include "MainWindow.h"
#include "scheme/SchemeCommands.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>

namespace lumetrix {

namespace {

// Takes the view's length explicitly, so the text needs no terminating null and may be a slice of
// a longer string.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the scheme commands need of the window and its dialogs, for one command.
class WindowSchemeAdapter final : public SchemeEditor, public SchemeDialogs {
public:
    explicit WindowSchemeAdapter(MainWindow& window) : m_window(window) {}
    // Leaving scope lifts the wait pointer, so a command that returns or throws while the pointer
    // is on still leaves the cursor restored.
    ~WindowSchemeAdapter() override { SetWaitPointer(false); }
    WindowSchemeAdapter(const WindowSchemeAdapter&) = delete;
    WindowSchemeAdapter& operator=(const WindowSchemeAdapter&) = delete;

    std::string FieldText(Field field) const override
    {
        return m_window.FieldText(field).toStdString();
    }
    void SetFieldText(Field field, const std::string& text) override
    {
        m_window.SetFieldText(field, QString::fromStdString(text));
    }
    int CurrentPage() const override { return m_window.CurrentPage(); }
    void SetCurrentPage(int page) override { m_window.SetCurrentPage(page); }
    void SetStatusText(std::string_view text) override
    {
        m_window.State()->SetPanelText(0, Utf8(text));
    }
    // Qt stacks override cursors. m_waiting records whether this adapter has pushed one, so
    // repeated calls push at most one and only a pushed cursor is restored.
    void SetWaitPointer(bool on) override
    {
        if (on == m_waiting)
            return;
        m_waiting = on;
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

    // A cancelled dialog gives no path, and the scheme command then gets std::nullopt. Save
    // requests open a save dialog, all other kinds an open dialog.
    std::optional<std::string> AskFile(const SchemeFileRequest& request) override
    {
        const auto path = DialogBridge::AskFile(
            m_window.GetDialogs(), &m_window, request.kind == FileDialogKind::Save,
            Utf8(request.title), DialogBridge::QtFilter(request.filter),
            DialogBridge::Suffix(request.defaultExtension));
        if (!path)
            return std::nullopt;
        return path->toStdString();
    }
    void ShowMessage(std::string_view text, std::string_view title, SchemeMessageIcon icon) override
    {
        // Indexed by the icon's integer value, so the order here follows the order of
        // SchemeMessageIcon's enumerators.
        static constexpr DialogBridge::Icon kIcons[] = {DialogBridge::Icon::Error,
                                                        DialogBridge::Icon::Warning,
                                                        DialogBridge::Icon::Information};
        DialogBridge::Message(m_window.GetDialogs(), &m_window, Utf8(text), Utf8(title),
                              kIcons[static_cast<int>(icon)]);
    }

private:
    MainWindow& m_window;
    bool m_waiting = false;
};

} // namespace

void MainWindow::RunSchemeButton(const QString& name)
{
    const SchemeButton* button = FindSchemeButton(name.toStdString());
    // A name not in the scheme commands' table does nothing.
    if (button == nullptr)
        return;
    WindowSchemeAdapter adapter(*this);
    // The one adapter serves as both the editor and the dialogs, and lives only for this command.
    SchemeCommands commands(adapter, adapter);
    commands.Run(*button);
}

void MainWindow::OpenSchemeFile(const QString& path)
{
    // Builds any pages still missing first, so every page's controls exist before the file's texts
    // are written.
    CompleteConstruction();
    WindowSchemeAdapter adapter(*this);
    SchemeCommands commands(adapter, adapter);
    commands.OpenFile(path.toStdString());
}

} // namespace lumetrix
