#pragma once

#include <QComboBox>

namespace lumetrix {

// A combo box that a screen reader names by its accessible name, as it names every other
// control, and whose current item is its value. Qt's own combo box on Linux is named by its
// current item, so a reader would say "3×3 平均" and never what the box is for.
class NamedComboBox final : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NamedComboBox)

public:
    explicit NamedComboBox(QWidget* parent = nullptr);
};

} // namespace lumetrix
