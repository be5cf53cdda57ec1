#pragma once

#include <QLineEdit>

namespace lumetrix {

// A colour field: at most 7 characters can be typed or pasted (a longer paste keeps its
// start) and typed letters become upper case.
// Text the program sets is kept as it is (a scheme value or "transparent" may be longer).
// The keyboard focus shows as a focus ring (FocusRing) besides the caret. The widest colour a
// user types, "#" and six of the font's widest hex digit, fits in whatever width the field is
// given: the padding inside the frame goes first, then the letters close up a little.
class ColorEdit : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorEdit)

public:
    static constexpr int kMaxTyped = 7;

    explicit ColorEdit(QWidget* parent = nullptr);

    // True while the edit handles the user's own input (typing, pasting, dropping).
    bool InUserInput() const { return m_userInput; }

signals:
    void DoubleClicked();

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitTypedText();

    bool m_userInput = false;
};

} // namespace lumetrix
