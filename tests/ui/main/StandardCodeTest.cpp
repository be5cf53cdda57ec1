// The code page's choice of standard code, remembered between runs, and the contrast marks
// on the text-colour fields.
#include "WindowFixture.h"
#include "model/CodeStyle.h"
#include "model/Contrast.h"
#include "model/TextCodec.h"
#include "ui/main/CodeStyleChoice.h"
#include "ui/main/ContrastMarks.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/StatusBar.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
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
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(UserSettings().fileName().contains(QStringLiteral("qttest")),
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
        row("text box on transparent", Field::EditText, Field::EditBackground, "#FFFFFF",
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
        QVERIFY(Mark(Field::LinkColor)->isHidden());
        QVERIFY(Mark(Field::ButtonText)->isHidden());
    }

    void HoverTellsTheRatioAndClickFixesTheColour()
    {
        MainWindow& window = *m_fixture.window;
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
        QVERIFY(!mark->isVisible());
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
