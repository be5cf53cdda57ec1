// The form: every control of the six pages at its design place, named by its form name.
// Positions on pages 0-3 and 5 are relative to the page's picture box, which lies at (2, 21)
// on the tab control, as in the design.
#include "CodePanel.h"
#include "ColorFields.h"
#include "FontPointerTools.h"
#include "FormLayout.h"
#include "MainWindow.h"
#include "PreviewPanel.h"
#include "Settings.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/FlatTabBar.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/SpinEdit.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace lumetrix {

using form::kStripHeight;
using form::Named;
using form::PageBox;

namespace {

constexpr int kTabX = 0;
constexpr int kTabY = 3;
constexpr int kTabWidth = 435;
constexpr int kTabHeight = 352;
constexpr int kBoxWidth = 431;
constexpr int kBoxHeight = 329;
constexpr int kButtonWidth = 79; // command buttons
constexpr int kButtonHeight = 24;
constexpr int kIconButton = 24; // colour, picker, font and pointer buttons
constexpr int kFieldHeight = 21;

QLabel* Label(QWidget* parent, const char* name, std::string_view text, int x, int y, int width)
{
    auto* label = Named(new QLabel(Utf8(text), parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, width, 14);
    return label;
}

HoverLabel* Highlighted(QWidget* parent, const char* name, std::string_view text, int x, int y,
                        int width)
{
    auto* label = Named(new HoverLabel(Utf8(text), parent), name);
    label->setGeometry(x, y, width, 14);
    return label;
}

// Runs an action once, when the widget is first shown.
class FirstShow final : public QObject {
public:
    FirstShow(QWidget* widget, std::function<void()> action)
        : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_action) {
            const std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            watched->removeEventFilter(this);
            action();
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

void OnFirstShow(QWidget* widget, std::function<void()> action)
{
    new FirstShow(widget, std::move(action));
}

// The append/replace pair of a page's font tool; append is chosen at start.
QRadioButton* CreateFontChoice(QWidget* box, const char* prefix, int replaceX, int replaceWidth)
{
    auto* add = Named(new QRadioButton(QStringLiteral("添加到字体列表末"), box),
                      (std::string(prefix) + "Add").c_str());
    add->setGeometry(5, 313, 120, 13);
    add->setChecked(true);
    auto* replace = Named(new QRadioButton(QStringLiteral("替代现有字体列表"), box),
                          (std::string(prefix) + "RelpAll").c_str());
    replace->setGeometry(replaceX, 313, replaceWidth, 13);
    auto* group = new QButtonGroup(box);
    group->addButton(add);
    group->addButton(replace);
    return add;
}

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

    static constexpr const char* kCaptions[] = {"滚动条",   " 按钮", "文本框",
                                                "超级链接", " 预览", "全部代码"};
    for (int i = 0; i < 6; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabPage%1").arg(i));
        m_tab->addTab(page, QString::fromUtf8(kCaptions[i]));
    }
    BuildScrollPage(m_tab->widget(ScrollPage));

    // The scratch board of the button faces lies on the tab strip of page 0, hidden.
    m_faceBoard = Named(new DrawingBoard(m_tab->widget(ScrollPage)), "画板2");
    m_faceBoard->SetBoardSize(12, 12);
    m_faceBoard->hide();

    m_state = Named(new StatusBar(280, client), "state");
    m_state->setGeometry(0, 352, 438, 20);
    m_state->SetPanelText(0, QStringLiteral("就绪。"));
    m_state->Panel(1)->setToolTip(QStringLiteral("信息区"));
    m_state->raise();

    m_clock = Named(new QTimer(this), "时钟1");
    m_clock->setInterval(200);
}

void MainWindow::BuildOtherPages()
{
    BuildButtonPage(m_tab->widget(ButtonPage));
    BuildEditPage(m_tab->widget(EditPage));
    QWidget* linkBack = BuildLinkPage(m_tab->widget(LinkPage));
    BuildPreviewPage(m_tab->widget(PreviewPage), linkBack);
    BuildCodePage(m_tab->widget(CodePage));
}

QWidget* MainWindow::CreateField(Field field, QWidget* parent, int x, int y, int width)
{
    const FieldInfo& info = Info(field);
    const QString name = Utf8(info.name);
    QWidget* control = nullptr;
    switch (info.kind) {
    case FieldKind::Colour: {
        auto* edit = new ColorEdit(parent);
        edit->setText(Utf8(info.startText));
        control = edit;
        break;
    }
    case FieldKind::Size:
    case FieldKind::Width: {
        auto* spin = new SpinEdit(SpinEdit::Mode::Numeric, parent);
        spin->SetBound(info.spinBound);
        spin->SetText(Utf8(info.startText));
        // The button border width goes into four BORDER lines: whole numbers only.
        spin->SetDigitsOnly(field == Field::ButtonBorderWidth);
        control = spin;
        break;
    }
    case FieldKind::Word:
    case FieldKind::Pointer: {
        auto* spin = new SpinEdit(SpinEdit::Mode::Reporting, parent);
        spin->SetText(Utf8(info.startText));
        // Only the two weight fields take typed words; the others change by their arrows.
        spin->SetTextReadOnly(field != Field::ButtonFontWeight && field != Field::EditFontWeight);
        control = spin;
        break;
    }
    case FieldKind::FontList: {
        auto* edit = new QLineEdit(parent);
        edit->setText(Utf8(info.startText));
        control = edit;
        break;
    }
    }
    control->setObjectName(name);
    control->setGeometry(x, y, width, kFieldHeight);
    m_fields[Index(field)] = control;
    TextField(field)->setCursorPosition(0); // long start texts show their beginning
    return control;
}

PictureButton* MainWindow::CreateButton(QWidget* parent, const char* name, const char* caption,
                                        QRect place, ButtonFace face)
{
    auto* button = Named(new PictureButton(QString::fromUtf8(caption), parent), name);
    button->setGeometry(place);
    m_faces.Add(button, face);
    return button;
}

// The four command buttons along the right of the button and text-box pages.
void MainWindow::CreateSchemeColumn(QWidget* box, Section section, const char* prefix)
{
    const auto button = [&](const char* suffix, const char* caption, int y, ButtonFace face) {
        const std::string name = std::string(prefix) + suffix;
        return CreateButton(box, name.c_str(), caption, {343, y, kButtonWidth, kButtonHeight},
                            face);
    };
    SectionButtons& buttons = m_sectionButtons[SectionIndex(section)];
    buttons.save = button("SaveSrc", "保存方案", 199, ButtonFace::SaveScheme);
    buttons.open = button("OpenSrc", "打开方案", 232, ButtonFace::OpenScheme);
    buttons.viewCode = button("GetCode", "查看源码", 265, ButtonFace::ViewCode);
    buttons.look = button("Look", "预览效果", 298, ButtonFace::Look);
}

void MainWindow::CreateColorRow(QWidget* parent, Field field, const char* label, const char* select,
                                const char* get, int x, int y, int labelWidth)
{
    Highlighted(parent, label, Info(field).label, x, y + 5, labelWidth);
    const int fieldX = x + labelWidth + 2;
    CreateField(field, parent, fieldX, y + 2, 64);
    CreateColorButtons(parent, field, select, get, fieldX + 68, y);
}

// The colour-dialog and picker buttons beside a colour field.
void MainWindow::CreateColorButtons(QWidget* parent, Field field, const char* select,
                                    const char* get, int x, int y)
{
    PictureButton* selectButton =
        CreateButton(parent, select, "", {x, y, kIconButton, kIconButton}, ButtonFace::Palette);
    PictureButton* getButton =
        CreateButton(parent, get, "", {x + 26, y, kIconButton, kIconButton}, ButtonFace::Pipette);
    m_colorFields->AddButtons(field, selectButton, getButton);
}

// The button of a font or pointer-file tool beside its field.
PictureButton* MainWindow::CreateToolButton(QWidget* parent, const char* name, int x, int y,
                                            ButtonFace face)
{
    return CreateButton(parent, name, "", {x, y, kIconButton, kIconButton}, face);
}

void MainWindow::BuildScrollPage(QWidget* page)
{
    QWidget* box = PageBox(page, "图片框1", kBoxWidth, kBoxHeight);
    m_scrollBoard = Named(new DrawingBoard(box), "画板1");
    m_scrollBoard->SetBoardSize(120, 319);
    m_scrollBoard->move(4, 3);

    Label(box, "FormatHint", "颜色设置...    #XXXXXX格式(X可以0-9或A-F,长:7位)", 128, 8, 300);

    static constexpr struct {
        Field field;
        const char *label, *select, *get;
    } kRows[] = {
        {Field::ScrollHighlight, "bt1", "a", "aa"}, {Field::Scroll3dLight, "bt2", "b", "bb"},
        {Field::ScrollFace, "bt3", "c", "cc"},      {Field::ScrollArrow, "bt4", "d", "dd"},
        {Field::ScrollShadow, "bt5", "e", "ee"},    {Field::ScrollDarkShadow, "bt6", "f", "ff"},
        {Field::ScrollBase, "bt7", "h", "hh"},
    };
    int y = 30;
    for (const auto& row : kRows) {
        CreateColorRow(box, row.field, row.label, row.select, row.get, 128, y, 168);
        y += 28;
    }

    Label(box, "BodyCursorLabel", Info(Field::PageCursor).label, 128, 237, 110);
    CreateField(Field::PageCursor, box, 240, 233, 153);
    m_tools->AddPointerTool(Field::PageCursor,
                            CreateToolButton(box, "BodyCust", 397, 232, ButtonFace::Pointer));

    const auto command = [box, this](const char* name, const char* caption, int left, int top,
                                     ButtonFace face) {
        return CreateButton(box, name, caption, {left, top, kButtonWidth, kButtonHeight}, face);
    };
    SectionButtons& buttons = m_sectionButtons[SectionIndex(Section::Scroll)];
    buttons.save = command("BodySaveSrc", "保存方案", 177, 265, ButtonFace::SaveScheme);
    buttons.open = command("BodyOpenSrc", "打开方案", 260, 265, ButtonFace::OpenScheme);
    buttons.viewCode = command("BodyGetCode", "查看源码", 343, 265, ButtonFace::ViewCode);
    m_saveAll = command("SaveAll", "保存所有", 177, 297, ButtonFace::SaveAll);
    buttons.look = command("BodyLook", "预览效果", 260, 297, ButtonFace::Look);
    m_about = command("About", "关于...", 343, 297, ButtonFace::About);
}

void MainWindow::BuildButtonPage(QWidget* page)
{
    QWidget* box = PageBox(page, "图片框2", kBoxWidth, kBoxHeight);
    auto* board = Named(new DrawingBoard(box), "画板3");
    board->SetBoardSize(278, 126);
    board->move(4, 3);
    QFont boardFont(QStringLiteral("Verdana"));
    boardFont.setBold(true);
    boardFont.setPixelSize(96);
    board->SetBoardFont(boardFont);
    Named(new HoverLabel({}, board), "x")->setGeometry(100, 25, 72, 72);

    static constexpr struct {
        Field field;
        const char *label, *select, *get;
    } kColors[] = {
        {Field::ButtonBackground, "Buts1", "ButBackSel", "ButBackGet"},
        {Field::ButtonText, "Buts2", "ButTextSel", "ButTextGet"},
        {Field::ButtonTopLeftBorder, "Buts3", "ButLTSel", "ButLTGet"},
        {Field::ButtonBottomRightBorder, "Buts4", "ButBRSel", "ButBRGet"},
    };
    int y = 136;
    for (const auto& row : kColors) {
        CreateColorRow(box, row.field, row.label, row.select, row.get, 5, y, 62);
        y += 28;
    }

    static constexpr Field kRight[] = {Field::ButtonFontSize, Field::ButtonBorderWidth,
                                       Field::ButtonBorderStyle, Field::ButtonFontWeight,
                                       Field::ButtonDecoration};
    y = 136;
    for (const Field field : kRight) {
        const std::string label = std::string(Info(field).name) + "Label";
        Label(box, label.c_str(), Info(field).label, 192, y + 4, 56);
        CreateField(field, box, 250, y, 89);
        y += 23;
    }

    Label(box, "ButCursorLabel", Info(Field::ButtonCursor).label, 5, 257, 66);
    CreateField(Field::ButtonCursor, box, 74, 254, 161);
    m_tools->AddPointerTool(Field::ButtonCursor,
                            CreateToolButton(box, "ButCust", 239, 253, ButtonFace::Pointer));
    Label(box, "FontNameLabel", Info(Field::ButtonFonts).label, 5, 289, 66);
    QWidget* fontName = CreateField(Field::ButtonFonts, box, 74, 285, 161);
    PictureButton* fontTool = CreateToolButton(box, "ButFont", 239, 284, ButtonFace::Font);
    m_tools->AddFontTool(Field::ButtonFonts, fontTool, CreateFontChoice(box, "But", 152, 120),
                         fontName);

    CreateSchemeColumn(box, Section::Button, "But");
}

void MainWindow::BuildEditPage(QWidget* page)
{
    QWidget* box = PageBox(page, "图片框3", kBoxWidth, kBoxHeight);
    auto* board = Named(new DrawingBoard(box), "画板4");
    board->SetBoardSize(288, 94);
    board->move(4, 3);

    auto* sample = Named(new HoverLabel(QStringLiteral("X"), board), "XX");
    sample->setGeometry(21, 17, 33, 52);
    QFont heavy(QString::fromUtf8(kHeiTi));
    heavy.setBold(true);
    heavy.setPixelSize(67);
    sample->setFont(heavy);
    // The design face has half-width Latin letters; a wider face is narrowed to fit. Measured
    // when the page is first shown, so that start-up does not load the face for a hidden page.
    OnFirstShow(sample, [sample] {
        QFont font = sample->font();
        const int advance = QFontMetrics(font).horizontalAdvance(QLatin1Char('X'));
        if (advance > sample->width()) {
            font.setStretch(std::max(50, 100 * sample->width() / advance));
            sample->setFont(font);
        }
    });

    static constexpr struct {
        Field field;
        const char *label, *select, *get;
    } kColors[] = {
        {Field::EditBackground, "EditBt1", "EditBackSel", "EditBackGet"},
        {Field::EditText, "EditBt2", "EditTxtSel", "EditTxtGet"},
        {Field::EditTopLeftBorder, "EditBt3", "EditLTSel", "EditLTGet"},
        {Field::EditBottomRightBorder, "EditBt4", "EditBRSel", "EditBRGet"},
    };
    int y = 104;
    for (const auto& row : kColors) {
        CreateColorRow(box, row.field, row.label, row.select, row.get, 5, y, 62);
        y += 30;
    }

    static constexpr Field kRight[] = {Field::EditFontSize,    Field::EditBorderWidth,
                                       Field::EditBorderStyle, Field::EditAlign,
                                       Field::EditFontWeight,  Field::EditDecoration};
    y = 104;
    for (const Field field : kRight) {
        const std::string label = std::string(Info(field).name) + "Label";
        Label(box, label.c_str(), Info(field).label, 192, y + 4, 56);
        CreateField(field, box, 250, y, 89);
        y += 25;
    }

    Label(box, "editCursorLabel", Info(Field::EditCursor).label, 5, 264, 64);
    CreateField(Field::EditCursor, box, 71, 261, 155);
    m_tools->AddPointerTool(Field::EditCursor,
                            CreateToolButton(box, "EditCust", 230, 260, ButtonFace::Pointer));
    Label(box, "FontListLabel", Info(Field::EditFonts).label, 5, 293, 64);
    QWidget* fontList = CreateField(Field::EditFonts, box, 71, 289, 155);
    PictureButton* fontTool = CreateToolButton(box, "EditFont", 230, 287, ButtonFace::Font);
    m_tools->AddFontTool(Field::EditFonts, fontTool, CreateFontChoice(box, "Edit", 145, 122),
                         fontList);

    CreateSchemeColumn(box, Section::Edit, "Edit");
}

QWidget* MainWindow::BuildLinkPage(QWidget* page)
{
    QWidget* box = PageBox(page, "图片框4", kBoxWidth, kBoxHeight);
    auto* linkBack = Named(new QWidget(box), "LinkBack");
    linkBack->setGeometry(7, 5, 256, 102);
    linkBack->setAutoFillBackground(true);
    linkBack->setMouseTracking(true);

    const QString address = Utf8(MainSettings::kSampleLinkAddress);
    static constexpr struct {
        const char* name;
        const char* caption;
        int top;
    } kLines[] = {
        {"L2", "未被访问前颜色:", 5},
        {"L1", "鼠标悬停时颜色:", 28},
        {"L3", "用户激活时颜色:", 51},
        {"L4", "被访问过时颜色:", 75},
    };
    for (const auto& line : kLines) {
        auto* label =
            Named(new HoverLabel(QString::fromUtf8(line.caption) + address, linkBack), line.name);
        label->setGeometry(3, line.top, 248, 17);
        label->setFont(SongFontPixels(12));
        if (std::string_view(line.name) == "L1")
            m_hoverLine = label;
    }

    static constexpr struct {
        const char* label;
        Field color, size, decoration;
        const char *select, *get;
    } kRows[] = {
        {"LL1", Field::LinkColor, Field::LinkFontSize, Field::LinkDecoration, "Link2Set",
         "Link2Get"},
        {"LL2", Field::HoverColor, Field::HoverFontSize, Field::HoverDecoration, "Link1Sel",
         "Link1Get"},
        {"LL3", Field::ActiveColor, Field::ActiveFontSize, Field::ActiveDecoration, "Link3Set",
         "Link3Get"},
        {"LL4", Field::VisitedColor, Field::VisitedFontSize, Field::VisitedDecoration, "Link4Set",
         "Link4Get"},
    };
    int y = 116;
    for (const auto& row : kRows) {
        CreateColorRow(box, row.color, row.label, row.select, row.get, 7, y, 96);
        const std::string sizeLabel = std::string(Info(row.size).name) + "Label";
        Label(box, sizeLabel.c_str(), Info(row.size).label, 24, y + 30, 56);
        CreateField(row.size, box, 82, y + 26, 56);
        const std::string decorationLabel = std::string(Info(row.decoration).name) + "Label";
        Label(box, decorationLabel.c_str(), Info(row.decoration).label, 150, y + 30, 56);
        CreateField(row.decoration, box, 208, y + 26, 100);
        y += 53;
    }

    const auto command = [box, this](const char* name, const char* caption, int top,
                                     ButtonFace face) {
        return CreateButton(box, name, caption, {346, top, kButtonWidth, kButtonHeight}, face);
    };
    SectionButtons& buttons = m_sectionButtons[SectionIndex(Section::Link)];
    buttons.save = command("LinkSaveSrc", "保存方案", 4, ButtonFace::SaveScheme);
    buttons.open = command("LinkOpenSrc", "打开方案", 32, ButtonFace::OpenScheme);
    buttons.viewCode = command("LinkGetCode", "查看源码", 60, ButtonFace::ViewCode);
    buttons.look = command("LinkLook", "预览效果", 88, ButtonFace::Look);
    return linkBack;
}

void MainWindow::BuildPreviewPage(QWidget* page, QWidget* linkBack)
{
    m_previewPanel = new PreviewPanel(
        page, linkBack, *this, *m_state, [this] { return Settings(); }, [this] { return Style(); });

    const int y = 326 - kStripHeight;
    Label(page, "ForeColorLabel", Info(Field::PreviewText).label, 7, y + 5, 56);
    CreateField(Field::PreviewText, page, 65, y + 2, 64);
    CreateColorButtons(page, Field::PreviewText, "ForeSet", "ForeGet", 133, y);
    Label(page, "BackColorLabel", Info(Field::PreviewBackground).label, 220, y + 5, 56);
    CreateField(Field::PreviewBackground, page, 278, y + 2, 64);
    CreateColorButtons(page, Field::PreviewBackground, "BackSet", "BackGet", 346, y);
}

void MainWindow::BuildCodePage(QWidget* page)
{
    m_codePanel = new CodePanel(
        page, m_dialogs, [this] { return Settings(); }, m_faces);
}

} // namespace lumetrix
