// The nine scheme buttons, through the scheme commands.
#include "ui/main/editing/SchemeFileButtons.h"

#include "model/StyleDocument.h"
#include "scheme/SchemeCommands.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QStringList>
#include <stdexcept>
#include <string>

namespace lumetrix {

namespace {

// "description|*.a;*.b;" (the form's filter) as a Qt name filter; patterns match either case.
QString QtFilter(std::string_view formFilter)
{
    // Text without a bar is returned unchanged. For example, "Schemes|*.qvn;" gives the pattern
    // *.qvn and then adds *.QVN, which yields "Schemes (*.qvn *.QVN)".
    const QString filter = Utf8(formFilter);
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    QStringList patterns;
    for (const QString& pattern : filter.mid(bar + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << pattern.trimmed();
    // Only the filter's own patterns get variants, and patterns added by the loop are not expanded
    // again. A mixed-case *.Qvn keeps itself and gains both *.qvn and *.QVN.
    const qsizetype own = patterns.size();
    for (qsizetype i = 0; i < own; ++i) {
        for (const QString& variant : {patterns[i].toLower(), patterns[i].toUpper()}) {
            if (!patterns.contains(variant))
                patterns << variant;
        }
    }
    return filter.left(bar) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

// "*QVN" or "*.CSS" (the form's default extension) as a suffix without the dot.
QString Suffix(std::string_view formExtension)
{
    // Every leading star and dot is stripped: "*.CSS" becomes "CSS" and "*QVN" becomes "QVN".
    while (!formExtension.empty() && (formExtension.front() == '*' || formExtension.front() == '.'))
        formExtension.remove_prefix(1);
    return Utf8(formExtension);
}

// The dialogs of one scheme command, over the window: file dialogs and messages. It keeps the
// file the last dialog chose.
class SchemeFileDialogs final : public SchemeDialogs {
public:
    SchemeFileDialogs(QWidget& window, Dialogs& dialogs) : m_window(window), m_dialogs(dialogs) {}
    SchemeFileDialogs(const SchemeFileDialogs&) = delete;
    SchemeFileDialogs& operator=(const SchemeFileDialogs&) = delete;

    std::optional<std::string> AskFile(const SchemeFileRequest& request) override
    {
        // Both dialog kinds get the same title, filter, default suffix and the schemes folder.
        const FileDialogRequest dialog{Utf8(request.title), QtFilter(request.filter),
                                       Suffix(request.defaultExtension), FileFolderKind::Schemes};
        const std::optional<QString> path = request.kind == FileDialogKind::Save
                                                ? m_dialogs.SaveFile(&m_window, dialog)
                                                : m_dialogs.OpenFile(&m_window, dialog);
        // A cancelled dialog leaves m_chosen as it was.
        if (!path)
            return std::nullopt;
        // On a save, m_chosen holds the path after CompleteExtension, while the command is handed
        // the path as the dialog returned it. On an open, both are the same path.
        m_chosen =
            request.kind == FileDialogKind::Save
                ? QString::fromStdString(SchemeCommands::CompleteExtension(path->toStdString()))
                : *path;
        return path->toStdString();
    }
    // The file the last dialog chose, as the command writes or reads it.
    const QString& Chosen() const { return m_chosen; }
    void ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) override
    {
        m_dialogs.Message(&m_window, Utf8(text), Utf8(title), icon);
    }

private:
    QWidget& m_window;
    Dialogs& m_dialogs;
    QString m_chosen;
};

} // namespace

SchemeFileButtons::SchemeFileButtons(QWidget& window, StyleDocument& document,
                                     std::function<void(Section)> showSection, StatusBar& state,
                                     Dialogs& dialogs)
    : QObject(&window), m_window(window), m_document(document),
      m_showSection(std::move(showSection)), m_state(state), m_dialogs(dialogs)
{}

void SchemeFileButtons::SetStatusText(std::string_view text)
{
    m_state.SetPanelText(0, Utf8(text));
}

void SchemeFileButtons::SetWaitPointer(bool on)
{
    // The m_waiting check keeps override-cursor pushes and restores balanced, so a second
    // SetWaitPointer(true) pushes nothing.
    if (on == m_waiting)
        return;
    m_waiting = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void SchemeFileButtons::Connect(PictureButton* button, const SchemeButton& command)
{
    // The lambda holds a reference to command, so that SchemeButton must outlive the connection.
    connect(button, &PictureButton::clicked, this, [this, &command] { Run(command); });
}

SchemeOutcome SchemeFileButtons::Run(const SchemeButton& button)
{
    // Only open commands ask first. A refusal returns Cancelled before any dialog, and the done
    // callback is not called.
    if (button.action == SchemeAction::Open && m_beforeOpen && !m_beforeOpen())
        return SchemeOutcome::Cancelled;
    // A command leaves no wait pointer behind, however it ends.
    const auto end = qScopeGuard([this] { SetWaitPointer(false); });
    // The dialogs are made fresh for each command, so Chosen reflects only this command and stays
    // empty if no file dialog was shown.
    SchemeFileDialogs dialogs(m_window, m_dialogs);
    SchemeCommands commands(*this, dialogs);
    const SchemeOutcome outcome = commands.Run(button);
    // Only a command that succeeds reaches the done callback, with the chosen file and the kind
    // that the command reports.
    if (outcome == SchemeOutcome::Done && m_done)
        m_done(button.action, dialogs.Chosen(), commands.FileKind());
    return outcome;
}

SchemeOutcome SchemeFileButtons::OpenFile(const QString& path)
{
    // A command leaves no wait pointer behind, however it ends.
    const auto end = qScopeGuard([this] { SetWaitPointer(false); });
    SchemeFileDialogs dialogs(m_window, m_dialogs);
    SchemeCommands commands(*this, dialogs);
    // No dialog is involved, so the done callback reports Open with the path given, not Chosen().
    const SchemeOutcome outcome = commands.OpenFile(path.toStdString());
    if (outcome == SchemeOutcome::Done && m_done)
        m_done(SchemeAction::Open, path, commands.FileKind());
    return outcome;
}

SchemeOutcome SchemeFileButtons::SaveTo(const QString& path, SchemeKind kind)
{
    // A command leaves no wait pointer behind, however it ends.
    const auto end = qScopeGuard([this] { SetWaitPointer(false); });
    SchemeFileDialogs dialogs(m_window, m_dialogs);
    SchemeCommands commands(*this, dialogs);
    // The path goes to the command in the platform's file-name encoding, and the done callback
    // reports Save with the path as given.
    const SchemeOutcome outcome = commands.SaveTo(QFile::encodeName(path).toStdString(), kind);
    if (outcome == SchemeOutcome::Done && m_done)
        m_done(SchemeAction::Save, path, commands.FileKind());
    return outcome;
}

} // namespace lumetrix
