#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace lumetrix {

class Dialogs;
class PictureButton;
class StatusBar;
class WindowFields;
struct SchemeButton;

// The nine scheme buttons: saving and opening scheme files through the scheme commands, with
// the window's fields, its status panel 0 and its dialogs.
class SchemeFileButtons final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SchemeFileButtons)

public:
    // `window` is the dialogs' parent and the owner of this part.
    SchemeFileButtons(QWidget& window, WindowFields& fields, StatusBar& state, Dialogs& dialogs);

    // The button runs the command (one of the scheme commands' own table).
    void Connect(PictureButton* button, const SchemeButton& command);
    void Run(const SchemeButton& button);
    // Applies a scheme file exactly as the open buttons do, without their dialog.
    void OpenFile(const QString& path);

private:
    QWidget& m_window;
    WindowFields& m_fields;
    StatusBar& m_state;
    Dialogs& m_dialogs;
};

} // namespace lumetrix
