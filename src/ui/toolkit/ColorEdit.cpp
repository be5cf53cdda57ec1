#include "ColorEdit.h"

#include "FocusRing.h"

#include <QMouseEvent>
#include <QPainter>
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

    State validate(QString& input, int& pos) const override
    {
        if (!m_edit->InUserInput())
            return Acceptable;
        const Change change = Diff(input);
        QString inserted = input.mid(change.prefix, input.size() - change.prefix - change.suffix);
        // Like a length-limited edit box: what the user puts in is cut to the room left, so
        // a pasted "#ff0000;" keeps its first seven characters, and nothing goes into a
        // full field. Deleting from an over-long program text is always allowed.
        const qsizetype room = ColorEdit::kMaxTyped - change.prefix - change.suffix;
        if (!inserted.isEmpty() && input.size() > ColorEdit::kMaxTyped) {
            if (room <= 0)
                return Invalid;
            inserted.truncate(room);
        }
        input = input.left(change.prefix) + inserted.toUpper() + input.right(change.suffix);
        pos = static_cast<int>(std::min<qsizetype>(change.prefix + inserted.size(), input.size()));
        return Acceptable;
    }

private:
    // The text is the last accepted text with its middle replaced: the common start and end.
    struct Change {
        qsizetype prefix = 0;
        qsizetype suffix = 0;
    };

    Change Diff(const QString& input) const
    {
        Change change;
        const qsizetype common = std::min(input.size(), m_accepted.size());
        while (change.prefix < common && input[change.prefix] == m_accepted[change.prefix])
            ++change.prefix;
        while (change.suffix < common - change.prefix &&
               input[input.size() - 1 - change.suffix] ==
                   m_accepted[m_accepted.size() - 1 - change.suffix])
            ++change.suffix;
        return change;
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

void ColorEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        FocusRing::Draw(painter, *this);
    }
}

void ColorEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

} // namespace lumetrix
