#pragma once

#include "model/Fields.h"

#include <string>
#include <string_view>

namespace lumetrix {

// What the scheme commands need from the editor window.
class SchemeEditor {
public:
    virtual ~SchemeEditor() = default;

    virtual std::string FieldText(Field field) const = 0;
    // Must behave as if the user typed the text: the field's change handling runs.
    virtual void SetFieldText(Field field, const std::string& text) = 0;

    virtual int CurrentPage() const = 0; // the tab page in front, from 0
    virtual void SetCurrentPage(int page) = 0;

    virtual void SetStatusText(std::string_view text) = 0; // status-bar panel 0
    virtual void SetWaitPointer(bool on) = 0;
};

} // namespace lumetrix
