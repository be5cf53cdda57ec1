/*
 * Tests for ColorEdit. Text the user types or pastes is upper-cased and kept to seven characters
 * in all, and whatever does not fit is dropped from the end. Text set by the program is stored
 * exactly as given, and textChanged fires for each change. Backspace still shortens a text that is
 * over the limit, and a double click emits DoubleClicked. Each test builds its own field, and
 * NewColorEditTest passes a fresh heap instance to the test runner.
 */
#include "ui/toolkit/ColorEdit.h"

#include "ToolkitTests.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using lumetrix::ColorEdit;

class ColorEditTest : public QObject {
    Q_OBJECT

private slots:
    void TypedTextIsUpperCasedAndLimited_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Each row starts from "before", types "typed" at the end and expects "expected".
        // "#abcdef12" stops at seven characters, so "12" is dropped.
        QTest::newRow("lower case") << ""
                                    << "#abcdef"
                                    << "#ABCDEF";
        QTest::newRow("eight typed") << ""
                                     << "#abcdef12"
                                     << "#ABCDEF";
        // "transparent" is already eleven characters, so the typed "x" finds no room and is
        // refused, while the longer text itself stays.
        QTest::newRow("appended to a long text") << "transparent"
                                                 << "x"
                                                 << "transparent";
        // Each \b is a backspace: "#0099ff" becomes "#0099", then "a" is added as "A". Only the
        // typed character is changed; the digits already there stay as they are.
        QTest::newRow("typed into a program text") << "#0099ff"
                                                   << "\b\ba"
                                                   << "#0099A";
        // "#12" leaves four free places, so only "ABCD" of "abcdef" gets in.
        QTest::newRow("appended up to seven") << "#12"
                                              << "abcdef"
                                              << "#12ABCD";
    }

    void TypedTextIsUpperCasedAndLimited()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        ColorEdit edit;
        edit.setText(before);
        // Places the cursor at the end with no selection, so the key clicks append rather than
        // replace.
        edit.end(false);
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), expected);
    }

    // A paste is cut to the room the field has left, as a typed text is, and upper-cased.
    void PasteKeepsTheStartThatFits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        // The room left is counted from the text that remains after the selection is replaced.
        // "#ff0000;" is cut to its first seven characters, "#FF0000".
        QTest::newRow("declaration tail into an empty field") << "" << false << "#ff0000;"
                                                              << "#FF0000";
        QTest::newRow("over the whole field") << "#000000" << true << "#00ff00; }"
                                              << "#00FF00";
        QTest::newRow("after a start") << "#12" << false << "abcdef99"
                                       << "#12ABCD";
        // Select-all clears "transparent", so all seven places are free: "#0000ffff" becomes
        // "#0000FF".
        QTest::newRow("over a long program text") << "transparent" << true << "#0000ffff"
                                                  << "#0000FF";
        // A field already holding seven characters accepts nothing from a paste.
        QTest::newRow("into a full field") << "#ABCDEF" << false << "12"
                                           << "#ABCDEF";
    }

    void PasteKeepsTheStartThatFits()
    {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        ColorEdit edit;
        edit.setText(before);
        if (selectAll)
            edit.selectAll();
        else
            edit.end(false);
        // Puts the text on the application's shared clipboard, which the paste key sequence then
        // reads.
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(&edit, QKeySequence::Paste);
        QCOMPARE(edit.text(), expected);
    }

    // What the program writes (a scheme value, "transparent", lower case) is kept as it is.
    void ProgramWritesAreKept()
    {
        ColorEdit edit;
        QSignalSpy changed(&edit, &QLineEdit::textChanged);
        // No two neighbours in this sequence are equal, and the first differs from the empty
        // starting text. Each setText is therefore a real change, and that is why exactly four
        // signals are expected. The nine-character value shows that the limit applies only to user
        // input.
        for (const QString& text : {QStringLiteral("#0099ff"), QStringLiteral("transparent"),
                                    QStringLiteral("#ABCDEF123"), QString()}) {
            edit.setText(text);
            QCOMPARE(edit.text(), text);
        }
        QCOMPARE(changed.count(), 4);
    }

    void LongTextCanBeShortened()
    {
        ColorEdit edit;
        edit.setText(QStringLiteral("transparent"));
        edit.end(false);
        // Deleting from an over-long program text is allowed even though the result is still
        // longer than seven characters.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("transparen"));
    }

    void DoubleClickIsReported()
    {
        ColorEdit edit;
        QSignalSpy clicked(&edit, &ColorEdit::DoubleClicked);
        // Double-clicks at the widget's centre, the QTest default when no position is given.
        QTest::mouseDClick(&edit, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

// Returns a new test object that the caller owns and runs.
QObject* NewColorEditTest()
{
    return new ColorEditTest;
}

#include "ColorEditTest.moc"
