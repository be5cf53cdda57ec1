#include "ColorEdit.h"

#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

namespace lumetrix {

namespace {

// QLineEdit runs its validator on setText() too; program writes must keep their case and
// length, so only the user's own input is changed or limited.
class TypedColorValidator final : public QValidator {
public:
    explicit TypedColorValidator(ColorEdit* edit)
        : QValidator(edit), m_edit(edit), m_accepted(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_accepted = text; });
    }

    State validate(QString& input, int&) const override
    {
        if (!m_edit->InUserInput())
            return Acceptable;
        input = UpperCaseInserted(input);
        // Like a length-limited edit box: typing may not grow the text past the limit,
        // but shortening an over-long text is always allowed. The edit already holds the
        // changed text while it asks, so the comparison is with the last accepted text.
        if (input.size() > ColorEdit::kMaxTyped && input.size() > m_accepted.size())
            return Invalid;
        return Acceptable;
    }

private:
    // Only the characters the user put in become upper case: deleting from a program-written
    // "transparent" leaves the rest of it as it was.
    QString UpperCaseInserted(const QString& input) const
    {
        const qsizetype common = std::min(input.size(), m_accepted.size());
        qsizetype prefix = 0;
        while (prefix < common && input[prefix] == m_accepted[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < common - prefix &&
               input[input.size() - 1 - suffix] == m_accepted[m_accepted.size() - 1 - suffix])
            ++suffix;
        const qsizetype inserted = input.size() - prefix - suffix;
        return input.left(prefix) + input.mid(prefix, inserted).toUpper() + input.right(suffix);
    }

    ColorEdit* m_edit;
    QString m_accepted;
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
