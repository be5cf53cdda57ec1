#pragma once

#include <QLineEdit>

namespace lumetrix {

// A colour field: at most 7 characters can be typed and typed letters become upper case.
// Text the program sets is kept as it is (a scheme value or "transparent" may be longer).
class ColorEdit : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorEdit)

public:
    static constexpr int kMaxTyped = 7;

    explicit ColorEdit(QWidget* parent = nullptr);

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace lumetrix
