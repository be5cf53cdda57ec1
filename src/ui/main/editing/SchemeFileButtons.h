#pragma once

#include "scheme/SchemeCommands.h"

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
class WindowFields;

// The nine scheme buttons: saving and opening scheme files through the scheme commands, with
// the window's fields, its status panel 0 and its dialogs.
class SchemeFileButtons final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchemeFileButtons)

public:
    // `window` is the dialogs' parent and the owner of this part.
    SchemeFileButtons(QWidget& window, WindowFields& fields, StatusBar& state, Dialogs& dialogs);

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
    QWidget& m_window;
    WindowFields& m_fields;
    StatusBar& m_state;
    Dialogs& m_dialogs;
    std::function<bool()> m_beforeOpen;
    Done m_done;
};

} // namespace lumetrix
