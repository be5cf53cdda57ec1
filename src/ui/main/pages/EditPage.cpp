// Every control at its design place, relative to the page's picture box.
#include "ui/main/pages/EditPage.h"

#include "ui/main/fields/FontPointerTools.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/PageColumn.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/samples/ColorSamples.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/HoverLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <functional>

namespace lumetrix {

namespace {

constexpr RowShape kColour{62, 64, 64, 5, 2};
constexpr RowShape kPointer{64, 66, 155, 4, 1};
constexpr RowShape kFonts{64, 66, 155, 6, 2};
constexpr RowShape kSpin{56, 58, 89, 4, 0};

// Under the sample, top to bottom. Left: the four colours, then the pointer and the font
// list, with the font choice below them. Right: the font's, the border's and the alignment's
// settings.
constexpr int kColumnsTop = 104;
constexpr ColumnRow kColours[] = {
    {Field::EditBackground, kColour, 30},
    {Field::EditText, kColour, 30},
    {Field::EditTopLeftBorder, kColour, 30},
    {Field::EditBottomRightBorder, kColour, 30},
};
constexpr ColumnRow kTools[] = {
    {Field::EditCursor, kPointer, 27, 36},
    {Field::EditFonts, kFonts, 26},
};
constexpr ColumnRow kRight[] = {
    {Field::EditFontSize, kSpin, 25},    {Field::EditBorderWidth, kSpin, 25},
    {Field::EditBorderStyle, kSpin, 25}, {Field::EditAlign, kSpin, 25},
    {Field::EditFontWeight, kSpin, 25},  {Field::EditDecoration, kSpin, 25},
};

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

} // namespace

EditPage::EditPage(QWidget* page, PageKit& kit)
    : SectionPage(Section::Edit, page, "图片框3"),
      m_board(SampleBoard("画板4", 288, 94, ColorSamples::kEditHint, "文本框示例"))
{
    QWidget* box = Box();
    m_text = form::Named(new HoverLabel(QStringLiteral("X"), m_board), "XX");
    m_text->setGeometry(21, 17, 33, 52);
    m_text->setFocusPolicy(Qt::NoFocus);
    QFont heavy(QString::fromUtf8(kHeiTi));
    heavy.setBold(true);
    heavy.setPixelSize(67);
    m_text->setFont(heavy);
    // The design face has half-width Latin letters; a wider face is narrowed to fit. Measured
    // when the page is first shown, so that start-up does not load the face for a hidden page.
    HoverLabel* sample = m_text;
    new FirstShow(sample, [sample] {
        QFont font = sample->font();
        const int advance = QFontMetrics(font).horizontalAdvance(QLatin1Char('X'));
        if (advance > sample->width()) {
            font.setStretch(std::max(50, 100 * sample->width() / advance));
            sample->setFont(font);
        }
    });

    PageColumn left(kit, box, 5, kColumnsTop);
    left.Add(kColours);
    PageColumn right(kit, box, 192, kColumnsTop);
    right.Add(kRight);
    left.Add(kTools);
    kit.Tools().AddFontTool(Field::EditFonts, left.FontTool(),
                            FontChoice("Edit", left.Bottom(), 145, 122), left.FontList());

    BuildCommands(
        kit, "Edit",
        {CommandAt(343, 199), CommandAt(343, 232), CommandAt(343, 265), CommandAt(343, 298)});
}

} // namespace lumetrix
