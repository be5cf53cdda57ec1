// The four section pages: every control at its design place, relative to the page's picture
// box, which lies at (2, 21) on the tab control, as in the design.
#include "ui/main/pages/SectionPages.h"

#include "ui/main/samples/ColorSamples.h"
#include "ui/main/fields/FontPointerTools.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/MakerTexts.h"
#include "scheme/SchemeCommands.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/Utf8.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <functional>

namespace lumetrix {

using form::Named;

namespace {

// The same 79 by 24 size as SectionPage::CommandAt, so Save all and About line up in one grid with
// the section's own commands.
constexpr int kButtonWidth = 79; // command buttons
constexpr int kButtonHeight = 24;

QRect Command(int x, int y)
{
    return {x, y, kButtonWidth, kButtonHeight};
}

// A sample drawing: it shows, says what it shows, and takes no input from the keyboard.
DrawingBoard* SampleBoard(QWidget* box, const char* name, int width, int height,
                          std::string_view hint, std::string_view shows)
{
    auto* board = Named(new DrawingBoard(box), name);
    board->SetBoardSize(width, height);
    board->move(4, 3);
    SetHint(board, hint);
    // Its hint speaks of clicking on it, which the keyboard cannot do: it is described by what
    // it shows.
    board->setAccessibleDescription(Utf8(shows));
    board->setFocusPolicy(Qt::NoFocus);
    return board;
}

// Runs an action once, when the widget is first shown.
class FirstShow final : public QObject {
public:
    // The filter object is parented to the widget, so it is deleted with the widget; the action is
    // held until the first Show event arrives.
    FirstShow(QWidget* widget, std::function<void()> action)
        : QObject(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_action) {
            // The action is moved out and the member cleared before it runs, so a Show event that
            // arrives while the action is running finds it empty and does not start it a second
            // time.
            const std::function<void()> action = std::move(m_action);
            m_action = nullptr;
            watched->removeEventFilter(this);
            action();
        }
        // Returning false lets every event, the Show included, go on to the widget as usual.
        return false;
    }

private:
    std::function<void()> m_action;
};

constexpr std::string_view kFontAppend = "设置字体添加方式（追加）。";
constexpr std::string_view kFontReplace = "设置字体添加方式（替代）。";

// The append/replace pair of a page's font tool; append is chosen at start.
QRadioButton* FontChoice(QWidget* box, const char* prefix, int replaceX, int replaceWidth)
{
    auto* add = Named(new QRadioButton(QStringLiteral("添加到字体列表末"), box),
                      (std::string(prefix) + "Add").c_str());
    // Both buttons sit on the fixed line y = 313 of the box; only the replace button's x and width
    // differ by page, e.g. 152 and 120 on the button page, 145 and 122 on the text-box page.
    add->setGeometry(5, 313, 120, 13);
    add->setChecked(true);
    SetHint(add, kFontAppend);
    auto* replace = Named(new QRadioButton(QStringLiteral("替代现有字体列表"), box),
                          (std::string(prefix) + "RelpAll").c_str());
    replace->setGeometry(replaceX, 313, replaceWidth, 13);
    SetHint(replace, kFontReplace);
    auto* group = new QButtonGroup(box);
    group->addButton(add);
    group->addButton(replace);
    return add;
}

} // namespace

// The member initialiser can call Box() because the base class is built before m_board.
ScrollPage::ScrollPage(QWidget* page, PageKit& kit)
    : SectionPage(Section::Scroll, page, "图片框1"),
      m_board(SampleBoard(Box(), "画板1", 120, 319, ColorSamples::kScrollHint, "滚动条示例"))
{
    QWidget* box = Box();
    // The format hint is a plain label at the top of the colour column, at x 128 and 300 wide.
    PageKit::Label(box, "FormatHint", "颜色设置...    #XXXXXX格式(X可以0-9或A-F,长:7位)", 128, 8,
                   300);
    // Seven colour rows 28 apart, with tops 30, 58, … 198, which keeps the last row above the
    // pointer field at 233.
    int y = 30;
    for (const Field field :
         {Field::ScrollHighlight, Field::Scroll3dLight, Field::ScrollFace, Field::ScrollArrow,
          Field::ScrollShadow, Field::ScrollDarkShadow, Field::ScrollBase}) {
        kit.ColorRow(field, box, 128, y, 168);
        y += 28;
    }

    // The caption sits 4 below its field's top (237 against 233), the same offset the other pages
    // give with y + 4.
    kit.Caption(Field::PageCursor, box, 128, 237, 110);
    kit.MakeField(Field::PageCursor, box, 240, 233, 153);
    kit.Tools().AddPointerTool(Field::PageCursor, kit.ToolButton(Field::PageCursor, box, 397, 232));

    // The section's four commands and the window's two fill a 3-by-2 grid at x 177, 260, 343 and y
    // 265, 297: save, open and view code on the first row; save all, look and about on the second.
    BuildCommands(kit, "Body",
                  {Command(177, 265), Command(260, 265), Command(343, 265), Command(260, 297)});
    // Save all takes the caption the scheme commands give to the whole-scheme kind, not this
    // section's.
    m_saveAll =
        kit.Button(box, "SaveAll", SchemeButtonFor(SchemeAction::Save, SchemeKind::All).caption,
                   Command(177, 297), ButtonFace::SaveAll,
                   "保存所有的本色方案到一个文件中，可用打开方案打开此文件。");
    m_about = kit.Button(box, "About", "关于...", Command(343, 297), ButtonFace::About,
                         "显示关于信息...");
}

