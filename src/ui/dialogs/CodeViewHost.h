#pragma once

#include "model/CodeStyle.h"
#include "model/StyleSettings.h"

class QWidget;

namespace lumetrix {

class Dialogs;

// What the code viewer needs of the window that opens it.
class CodeViewHost {
public:
    virtual ~CodeViewHost() = default;

    // The field texts at this moment.
    virtual StyleSettings CurrentSettings() const = 0;
    // The code the viewer shows: the choice of the code page.
    virtual CodeStyle CurrentStyle() const { return CodeStyle::Classic; }
    // The window the viewer is centred over and modal to.
    virtual QWidget* HostWindow() const = 0;
    virtual Dialogs& HostDialogs() const = 0;
};

} // namespace lumetrix
