/*
 * Fills each field's start text at construction and reaches fields by their form name.
 */
#include "StyleSettings.h"

namespace lumetrix {

StyleSettings::StyleSettings()
{
    for (const FieldInfo& info : AllFields())
        m_texts[static_cast<std::size_t>(info.field)] = std::string(info.startText);
}

bool StyleSettings::SetText(std::string_view name, std::string text)
{
    const auto field = FieldByName(name);
    // A name that FieldByName does not know changes nothing and reports false.
    if (!field)
        return false;
    SetText(*field, std::move(text));
    return true;
}

const std::string* StyleSettings::Find(std::string_view name) const
{
    const auto field = FieldByName(name);
    return field ? &Text(*field) : nullptr;
}

} // namespace lumetrix
