#pragma once

#include "model/Fields.h"

#include <QString>

namespace lumetrix {

// The window's fields and pages as its parts use them. Writing a field runs its change
// handling, as typing does.
class WindowFields {
public:
    virtual ~WindowFields() = default;

    virtual QString FieldText(Field field) = 0;
    virtual void SetFieldText(Field field, const QString& text) = 0;
    virtual int CurrentPage() const = 0;
    virtual void SetCurrentPage(int page) = 0;
};

} // namespace lumetrix
