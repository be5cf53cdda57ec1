#pragma once

#include <QAbstractSpinBox>

namespace lumetrix {

// An edit box with spin arrows. Numeric: the arrows step the number by 1 within 0 and the
// bound, while any typed text is kept as typed. Reporting: the arrows only tell the program
// (Stepped(+1 or -1)); the program decides what the text becomes.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpinEdit)

public:
    enum class Mode { Numeric, Reporting };

    explicit SpinEdit(Mode mode, QWidget* parent = nullptr);

    Mode GetMode() const { return m_mode; }
    void SetBound(int bound) { m_bound = bound; }
    int Bound() const { return m_bound; }

    QString Text() const;
    void SetText(const QString& text); // same effects as typing: TextChanged follows
    // Read-only text; the arrows keep working.
    void SetTextReadOnly(bool readOnly);
    // Only digits can be typed or pasted in. What the program writes is kept as it is, and
    // deleting is always possible.
    void SetDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    bool DigitsOnly() const { return m_digitsOnly; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    void TextChanged(const QString& text);
    void Stepped(int direction);
    void DoubleClicked();

protected:
    StepEnabled stepEnabled() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int CurrentNumber() const;

    Mode m_mode;
    int m_bound = 100;
    bool m_digitsOnly = false;
    QString m_accepted; // the text before the change being validated
};

} // namespace lumetrix
