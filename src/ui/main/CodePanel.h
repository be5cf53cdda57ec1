#pragma once

#include "model/StyleSettings.h"
#include "ui/dialogs/CssSave.h"

#include <QObject>
#include <functional>

class QPlainTextEdit;
class QWidget;

namespace lumetrix {

class ButtonFaces;
class PictureButton;

// Page 5, "全部代码": the whole style sheet, its copy and save buttons, and the usage notes
// that UD slides over the code and back.
class CodePanel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodePanel)

public:
    // Builds the page's controls on `page` and hands their buttons to `faces`. `settings`
    // gives the field texts at the moment of a build or a save.
    CodePanel(QWidget* page, Dialogs& dialogs, std::function<StyleSettings()> settings,
              ButtonFaces& faces);

    void Rebuild();   // the code box from the fields, as showing the page does
    void Copy();      // the code from its first "<!--" on, to the clipboard
    void Save();      // the style-sheet file, through the save dialog
    void ShowNotes(); // the usage notes, out of view below the code

    // What the save button asks and says.
    static CssSaveForm SaveForm();

private:
    void SlideNotes(); // after UD has flipped its state

    QWidget* m_page;
    Dialogs& m_dialogs;
    std::function<StyleSettings()> m_settings;
    QPlainTextEdit* m_code;
    QPlainTextEdit* m_moveTo;
    PictureButton* m_ud;
};

} // namespace lumetrix
