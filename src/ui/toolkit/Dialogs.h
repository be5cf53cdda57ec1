#pragma once

#include "model/MessageIcon.h"

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace lumetrix {

struct FileDialogRequest {
    QString title;
    QString filter;        // Qt form: "颜色配置文件(Quorvane ) (*.QVN *.qvn)"
    QString defaultSuffix; // without the dot; added when a typed name has none
};

// Every modal dialog the program shows, behind one interface so tests can script them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The chosen ColorValue, or -1 when the user cancels.
    virtual std::int32_t ChooseColor(QWidget* parent) = 0;
    // The chosen font's face name.
    virtual std::optional<QString> ChooseFont(QWidget* parent) = 0;
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // title empty: the application's default message-box title.
    virtual void Message(QWidget* parent, const QString& text, const QString& title,
                         MessageIcon icon) = 0;
};

// The real dialogs (Qt's colour, font, file dialogs and message boxes).
class QtDialogs final : public Dialogs {
public:
    std::int32_t ChooseColor(QWidget* parent) override;
    std::optional<QString> ChooseFont(QWidget* parent) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    void Message(QWidget* parent, const QString& text, const QString& title,
                 MessageIcon icon) override;
};

} // namespace lumetrix
