// The font tool (append to or replace a font list) and the pointer-file tool.
#include "MainWindow.h"
#include "ui/toolkit/Dialogs.h"

#include <QRadioButton>

namespace lumetrix {

void MainWindow::ChooseFontInto(Field fontList)
{
    const auto face = m_dialogs.ChooseFont(this);
    if (!face)
        return;
    if (m_appendFont[Index(fontList)]->isChecked())
        SetFieldText(fontList, FieldText(fontList) + QLatin1Char(',') + *face);
    else
        SetFieldText(fontList, *face);
}

void MainWindow::ChoosePointerInto(Field pointerField)
{
    const auto path = m_dialogs.OpenFile(
        this, {QStringLiteral("浏览支持鼠标指针文件..."),
               QStringLiteral("支持格式 (*.cur *.ani *.ico *.CUR *.ANI *.ICO)"), QString()});
    if (!path)
        return;
    // The path goes in as it stands, without escaping.
    SetFieldText(pointerField, QStringLiteral("Url('") + *path + QStringLiteral("')"));
}

} // namespace lumetrix
