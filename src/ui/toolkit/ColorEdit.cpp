#include "ColorEdit.h"

#include <QMouseEvent>
#include <QValidator>

namespace lumetrix {

namespace {

// QLineEdit runs its validator on setText() too; program writes must keep their case and
// length, so only the user's own input is changed or limited.
class TypedColorValidator final : public QValidator {
public:
    explicit TypedColorValidator(ColorEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        if (!m_edit->InUserInput())
            return Acceptable;
        input = input.toUpper();
        // Like a length-limited edit box: typing may not grow the text past the limit,
        // but shortening an over-long text is always allowed.
        if (input.size() > ColorEdit::kMaxTyped && input.size() > m_edit->text().size())
            return Invalid;
        return Acceptable;
    }

private:
    ColorEdit* m_edit;
};

// Events through which the user puts text in: keys (paste included), input methods, drops,
// the context menu's paste and the X11 middle-button paste. The double-click that resets
// the field is a program write and does not count.
bool IsUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

} // namespace

ColorEdit::ColorEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TypedColorValidator(this));
}

bool ColorEdit::event(QEvent* event)
{
    const bool outer = m_userInput;
    m_userInput = outer || IsUserInput(event);
    const bool handled = QLineEdit::event(event);
    m_userInput = outer;
    return handled;
}

void ColorEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

} // namespace lumetrix
