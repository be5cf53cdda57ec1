/*
 * Makes the controls of the main window's pages and hands each to the part that runs it. Caption
 * and ColorRow register a field's caption with FieldBinder, and MakeField looks that caption up to
 * set its buddy. So a caption made before its field gets the field as buddy, and one made after
 * does not. Every Button registers its face with ButtonFaces, and a colour field's two buttons
 * also go to ColorCommands.
 */
#include "ui/main/pages/PageKit.h"

#include "ui/main/fields/ColorCommands.h"
#include "ui/main/fields/FieldBinder.h"
#include "ui/main/fields/FontPointerTools.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/SpinEdit.h"
#include "ui/toolkit/Utf8.h"

#include <QLabel>
#include <QLineEdit>

namespace lumetrix {

using form::Named;

namespace {

// Fields are 21 pixels high; Label and Highlighted make 14-pixel labels.
constexpr int kFieldHeight = 21;
constexpr int kIconButton = 24; // colour, picker, font and pointer buttons

// What an icon button does, before the field it does it for.
constexpr std::string_view kSelectAction = "选择颜色：";
constexpr std::string_view kGetAction = "从屏幕取色：";
constexpr std::string_view kPointerAction = "浏览鼠标指针文件：";
constexpr std::string_view kFontAction = "选择字体：";

// The icon buttons have no caption, so their accessible name is the action followed by the field's
// button subject.
QString Spoken(std::string_view action, const FieldInfo& info)
{
    return Utf8(action) + Utf8(info.view.buttonSubject);
}

} // namespace

PageKit::PageKit(FieldBinder& fields, ButtonFaces& faces, ColorCommands& colors,
                 FontPointerTools& tools)
    : m_fields(fields), m_faces(faces), m_colors(colors), m_tools(tools)
{}

QLabel* PageKit::Label(QWidget* parent, const char* name, std::string_view text, int x, int y,
                       int width)
{
    auto* label = Named(new QLabel(Utf8(text), parent), name);
    // Plain text, so a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, width, 14);
    return label;
}

HoverLabel* PageKit::Highlighted(QWidget* parent, const char* name, std::string_view text, int x,
                                 int y, int width)
{
    auto* label = Named(new HoverLabel(Utf8(text), parent), name);
    label->setGeometry(x, y, width, 14);
    return label;
}

QLabel* PageKit::Caption(Field field, QWidget* parent, int x, int y, int width)
{
    const FieldInfo& info = Info(field);
    // The std::string gives Named a null-terminated name.
    QLabel* label =
        Label(parent, std::string(info.view.labelName).c_str(), info.label, x, y, width);
    // Registered before the field is made, so MakeField can give the caption its buddy.
    m_fields.SetCaption(field, label);
    return label;
}

QWidget* PageKit::MakeField(Field field, QWidget* parent, int x, int y, int width)
{
    const FieldInfo& info = Info(field);
    QWidget* control = nullptr;
    switch (info.kind) {
    case FieldKind::Colour:
        control = new ColorEdit(parent);
        break;
    case FieldKind::Size:
    case FieldKind::Width: {
        auto* spin = new SpinEdit(SpinEdit::Mode::Numeric, parent);
        // Numeric spins take the field's own bound.
        spin->SetBound(info.spinBound);
        // The button border width goes into four BORDER lines: whole numbers only.
        spin->SetDigitsOnly(field == Field::ButtonBorderWidth);
        control = spin;
        break;
    }
    case FieldKind::Word:
    case FieldKind::Pointer: {
        // Word and pointer fields use the reporting mode.
        auto* spin = new SpinEdit(SpinEdit::Mode::Reporting, parent);
        // Only the two weight fields take typed words; the others change by their arrows.
        spin->SetTextReadOnly(field != Field::ButtonFontWeight && field != Field::EditFontWeight);
        control = spin;
        break;
    }
    case FieldKind::FontList:
        // The font list is a plain line edit; its font tool is wired by the page.
        control = new QLineEdit(parent);
        break;
    }
    control->setObjectName(Utf8(info.name));
    control->setGeometry(x, y, width, kFieldHeight);
    control->setAccessibleName(Utf8(info.view.spokenName));
    // A field with an empty hint gets none.
    if (!info.view.hint.empty())
        SetHint(control, info.view.hint);
    // Only a registered caption that is a QLabel gets the buddy, so its access key moves the focus
    // to the field. With no caption registered, nothing is set.
    if (auto* caption = qobject_cast<QLabel*>(m_fields.Caption(field)))
        caption->setBuddy(control);
    // Bound last, once the control has its name, place and caption.
    m_fields.Bind(field, control);
    return control;
}

PictureButton* PageKit::Button(QWidget* parent, const char* name, std::string_view caption,
                               QRect place, ButtonFace face, std::string_view hint)
{
    auto* button = Named(new PictureButton(Utf8(caption), parent), name);
    button->setGeometry(place);
    if (!hint.empty())
        SetHint(button, hint);
    // The face is registered on every button, with or without a hint.
    m_faces.Add(button, face);
    return button;
}

void PageKit::ColorRow(Field field, QWidget* parent, int x, int top, const RowShape& shape)
{
    const FieldInfo& info = Info(field);
    HoverLabel* caption = Highlighted(parent, std::string(info.view.labelName).c_str(), info.label,
                                      x, top + shape.captionDrop, shape.captionWidth);
    // Registered before MakeField, so the highlighted caption is the one MakeField looks up for
    // its buddy.
    m_fields.SetCaption(field, caption);
    const int fieldX = x + shape.fieldOffset;
    MakeField(field, parent, fieldX, top + shape.fieldDrop, shape.fieldWidth);
    ColorButtons(field, parent, fieldX + shape.fieldWidth + 4, top);
}

void PageKit::ColorButtons(Field field, QWidget* parent, int x, int y)
{
    const FieldInfo& info = Info(field);
    PictureButton* select =
        Button(parent, std::string(info.view.selectButton).c_str(), {},
               {x, y, kIconButton, kIconButton}, ButtonFace::Palette, info.view.selectHint);
    select->setAccessibleName(Spoken(kSelectAction, info));
    PictureButton* get =
        Button(parent, std::string(info.view.getButton).c_str(), {},
               {x + 26, y, kIconButton, kIconButton}, ButtonFace::Pipette, kCaptureColorHint);
    get->setAccessibleName(Spoken(kGetAction, info));
    // ColorCommands runs both buttons for this field.
    m_colors.AddButtons(field, select, get);
}

PictureButton* PageKit::ToolButton(Field field, QWidget* parent, int x, int y)
{
    const FieldInfo& info = Info(field);
    // Any field that is not a pointer gets the font face and the font action, so this suits only
    // pointer and font list fields.
    const bool pointer = info.kind == FieldKind::Pointer;
    PictureButton* button = Button(
        parent, std::string(info.view.selectButton).c_str(), {}, {x, y, kIconButton, kIconButton},
        pointer ? ButtonFace::Pointer : ButtonFace::Font, info.view.selectHint);
    button->setAccessibleName(Spoken(pointer ? kPointerAction : kFontAction, info));
    return button;
}

} // namespace lumetrix