ButtonPage::ButtonPage(QWidget* page, PageKit& kit)
    : SectionPage(Section::Button, page, "图片框2"),
      m_board(SampleBoard(Box(), "画板3", 278, 126, ColorSamples::kButtonHint, "按钮示例"))
{
    QWidget* box = Box();
    QFont boardFont(QStringLiteral("Verdana"));
    boardFont.setBold(true);
    boardFont.setPixelSize(96);
    m_board->SetBoardFont(boardFont);
    // The sample's caption label starts with empty text and is the board's child, so (100, 25) is
    // in board coordinates; it is 72 square and takes no keyboard focus.
    m_caption = Named(new HoverLabel({}, m_board), "x");
    m_caption->setGeometry(100, 25, 72, 72);
    m_caption->setFocusPolicy(Qt::NoFocus);

    // Four colour rows 28 apart from y 136 (136, 164, 192, 220) fill the left column, while five
    // fields 23 apart (136 to 228) run down the column at x 192.
    int y = 136;
    for (const Field field : {Field::ButtonBackground, Field::ButtonText,
                              Field::ButtonTopLeftBorder, Field::ButtonBottomRightBorder}) {
        kit.ColorRow(field, box, 5, y, 62);
        y += 28;
    }
    y = 136;
    for (const Field field :
         {Field::ButtonFontSize, Field::ButtonBorderWidth, Field::ButtonBorderStyle,
          Field::ButtonFontWeight, Field::ButtonDecoration}) {
        // Captions are placed 4 below their field's top so that their text lines up with the
        // field's.
        kit.Caption(field, box, 192, y + 4, 56);
        kit.MakeField(field, box, 250, y, 89);
        y += 23;
    }

    kit.Caption(Field::ButtonCursor, box, 5, 257, 66);
    kit.MakeField(Field::ButtonCursor, box, 74, 254, 161);
    kit.Tools().AddPointerTool(Field::ButtonCursor,
                               kit.ToolButton(Field::ButtonCursor, box, 239, 253));
    kit.Caption(Field::ButtonFonts, box, 5, 289, 66);
    QWidget* fonts = kit.MakeField(Field::ButtonFonts, box, 74, 285, 161);
    PictureButton* fontTool = kit.ToolButton(Field::ButtonFonts, box, 239, 284);
    // The font tool gets its button, the append choice (replace is its group partner) and the
    // fonts field it edits.
    kit.Tools().AddFontTool(Field::ButtonFonts, fontTool, FontChoice(box, "But", 152, 120), fonts);

    // The commands stack in the right column at x 343, 33 apart from 199 to 298.
    BuildCommands(kit, "But",
                  {Command(343, 199), Command(343, 232), Command(343, 265), Command(343, 298)});
}

