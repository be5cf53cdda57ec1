// The frame of the main window: the tab strip with its six pages, the status bar, and the
// pages themselves, each a class of its own that makes its controls.
#include "ui/main/MainWindow.h"
#include "ui/main/access/Hints.h"
#include "ui/main/pages/ButtonPage.h"
#include "ui/main/pages/CodePage.h"
#include "ui/main/pages/EditPage.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/LinkPage.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/pages/PreviewPage.h"
#include "ui/main/pages/ScrollPage.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/FlatTabBar.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QLabel>
#include <QTabBar>
#include <QTimer>

namespace lumetrix {

using form::kStripHeight;
using form::Named;

namespace {

constexpr int kTabX = 0;
constexpr int kTabY = 3;
constexpr int kTabWidth = 435;
constexpr int kTabHeight = 352;

} // namespace

// The frame: the tab strip with its six pages, the first page's controls, the status bar.
void MainWindow::BuildWindow()
{
    auto* client = Named(new QWidget(this), "MainWindowClient");
    setCentralWidget(client);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(SongFontPixels(12));

    m_tab = Named(new FlatTabWidget(client), "Tab");
    m_tab->setGeometry(kTabX, kTabY, kTabWidth, kTabHeight);
    m_tab->setDocumentMode(true);
    m_tab->setFocusPolicy(Qt::NoFocus);
    m_tab->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_tab->tabBar()->setDrawBase(false);
    m_tab->tabBar()->setFixedHeight(kStripHeight);
    m_tab->tabBar()->setExpanding(false);
    SetHint(m_tab, kReadyHint);

    static constexpr const char* kCaptions[] = {"滚动条",   " 按钮", "文本框",
                                                "超级链接", " 预览", "全部代码"};
    for (const char* caption : kCaptions) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabPage%1").arg(m_tab->count()));
        m_tab->addTab(page, QString::fromUtf8(caption));
    }
    m_scrollPage = std::make_unique<lumetrix::ScrollPage>(m_tab->widget(ScrollPage), *m_kit);

    // The scratch board of the button faces lies on the tab strip of page 0, hidden.
    m_faceBoard = Named(new DrawingBoard(m_tab->widget(ScrollPage)), "画板2");
    m_faceBoard->SetBoardSize(12, 12);
    m_faceBoard->hide();

    m_state = Named(new StatusBar(280, client), "state");
    m_state->setGeometry(0, 352, 438, 20);
    m_state->SetPanelText(0, Utf8(kReadyHint));
    m_state->Panel(1)->setToolTip(QStringLiteral("信息区"));
    m_state->raise();

    m_clock = Named(new QTimer(this), "时钟1");
    m_clock->setInterval(200);
}

void MainWindow::BuildOtherPages()
{
    m_buttonPage = std::make_unique<lumetrix::ButtonPage>(m_tab->widget(ButtonPage), *m_kit);
    m_editPage = std::make_unique<lumetrix::EditPage>(m_tab->widget(EditPage), *m_kit);
    m_linkPage = std::make_unique<lumetrix::LinkPage>(m_tab->widget(LinkPage), *m_kit);
    // The code page first: the preview writes the code style chosen there.
    m_codePage = new lumetrix::CodePage(m_tab->widget(CodePage), m_dialogs, m_document, m_faces);
    connect(m_codePage, &lumetrix::CodePage::Copied, this,
            [this] { m_state->SetPanelText(0, Utf8(lumetrix::CodePage::kCopied)); });
    connect(m_codePage, &lumetrix::CodePage::Said, this,
            [this](const QString& text) { m_state->SetPanelText(0, text); });
    m_previewPage = std::make_unique<lumetrix::PreviewPage>(m_tab->widget(PreviewPage), *m_kit,
                                                            m_linkPage->Sample(), m_document,
                                                            *m_state, *m_codePage->StyleChoice());
}

} // namespace lumetrix
