#pragma once

#include "model/Fields.h"

#include <QObject>
#include <vector>

class QRadioButton;
class QWidget;

namespace lumetrix {

class Dialogs;
class PictureButton;
class StyleDocument;

// The font tools beside the two font lists (append to or replace the list, by the page's
// radio choice) and the pointer-file tools beside the three pointer fields.
class FontPointerTools final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontPointerTools)

public:
    // `window` is the dialogs' parent and the owner of this part.
    FontPointerTools(QWidget& window, StyleDocument& document, Dialogs& dialogs);

    // The page builders hand over each tool's controls as they make them: the button, and
    // for a font list the "添加到..." choice (its group holds the replace choice) and the list.
    void AddFontTool(Field fontList, PictureButton* button, QRadioButton* append, QWidget* list);
    void AddPointerTool(Field pointerField, PictureButton* button);

    // Connects every tool. A font or pointer field without its tool throws std::logic_error
    // naming it, so that a page builder that forgets one fails at start, not at a click.
    void Connect();

    void ChooseFontInto(Field fontList);
    void ChoosePointerInto(Field pointerField);

private:
    struct Tool {
        Field field;
        PictureButton* button;
        QRadioButton* append; // font lists only
        QWidget* list;        // font lists only
    };
    const Tool* Find(Field field) const;
    QString Text(Field field) const;
    void SetText(Field field, const QString& text);

    QWidget& m_window;
    StyleDocument& m_document;
    Dialogs& m_dialogs;
    std::vector<Tool> m_tools;
};

} // namespace lumetrix
