#pragma once

#include "ui/main/WindowFields.h"

#include <QString>
#include <map>

namespace lumetrix::testing {

// The window's fields as a plain store, for testing a part without the main window. It
// counts the writes, so that a test can tell "wrote the same text" from "wrote nothing".
class FieldStore final : public WindowFields {
public:
    std::map<Field, QString> texts;
    int page = 0;
    int writes = 0;

    QString FieldText(Field field) override { return texts[field]; }
    void SetFieldText(Field field, const QString& text) override
    {
        texts[field] = text;
        ++writes;
    }
    int CurrentPage() const override { return page; }
    void SetCurrentPage(int to) override { page = to; }
};

} // namespace lumetrix::testing
