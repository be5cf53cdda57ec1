#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <QString>

namespace lumetrix::testing {

// The window's document without the window, for testing a part alone. It counts the
// changes the part makes, so that a test can tell a write from none; Put() sets a text
// without counting. `page` is the page a part brought to the front (ShowSection).
class FieldStore final {
public:
    StyleDocument document;
    int page = 0;
    int writes = 0;

    FieldStore()
    {
        document.Observe([this](const StyleDocument::Change&) {
            if (!m_quiet)
                ++writes;
        });
    }
    FieldStore(const FieldStore&) = delete;
    FieldStore& operator=(const FieldStore&) = delete;

    // The section pages stand first, in section order.
    void ShowSection(Section section) { page = static_cast<int>(section); }

    QString Text(Field field) const { return QString::fromStdString(document.Text(field)); }
    void Put(Field field, const QString& text)
    {
        m_quiet = true;
        document.Set(field, text.toStdString());
        m_quiet = false;
    }

private:
    bool m_quiet = false;
};

} // namespace lumetrix::testing
