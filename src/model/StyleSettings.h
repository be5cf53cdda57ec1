#pragma once

#include "Fields.h"

#include <array>
#include <string>
#include <string_view>

namespace lumetrix {

// The texts of every style field, UTF-8. A default instance holds the start-up texts.
// Nothing here validates a text: builders use each one exactly as it stands.
class StyleSettings final {
public:
    StyleSettings();

    const std::string& Text(Field field) const { return m_texts[static_cast<std::size_t>(field)]; }
    void SetText(Field field, std::string text)
    {
        m_texts[static_cast<std::size_t>(field)] = std::move(text);
    }

    // By form name; returns false for a name that is no field.
    bool SetText(std::string_view name, std::string text);
    const std::string* Find(std::string_view name) const;

    bool operator==(const StyleSettings& other) const { return m_texts == other.m_texts; }
    bool operator!=(const StyleSettings& other) const { return !(*this == other); }

private:
    std::array<std::string, kFieldCount> m_texts;
};

} // namespace lumetrix
