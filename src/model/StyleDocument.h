#pragma once

#include "Fields.h"
#include "StyleSettings.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lumetrix {

// The style texts while the program runs: their only store. Views and builders read the
// texts here and hear of each change as (field, old text, new text); nothing reads a value
// back from a widget.
class StyleDocument final {
public:
    struct Change {
        Field field;
        std::string oldText;
        std::string newText;
    };
    // Several changes made as one (a scheme file opened): each field once, in writing order.
    using Edit = std::vector<Change>;
    using Observer = std::function<void(const Change&)>;
    using EditObserver = std::function<void(const Edit&)>;

    StyleDocument() = default;
    explicit StyleDocument(StyleSettings settings) : m_settings(std::move(settings)) {}
    StyleDocument(const StyleDocument&) = delete;
    StyleDocument& operator=(const StyleDocument&) = delete;

    const StyleSettings& Settings() const { return m_settings; }
    const std::string& Text(Field field) const { return m_settings.Text(field); }

    // Sets one text. Only a real change is told, once to every observer; writing the text a
    // field already holds tells nobody, so a view that writes itself back causes no echo.
    // Returns whether the text changed.
    bool Set(Field field, std::string text);
    // Sets several texts as one edit. Field observers hear of each changed field; edit
    // observers hear of the whole edit once, after every text is in place. Returns it.
    Edit SetMany(const std::vector<std::pair<Field, std::string>>& texts);
    // The same for every field at once.
    Edit Reset(const StyleSettings& settings);

    // An observer stays for the document's life; views live as long as the document they show.
    void Observe(Observer observer) { m_observers.push_back(std::move(observer)); }
    void ObserveEdits(EditObserver observer) { m_editObservers.push_back(std::move(observer)); }

private:
    void Tell(const Change& change) const;

    StyleSettings m_settings;
    std::vector<Observer> m_observers;
    std::vector<EditObserver> m_editObservers;
};

} // namespace lumetrix
