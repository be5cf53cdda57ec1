#include "ui/main/fields/FieldBinder.h"

#include <QLineEdit>

namespace lumetrix {

FieldBinder::FieldBinder(QObject* owner, StyleDocument& document)
    : QObject(owner), m_document(document)
{
    // Made before any view observes the document, so that the views that follow find every
    // control up to date.
    document.Observe([this](const StyleDocument::Change& change) { Show(change); });
}

QLineEdit* FieldBinder::Edit(Field field) const
{
    QWidget* control = Control(field);
    if (control == nullptr)
        return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    return control->findChild<QLineEdit*>();
}

void FieldBinder::Bind(Field field, QWidget* control)
{
    m_controls[Index(field)] = control;
    QLineEdit* edit = Edit(field);
    edit->setText(QString::fromStdString(m_document.Text(field)));
    edit->setCursorPosition(0); // long texts show their beginning
    connect(edit, &QLineEdit::textChanged, this,
            [this, field](const QString& typed) { m_document.Set(field, typed.toStdString()); });
}

void FieldBinder::Show(const StyleDocument::Change& change)
{
    // A page not built yet takes the document's text when its fields are made.
    QLineEdit* edit = Edit(change.field);
    if (edit == nullptr)
        return;
    const QString text = QString::fromStdString(change.newText);
    if (edit->text() == text)
        return; // typed there: the control already shows it
    edit->setText(text);
    // A written text is shown from its start, as an edit box shows a text it is given.
    edit->setCursorPosition(0);
}

} // namespace lumetrix
