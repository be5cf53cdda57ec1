#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"
#include "scheme/SchemeCommands.h"
#include "ui/main/editing/RecentSchemes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QMimeData;
class QRect;
class QWidget;

namespace lumetrix {

class Dialogs;
class RecoveryFile;
struct RecoveredWork;
class SchemeFileButtons;
class SchemeStatus;
class UndoHistory;

// The habits of a desktop editor around the style document: undo and redo, the file the
// work belongs to and whether it is saved, the question before unsaved work would be lost
// (closing, opening a scheme over it), a recovery file while it is unsaved, the recent
// schemes, a dropped scheme file, and the keys Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y, Ctrl+S,
// Ctrl+Shift+S, Ctrl+O.
class EditingSession final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditingSession)

public:
    struct Window {
        QWidget* widget;                            // the main window
        QWidget* client;                            // where the scheme file is shown
        std::function<QLineEdit*(Field)> textField; // a field's line edit
        // An undo or redo has written its texts: views the document does not drive follow.
        std::function<void(const StyleDocument::Edit&)> replayed;
        // The shown page's save command, with its dialog (Ctrl+Shift+S; Ctrl+S when the work
        // belongs to no file that keeps every field).
        std::function<void()> saveShownPage;
    };

    static constexpr const char* kUnsavedNamed = "方案“%1”已修改，是否保存修改？";
    static constexpr const char* kUnsavedUnnamed = "当前设置已修改，是否保存修改？";
    static constexpr const char* kRestoreText =
        "上次运行时有未保存的修改（%1），是否恢复？\n选择“丢弃”将删除这些修改。";
    // Several windows were killed: their work is offered one after another.
    static constexpr const char* kRestoreOneOfText =
        "上次运行时有 %1 份未保存的修改，这是第 %2 份（%3），是否恢复？\n"
        "选择“丢弃”将删除这份修改。";

    EditingSession(const Window& window, StyleDocument& document, Dialogs& dialogs,
                   SchemeFileButtons& schemes, const QRect& statusPlace);
    ~EditingSession() override;

    UndoHistory& History() const { return *m_history; }
    SchemeStatus& Status() const { return *m_status; }
    const RecentSchemes& Recent() const { return m_recent; }
    QString CurrentFile() const { return m_file; }
    // The kind of that file, when it is one of the five.
    std::optional<SchemeKind> CurrentKind() const { return m_fileKind; }

    // Before unsaved work would be lost: asks save, discard or cancel. True to go on (saved,
    // discarded, or nothing unsaved).
    bool Settle();
    // The window is closing: asks as Settle(); on going on, the recovery file goes.
    bool MayClose();
    // The program ends without asking (TERM, HUP): unsaved work stays in the recovery file.
    void EndUnasked();

    // Ctrl+S: into the file the work belongs to when that file keeps every field, otherwise
    // as the shown page's save command.
    void Save();

    // Opens a scheme file over the work, after the question.
    void OpenAsked(const QString& path);
    // 打开方案 (Ctrl+O): the question, then the open dialog.
    void Open();

    // Keeps the work in a recovery file while it is unsaved (the program, not the tests).
    void KeepRecovery();
    // Offers the work previous runs left in recovery files, one after another: restore or
    // discard. Restoring over work restored before asks about that work first.
    void OfferRecovery();
    RecoveryFile* Recovery() const { return m_recovery; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FileDone(const QString& path, std::optional<SchemeKind> kind);
    void WorkChanged();
    bool SavesInPlace() const;
    SchemeOutcome SaveInPlace();
    void Restore(const RecoveredWork& work);
    bool HandleKey(QKeyEvent* key);
    static QString DroppedScheme(const QMimeData* data);

    Window m_window;
    StyleDocument& m_document;
    Dialogs& m_dialogs;
    SchemeFileButtons& m_schemes;
    UndoHistory* m_history;
    SchemeStatus* m_status;
    RecoveryFile* m_recovery = nullptr;
    RecentSchemes m_recent;
    QString m_file;
    std::optional<SchemeKind> m_fileKind;
    bool m_ending = false;
};

} // namespace lumetrix
