// The code page's choice of standard code, remembered between runs, and the contrast marks
// on the text-colour fields.
#include "../PrivateSettings.h"
#include "WindowFixture.h"
#include "model/CodeStyle.h"
#include "model/Contrast.h"
#include "model/Fields.h"
#include "model/TextCodec.h"
#include "ui/main/pages/CodeStyleChoice.h"
#include "ui/main/samples/ContrastMarks.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/StatusBar.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>

using namespace lumetrix;

namespace {

using lumetrix::testing::ReadAll;

QSettings UserSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lumetrix"),
                     QStringLiteral("Lumetrix"));
}

} // namespace

class StandardCodeTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fixture;

    QCheckBox* Choice() const { return m_fixture.Find<QCheckBox>(CodeStyleChoice::kBoxName); }
    QString Code() const { return m_fixture.Find<QPlainTextEdit>("Code")->toPlainText(); }
    static QString Shown(const std::string& text)
    {
        // The edit box shows LF line ends.
        return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    ContrastMark* Mark(Field field) const { return m_fixture.window->Contrasts()->Mark(field); }

private slots:
    void initTestCase()
    {
        // The choice is written to the user's settings: keep it in the test's own place.
        const QString folder = testing::UsePrivateSettings();
        QVERIFY2(UserSettings().fileName().startsWith(folder),
                 qPrintable(UserSettings().fileName()));
    }
    void init()
    {
        UserSettings().clear();
        m_fixture.Create();
    }
    void cleanup() { m_fixture.Destroy(); }
    void cleanupTestCase() { UserSettings().clear(); }

    void ClassicIsTheStartAndTheChoiceSwitchesTheCodePage()
    {
        MainWindow& window = *m_fixture.window;
        window.SetFieldText(Field::ButtonCursor, QStringLiteral("Hand"));
        window.SetCurrentPage(MainWindow::CodePage);
        QVERIFY(!Choice()->isChecked());
        QCOMPARE(window.Style(), CodeStyle::Classic);
        QCOMPARE(Code(), Shown(BuildCodePage(window.Settings(), CodeStyle::Classic)));

        // The page is shown while the choice changes: it follows at once.
        QTest::mouseClick(Choice(), Qt::LeftButton, {}, QPoint(6, Choice()->height() / 2));
        QVERIFY(Choice()->isChecked());
        QCOMPARE(window.Style(), CodeStyle::Standard);
        QCOMPARE(Code(), Shown(BuildCodePage(window.Settings(), CodeStyle::Standard)));
        QVERIFY(Code().contains(QStringLiteral("cursor:pointer;")));
    }

    void ChoiceIsRememberedForTheNextRun()
    {
        Choice()->setChecked(true);
        m_fixture.Destroy();
        m_fixture.Create();
        QVERIFY(Choice()->isChecked());
        QCOMPARE(m_fixture.window->Style(), CodeStyle::Standard);
        m_fixture.window->SetCurrentPage(MainWindow::CodePage);
        QVERIFY(Code().contains(QStringLiteral("scrollbar-color:")));

        Choice()->setChecked(false);
        m_fixture.Destroy();
        m_fixture.Create();
        QVERIFY(!Choice()->isChecked());
    }

    void SaveWritesTheChosenCode()
    {
        QTemporaryDir dir;
        MainWindow& window = *m_fixture.window;
        Choice()->setChecked(true);
        window.SetCurrentPage(MainWindow::CodePage);
        const QString path = dir.filePath(QStringLiteral("site.css"));
        m_fixture.dialogs.saveFiles.push_back(path);
        m_fixture.Click("SaveCss");
        QCOMPARE(ReadAll(path), QByteArray::fromStdString(TextCodec::ToGbk(
                                    BuildCssFile(window.Settings(), CodeStyle::Standard))));
    }

    void PoorPairsAreMarkedAsTheyAreTyped_data()
    {
        QTest::addColumn<int>("fore");
        QTest::addColumn<int>("back");
        QTest::addColumn<QString>("foreText");
        QTest::addColumn<QString>("backText");
        QTest::addColumn<bool>("marked");
        const auto row = [](const char* name, Field fore, Field back, const char* foreText,
                            const char* backText, bool marked) {
            QTest::newRow(name) << int(fore) << int(back) << QString::fromUtf8(foreText)
                                << QString::fromUtf8(backText) << marked;
        };
        row("button grey on grey", Field::ButtonText, Field::ButtonBackground, "#A0A0A0", "#D4D0C8",
            true);
        row("button black on white", Field::ButtonText, Field::ButtonBackground, "#000000",
            "#FFFFFF", false);
        row("text box at the edge", Field::EditText, Field::EditBackground, "#767676", "#FFFFFF",
            false);
        row("text box below the edge", Field::EditText, Field::EditBackground, "#777777", "#FFFFFF",
            true);
        // A transparent box shows the orange start-up page: white text on it is hard to read.
        row("white text box text on transparent", Field::EditText, Field::EditBackground, "#FFFFFF",
            "transparent", true);
        row("black text box text on transparent", Field::EditText, Field::EditBackground, "#000000",
            "transparent", false);
        row("visited link on white", Field::VisitedColor, Field::PreviewBackground, "#FFFF00",
            "#FFFFFF", true);
        row("page text on its background", Field::PreviewText, Field::PreviewBackground, "#000000",
            "#101010", true);
        row("half-typed colour", Field::LinkColor, Field::PreviewBackground, "#00", "#FFFFFF",
            false);
    }
    void PoorPairsAreMarkedAsTheyAreTyped()
    {
        QFETCH(int, fore);
        QFETCH(int, back);
        QFETCH(QString, foreText);
        QFETCH(QString, backText);
        QFETCH(bool, marked);
        MainWindow& window = *m_fixture.window;
        const auto foreField = static_cast<Field>(fore);
        const auto backField = static_cast<Field>(back);
        window.SetFieldText(backField, backText);
        // Typed as the user types, key by key: the mark follows without any click.
        ColorEdit* edit = window.ColorField(foreField);
        window.SetCurrentPage(m_fixture.PageOf(edit));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, foreText);
        QCOMPARE(window.FieldText(foreField), foreText);
        QCOMPARE(Mark(foreField)->isVisibleTo(edit), marked);
    }

    void StartUpLinkHoverColourIsMarkedAtOnce()
    {
        // #0099ff on the preview background #FFB84D reads at 1.74:1.
        // Its page is not shown yet: the mark is set to show with it.
        QVERIFY(!Mark(Field::HoverColor)->isHidden());
        QVERIFY(Mark(Field::ButtonText)->isHidden());
        // The unvisited link is the page text's black without an underline: not told apart.
        QVERIFY(!Mark(Field::LinkColor)->isHidden());
        QVERIFY(Mark(Field::PreviewText)->isHidden());
    }

    void HoverTellsTheRatioAndClickFixesTheColour()
    {
        MainWindow& window = *m_fixture.window;
        // Underlined, the link needs only to read on the page.
        window.SetFieldText(Field::HoverDecoration, QStringLiteral("UnderLine"));
        window.SetCurrentPage(MainWindow::LinkPage);
        ContrastMark* mark = Mark(Field::HoverColor);
        QVERIFY(mark->isVisible());

        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), mark->mapToGlobal(QPointF(3, 3)));
        QCoreApplication::sendEvent(mark, &enter);
        const QString status = window.State()->PanelText(0);
        QVERIFY2(status.contains(QStringLiteral("1.74:1 fail")), qPrintable(status));

        const StyleSettings before = window.Settings();
        const Contrast::Measure m =
            Contrast::MeasurePair(before, {Field::HoverColor, Field::PreviewBackground});
        const QString fixed =
            QString::fromStdString(Contrast::ToHex(Contrast::NearestReadable(*m.fore, *m.back)));
        QVERIFY(status.contains(fixed));

        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(window.FieldText(Field::HoverColor), fixed);
        QVERIFY(!mark->isVisible());
        const Contrast::Measure after =
            Contrast::MeasurePair(window.Settings(), {Field::HoverColor, Field::PreviewBackground});
        QVERIFY(*after.ratio >= Contrast::kReadable);
        QVERIFY(window.State()->PanelText(0).contains(fixed));
        // Only the foreground changed.
        QCOMPARE(window.FieldText(Field::PreviewBackground),
                 QString::fromStdString(before.Text(Field::PreviewBackground)));
    }

    // A keyboard user reaches the mark with Tab, hears its ratio, and fixes with Space.
    void KeyboardReachesTheMarkAndSpaceFixes()
    {
        MainWindow& window = *m_fixture.window;
        window.SetFieldText(Field::HoverDecoration, QStringLiteral("UnderLine"));
        window.SetCurrentPage(MainWindow::LinkPage);
        ContrastMark* mark = Mark(Field::HoverColor);
        QVERIFY(mark->accessibleName().contains(QStringLiteral("对比度")));
        QVERIFY(mark->accessibleDescription().contains(QStringLiteral("1.74:1 fail")));

        mark->setFocus(Qt::TabFocusReason);
        QVERIFY(window.State()->PanelText(0).contains(QStringLiteral("1.74:1 fail")));
        QTest::keyClick(mark, Qt::Key_Space);
        const Contrast::Measure after =
            Contrast::MeasurePair(window.Settings(), {Field::HoverColor, Field::PreviewBackground});
        QVERIFY(*after.ratio >= Contrast::kReadable);
        // The focus stays where the user is, on the mark, until it moves on.
        QVERIFY(mark->isVisible());
        QVERIFY(mark->hasFocus());
        const QString fixed = window.FieldText(Field::HoverColor);
        QTest::keyClick(mark, Qt::Key_Space); // a second press changes nothing
        QCOMPARE(window.FieldText(Field::HoverColor), fixed);
        window.ColorField(Field::HoverColor)->setFocus(Qt::TabFocusReason);
        QVERIFY(!mark->isVisible());
    }

    // Without an underline, a link must read on the page and stand apart from the black
    // text: no colour does both on the orange page. The fix keeps the link readable, and the
    // mark stays to say why, with the way out.
    void LinkAmongTextReadsFirstAndPointsToTheUnderline()
    {
        MainWindow& window = *m_fixture.window;
        window.SetCurrentPage(MainWindow::LinkPage);
        ContrastMark* hover = Mark(Field::HoverColor);
        QTest::keyClick(hover, Qt::Key_Space);
        QVERIFY(
            *Contrast::MeasurePair(window.Settings(), {Field::HoverColor, Field::PreviewBackground})
                 .ratio >= Contrast::kReadable);
        QVERIFY(hover->isVisible());
        const QString why = hover->accessibleDescription();
        QVERIFY2(why.contains(QStringLiteral("与页面文本颜色对比度")), qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("可为链接加下划线")), qPrintable(why));

        // The unvisited link is black like the text: nothing of its hue can help.
        ContrastMark* unvisited = Mark(Field::LinkColor);
        QSignalSpy changed(window.ColorField(Field::LinkColor), &QLineEdit::textChanged);
        QTest::keyClick(unvisited, Qt::Key_Space);
        QCOMPARE(changed.count(), 0);
        QVERIFY(window.State()->PanelText(0).contains(QStringLiteral("没有能同时满足")));
        window.SetFieldText(Field::LinkDecoration, QStringLiteral("UnderLine"));
        QVERIFY(!unvisited->isVisible());
    }

    // The parts a user must see to use a control: each mark sits in the field a fix changes
    // (of several edge colours, the one that shows best), is named after it and fixes it in
    // one change.
    void NonTextPartsAreMarkedAndFixed_data()
    {
        QTest::addColumn<QString>("sets"); // FIELD=TEXT, blank-separated
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("name");
        QTest::newRow("button edge on its face")
            << QStringLiteral("LStyle=Solid But1=#D4D0C8 But3=#FFFFFF But4=#A0A0A0")
            << int(Field::ButtonBottomRightBorder) << QStringLiteral("改善对比度：右下边框");
        QTest::newRow("text box edges on the page")
            << QStringLiteral("EditBK=Solid Edit1=#FFFFFF Edit3=#FFFFFF Edit4=#FFFFFF")
            << int(Field::EditTopLeftBorder) << QStringLiteral("改善对比度：左上边框");
        QTest::newRow("scrollbar thumb on its track")
            << QStringLiteral("c1=#D4D0C8 h1=#D4D0C8 a1=#D4D0C8 f1=#B0B0B0")
            << int(Field::ScrollDarkShadow) << QStringLiteral("改善对比度：滚动条暗边框颜色");
        QTest::newRow("scrollbar arrows on the face")
            << QStringLiteral("d1=#A0A0A0 c1=#D4D0C8") << int(Field::ScrollArrow)
            << QStringLiteral("改善对比度：滚动条方向箭头颜色");
    }
    void NonTextPartsAreMarkedAndFixed()
    {
        QFETCH(QString, sets);
        QFETCH(int, marked);
        QFETCH(QString, name);
        MainWindow& window = *m_fixture.window;
        for (const QString& set : sets.split(u' ')) {
            const auto field = FieldByName(set.section(u'=', 0, 0).toStdString());
            QVERIFY(field);
            window.SetFieldText(*field, set.section(u'=', 1));
        }
        const auto field = static_cast<Field>(marked);
        ColorEdit* edit = window.ColorField(field);
        window.SetCurrentPage(m_fixture.PageOf(edit));
        ContrastMark* mark = Mark(field);
        QVERIFY(mark->isVisible());
        // In the field's own row, on its left edge.
        QCOMPARE(mark->parentWidget(), edit->parentWidget());
        QVERIFY(edit->geometry().intersects(mark->geometry()));
        QVERIFY(mark->geometry().left() < edit->geometry().left());
        QCOMPARE(mark->accessibleName(), name);
        QVERIFY2(mark->accessibleDescription().contains(QStringLiteral("不足3:1，单击改为")),
                 qPrintable(mark->accessibleDescription()));

        const StyleSettings before = window.Settings();
        QSignalSpy changed(edit, &QLineEdit::textChanged);
        mark->setFocus(Qt::TabFocusReason);
        QTest::keyClick(mark, Qt::Key_Space);
        QCOMPARE(changed.count(), 1);
        // Fixed from the keyboard, the mark keeps the focus until it moves on.
        QVERIFY(mark->hasFocus());
        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(!mark->isVisible());
        const StyleSettings after = window.Settings();
        for (const Contrast::Rating& rating : Contrast::RateScheme(after)) {
            const auto& fores = rating.pair.fores;
            if (std::find(fores.begin(), fores.end(), field) != fores.end())
                QVERIFY2(!rating.Fails(), rating.pair.name.c_str());
        }
        // Only the marked field changed, keeping its hue where it has one.
        for (const FieldInfo& info : AllFields()) {
            if (info.field != field)
                QCOMPARE(after.Text(info.field), before.Text(info.field));
        }
    }

    // The mark leaves the whole value readable: it covers none of the field's text.
    void TheMarkCoversNoneOfTheValue()
    {
        MainWindow& window = *m_fixture.window;
        for (const ContrastPairs::Pair& pair : ContrastPairs::ReadingPairs()) {
            window.SetFieldText(pair.back, QStringLiteral("#FFFFFF"));
            window.SetFieldText(pair.fore, QStringLiteral("#CCCCCC"));
            ContrastMark* mark = Mark(pair.fore);
            ColorEdit* field = window.ColorField(pair.fore);
            window.SetCurrentPage(m_fixture.PageOf(field));
            QVERIFY(mark->isVisible());
            // The text's rectangle as the field lays it out: inside the frame and the two
            // pixels a line edit keeps on each side, and its margins.
            const int frame =
                field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
            const QRect text = field->contentsRect()
                                   .marginsRemoved(field->textMargins())
                                   .adjusted(frame + 2, frame, -frame - 2, -frame);
            const QRect textOnPage(field->mapTo(mark->parentWidget(), text.topLeft()), text.size());
            QVERIFY2(!mark->geometry().intersects(textOnPage), Info(pair.fore).name.data());
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= text.width(),
                     Info(pair.fore).name.data());
        }
    }

    void FixGoesThroughTheFieldsChangeHandling()
    {
        MainWindow& window = *m_fixture.window;
        window.SetFieldText(Field::ButtonBackground, QStringLiteral("#D4D0C8"));
        window.SetFieldText(Field::ButtonText, QStringLiteral("#C0C0C0"));
        QSignalSpy changed(window.ColorField(Field::ButtonText), &QLineEdit::textChanged);
        window.Contrasts()->Fix(Field::ButtonText);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!Mark(Field::ButtonText)->isVisibleTo(&window));
        // A pair that reads well is left alone.
        window.Contrasts()->Fix(Field::ButtonText);
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(StandardCodeTest)
#include "StandardCodeTest.moc"
