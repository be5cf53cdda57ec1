#include "SpinEdit.h"

#include <QEvent>
#include <QLineEdit>

namespace lumetrix {

SpinEdit::SpinEdit(Mode mode, QWidget* parent) : QAbstractSpinBox(parent), m_mode(mode)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setAccelerated(false);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::TextChanged);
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

QValidator::State SpinEdit::validate(QString&, int&) const
{
    return QValidator::Acceptable; // typed text is kept as typed
}

void SpinEdit::fixup(QString&) const {}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick)
        emit DoubleClicked();
    return QAbstractSpinBox::eventFilter(watched, event);
}

} // namespace lumetrix
