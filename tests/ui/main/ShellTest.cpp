// The window as it starts, its controls and their places, the credit marquee, the caption
// and closing.
#include "WindowFixture.h"
#include "model/TextCodec.h"
#include "ui/main/MakerTexts.h"
#include "ui/main/pages/UsageNotes.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/SpinEdit.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

using namespace lumetrix;

namespace {

// The project's major and minor version, as the top CMakeLists.txt sets it: "Lumetrix(v1.0)"
// for 1.0.0, and a new version changes it.
const QString kCaption =
    QStringLiteral("Lumetrix(v%1)")
        .arg(QString::fromLatin1(LUMETRIX_PROJECT_VERSION).section(QLatin1Char('.'), 0, 1));

// Returns count units of the credit text starting at position start, sliced through the codec's
// GBK functions and converted to a QString. Every marquee expectation in these tests is built from
// such windows, usually 24 long.
QString Credit(std::size_t start, std::size_t count)
{
    return QString::fromStdString(TextCodec::GbkSlice(MakerTexts::CreditText(), start, count));
}

} // namespace

// Each test runs on a freshly created main window, which cleanup() destroys again.
class ShellTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fixture;

private slots:
    void init() { m_fixture.Create(); }
    void cleanup() { m_fixture.Destroy(); }

    void StartsOnPageZeroWithTheStartTexts()
    {
        MainWindow& window = *m_fixture.window;
        QCOMPARE(window.windowTitle(), kCaption);
        // 438 by 372 matches the status bar below: 438 wide, placed at y 352 and 20 high, so it
        // ends at 372.
        QCOMPARE(window.size(), QSize(438, 372));
        QCOMPARE(window.CurrentPage(), 0);
        QVERIFY(window.Settings() == StyleSettings());
        // At the start UD is unchecked, and on both the button and edit pages the first radio
        // button is selected, not the second.
        QVERIFY(!m_fixture.Find<QAbstractButton>("UD")->isChecked());
        QVERIFY(m_fixture.Find<QRadioButton>("ButAdd")->isChecked());
        QVERIFY(m_fixture.Find<QRadioButton>("EditAdd")->isChecked());
        QVERIFY(!m_fixture.Find<QRadioButton>("ButRelpAll")->isChecked());
        QVERIFY(!m_fixture.Find<QRadioButton>("EditRelpAll")->isChecked());
        // Of the drawing boards, 画板2 starts hidden.
        QVERIFY(m_fixture.Find("画板2")->isHidden());
    }

    void TabStripHasTheSixCaptionsAndTakesNoFocus()
    {
        QTabWidget* tab = m_fixture.window->Tab();
        const QStringList captions = {QStringLiteral("滚动条"), QStringLiteral(" 按钮"),
                                      QStringLiteral("文本框"), QStringLiteral("超级链接"),
                                      QStringLiteral(" 预览"),  QStringLiteral("全部代码")};
        QCOMPARE(tab->count(), captions.size());
        for (int i = 0; i < tab->count(); ++i)
            QCOMPARE(tab->tabText(i), captions[i]);
        // Neither the tab strip nor the tab widget takes focus, so clicking a tab cannot pull
        // focus away from a field.
        QCOMPARE(tab->tabBar()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(tab->focusPolicy(), Qt::NoFocus);

        // Clicking a selector changes the page but leaves the focus where it was.
        QWidget* field = m_fixture.window->FieldControl(Field::ScrollHighlight);
        m_fixture.window->activateWindow();
        // Focus only reaches a widget in an active window, so the test waits for activation before
        // setFocus; QTRY_VERIFY then polls because focus arrives through events.
        QVERIFY(QTest::qWaitForWindowActive(m_fixture.window.get()));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // Clicks the centre of tab 2's rectangle, as a user would, instead of calling
        // SetCurrentPage.
        QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(2).center());
        QCOMPARE(m_fixture.window->CurrentPage(), 2);
        QVERIFY(!tab->tabBar()->hasFocus());
    }

    void StatusBarShowsTheCreditStart()
    {
        StatusBar* state = m_fixture.window->State();
        QCOMPARE(state->objectName(), QStringLiteral("state"));
        QCOMPARE(state->PanelText(0), Credit(0, 24));
        // Panel 0 holds exactly 24 units by the codec's GBK measure, however many characters that
        // is.
        QCOMPARE(TextCodec::GbkLength(state->PanelText(0).toStdString()), 24U);
        QCOMPARE(state->PanelText(1), QString());
        QCOMPARE(state->Panel(1)->toolTip(), QStringLiteral("信息区"));
        QCOMPARE(state->Panel(0)->width(), 280);
        // Panel 1 takes the rest of the bar without covering panel 0.
        QVERIFY(state->Panel(1)->x() >= 280);
        QVERIFY(state->Panel(1)->geometry().right() <= state->width());
        QVERIFY(state->Panel(1)->width() > 100);
    }

    void ClockTicksEveryTwoHundredMilliseconds()
    {
        QTimer* clock = m_fixture.Clock();
        QVERIFY(clock != nullptr);
        QCOMPARE(clock->interval(), 200);
        clock->start();
        // Once started, the clock moves panel 1 to the window that begins at position 1; QTRY
        // polls for up to 2000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture.window->State()->PanelText(1), Credit(1, 24), 2000);
    }

    void NotesBoxHoldsTheUsageNotes()
    {
        auto* notes = m_fixture.Find<QPlainTextEdit>("MoveTo");
        const QStringList lines = notes->toPlainText().split(QLatin1Char('\n'));
        // More than 55 lines are required, so every fixed index checked below, up to 50, exists.
        QVERIFY(lines.size() > 55);
        QCOMPARE(lines[0], QStringLiteral("说明"));
        QCOMPARE(lines[2], QStringLiteral("代码在HTML文件中的应用方法："));
        QCOMPARE(lines[21], QStringLiteral("<!--#include file=\"CSS文件名称(包含路径)\"-->"));
        QCOMPARE(lines[24], QStringLiteral("=====================格式说明===================="));
        QCOMPARE(lines[49], QStringLiteral("================================================="));
        QCOMPARE(lines[50], QString());
        // The signature: a dash line and a time stamp, right-aligned to the same column.
        const QString dashes = lines[lines.size() - 2];
        const QString stamp = lines.last();
        QVERIFY(dashes.trimmed().startsWith(QStringLiteral("---")));
        QVERIFY(dashes.startsWith(QLatin1Char(' ')));
        QCOMPARE(TextCodec::GbkLength(dashes.toStdString()),
                 TextCodec::GbkLength(stamp.toStdString()));
        QVERIFY(notes->isReadOnly());
        QCOMPARE(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(notes->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(notes->palette().color(QPalette::Base), QColor(0xEC, 0xEC, 0xEC));
        // The notes are lines joined by CR LF.
        QVERIFY(UsageNotes().find("\r\n\r\n滚动条：\r\n") != std::string::npos);
    }

    // A long text, at start or written by the program, shows its beginning.
    void FieldsShowTheBeginningOfTheirText()
    {
        MainWindow& window = *m_fixture.window;
        // Cursor position 0 means the field shows the start of its text rather than scrolling to
        // the end.
        QCOMPARE(window.TextField(Field::ButtonFonts)->cursorPosition(), 0);
        window.SetFieldText(Field::EditFonts,
                            QStringLiteral("Verdana,Tahoma,Arial,Helvetica,宋体"));
        QCOMPARE(window.TextField(Field::EditFonts)->cursorPosition(), 0);
    }

    void CodeBoxWrapsWithAVerticalScrollBarOnly()
    {
        auto* code = m_fixture.Find<QPlainTextEdit>("Code");
        QVERIFY(!code->isReadOnly());
        QCOMPARE(code->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(code->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Only a vertical scroll bar may appear: horizontal is always off and wrapping follows the
        // widget width.
        QVERIFY(code->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    }

    void LinkSampleStartsInItsColours()
    {
        auto* hover = m_fixture.Find<HoverLabel>("L1");
        // L1 starts in its hover colour, while L2 to L4 start black.
        QCOMPARE(hover->TextColor(), QColor(0, 0x99, 0xFF));
        for (const char* name : {"L2", "L3", "L4"})
            QCOMPARE(m_fixture.Find<HoverLabel>(name)->TextColor(), QColor(Qt::black));
        QWidget* back = m_fixture.Find("LinkBack");
        QVERIFY(back->autoFillBackground());
        QCOMPARE(back->palette().color(QPalette::Window), QColor(0xFF, 0xB8, 0x4D));
        const QString address = QString::fromUtf8(MakerTexts::kSampleLinkAddress.data(),
                                                  MakerTexts::kSampleLinkAddress.size());
        QCOMPARE(m_fixture.Find<QLabel>("L2")->text(), QStringLiteral("未被访问前颜色:") + address);
        QCOMPARE(m_fixture.Find<QLabel>("L1")->text(), QStringLiteral("鼠标悬停时颜色:") + address);
        QCOMPARE(m_fixture.Find<QLabel>("L3")->text(), QStringLiteral("用户激活时颜色:") + address);
        QCOMPARE(m_fixture.Find<QLabel>("L4")->text(), QStringLiteral("被访问过时颜色:") + address);
    }

    void EveryFieldIsItsKindOfControl()
    {
        MainWindow& window = *m_fixture.window;
        for (const FieldInfo& info : AllFields()) {
            const QString name = QString::fromUtf8(info.name.data(), info.name.size());
            QWidget* control = window.FieldControl(info.field);
            QVERIFY2(control != nullptr, qPrintable(name));
            QCOMPARE(control->objectName(), name);
            // Exactly one child carries each field's name, so lookups by name elsewhere find that
            // control and no other.
            QCOMPARE(window.findChildren<QWidget*>(name).size(), 1);
            QCOMPARE(window.FieldText(info.field),
                     QString::fromUtf8(info.startText.data(), info.startText.size()));
            // spin is null for any control that is not a SpinEdit; the switch below checks the
            // control's class against the field's kind.
            auto* spin = qobject_cast<SpinEdit*>(control);
            switch (info.kind) {
            case FieldKind::Colour:
                QVERIFY2(qobject_cast<ColorEdit*>(control), qPrintable(name));
                break;
            case FieldKind::Size:
            case FieldKind::Width:
                QVERIFY2(spin && spin->GetMode() == SpinEdit::Mode::Numeric, qPrintable(name));
                QCOMPARE(spin->Bound(), info.spinBound);
                break;
            case FieldKind::Word:
            case FieldKind::Pointer: {
                QVERIFY2(spin && spin->GetMode() == SpinEdit::Mode::Reporting, qPrintable(name));
                // Only the two font-weight fields accept typing; every other Word or Pointer field
                // is read-only.
                const bool typed =
                    info.field == Field::ButtonFontWeight || info.field == Field::EditFontWeight;
                QCOMPARE(window.TextField(info.field)->isReadOnly(), !typed);
                break;
            }
            case FieldKind::FontList:
                QVERIFY2(qobject_cast<QLineEdit*>(control) && !qobject_cast<ColorEdit*>(control),
                         qPrintable(name));
                break;
            }
        }
    }

    void ControlsCarryTheirFormNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        // A nullptr caption becomes a null QString, which the hover check uses to skip the text
        // comparison; "" demands an empty caption.
        const auto add = [](const char* name, const char* kind, int page, const char* caption) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(kind) << page
                                << QString::fromUtf8(caption);
        };
        for (const char* name : {"bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "bt7"})
            add(name, "hover", 0, nullptr);
        for (const char* name : {"a", "b", "c", "d", "e", "f", "h", "aa", "bb", "cc", "dd", "ee",
                                 "ff", "hh", "BodyCust"})
            add(name, "button", 0, "");
        add("画板1", "board", 0, nullptr);
        add("画板2", "board", 0, nullptr);
        add("图片框1", "box", 0, nullptr);
        add("SaveAll", "button", 0, "保存所有");
        add("About", "button", 0, "关于...");
        add("BodySaveSrc", "button", 0, "保存方案");
        add("BodyOpenSrc", "button", 0, "打开方案");
        add("BodyGetCode", "button", 0, "查看源码");
        add("BodyLook", "button", 0, "预览效果");

        add("图片框2", "box", 1, nullptr);
        add("画板3", "board", 1, nullptr);
        add("x", "hover", 1, "");
        for (const char* name : {"Buts1", "Buts2", "Buts3", "Buts4"})
            add(name, "hover", 1, nullptr);
        for (const char* name : {"ButBackSel", "ButBackGet", "ButTextSel", "ButTextGet", "ButLTSel",
                                 "ButLTGet", "ButBRSel", "ButBRGet", "ButFont", "ButCust"})
            add(name, "button", 1, "");
        add("ButAdd", "radio", 1, "添加到字体列表末");
        add("ButRelpAll", "radio", 1, "替代现有字体列表");
        add("ButSaveSrc", "button", 1, "保存方案");
        add("ButOpenSrc", "button", 1, "打开方案");
        add("ButGetCode", "button", 1, "查看源码");
        add("ButLook", "button", 1, "预览效果");

        add("图片框3", "box", 2, nullptr);
        add("画板4", "board", 2, nullptr);
        add("XX", "hover", 2, "X");
        for (const char* name : {"EditBt1", "EditBt2", "EditBt3", "EditBt4"})
            add(name, "hover", 2, nullptr);
        for (const char* name :
             {"EditBackSel", "EditBackGet", "EditTxtSel", "EditTxtGet", "EditLTSel", "EditLTGet",
              "EditBRSel", "EditBRGet", "EditFont", "EditCust"})
            add(name, "button", 2, "");
        add("EditAdd", "radio", 2, "添加到字体列表末");
        add("EditRelpAll", "radio", 2, "替代现有字体列表");
        add("EditSaveSrc", "button", 2, "保存方案");
        add("EditOpenSrc", "button", 2, "打开方案");
        add("EditGetCode", "button", 2, "查看源码");
        add("EditLook", "button", 2, "预览效果");

        add("图片框4", "box", 3, nullptr);
        add("LinkBack", "box", 3, nullptr);
        for (const char* name : {"L1", "L2", "L3", "L4"})
            add(name, "hover", 3, nullptr);
        add("LL1", "hover", 3, "未被访问前样式:");
        add("LL2", "hover", 3, "鼠标悬停时样式:");
        add("LL3", "hover", 3, "用户激活时样式:");
        add("LL4", "hover", 3, "被访问过时样式:");
        for (const char* name : {"Link2Set", "Link1Sel", "Link3Set", "Link4Set", "Link1Get",
                                 "Link2Get", "Link3Get", "Link4Get"})
            add(name, "button", 3, "");
        add("LinkSaveSrc", "button", 3, "保存方案");
        add("LinkOpenSrc", "button", 3, "打开方案");
        add("LinkGetCode", "button", 3, "查看源码");
        add("LinkLook", "button", 3, "预览效果");

        add("IeHost", "box", 4, nullptr);
        for (const char* name : {"ForeSet", "ForeGet", "BackSet", "BackGet"})
            add(name, "button", 4, "");

        add("图片框5", "box", 5, nullptr);
        add("Code", "text", 5, nullptr);
        add("MoveTo", "text", 5, nullptr);
        add("SaveCss", "button", 5, "保存...");
        add("Copycss", "button", 5, "复制");
        add("ExportColors", "button", 5, "导出");
        add("UD", "button", 5, "代码");
    }

    void ControlsCarryTheirFormNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, page);
        QFETCH(QString, caption);
        // The name must be unique across the whole window, not only on its page.
        const QList<QWidget*> found = m_fixture.window->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        QWidget* control = found.first();
        QCOMPARE(m_fixture.PageOf(control), page);
        if (kind == QLatin1String("button")) {
            auto* button = qobject_cast<PictureButton*>(control);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
            // UD is the only checkable button among the rows.
            QCOMPARE(button->isCheckable(), name == QLatin1String("UD"));
        } else if (kind == QLatin1String("hover")) {
            QVERIFY(qobject_cast<HoverLabel*>(control));
            if (!caption.isNull())
                QCOMPARE(qobject_cast<QLabel*>(control)->text(), caption);
        } else if (kind == QLatin1String("radio")) {
            QVERIFY(qobject_cast<QRadioButton*>(control));
            QCOMPARE(qobject_cast<QRadioButton*>(control)->text(), caption);
        } else if (kind == QLatin1String("board")) {
            QVERIFY(qobject_cast<DrawingBoard*>(control));
        } else if (kind == QLatin1String("text")) {
            QVERIFY(qobject_cast<QPlainTextEdit*>(control));
        }
    }

    void ScrollRowLabelsAreTheFieldLabels()
    {
        // Pairs each row label's control name with the field whose label text it must show.
        static constexpr struct {
            const char* label;
            Field field;
        } kRows[] = {{"bt1", Field::ScrollHighlight},
                     {"bt2", Field::Scroll3dLight},
                     {"bt3", Field::ScrollFace},
                     {"bt4", Field::ScrollArrow},
                     {"bt5", Field::ScrollShadow},
                     {"bt6", Field::ScrollDarkShadow},
                     {"bt7", Field::ScrollBase},
                     {"Buts1", Field::ButtonBackground},
                     {"Buts2", Field::ButtonText},
                     {"Buts3", Field::ButtonTopLeftBorder},
                     {"Buts4", Field::ButtonBottomRightBorder},
                     {"EditBt1", Field::EditBackground},
                     {"EditBt2", Field::EditText},
                     {"EditBt3", Field::EditTopLeftBorder},
                     {"EditBt4", Field::EditBottomRightBorder}};
        for (const auto& row : kRows) {
            const std::string_view label = Info(row.field).label;
            QCOMPARE(m_fixture.Find<QLabel>(row.label)->text(),
                     QString::fromUtf8(label.data(), label.size()));
        }
        const auto* hint = m_fixture.Find<QLabel>("FormatHint");
        QVERIFY(hint);
        QCOMPARE(hint->text(), QStringLiteral("颜色设置...    #XXXXXX格式(X可以0-9或A-F,长:7位)"));
    }

    void ControlsLieAtTheirDesignPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QRect>("expected");
        // Each row gives a control's expected rectangle in the coordinates of its reference
        // widget, not of its direct parent.
        const auto add = [](const char* name, const char* reference, int x, int y, int w, int h) {
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(reference)
                                << QRect(x, y, w, h);
        };
        add("Tab", "MainWindowClient", 0, 3, 435, 352);
        add("state", "MainWindowClient", 0, 352, 438, 20);
        add("画板1", "图片框1", 4, 3, 120, 319);
        add("画板3", "图片框2", 4, 3, 278, 126);
        add("x", "画板3", 100, 25, 72, 72);
        add("画板4", "图片框3", 4, 3, 288, 94);
        add("XX", "画板4", 21, 17, 33, 52);
        add("LinkBack", "图片框4", 7, 5, 256, 102);
        add("L2", "LinkBack", 3, 5, 248, 17);
        add("L1", "LinkBack", 3, 28, 248, 17);
        add("L3", "LinkBack", 3, 51, 248, 17);
        add("L4", "LinkBack", 3, 75, 248, 17);
        add("BodyCust", "图片框1", 397, 232, 24, 24);
        add("ButCust", "图片框2", 239, 253, 24, 24);
        add("EditCust", "图片框3", 230, 260, 24, 24);
        add("ButFont", "图片框2", 239, 284, 24, 24);
        add("EditFont", "图片框3", 230, 287, 24, 24);
        add("ButAdd", "图片框2", 5, 313, 120, 13);
        add("ButRelpAll", "图片框2", 152, 313, 120, 13);
        add("EditAdd", "图片框3", 5, 313, 120, 13);
        add("EditRelpAll", "图片框3", 145, 313, 122, 13);
        add("BodyGetCode", "图片框1", 343, 265, 79, 24);
        add("ButGetCode", "图片框2", 343, 265, 79, 24);
        add("EditGetCode", "图片框3", 343, 265, 79, 24);
        add("LinkGetCode", "图片框4", 346, 60, 79, 24);
        add("图片框5", "Tab", 2, 21, 427, 304);
        add("Code", "图片框5", 5, 4, 421, 297);
        // 图片框5 is 304 high, so MoveTo, placed at y 308 in it, starts below its bottom edge.
        add("MoveTo", "图片框5", 5, 308, 421, 297);
        add("SaveCss", "Tab", 7, 326, 73, 21);
        add("Copycss", "Tab", 95, 326, 73, 21);
        add("StandardCss", "Tab", 178, 326, 144, 21);
        add("ExportColors", "Tab", 326, 326, 49, 21);
        add("UD", "Tab", 379, 326, 48, 21);
    }

    void ControlsLieAtTheirDesignPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, reference);
        QFETCH(QRect, expected);
        QWidget* control = m_fixture.window->findChild<QWidget*>(name);
        QWidget* base = m_fixture.window->findChild<QWidget*>(reference);
        QVERIFY(control && base);
        const int page = m_fixture.PageOf(control);
        // A control on a page other than 4 has its page brought forward before it is measured; a
        // negative PageOf value switches nothing.
        if (page >= 0 && page != 4)
            m_fixture.window->SetCurrentPage(page);
        // mapTo gives the control's origin in the reference widget's coordinates, which is
        // combined with the control's own size.
        QCOMPARE(QRect(control->mapTo(base, QPoint(0, 0)), control->size()), expected);
    }

    void FontPositionsAreTheDesignOnes_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("FontName") << int(Field::ButtonFonts) << QPoint(74, 285);
        QTest::newRow("FontList") << int(Field::EditFonts) << QPoint(71, 289);
    }

    void FontPositionsAreTheDesignOnes()
    {
        QFETCH(int, field);
        QFETCH(QPoint, expected);
        // pos() is relative to the control's direct parent, unlike the mapTo rectangles above.
        QCOMPARE(m_fixture.window->FieldControl(static_cast<Field>(field))->pos(), expected);
    }

    void MarqueeScrollsOneByteATickAndWraps()
    {
        MainWindow& window = *m_fixture.window;
        const std::size_t length = TextCodec::GbkLength(MakerTexts::CreditText());
        // A credit text longer than 24 units leaves at least one full, unwrapped window in the
        // cycle.
        QVERIFY(length > 24);
        // The first cycle starts at byte 2 and so is one tick shorter; the next is full.
        QStringList first;
        // Records length - 1 ticks, the first cycle. With length 30, first[0] is Credit(1,24),
        // first[5] is Credit(6,24), first[6] is Credit(7,23)+Credit(0,1) and first[28] is
        // Credit(29,1)+Credit(0,23).
        for (std::size_t tick = 1; tick < length; ++tick) {
            window.MarqueeTick();
            first << window.State()->PanelText(1);
        }
        QCOMPARE(first[0], Credit(1, 24));
        QCOMPARE(first[int(length - 24) - 1], Credit(length - 24, 24)); // the last full window
        QCOMPARE(first[int(length - 24)], Credit(length - 23, 23) + Credit(0, 1));
        QCOMPARE(first.last(), Credit(length - 1, 1) + Credit(0, 23));
        window.MarqueeTick();
        // The tick after the first cycle shows the window at position 0, and from then on each
        // cycle takes length ticks.
        QCOMPARE(window.State()->PanelText(1), Credit(0, 24)); // a new cycle from byte 1
        for (std::size_t tick = 1; tick < length; ++tick) {
            window.MarqueeTick();
            // The second cycle repeats the first one's texts tick for tick.
            QCOMPARE(window.State()->PanelText(1), first[int(tick - 1)]);
        }
        for (const QString& shown : first)
            QCOMPARE(TextCodec::GbkLength(shown.toStdString()), 24U);
        QCOMPARE(window.State()->PanelText(0), Credit(0, 24)); // panel 0 is not the marquee's
    }

    void CaptionScrollsOnlyWhileMinimised()
    {
        MainWindow& window = *m_fixture.window;
        window.MarqueeTick();
        QCOMPARE(window.windowTitle(), kCaption);

        window.setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(window.isMinimized());
        // Minimising is a size change, which puts the caption back first.
        QCOMPARE(window.windowTitle(), kCaption); // the size change resets it
        window.MarqueeTick();
        QCOMPARE(window.windowTitle(), window.State()->PanelText(1));
        window.MarqueeTick();
        QCOMPARE(window.windowTitle(), window.State()->PanelText(1));
        QCOMPARE(window.windowTitle(), Credit(3, 24));

        window.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!window.isMinimized());
        QCOMPARE(window.windowTitle(), kCaption); // restoring shows the caption at once
        window.MarqueeTick();
        QCOMPARE(window.windowTitle(), kCaption);
    }

    void EverySizeChangeResetsTheCaption()
    {
        MainWindow& window = *m_fixture.window;
        window.setWindowTitle(QStringLiteral("scrolled"));
        // setFixedSize is a size change too, so the title set just before it is replaced by the
        // caption.
        window.setFixedSize(500, 400);
        QCOMPARE(window.windowTitle(), kCaption);
    }

    void SwitchingToPageFiveRebuildsTheCode()
    {
        MainWindow& window = *m_fixture.window;
        auto* code = m_fixture.Find<QPlainTextEdit>("Code");
        QCOMPARE(code->toPlainText(), QString()); // nothing is built at start
        window.SetCurrentPage(5);
        const QString built = code->toPlainText();
        QVERIFY(built.contains(QStringLiteral("SCROLLBAR-3DLIGHT-COLOR:#D4D0C8")));

        window.SetCurrentPage(0);
        window.SetFieldText(Field::ScrollHighlight, QStringLiteral("#123456"));
        // Editing a field does not rebuild the code; only switching to page 5 does.
        QCOMPARE(code->toPlainText(), built); // a field change alone builds nothing
        code->setPlainText(QStringLiteral("edited"));
        window.SetCurrentPage(1);
        QCOMPARE(code->toPlainText(), QStringLiteral("edited")); // nor another page
        window.SetCurrentPage(5);
        QVERIFY(code->toPlainText().contains(QStringLiteral("SCROLLBAR-3DLIGHT-COLOR:#123456")));
        // Returning to page 5 rebuilds the code from the current fields and throws away the hand
        // edit.
        QVERIFY(!code->toPlainText().contains(QStringLiteral("edited")));
    }

    void ClosingStopsTheMarqueeAndEndsTheLoopWithZero()
    {
        MainWindow& window = *m_fixture.window;
        m_fixture.Clock()->start();
        QVERIFY(QApplication::quitOnLastWindowClosed());
        // The zero-delay shot runs only once exec() has started the event loop; closing the last
        // window then ends the loop, with quitOnLastWindowClosed checked true above.
        QTimer::singleShot(0, &window, [&window] { window.close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());
        QVERIFY(!m_fixture.Clock()->isActive());
        const QString shown = window.State()->PanelText(1);
        // Waiting 450 ms covers more than two 200 ms intervals, so an unchanged panel 1 shows that
        // the marquee has stopped.
        QTest::qWait(450);
        QCOMPARE(window.State()->PanelText(1), shown);
    }
};

// QTEST_MAIN creates the application, then runs each private slot with init() before it and
// cleanup() after it.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
