#include "UndoHistory.h"

#include <QUndoStack>
#include <utility>

namespace lumetrix {

// One recorded edit. The edit has happened when it is pushed, so its first redo does nothing.
class DocumentEditCommand final : public QUndoCommand {
public:
    DocumentEditCommand(UndoHistory& history, StyleDocument::Edit edit, bool typing)
        : m_history(history), m_edit(std::move(edit)), m_typing(typing)
    {}

    // Only typing steps merge, and only with the typing step on top of the stack.
    int id() const override { return m_typing && !m_sealed ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const DocumentEditCommand*>(other);
        if (m_sealed || next->m_edit.size() != 1 || m_edit.size() != 1 ||
            next->m_edit.front().field != m_edit.front().field)
            return false;
        m_edit.front().newText = next->m_edit.front().newText;
        // Typed and taken back: the step changes nothing and goes.
        setObsolete(m_edit.front().oldText == m_edit.front().newText);
        return true;
    }
    void undo() override { m_history.Replay(m_edit, false); }
    void redo() override
    {
        if (m_done)
            m_history.Replay(m_edit, true);
        m_done = true;
    }
    void Seal() { m_sealed = true; }

private:
    UndoHistory& m_history;
    StyleDocument::Edit m_edit;
    bool m_typing;
    bool m_done = false;
    bool m_sealed = false;
};

UndoHistory::UndoHistory(QObject* owner, StyleDocument& document,
                         std::function<void(const StyleDocument::Edit&)> replayed)
    : QObject(owner), m_document(document), m_stack(new QUndoStack(this)),
      m_replayed(std::move(replayed))
{
    m_stack->setUndoLimit(kLimit);
    document.ObserveEdits([this](const StyleDocument::Edit& edit) { Record(edit); });
    connect(m_stack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit ModifiedChanged(!clean); });
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::Record(const StyleDocument::Edit& edit)
{
    if (m_replaying)
        return;
    const bool typing = m_typing && edit.size() == 1 && edit.front().field == *m_typing;
    m_typing.reset();
    m_stack->push(new DocumentEditCommand(*this, edit, typing));
}

void UndoHistory::Replay(const StyleDocument::Edit& edit, bool forward)
{
    std::vector<std::pair<Field, std::string>> texts;
    texts.reserve(edit.size());
    for (const StyleDocument::Change& change : edit)
        texts.emplace_back(change.field, forward ? change.newText : change.oldText);
    m_replaying = true;
    const StyleDocument::Edit written = m_document.SetMany(texts);
    m_replaying = false;
    if (m_replayed && !written.empty())
        m_replayed(written);
}

void UndoHistory::Seal()
{
    m_typing.reset();
    if (m_stack->index() > 0) {
        // The command under the index is the one a push would merge with.
        auto* top = const_cast<QUndoCommand*>(m_stack->command(m_stack->index() - 1));
        static_cast<DocumentEditCommand*>(top)->Seal();
    }
}

void UndoHistory::Undo()
{
    m_stack->undo();
    // Typing after an undo is a new step, not more of the one now on top.
    Seal();
}

void UndoHistory::Redo()
{
    m_stack->redo();
    Seal();
}

bool UndoHistory::CanUndo() const
{
    return m_stack->canUndo();
}

bool UndoHistory::CanRedo() const
{
    return m_stack->canRedo();
}

int UndoHistory::Count() const
{
    return m_stack->count();
}

bool UndoHistory::IsModified() const
{
    return !m_stack->isClean();
}

void UndoHistory::MarkSaved()
{
    Seal();
    m_stack->setClean();
}

} // namespace lumetrix
