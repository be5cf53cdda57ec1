#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <string>
#include <string_view>

namespace lumetrix {

// What the scheme commands need from the editor window.
class SchemeEditor {
public:
    virtual ~SchemeEditor() = default;

    // The texts, read and changed there: every view follows the document.
    virtual StyleDocument& Document() = 0;
    // Brings the page of a section to the front (a file of one section was opened).
    virtual void ShowSection(Section section) = 0;

    virtual void SetStatusText(std::string_view text) = 0; // status-bar panel 0
    virtual void SetWaitPointer(bool on) = 0;
};

} // namespace lumetrix
