#pragma once

#include <QHash>
#include <QString>
#include <QTabBar>
#include <QTabWidget>

namespace lumetrix {

// Page selectors drawn flat on the strip: a raised frame under the mouse, a sunken frame on
// a lighter face for the chosen page, nothing around the others. Each selector is its
// caption with 6 pixels either side, 14 pixels high inside a 1-pixel frame, 1 pixel apart.
class FlatTabBar final : public QTabBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlatTabBar)

public:
    explicit FlatTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The width of each caption in the strip's font: the tab bar asks for the sizes of all
    // selectors at every layout, and each answer would lay the caption out again.
    mutable QHash<QString, int> m_captionWidths;
};

// A tab control whose strip is a FlatTabBar.
class FlatTabWidget final : public QTabWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FlatTabWidget)

public:
    explicit FlatTabWidget(QWidget* parent = nullptr);
};

} // namespace lumetrix
