#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <QObject>
#include <array>

class QLineEdit;
class QWidget;

namespace lumetrix {

class HoverLabel;

// The controls that show the fields, bound to the style document both ways: typing goes to
// the document, and every change of the document, wherever it comes from, shows in its
// control. The pages register each field's control and caption as they make them.
class FieldBinder final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldBinder)

public:
    FieldBinder(QObject* owner, StyleDocument& document);

    // Binds a field's control: its text is the document's, and what is typed into it goes
    // to the document.
    void Bind(Field field, QWidget* control);
    void SetCaption(Field field, QWidget* caption) { m_captions[Index(field)] = caption; }

    // nullptr while the field's page is not built.
    QWidget* Control(Field field) const { return m_controls[Index(field)]; }
    QWidget* Caption(Field field) const { return m_captions[Index(field)]; }
    // The line edit of any field's control.
    QLineEdit* Edit(Field field) const;

private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }
    void Show(const StyleDocument::Change& change);

    StyleDocument& m_document;
    std::array<QWidget*, kFieldCount> m_controls{};
    std::array<QWidget*, kFieldCount> m_captions{};
};

} // namespace lumetrix
