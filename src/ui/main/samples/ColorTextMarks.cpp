/*
 * Puts a mark beside each colour field whose text is neither blank nor accepted by
 * CssColor::Normalize, and keeps it in step with the document. The constructor makes one entry per
 * colour field that `fieldOf` returns. It routes each mark's hover or focus to status panel 0 and
 * its click to the field, and it sets each mark's first state at once. After that, every document
 * change updates only the entry of the changed field.
 */
#include "ui/main/samples/ColorTextMarks.h"

#include "model/CssColor.h"
#include "ui/main/samples/ContrastMarks.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/Hint.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <algorithm>

namespace lumetrix {

ColorTextMarks::ColorTextMarks(QObject* owner, StyleDocument& document,
                               const std::function<ColorEdit*(Field)>& fieldOf, StatusBar* state)
    : QObject(owner), m_document(document)
{
    // Fields of other kinds, and colour fields with no editor, get no entry, so `m_entries` holds
    // only fields that have a mark.
    for (const FieldInfo& info : AllFields()) {
        if (info.kind != FieldKind::Colour)
            continue;
        ColorEdit* field = fieldOf(info.field);
        if (!field)
            continue;
        auto* mark = new ContrastMark(field);
        mark->setObjectName(Utf8(std::string(info.name)) + QStringLiteral("NotColor"));
        SetHint(mark, kHint);
        // Named, as the icon buttons are, by what it says and of which field.
        mark->setAccessibleName(QStringLiteral("颜色无效：") +
                                Utf8(std::string(info.view.buttonSubject)));
        // The pointer's hint comes through the hint router; the keyboard's comes here.
        connect(mark, &ContrastMark::Hovered, this, [state] {
            // With no status bar the hover still fires but writes nothing.
            if (state != nullptr)
                state->SetPanelText(0, Utf8(kHint));
        });
        // Using the field as the context object ties this connection to the field's lifetime;
        // selecting all lets the next keystroke replace the bad text.
        connect(mark, &QAbstractButton::clicked, field, [field] {
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
        });
        m_entries.push_back({info.field, mark});
        // `back()` is the entry just added; no reference into `m_entries` is kept, because a later
        // push_back may move it.
        Update(m_entries.back());
    }
    // Entries are found by field on every change, so a change to a non-colour field, or to one
    // without an editor, finds nothing and does nothing.
    document.Observe([this](const StyleDocument::Change& change) {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const Entry& e) { return e.field == change.field; });
        if (entry != m_entries.end())
            Update(*entry);
    });
}

bool ColorTextMarks::IsMarked(std::string_view text)
{
    // `all_of` over an empty range is true, so an empty text counts as blank, just like one of
    // only spaces, tabs or line breaks.
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    });
    // Example: "  \t" is blank and gives false without ever calling Normalize.
    return !blank && !CssColor::Normalize(text);
}

void ColorTextMarks::Update(const Entry& entry)
{
    const bool marked = IsMarked(m_document.Text(entry.field));
    // Raised so the mark draws above the sibling field whose edge it overlaps.
    entry.mark->setVisible(marked);
    if (marked)
        entry.mark->raise();
}

} // namespace lumetrix
