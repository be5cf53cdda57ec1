// Page 4, " 预览": the preview build behind every trigger of the page (showing it, the Look
// buttons, the preview colours and their select and get buttons), the view's status in panel
// 0, the link sample area on the preview background, the vision the page is seen with, and
// the file's end at closing.
#include "ui/main/pages/PreviewPanel.h"

#include "model/StyleDocument.h"
#include "ui/main/access/KeyboardNavigation.h"
#include "ui/main/pages/CodeStyleChoice.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/samples/SamplePainter.h"
#include "ui/preview/PreviewController.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/Hint.h"
#include "ui/toolkit/StatusBar.h"

#include <QActionGroup>
#include <QMenu>
#include <QPalette>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

namespace lumetrix {

namespace {

// The pages of the tab control the preview lies on, for the page keys.
int PageCount(const QWidget* host)
{
    for (const QWidget* widget = host; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* tab = qobject_cast<const QTabWidget*>(widget))
            return tab->count();
    }
    return 0;
}

// The menu's entries, with their access keys.
QString MenuText(ColorVision::Vision vision)
{
    switch (vision) {
    case ColorVision::Vision::Protan:
        return QStringLiteral("红色盲（第一色盲）(&P)");
    case ColorVision::Vision::Deutan:
        return QStringLiteral("绿色盲（第二色盲）(&D)");
    case ColorVision::Vision::Tritan:
        return QStringLiteral("蓝色盲（第三色盲）(&T)");
    case ColorVision::Vision::Achroma:
        return QStringLiteral("全色盲(&A)");
    case ColorVision::Vision::Normal:
        break;
    }
    return QStringLiteral("正常色觉(&N)");
}

// Opens the vision menu from anywhere in the window, the web page included.
const QKeySequence kVisionKey(Qt::ALT | Qt::Key_V);

} // namespace

PreviewPanel::PreviewPanel(QWidget* page, QWidget* linkBack, const StyleDocument& document,
                           StatusBar& state, const CodeStyleChoice& style)
    : QObject(page), m_host(form::Named(new QWidget(page), "IeHost")), m_linkBack(linkBack),
      m_document(document), m_state(state), m_style(style)
{
    // The HTML view is created by the preview code inside this host, 421 x 297.
    m_host->setGeometry(7, 25 - form::kStripHeight, 421, 297);
    BuildVisionChoice(page);
}

void PreviewPanel::BuildVisionChoice(QWidget* page)
{
    // At the end of the colour row, after the background colour's buttons.
    m_visionButton = form::Named(new QToolButton(page), "Vision");
    m_visionButton->setText(QStringLiteral("色觉"));
    m_visionButton->setGeometry(402, 326 - form::kStripHeight, 32, 24);
    m_visionButton->setPopupMode(QToolButton::InstantPopup);
    m_visionButton->setFocusPolicy(Qt::StrongFocus);
    m_visionButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator{image:none}"));
    m_visionButton->setAccessibleName(QStringLiteral("预览的色觉模拟"));
    m_visionButton->setToolTip(QStringLiteral("预览的色觉模拟 (Alt+V)"));
    SetHint(m_visionButton,
            "选择预览以何种色觉显示：正常、红色盲、绿色盲、蓝色盲或全色盲（Alt+V）。");

    m_visionMenu = new QMenu(m_visionButton);
    m_visionMenu->setObjectName(QStringLiteral("VisionMenu"));
    auto* group = new QActionGroup(m_visionMenu);
    for (const ColorVision::Vision vision : ColorVision::kAllVisions) {
        QAction* action = m_visionMenu->addAction(MenuText(vision));
        action->setCheckable(true);
        action->setChecked(vision == m_vision);
        action->setData(static_cast<int>(vision));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, vision] { SetVision(vision); });
    }
    m_visionButton->setMenu(m_visionMenu);

    auto* shortcut = new QShortcut(kVisionKey, page->window());
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        // On the preview page only: elsewhere the button is hidden.
        if (m_visionButton->isVisible())
            m_visionButton->showMenu();
    });
}

void PreviewPanel::Write()
{
    if (!m_controller) {
        m_controller = new PreviewController(m_host, this);
        connect(m_controller, &PreviewController::StatusText, this, &PreviewPanel::ShowStatus);
        m_controller->SetVision(m_vision);
        m_controller->SetWindowKeys([this](int key, Qt::KeyboardModifiers modifiers) {
            return KeyboardNavigation::IsPageKey(key, modifiers, PageCount(m_host)) ||
                   QKeySequence(QKeyCombination(modifiers, Qt::Key(key))) == kVisionKey;
        });
    }
    m_controller->WritePreview(m_document.Settings(), m_style.Style());

    ShowLinkBackground();
}

QString PreviewPanel::IdleText(ColorVision::Vision vision)
{
    const QString done = PreviewController::PanelText(QString());
    if (vision == ColorVision::Vision::Normal)
        return done;
    return done + QStringLiteral("　（按%1所见显示）").arg(PreviewController::VisionName(vision));
}

void PreviewPanel::ShowStatus(const QString& text)
{
    m_state.SetPanelText(0, text == PreviewController::PanelText(QString()) ? IdleText(m_vision)
                                                                            : text);
}

void PreviewPanel::SetVision(ColorVision::Vision vision)
{
    m_vision = vision;
    for (QAction* action : m_visionMenu->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(vision));
    if (m_controller)
        m_controller->SetVision(vision);
    m_state.SetPanelText(
        0, QStringLiteral("预览按%1所见显示。").arg(PreviewController::VisionName(vision)));
}

void PreviewPanel::ShowLinkBackground()
{
    QPalette palette = m_linkBack->palette();
    const QWidget* page = m_linkBack->parentWidget();
    palette.setColor(QPalette::Window,
                     SamplePainter::ShownColor(
                         QString::fromStdString(m_document.Text(Field::PreviewBackground)),
                         page ? page->palette().color(QPalette::Window) : DefaultFaceColor()));
    m_linkBack->setPalette(palette);
}

void PreviewPanel::RemoveFile()
{
    if (m_controller)
        m_controller->RemoveFile();
}

} // namespace lumetrix
