/*
 * Tests SpinEdit in its two modes. In Numeric mode the arrow keys rewrite the text within zero and
 * the bound and never emit Stepped, and typed text is kept exactly as typed. In Reporting mode the
 * arrows only emit Stepped with +1 or -1 and leave the text alone. Each test builds its own
 * SpinEdit, and the bound is set before the text.
 */
#include "ui/toolkit/SpinEdit.h"

#include "ToolkitTests.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using lumetrix::SpinEdit;

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    void NumericArrowsStepWithinZeroAndTheBound_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up") << "9" << 100 << int(Qt::Key_Up) << 1 << "10";
        QTest::newRow("down") << "9" << 100 << int(Qt::Key_Down) << 3 << "6";
        // Four presses from 29 with bound 30: the first gives 30, and the other three leave it
        // there.
        QTest::newRow("stops at the bound") << "29" << 30 << int(Qt::Key_Up) << 4 << "30";
        // Three presses from 1: the first gives 0, and the rest stay at zero.
        QTest::newRow("stops at zero") << "1" << 30 << int(Qt::Key_Down) << 3 << "0";
        // Up does nothing at or above the bound; down comes back into the range.
        QTest::newRow("typed above the bound") << "150" << 100 << int(Qt::Key_Up) << 1 << "150";
        // From 150 with bound 100, Down jumps to the bound rather than to 149.
        QTest::newRow("typed above, down") << "150" << 100 << int(Qt::Key_Down) << 1 << "100";
        // Text that is not a number counts as 0, so one Up gives 1.
        QTest::newRow("typed word") << "abc" << 100 << int(Qt::Key_Up) << 1 << "1";
    }

    void NumericArrowsStepWithinZeroAndTheBound()
    {
        QFETCH(QString, start);
        QFETCH(int, bound);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(QString, expected);
        SpinEdit spin(SpinEdit::Mode::Numeric);
        spin.SetBound(bound);
        spin.SetText(start);
        QSignalSpy stepped(&spin, &SpinEdit::Stepped);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(&spin, static_cast<Qt::Key>(key));
        QCOMPARE(spin.Text(), expected);
        // Numeric mode changes the text itself and never emits Stepped.
        QCOMPARE(stepped.count(), 0);
    }

    // Typed text is kept exactly: no validation, no correction when the focus leaves.
    void NumericKeepsTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("over the bound") << "250";
        QTest::newRow("letters") << "12pt";
        QTest::newRow("empty") << "";
        QTest::newRow("negative") << "-3";
    }

    void NumericKeepsTypedText()
    {
        QFETCH(QString, typed);
        SpinEdit spin(SpinEdit::Mode::Numeric);
        spin.SetBound(100);
        spin.SetText(QStringLiteral("9"));
        QSignalSpy changed(&spin, &SpinEdit::TextChanged);
        // Selecting all first lets Delete clear the "9", so only the typed text is left; in the
        // "empty" row the text ends up empty.
        spin.findChild<QLineEdit*>()->selectAll();
        QTest::keyClick(&spin, Qt::Key_Delete);
        QTest::keyClicks(&spin, typed);
        // Neither Return nor the loss of focus below may correct the text.
        QTest::keyClick(&spin, Qt::Key_Return);
        spin.clearFocus();
        QCOMPARE(spin.Text(), typed);
        // Even in the "empty" row, clearing "9" emits TextChanged, and the last signal carries the
        // final text.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toString(), typed);
    }

    void ReportingArrowsOnlyTellTheProgram()
    {
        SpinEdit spin(SpinEdit::Mode::Reporting);
        spin.SetText(QStringLiteral("Hidden"));
        // The text is made read-only so the keyClicks below can show that typing is ignored.
        spin.SetTextReadOnly(true);
        QSignalSpy stepped(&spin, &SpinEdit::Stepped);
        QSignalSpy changed(&spin, &SpinEdit::TextChanged);
        QTest::keyClick(&spin, Qt::Key_Up);
        QTest::keyClick(&spin, Qt::Key_Down);
        QTest::keyClick(&spin, Qt::Key_Down);
        QCOMPARE(stepped.count(), 3);
        // Stepped carries +1 for Up and -1 for Down, one signal per press.
        QCOMPARE(stepped.at(0).at(0).toInt(), 1);
        QCOMPARE(stepped.at(1).at(0).toInt(), -1);
        QCOMPARE(stepped.at(2).at(0).toInt(), -1);
        QCOMPARE(spin.Text(), QStringLiteral("Hidden"));
        QCOMPARE(changed.count(), 0);
        // The text cannot be typed into, but the program can write it.
        QTest::keyClicks(&spin, QStringLiteral("abc"));
        QCOMPARE(spin.Text(), QStringLiteral("Hidden"));
        spin.SetText(QStringLiteral("Solid"));
        // SetText still emits TextChanged while the text is read-only.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(spin.Text(), QStringLiteral("Solid"));
    }

    void DoubleClickIsReported()
    {
        for (const auto mode : {SpinEdit::Mode::Numeric, SpinEdit::Mode::Reporting}) {
            SpinEdit spin(mode);
            QSignalSpy clicked(&spin, &SpinEdit::DoubleClicked);
            // The double click goes to the inner line edit, and the SpinEdit itself reports it in
            // both modes.
            QTest::mouseDClick(spin.findChild<QLineEdit*>(), Qt::LeftButton);
            QCOMPARE(clicked.count(), 1);
        }
    }
};

QObject* NewSpinEditTest()
{
    return new SpinEditTest;
}

#include "SpinEditTest.moc"
