#pragma once

#include "CssSave.h"
#include "model/Fields.h"

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace lumetrix {

class CodeViewHost;
class DrawingBoard;
class PictureButton;
class WrappedLabel;

// The code of one section, ready to paste into a page, with copy, save and close. Copy and
// save take what `Code` holds, the user's edits included.
class CodeViewWindow final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CodeViewWindow)

public:
    static constexpr int kClientWidth = 402;
    static constexpr int kClientHeight = 330;

    CodeViewWindow(Section section, CodeViewHost& host);

    // The code of a section from the host's current fields (Preview has none: an empty
    // text). CR LF line ends.
    QString BuildSectionCode(Section section) const;

    Section ShownSection() const { return m_section; }
    // The text of `Code` with CR LF line ends, as copied and saved.
    QString CodeText() const;

    void CopyCode();
    void SaveCode();
    // What the save button asks and says.
    static CssSaveForm SaveForm();

private:
    void PaintFaces();

    CodeViewHost& m_host;
    const Section m_section;
    WrappedLabel* m_label = nullptr;
    QPlainTextEdit* m_code = nullptr;
    PictureButton* m_copy = nullptr;
    PictureButton* m_save = nullptr;
    PictureButton* m_close = nullptr;
    DrawingBoard* m_board = nullptr;
};

} // namespace lumetrix
