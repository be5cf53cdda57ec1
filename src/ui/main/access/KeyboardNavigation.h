#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QTabWidget;
class QWidget;

namespace lumetrix {

// The keyboard of the main window. Tab and Shift+Tab go through the shown page's controls in
// reading order (top to bottom, left to right) and wrap within the page. The pages switch
// with Ctrl+Tab / Ctrl+Shift+Tab, Ctrl+PgDn / Ctrl+PgUp and Alt+1 to Alt+6, while the tab
// strip itself never takes the focus.
class KeyboardNavigation final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardNavigation)

public:
    KeyboardNavigation(QWidget* window, QTabWidget* tab);
    ~KeyboardNavigation() override;

    // The controls that Tab visits on the shown page, in order.
    QList<QWidget*> PageOrder() const;

    // Whether the key switches pages (with `pages` pages): it does so wherever the focus is,
    // in the preview's web page too.
    static bool IsPageKey(int key, Qt::KeyboardModifiers modifiers, int pages);

    // Controls in reading order: lines from the top, each line from the left. A control
    // joins a line while its middle lies above the bottom of the line's first control.
    // Positions are taken relative to page.
    static QList<QWidget*> ReadingOrder(QList<QWidget*> controls, const QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPage(int page);
    void MoveFocus(bool forward);

    QPointer<QWidget> m_window;
    QPointer<QTabWidget> m_tab;
};

} // namespace lumetrix
