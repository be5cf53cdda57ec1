#pragma once

#include "model/CodeStyle.h"
#include "model/Fields.h"
#include "model/StyleSettings.h"

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace lumetrix {

class Dialogs;
class StatusBar;

// The code viewer and the About window opened from the main window, and the hints and
// tooltips that the main window's controls carry.
class SecondaryWindows final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecondaryWindows)

public:
    // `window` is the windows' parent and the owner of this part; `settings` and `style` give
    // the field texts and the code style when the viewer builds its code; the hints go to
    // `state`'s panel 0.
    SecondaryWindows(QWidget& window, Dialogs& dialogs, std::function<StyleSettings()> settings,
                     std::function<CodeStyle()> style, StatusBar& state);

    void OpenCodeView(Section section);
    void OpenAbout();
    // The hover hints and the titled tooltips of the tooltip table's controls, found by name
    // under the window; a name that leads nowhere throws std::logic_error naming it.
    void RegisterTooltips();
    void RemoveTooltips();

private:
    QWidget& m_window;
    Dialogs& m_dialogs;
    std::function<StyleSettings()> m_settings;
    std::function<CodeStyle()> m_style;
    StatusBar& m_state;
};

} // namespace lumetrix
