#include "ui/main/editing/UndoHistory.h"

#include <QUndoStack>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumetrix {

// One recorded edit. It keeps, for each field it changed, only the text the next undo or redo
// writes (the other is in the document meanwhile), packed into one buffer: a thousand steps
// of whole schemes stay well under a megabyte. The edit has happened when it is pushed, so
// its first redo does nothing.
class DocumentEditCommand final : public QUndoCommand {
public:
    DocumentEditCommand(UndoHistory& history, const StyleDocument::Edit& edit, bool typing)
        : m_history(history), m_typing(typing)
    {
        m_fields.reserve(edit.size());
        m_ends.reserve(edit.size());
        for (const StyleDocument::Change& change : edit) {
            m_fields.push_back(change.field);
            m_texts += change.oldText;
            m_ends.push_back(static_cast<std::uint32_t>(m_texts.size()));
        }
    }

    // Only typing steps merge, and only with the typing step on top of the stack.
    int id() const override { return m_typing && !m_sealed ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const DocumentEditCommand*>(other);
        if (m_sealed || next->m_fields.size() != 1 || m_fields.size() != 1 ||
            next->m_fields.front() != m_fields.front())
            return false;
        // This step's text before the burst stays; the document holds the latest. Typed and
        // taken back, the step changes nothing and goes.
        setObsolete(m_history.m_document.Text(m_fields.front()) == m_texts);
        return true;
    }
    void undo() override { Swap(); }
    void redo() override
    {
        if (m_done)
            Swap();
        m_done = true;
    }
    void Seal() { m_sealed = true; }

private:
    // Writes the kept texts and keeps the ones they replace, for the way back.
    void Swap()
    {
        std::vector<std::pair<Field, std::string>> texts;
        texts.reserve(m_fields.size());
        std::string replaced;
        std::vector<std::uint32_t> ends;
        ends.reserve(m_fields.size());
        std::uint32_t begin = 0;
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            texts.emplace_back(m_fields[i], m_texts.substr(begin, m_ends[i] - begin));
            begin = m_ends[i];
            replaced += m_history.m_document.Text(m_fields[i]);
            ends.push_back(static_cast<std::uint32_t>(replaced.size()));
        }
        m_texts = std::move(replaced);
        m_texts.shrink_to_fit();
        m_ends = std::move(ends);
        m_history.Replay(texts);
    }

    UndoHistory& m_history;
    std::vector<Field> m_fields;
    std::string m_texts;               // the texts the next undo or redo writes, one after another
    std::vector<std::uint32_t> m_ends; // where each ends in m_texts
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

void UndoHistory::Replay(const std::vector<std::pair<Field, std::string>>& texts)
{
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

void UndoHistory::MarkUnsaved()
{
    m_stack->resetClean();
}

} // namespace lumetrix
