#include "ui/main/editing/SchemeStatus.h"

#include "ui/toolkit/Hint.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace lumetrix {

SchemeStatus::SchemeStatus(QWidget* parent, const QRect& place)
    : QObject(parent), m_button(new QToolButton(parent)), m_menu(new QMenu(m_button))
{
    m_button->setObjectName(QString::fromUtf8(kName));
    m_button->setAccessibleName(QString::fromUtf8(kSpokenName));
    SetHint(m_button, kHint);
    m_button->setGeometry(place);
    m_button->setAutoRaise(true);
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setMenu(m_menu);
    // The menu is filled as it opens, so it always lists the files as they are now.
    connect(m_menu, &QMenu::aboutToShow, this, &SchemeStatus::FillMenu);
    Show();
    // Made after the window may be on screen (the pages that follow the first).
    m_button->show();
}

void SchemeStatus::SetFile(const QString& path)
{
    m_path = path;
    Show();
}

void SchemeStatus::SetModified(bool modified)
{
    m_modified = modified;
    Show();
}

void SchemeStatus::SetRecent(const QStringList& paths)
{
    m_recent = paths;
}

QString SchemeStatus::Shown() const
{
    const QString name =
        m_path.isEmpty() ? QString::fromUtf8(kUnnamed) : QFileInfo(m_path).fileName();
    return m_modified ? QStringLiteral("*") + name : name;
}

void SchemeStatus::Show()
{
    const QString shown = Shown();
    // A long name keeps its start and the mark, with room for the menu arrow; the whole path
    // is in the tooltip.
    m_button->setText(
        m_button->fontMetrics().elidedText(shown, Qt::ElideMiddle, m_button->width() - 24));
    m_button->setToolTip(m_path.isEmpty() ? shown : QDir::toNativeSeparators(m_path));
}

void SchemeStatus::FillMenu()
{
    m_menu->clear();
    if (m_recent.isEmpty()) {
        m_menu->addAction(QString::fromUtf8(kNoRecent))->setEnabled(false);
        return;
    }
    int number = 1;
    for (const QString& path : m_recent) {
        // Numbered for the keyboard: 1 to 8 choose without the arrows.
        const QString text = QStringLiteral("&%1 %2").arg(number++).arg(
            QDir::toNativeSeparators(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
        QAction* action = m_menu->addAction(text);
        action->setEnabled(QFileInfo::exists(path));
        connect(action, &QAction::triggered, this, [this, path] { emit OpenRequested(path); });
    }
}

} // namespace lumetrix
