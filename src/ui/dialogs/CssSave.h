#pragma once

#include "ui/toolkit/Dialogs.h"

#include <QString>
#include <functional>
#include <string_view>

class QWidget;

namespace lumetrix {

// What one save button asks and says: its file dialog, and how a failed write is reported.
struct CssSaveForm {
    FileDialogRequest dialog;
    std::function<QString(const QString& path, const QString& reason)> failureText;
    QString failureTitle; // empty: the default message-box title
    MessageIcon failureIcon = MessageIcon::Error;
};

// Asks for a file through `form`'s dialog and writes the UTF-8 `text` there in GBK: beside
// the old file and renamed over it, so a failed save leaves it whole. A failure is shown in
// a message over `parent`. Returns whether the file was written.
bool SaveCssFile(Dialogs& dialogs, QWidget* parent, const CssSaveForm& form, std::string_view text);

} // namespace lumetrix
