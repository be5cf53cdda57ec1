/*
 * Shows the code style as a check box and keeps it in the program's settings under one key. The
 * constructor reads the stored style before the box is shown. Each toggle updates the style,
 * stores it and emits Changed.
 */
#include "ui/main/pages/CodeStyleChoice.h"

#include "ui/toolkit/Hint.h"
#include "ui/toolkit/ProgramSettings.h"

#include <QCheckBox>
#include <QSettings>

namespace lumetrix {

namespace {

const QString kKey = QStringLiteral("code/style");
const QString kStandard = QStringLiteral("standard");
const QString kClassic = QStringLiteral("classic");

QSettings UserSettings()
{
    return ProgramSettings::Open();
}

} // namespace

CodeStyleChoice::CodeStyleChoice(QWidget* page, int x, int y, int width, int height)
    : QObject(page), m_box(new QCheckBox(QStringLiteral("标准CSS（现代浏览器）"), page)),
      m_style(Remembered())
{
    m_box->setObjectName(QString::fromLatin1(kBoxName));
    m_box->setGeometry(x, y, width, height);
    // The toggled handler is connected only after this call. So setting the starting state neither
    // stores the style again nor emits Changed.
    m_box->setChecked(m_style == CodeStyle::Standard);
    SetHint(m_box, "勾选后生成当今浏览器以标准模式接受的CSS代码。");
    connect(m_box, &QCheckBox::toggled, this, [this](bool standard) {
        m_style = standard ? CodeStyle::Standard : CodeStyle::Classic;
        Remember(m_style);
        Q_EMIT Changed(m_style);
    });
}

CodeStyle CodeStyleChoice::Remembered()
{
    // Any stored text other than "standard", or no value at all, counts as classic.
    return UserSettings().value(kKey).toString() == kStandard ? CodeStyle::Standard
                                                              : CodeStyle::Classic;
}

void CodeStyleChoice::Remember(CodeStyle style)
{
    QSettings settings = UserSettings();
    settings.setValue(kKey, style == CodeStyle::Standard ? kStandard : kClassic);
}

} // namespace lumetrix
