#pragma once

#include "scheme/SchemeCommands.h"
#include "scheme/SchemeEditor.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace lumetrix {

class Dialogs;
class PictureButton;
class StatusBar;
class StyleDocument;

// The nine scheme buttons: saving and opening scheme files through the scheme commands, with
// the style document, the window's status panel 0 and its dialogs. It is the editor the
// commands work on.
class SchemeFileButtons final : public QObject, private SchemeEditor {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchemeFileButtons)

public:
    // `window` is the dialogs' parent and the owner of this part; `showSection` brings a
    // section's page to the front.
    SchemeFileButtons(QWidget& window, StyleDocument& document,
                      std::function<void(Section)> showSection, StatusBar& state, Dialogs& dialogs);

    // The button runs the command (one of the scheme commands' own table).
    void Connect(PictureButton* button, const SchemeButton& command);
    // An open asks `beforeOpen` first (unsaved work); false leaves everything as it is.
    SchemeOutcome Run(const SchemeButton& button);
    // Applies a scheme file exactly as the open buttons do, without their dialog or question.
    SchemeOutcome OpenFile(const QString& path);
    // Saves the work into a file it belongs to, as a save button would, without the dialog.
    SchemeOutcome SaveTo(const QString& path, SchemeKind kind);

    // Asked before an open button shows its dialog; false cancels the open.
    void SetBeforeOpen(std::function<bool()> beforeOpen) { m_beforeOpen = std::move(beforeOpen); }
    // Told of each file saved or opened: its path and the kind it holds (nothing for a file
    // of another kind word).
    using Done = std::function<void(SchemeAction, const QString&, std::optional<SchemeKind>)>;
    void SetDone(Done done) { m_done = std::move(done); }

private:
    // SchemeEditor
    StyleDocument& Document() override { return m_document; }
    void ShowSection(Section section) override { m_showSection(section); }
    void SetStatusText(std::string_view text) override;
    void SetWaitPointer(bool on) override;

    QWidget& m_window;
    StyleDocument& m_document;
    std::function<void(Section)> m_showSection;
    StatusBar& m_state;
    Dialogs& m_dialogs;
    std::function<bool()> m_beforeOpen;
    Done m_done;
    bool m_waiting = false;
};

} // namespace lumetrix
