/*
 * Checks two helpers that turn a font list into a family: FaceName, which drops a trailing
 * bracketed foundry, and FirstInstalledFont, which picks the first listed name found among given
 * families. A last test drives the real font dialog through the program's QtDialogs. initTestCase
 * registers the substitution that one FirstInstalledFont row relies on, so it has to run before
 * the data-driven tests.
 */
#include "ui/toolkit/FontChoice.h"

#include "ToolkitTests.h"
#include "ui/toolkit/Dialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTest>
#include <QTimer>

using lumetrix::FaceName;
using lumetrix::FirstInstalledFont;

namespace {

// A system's families as the database lists them: two foundries give C059.
const QStringList kFamilies = {QStringLiteral("C059 [UKWN]"), QStringLiteral("C059 [URW]"),
                               QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("Noto Serif CJK SC")};

} // namespace

class FontChoiceTest : public QObject {
    Q_OBJECT

private slots:
    // QFont::insertSubstitution is application-wide, so this substitution also stays in force for
    // the test objects run after this one in the same binary.
    void initTestCase()
    {
        // A Chinese name the system has only as a substitute, as 宋体 is.
        QFont::insertSubstitution(QStringLiteral("测试宋体"), QStringLiteral("Noto Serif CJK SC"));
    }

    // What goes into the style sheet is the family, never the foundry the database adds.
    void FaceNameDropsTheFoundry_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("face");
        QTest::newRow("two foundries") << "C059 [UKWN]"
                                       << "C059";
        QTest::newRow("spaces in the family") << "Nimbus Sans Narrow [URW]"
                                              << "Nimbus Sans Narrow";
        QTest::newRow("one foundry") << "DejaVu Sans"
                                     << "DejaVu Sans";
        // Only a bracket group at the very end counts as a foundry; one in the middle is part of
        // the family.
        QTest::newRow("bracket inside") << "Foo [Bar] Baz"
                                        << "Foo [Bar] Baz";
        QTest::newRow("Chinese family")
            << QStringLiteral("文泉驿正黑 [WQY]") << QStringLiteral("文泉驿正黑");
    }

    void FaceNameDropsTheFoundry()
    {
        QFETCH(QString, family);
        QTEST(FaceName(family), "face");
    }

    void FirstInstalledFontOfTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("expected"); // empty: none
        // 宋体 and verdana are in neither kFamilies nor the substitution table, so "dejavu sans"
        // wins, matched without regard to case and returned in the list's spelling.
        QTest::newRow("start-up list, later name") << "宋体,verdana,dejavu sans, Helvetica"
                                                   << "DejaVu Sans";
        // No entry is exactly "C059", so the first entry whose family is C059 is returned, foundry
        // and all.
        QTest::newRow("family of two foundries") << "Tahoma,C059"
                                                 << "C059 [UKWN]";
        // The leading space is trimmed and the single quotes are removed before matching.
        QTest::newRow("quoted, after a space") << "x, 'Liberation Sans'"
                                               << "Liberation Sans";
        // 测试宋体 resolves through the substitution from initTestCase to Noto Serif CJK SC, which is
        // present and comes before Liberation Sans.
        QTest::newRow("through a substitution")
            << QStringLiteral("测试宋体,Liberation Sans") << "Noto Serif CJK SC";
        QTest::newRow("none installed") << "Tahoma,Verdana"
                                        << "";
        QTest::newRow("empty list") << ""
                                    << "";
        // Items that are empty after trimming are skipped, so nothing is found.
        QTest::newRow("only commas") << ", ,"
                                     << "";
    }

    void FirstInstalledFontOfTheList()
    {
        QFETCH(QString, list);
        QFETCH(QString, expected);
        // kFamilies stands in for the installed fonts, so the rows give the same result on any
        // system.
        const std::optional<QString> found = FirstInstalledFont(list, kFamilies);
        // A nullopt becomes an empty string, which is how the "none" rows are written.
        QCOMPARE(found.value_or(QString()), expected);
    }

    // The real dialog, accepted without a choice, gives the font of the list it opened on.
    void DialogOpensOnTheListsFont()
    {
        const QStringList families = QFontDatabase::families();
        // The family the dialog shows with no font given; wanted must differ from it, or the test
        // could not show that the dialog moved to the list's font.
        const QString usual = QFontDialog().currentFont().family();
        QString wanted;
        for (const QString& family : families.mid(1)) {
            if (FaceName(family) != FaceName(usual)) {
                wanted = family;
                break;
            }
        }
        if (wanted.isEmpty())
            QSKIP("the system has too few font families");
        bool accepted = false;
        // A zero timer fires once the dialog's own event loop runs, so the dialog is the active
        // modal widget by then.
        QTimer::singleShot(0, this, [&accepted] {
            if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                accepted = true;
                dialog->accept();
            }
        });
        lumetrix::QtDialogs dialogs;
        // "No Such Font" is not installed, so only the second name can be the one the dialog opens
        // on.
        const std::optional<QString> chosen =
            dialogs.ChooseFont(nullptr, QStringLiteral("No Such Font,") + FaceName(wanted));
        QVERIFY(accepted);
        QCOMPARE(chosen.value_or(QString()), FaceName(wanted));
    }
};

// Factory called by main in ToolkitTests.cpp.
QObject* NewFontChoiceTest()
{
    return new FontChoiceTest;
}

#include "FontChoiceTest.moc"
