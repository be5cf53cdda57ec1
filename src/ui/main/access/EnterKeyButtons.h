#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace lumetrix {

// Enter and Return press the focused button of the main window, as Space does: its page
// has no default button for Enter to confirm. Dialogs keep Qt's own Enter, which confirms
// their default button.
class EnterKeyButtons final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EnterKeyButtons)

public:
    explicit EnterKeyButtons(QWidget* window);
    ~EnterKeyButtons() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace lumetrix