EditPage::EditPage(QWidget* page, PageKit& kit)
    : SectionPage(Section::Edit, page, "图片框3"),
      m_board(SampleBoard(Box(), "画板4", 288, 94, ColorSamples::kEditHint, "文本框示例"))
{
    QWidget* box = Box();
    // The letter X lives on the board in a 33 by 52 label, drawn in a bold 67-pixel face from
    // kHeiTi.
    m_text = Named(new HoverLabel(QStringLiteral("X"), m_board), "XX");
    m_text->setGeometry(21, 17, 33, 52);
    m_text->setFocusPolicy(Qt::NoFocus);
    QFont heavy(QString::fromUtf8(kHeiTi));
    heavy.setBold(true);
    heavy.setPixelSize(67);
    m_text->setFont(heavy);
    // The design face has half-width Latin letters; a wider face is narrowed to fit. Measured
    // when the page is first shown, so that start-up does not load the face for a hidden page.
    HoverLabel* sample = m_text;
    // The lambda captures the label pointer, not the page, and the FirstShow is owned by that
    // label, so the action never outlives the widget it measures.
    new FirstShow(sample, [sample] {
        QFont font = sample->font();
        const int advance = QFontMetrics(font).horizontalAdvance(QLatin1Char('X'));
        if (advance > sample->width()) {
            // Example: if X measures 50 pixels and the label is 33 wide, the stretch becomes 100 ×
            // 33 / 50 = 66 by integer division; a measure of 80 gives 41, which is raised to the
            // floor of 50. A face whose X already fits is left unchanged.
            font.setStretch(std::max(50, 100 * sample->width() / advance));
            sample->setFont(font);
        }
    });

    // Colour rows are 30 apart from 104 (104 to 194); the six fields in the column beside them are
    // 25 apart, from 104 to 229.
    int y = 104;
    for (const Field field : {Field::EditBackground, Field::EditText, Field::EditTopLeftBorder,
                              Field::EditBottomRightBorder}) {
        kit.ColorRow(field, box, 5, y, 62);
        y += 30;
    }
    y = 104;
    for (const Field field : {Field::EditFontSize, Field::EditBorderWidth, Field::EditBorderStyle,
                              Field::EditAlign, Field::EditFontWeight, Field::EditDecoration}) {
        kit.Caption(field, box, 192, y + 4, 56);
        kit.MakeField(field, box, 250, y, 89);
        y += 25;
    }

    kit.Caption(Field::EditCursor, box, 5, 264, 64);
    kit.MakeField(Field::EditCursor, box, 71, 261, 155);
    kit.Tools().AddPointerTool(Field::EditCursor, kit.ToolButton(Field::EditCursor, box, 230, 260));
    kit.Caption(Field::EditFonts, box, 5, 293, 64);
    QWidget* fonts = kit.MakeField(Field::EditFonts, box, 71, 289, 155);
    PictureButton* fontTool = kit.ToolButton(Field::EditFonts, box, 230, 287);
    kit.Tools().AddFontTool(Field::EditFonts, fontTool, FontChoice(box, "Edit", 145, 122), fonts);

    // As on the button page, the commands stack at x 343 from 199 to 298.
    BuildCommands(kit, "Edit",
                  {Command(343, 199), Command(343, 232), Command(343, 265), Command(343, 298)});
}

// This page has no drawing board: its sample is a plain widget that holds four labels.
LinkPage::LinkPage(QWidget* page, PageKit& kit) : SectionPage(Section::Link, page, "图片框4")
{
    QWidget* box = Box();
    m_sample = Named(new QWidget(box), "LinkBack");
    m_sample->setGeometry(7, 5, 256, 102);
    // Auto-fill makes the widget paint its palette's window colour behind the lines.
    m_sample->setAutoFillBackground(true);
    // With mouse tracking the widget receives pointer moves even while no button is held.
    m_sample->setMouseTracking(true);
    SetHint(m_sample, ColorSamples::kLinkHint);
    m_sample->setAccessibleDescription(QStringLiteral("超级链接示例"));
    m_sample->setFocusPolicy(Qt::NoFocus);

    // Every line shows its state's caption followed by the same sample address.
    const QString address = Utf8(MakerTexts::kSampleLinkAddress);
    // The entries are in display order from the top, which is also the order of Lines(); their
    // names do not follow that order (L2 comes first). Tops are 5, 28, 51 and 75.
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
    // The loop runs to m_lines.size(), which is four and matches the four entries of kLines.
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        auto* label =
            Named(new HoverLabel(QString::fromUtf8(kLines[i].caption) + address, m_sample),
                  kLines[i].name);
        label->setGeometry(3, kLines[i].top, 248, 17);
        label->setFont(SongFontPixels(12));
        label->setFocusPolicy(Qt::NoFocus);
        m_lines[i] = label;
    }

    // One row per link state, in the same order as the sample lines: the colour field, the font
    // size field and the decoration field.
    static constexpr struct {
        Field color, size, decoration;
    } kRows[] = {
        {Field::LinkColor, Field::LinkFontSize, Field::LinkDecoration},
        {Field::HoverColor, Field::HoverFontSize, Field::HoverDecoration},
        {Field::ActiveColor, Field::ActiveFontSize, Field::ActiveDecoration},
        {Field::VisitedColor, Field::VisitedFontSize, Field::VisitedDecoration},
    };
    // Each state takes a 53-pixel band starting at 116: its colour row at the band's top, the size
    // and decoration fields 26 below and their captions 30 below; the last band starts at 275,
    // with its fields at 301.
    int y = 116;
    for (const auto& row : kRows) {
        kit.ColorRow(row.color, box, 7, y, 96);
        kit.Caption(row.size, box, 24, y + 30, 56);
        kit.MakeField(row.size, box, 82, y + 26, 56);
        kit.Caption(row.decoration, box, 150, y + 30, 56);
        kit.MakeField(row.decoration, box, 208, y + 26, 100);
        y += 53;
    }

    // Here the commands run down the top right at x 346, from 4 to 88 in steps of 28, because the
    // link fields fill the lower part of the box.
    BuildCommands(kit, "Link",
                  {Command(346, 4), Command(346, 32), Command(346, 60), Command(346, 88)});
}

} // namespace lumetrix
