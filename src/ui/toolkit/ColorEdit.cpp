#include "ColorEdit.h"

#include "FocusRing.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <cmath>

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
    FitTypedText();
}

void ColorEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitTypedText();
}

void ColorEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FitTypedText();
}

void ColorEdit::FitTypedText()
{
    // The pixels a line edit keeps between its contents and the text on each side, and one
    // for the caret after the last character, without which the text scrolls.
    constexpr int kPadding = 2;
    constexpr int kCaret = 1;
    // Given up inside the frame when needed: on the right only, since a mark across the
    // field's left edge covers the frame and the padding there.
    constexpr QMargins kCloser(0, 0, -kPadding, 0);
    constexpr qreal kMostCloser = 1.0; // pixels between letters, at most

    QFont plain = font();
    plain.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
    const QFontMetricsF metrics(plain);
    QString widest;
    for (const QChar digit : QStringLiteral("0123456789ABCDEF")) {
        if (widest.isEmpty() ||
            metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    }
    const QString text = QStringLiteral("#") + widest.repeated(kMaxTyped - 1);
    const qreal needed = metrics.horizontalAdvance(text) + kCaret;

    QStyleOptionFrame option;
    initStyleOption(&option);
    const int contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    QMargins margins;
    qreal spacing = 0.0;
    if (needed > contents - 2 * kPadding) {
        margins = kCloser;
        const qreal room = contents - 2 * kPadding - margins.left() - margins.right();
        if (needed > room)
            spacing = -std::min(kMostCloser, std::ceil((needed - room) / text.size() * 10) / 10);
    }
    if (textMargins() != margins)
        setTextMargins(margins);
    const qreal current =
        font().letterSpacingType() == QFont::AbsoluteSpacing ? font().letterSpacing() : 0.0;
    if (current != spacing) {
        QFont closer = font();
        closer.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        setFont(closer);
    }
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
