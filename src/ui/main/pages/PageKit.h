#pragma once

#include "model/Fields.h"
#include "ui/main/samples/ButtonFaces.h"
#include "ui/toolkit/Hint.h"

#include <QRect>
#include <string_view>

class QLabel;
class QWidget;

namespace lumetrix {

class ColorCommands;
class FieldBinder;
class FontPointerTools;
class HoverLabel;
class PictureButton;

// How the rows of one kind are drawn in a page column, relative to the column's x and the
// row's top: the caption's width, where the field starts and how wide it is, and how far below
// the row's top the caption and the field sit (the design's own pixels). The buttons of a
// row stand at its top, right of the field.
struct RowShape {
    int captionWidth;
    int fieldOffset;
    int fieldWidth;
    int captionDrop;
    int fieldDrop;
};

// What the pages of the main window share to make their controls: each control is named by
// its form name, placed at its design coordinates, and given its hint, its accessible name
// and its buddy where it is made. Field controls are bound to the style document; colour,
// font and pointer buttons go to the parts that run them.
class PageKit final {
public:
    PageKit(FieldBinder& fields, ButtonFaces& faces, ColorCommands& colors,
            FontPointerTools& tools);

    static QLabel* Label(QWidget* parent, const char* name, std::string_view text, int x, int y,
                         int width);
    static HoverLabel* Highlighted(QWidget* parent, const char* name, std::string_view text, int x,
                                   int y, int width);

    // The caption of a field, left of it; the field made next becomes its buddy.
    QLabel* Caption(Field field, QWidget* parent, int x, int y, int width);
    QWidget* MakeField(Field field, QWidget* parent, int x, int y, int width);
    PictureButton* Button(QWidget* parent, const char* name, std::string_view caption, QRect place,
                          ButtonFace face, std::string_view hint = {});
    // A colour field's row at (x, top): its highlighted caption, the field and its two buttons.
    void ColorRow(Field field, QWidget* parent, int x, int top, const RowShape& shape);
    // The colour-dialog and screen-picker buttons beside a colour field.
    void ColorButtons(Field field, QWidget* parent, int x, int y);
    // The tool button of a font or pointer field.
    PictureButton* ToolButton(Field field, QWidget* parent, int x, int y);

    ButtonFaces& Faces() { return m_faces; }
    FontPointerTools& Tools() { return m_tools; }

private:
    FieldBinder& m_fields;
    ButtonFaces& m_faces;
    ColorCommands& m_colors;
    FontPointerTools& m_tools;
};

} // namespace lumetrix
