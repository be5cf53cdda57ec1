#pragma once

#include "model/CodeStyle.h"
#include "model/ColorExport.h"
#include "ui/dialogs/CssSave.h"

#include <QObject>
#include <string_view>
#include <vector>

class QMenu;
class QPlainTextEdit;
class QWidget;

namespace lumetrix {

class ButtonFaces;
class CodeStyleChoice;
class PictureButton;
class StyleDocument;

// Page 5, "全部代码": the whole style sheet, its copy and save buttons, the choice between
// classic and standard code, the colours' export to other programs (导出), and the usage notes
// that UD slides over the code and back.
class CodePage final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodePage)

public:
    // Builds the page's controls on `page` and hands their buttons to `faces`. A build or a
    // save writes the document's texts of that moment.
    CodePage(QWidget* page, Dialogs& dialogs, const StyleDocument& document, ButtonFaces& faces);

    void Rebuild();   // the code box from the fields, as showing the page does
    void Copy();      // the code from its first "<!--" on, to the clipboard
    void Save();      // the style-sheet file, through the save dialog
    void ShowNotes(); // the usage notes, out of view below the code
    // The colours in another program's format, through the save dialog, in UTF-8.
    void Export(ColorExport::Format format);
    QMenu* ExportMenu() const { return m_exportMenu; }

    // The code the page shows and saves; the code viewer and the preview follow it too.
    CodeStyle Style() const;
    CodeStyleChoice* StyleChoice() const { return m_styleChoice; }

    // What the save button asks and says.
    static CssSaveForm SaveForm();
    // What the status bar says once the code is on the clipboard.
    static constexpr std::string_view kCopied = "代码已复制到剪贴板。";
    // UD's caption while the notes are out of view, and while they cover the code.
    static constexpr std::string_view kCodeCaption = "代码";
    static constexpr std::string_view kNotesCaption = "说明";

    // What the 导出 menu offers for each format: the item's caption and hint, and its dialog.
    struct ExportItem {
        ColorExport::Format format;
        const char* name; // the action's objectName
        std::string_view caption;
        std::string_view hint;
        FileDialogRequest dialog;
    };
    static std::vector<ExportItem> ExportItems();
    static constexpr std::string_view kExported = "颜色已导出。";

Q_SIGNALS:
    void Copied();
    // A text for panel 0: a menu item's hint, or what an export did.
    void Said(const QString& text);

private:
    void SlideNotes(); // after UD has flipped its state

    QWidget* m_page;
    Dialogs& m_dialogs;
    const StyleDocument& m_document;
    QPlainTextEdit* m_code;
    QPlainTextEdit* m_moveTo;
    PictureButton* m_ud;
    CodeStyleChoice* m_styleChoice;
    PictureButton* m_export;
    QMenu* m_exportMenu;
};

} // namespace lumetrix
