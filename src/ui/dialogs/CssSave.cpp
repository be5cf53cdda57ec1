/*
 * Writes a style sheet to a file the user picks. The form's dialog is used, the text is stored in
 * GBK through SafeFile, and a failed write is reported with the form's own texts.
 */
#include "CssSave.h"

#include "model/TextCodec.h"
#include "scheme/SafeFile.h"

#include <QFile>

namespace lumetrix {

bool SaveCssFile(Dialogs& dialogs, QWidget* parent, const CssSaveForm& form, std::string_view text)
{
    FileDialogRequest request = form.dialog;
    // Whatever folder the form names, every save opens in the style-sheet folder.
    request.folderKind = FileFolderKind::StyleSheets;
    const std::optional<QString> path = dialogs.SaveFile(parent, request);
    if (!path)
        return false;
    const std::string bytes = TextCodec::ToGbk(text);
    const FileResult written = SafeFile::Write(QFile::encodeName(*path).toStdString(), bytes);
    if (written)
        return true;
    dialogs.Message(parent,
                    form.failureText(*path, QString::fromStdString(written.ChineseReason())),
                    form.failureTitle, form.failureIcon);
    return false;
}

} // namespace lumetrix
