#pragma once

#include <QFrame>

class QLabel;

namespace lumetrix {

// A status bar with two sunken panels: panel 0 has a fixed width, panel 1 takes the rest.
// A text too long for panel 0 is never cut through a character: it shows its start and
// "…", and its end while the pointer rests on the panel.
class StatusBar : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusBar)

public:
    explicit StatusBar(int firstPanelWidth, QWidget* parent = nullptr);

    void SetPanelText(int panel, const QString& text);
    // The whole text, also when the panel shows only part of it.
    QString PanelText(int panel) const;
    // What the panel shows now.
    QString ShownText(int panel) const;
    QLabel* Panel(int panel) const { return panel == 0 ? m_panels[0] : m_panels[1]; }

private:
    QLabel* m_panels[2];
};

} // namespace lumetrix
