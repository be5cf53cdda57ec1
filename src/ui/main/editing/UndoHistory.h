#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QUndoStack;

namespace lumetrix {

// Undo and redo over every edit of the style document, on Qt's undo stack. Each edit the
// document reports is one step, holding its changes (field, old, new); a burst of typing in
// one field is one step, as in a text editor. Undo and redo write the texts back through
// the document as one edit, so every view follows as it follows any other edit; those edits
// are not recorded again. The stack's clean state is the last file saved or opened.
class UndoHistory final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UndoHistory)

public:
    // Steps kept; older ones are dropped.
    static constexpr int kLimit = 1000;

    // `replayed` runs after an undo or redo has written its texts, with the edit written.
    UndoHistory(QObject* owner, StyleDocument& document,
                std::function<void(const StyleDocument::Edit&)> replayed = {});
    ~UndoHistory() override;

    // The next edit of `field`, if it is the only field changed, was typed there: it joins
    // the typing step before it in the same field.
    void NoteTyping(Field field) { m_typing = field; }
    // Ends the step in progress: what comes next is a step of its own.
    void Seal();

    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    int Count() const;

    // Unsaved changes: the document differs from the last file saved or opened.
    bool IsModified() const;
    void MarkSaved();
    // No state of the history is on disk (its file is gone): modified until the next save.
    void MarkUnsaved();

    QUndoStack& Stack() const { return *m_stack; }

Q_SIGNALS:
    void ModifiedChanged(bool modified);

private:
    void Record(const StyleDocument::Edit& edit);
    void Replay(const std::vector<std::pair<Field, std::string>>& texts);

    StyleDocument& m_document;
    QUndoStack* m_stack;
    std::function<void(const StyleDocument::Edit&)> m_replayed;
    std::optional<Field> m_typing;
    bool m_replaying = false;
    friend class DocumentEditCommand;
};

} // namespace lumetrix
