#pragma once

#include <QLabel>

namespace lumetrix {

// A word-wrapped plain-text caption whose lines lie a fixed number of pixels apart, as the
// form laid them out: the CJK faces here are taller than those the form was designed with,
// and their natural spacing would push the last line out of the label.
class WrappedLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappedLabel)

public:
    WrappedLabel(const QString& text, int lineHeight, QWidget* parent = nullptr);

    int LineHeight() const { return m_lineHeight; }
    // The number of lines the text takes at the label's width.
    int LineCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_lineHeight;
};

} // namespace lumetrix
