// The font tool (append to or replace a font list) and the pointer-file tool.
#include "ui/main/fields/FontPointerTools.h"

#include "model/StyleDocument.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/PictureButton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <stdexcept>
#include <string>

namespace lumetrix {

FontPointerTools::FontPointerTools(QWidget& window, StyleDocument& document, Dialogs& dialogs)
    : QObject(&window), m_window(window), m_document(document), m_dialogs(dialogs)
{}

QString FontPointerTools::Text(Field field) const
{
    // The document holds std::string texts; fromStdString and toStdString convert them as UTF-8
    // both ways.
    return QString::fromStdString(m_document.Text(field));
}

void FontPointerTools::SetText(Field field, const QString& text)
{
    m_document.Set(field, text.toStdString());
}

void FontPointerTools::AddFontTool(Field fontList, PictureButton* button, QRadioButton* append,
                                   QWidget* list)
{
    // Tools are kept in the order given; Find returns the first for a field, so a second
    // registration of the same field is never used.
    m_tools.push_back({fontList, button, append, list});
}

void FontPointerTools::AddPointerTool(Field pointerField, PictureButton* button)
{
    m_tools.push_back({pointerField, button, nullptr, nullptr});
}

const FontPointerTools::Tool* FontPointerTools::Find(Field field) const
{
    for (const Tool& tool : m_tools) {
        if (tool.field == field)
            return &tool;
    }
    return nullptr;
}

void FontPointerTools::Connect()
{
    // Only font-list and pointer fields need a tool; a font list also needs its choice and its
    // list, and the first field lacking any of these throws.
    for (const FieldInfo& info : AllFields()) {
        if (info.kind != FieldKind::FontList && info.kind != FieldKind::Pointer)
            continue;
        const Tool* tool = Find(info.field);
        const bool font = info.kind == FieldKind::FontList;
        if (tool == nullptr || tool->button == nullptr ||
            (font && (tool->append == nullptr || tool->list == nullptr)))
            throw std::logic_error(std::string("font and pointer tools: no tool for ") +
                                   std::string(info.name));
        const Field field = info.field;
        if (!font) {
            connect(tool->button, &PictureButton::clicked, this,
                    [this, field] { ChoosePointerInto(field); });
            continue;
        }
        connect(tool->button, &PictureButton::clicked, this,
                [this, field] { ChooseFontInto(field); });
        // Choosing how to add puts the focus into the list.
        QWidget* list = tool->list;
        // With a group, every choice in it, append and replace alike, moves the focus to the list;
        // without one, only the append choice does.
        const QList<QAbstractButton*> choices = tool->append->group()
                                                    ? tool->append->group()->buttons()
                                                    : QList<QAbstractButton*>{tool->append};
        for (QAbstractButton* choice : choices)
            connect(choice, &QAbstractButton::clicked, list, [list] { list->setFocus(); });
    }
}

void FontPointerTools::ChooseFontInto(Field fontList)
{
    const Tool* tool = Find(fontList);
    // A pointer tool has no append choice, so a pointer field passed here does nothing.
    if (tool == nullptr || tool->append == nullptr)
        return;
    const auto face = m_dialogs.ChooseFont(&m_window, Text(fontList));
    if (!face)
        return;
    // Appending joins with a comma: "Arial" and a chosen "SimSun" give "Arial,SimSun"; the replace
    // choice writes the face alone.
    if (tool->append->isChecked())
        SetText(fontList, Text(fontList) + QLatin1Char(',') + *face);
    else
        SetText(fontList, *face);
}

void FontPointerTools::ChoosePointerInto(Field pointerField)
{
    const auto path = m_dialogs.OpenFile(
        &m_window, {QStringLiteral("浏览支持鼠标指针文件..."),
                    QStringLiteral("支持格式 (*.cur *.ani *.ico *.CUR *.ANI *.ICO)"), QString(),
                    FileFolderKind::Pointers});
    // No path means the dialog was cancelled; a chosen C:/x.cur is written as Url('C:/x.cur').
    if (!path)
        return;
    // The path goes in as it stands, without escaping.
    SetText(pointerField, QStringLiteral("Url('") + *path + QStringLiteral("')"));
}

} // namespace lumetrix
