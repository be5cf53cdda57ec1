#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <QString>

namespace lumetrix {

// The window's style document and pages as its parts use them. A text written here goes to
// the document, which every view of the field follows, as it follows typing.
class WindowFields {
public:
    virtual ~WindowFields() = default;

    virtual StyleDocument& Document() = 0;
    virtual int CurrentPage() const = 0;
    virtual void SetCurrentPage(int page) = 0;
    // Brings the page of a section to the front, if it is not there already.
    virtual void ShowSection(Section section) = 0;

    QString FieldText(Field field) { return QString::fromStdString(Document().Text(field)); }
    void SetFieldText(Field field, const QString& text)
    {
        Document().Set(field, text.toStdString());
    }
};

} // namespace lumetrix
