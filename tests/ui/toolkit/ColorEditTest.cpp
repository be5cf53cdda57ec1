#include "ui/toolkit/ColorEdit.h"

#include "ToolkitTests.h"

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
        QTest::newRow("lower case") << ""
                                    << "#abcdef"
                                    << "#ABCDEF";
        QTest::newRow("eight typed") << ""
                                     << "#abcdef12"
                                     << "#ABCDEF";
        QTest::newRow("appended to a long text") << "transparent"
                                                 << "x"
                                                 << "transparent";
        QTest::newRow("typed into a program text") << "#0099ff"
                                                   << "\b\ba"
                                                   << "#0099A";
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
        edit.end(false);
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), expected);
    }

    // What the program writes (a scheme value, "transparent", lower case) is kept as it is.
    void ProgramWritesAreKept()
    {
        ColorEdit edit;
        QSignalSpy changed(&edit, &QLineEdit::textChanged);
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
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QStringLiteral("transparen"));
    }

    void DoubleClickIsReported()
    {
        ColorEdit edit;
        QSignalSpy clicked(&edit, &ColorEdit::DoubleClicked);
        QTest::mouseDClick(&edit, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }
};

QObject* NewColorEditTest()
{
    return new ColorEditTest;
}

#include "ColorEditTest.moc"
