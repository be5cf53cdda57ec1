#include "SpinEdit.h"

#include "FocusRing.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

namespace lumetrix {

SpinEdit::SpinEdit(Mode mode, QWidget* parent) : QAbstractSpinBox(parent), m_mode(mode)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setAccelerated(false);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::TextChanged);
    connect(lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_accepted = text; });
}

QString SpinEdit::Text() const
{
    return lineEdit()->text();
}

void SpinEdit::SetText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinEdit::SetTextReadOnly(bool readOnly)
{
    lineEdit()->setReadOnly(readOnly);
}

int SpinEdit::CurrentNumber() const
{
    // Leading digits count; anything else reads as 0, as a plain number box would.
    const QString text = Text().trimmed();
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || value > 1000000)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

void SpinEdit::stepBy(int steps)
{
    const int direction = steps > 0 ? 1 : -1;
    if (m_mode == Mode::Reporting) {
        emit Stepped(direction);
        return;
    }
    const int value = std::clamp(CurrentNumber() + steps, 0, m_bound);
    SetText(QString::number(value));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (m_mode == Mode::Reporting)
        return StepUpEnabled | StepDownEnabled;
    const int value = CurrentNumber();
    StepEnabled enabled = StepNone;
    if (value < m_bound)
        enabled |= StepUpEnabled;
    if (value > 0)
        enabled |= StepDownEnabled;
    return enabled;
}

namespace {

qsizetype NonDigits(const QString& text)
{
    // ASCII digits only: the text goes into style sheets as it stands.
    return std::count_if(text.cbegin(), text.cend(),
                         [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
}

} // namespace

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    if (!m_digitsOnly)
        return QValidator::Acceptable; // typed text is kept as typed
    const qsizetype others = NonDigits(input);
    if (others == 0)
        return input.isEmpty() ? QValidator::Intermediate : QValidator::Acceptable;
    // A program-written text that is not a number can still be deleted, a character at a
    // time; nothing that is not a digit comes in.
    if (input.size() < m_accepted.size() && others <= NonDigits(m_accepted))
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

void SpinEdit::fixup(QString&) const {}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick)
        emit DoubleClicked();
    return QAbstractSpinBox::eventFilter(watched, event);
}

// The ring goes round the whole control, its arrows included.
void SpinEdit::paintEvent(QPaintEvent* event)
{
    QAbstractSpinBox::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        FocusRing::Draw(painter, *this);
    }
}

void SpinEdit::focusInEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusInEvent(event);
    update();
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    update();
}

} // namespace lumetrix
