#include "ColorEdit.h"

#include <QValidator>

namespace lumetrix {

namespace {

// Only user edits pass through a validator, so program writes keep their case and length.
class TypedColorValidator final : public QValidator {
public:
    explicit TypedColorValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        // Like a length-limited edit box: typing may not grow the text past the limit,
        // but shortening an over-long text is always allowed.
        if (input.size() > ColorEdit::kMaxTyped && input.size() > m_edit->text().size())
            return Invalid;
        return Acceptable;
    }

private:
    QLineEdit* m_edit;
};

} // namespace

ColorEdit::ColorEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TypedColorValidator(this));
}

void ColorEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

} // namespace lumetrix
