#pragma once

class QCoreApplication;

namespace lumetrix {

// Makes Qt's own texts (the font, colour, file and message dialogs) Chinese, as the rest of
// the interface is, whatever the system's language: Qt's qtbase_zh_CN translation from the
// system's Qt translations folder. Returns false when it is not installed (the dialogs then
// stay English). Call once after the application object exists.
bool InstallQtTranslations(QCoreApplication& app);

} // namespace lumetrix
