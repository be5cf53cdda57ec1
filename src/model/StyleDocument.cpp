#include "StyleDocument.h"

#include <algorithm>

namespace lumetrix {

void StyleDocument::Tell(const Change& change) const
{
    // By index: an observer may add another while it is told.
    for (std::size_t i = 0; i < m_observers.size(); ++i)
        m_observers[i](change);
}

bool StyleDocument::Set(Field field, std::string text)
{
    if (m_settings.Text(field) == text)
        return false;
    Change change{field, m_settings.Text(field), std::move(text)};
    m_settings.SetText(field, change.newText);
    Tell(change);
    for (std::size_t i = 0; i < m_editObservers.size(); ++i)
        m_editObservers[i]({change});
    return true;
}

StyleDocument::Edit StyleDocument::SetMany(const std::vector<std::pair<Field, std::string>>& texts)
{
    // Every text is in place before anyone hears of the first change, so that a view that
    // reads the whole document sees the edit complete.
    std::vector<bool> seen(kFieldCount, false);
    Edit edit;
    for (const auto& [field, text] : texts) {
        const auto index = static_cast<std::size_t>(field);
        if (m_settings.Text(field) == text && !seen[index])
            continue;
        if (seen[index]) {
            for (Change& change : edit) {
                if (change.field == field)
                    change.newText = text;
            }
        } else {
            edit.push_back({field, m_settings.Text(field), text});
            seen[index] = true;
        }
        m_settings.SetText(field, text);
    }
    // A field set twice may have come back to where it was.
    Edit changed;
    for (Change& change : edit) {
        if (change.oldText != change.newText)
            changed.push_back(std::move(change));
    }
    std::sort(changed.begin(), changed.end(),
              [](const Change& a, const Change& b) { return a.field < b.field; });
    for (const Change& change : changed)
        Tell(change);
    if (!changed.empty()) {
        for (std::size_t i = 0; i < m_editObservers.size(); ++i)
            m_editObservers[i](changed);
    }
    return changed;
}

StyleDocument::Edit StyleDocument::Reset(const StyleSettings& settings)
{
    std::vector<std::pair<Field, std::string>> texts;
    texts.reserve(kFieldCount);
    for (const FieldInfo& info : AllFields())
        texts.emplace_back(info.field, settings.Text(info.field));
    return SetMany(texts);
}

} // namespace lumetrix
