#include "ui/toolkit/StatusBar.h"

#include "ToolkitTests.h"

#include <QLabel>
#include <QTest>

using lumetrix::StatusBar;

class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    // Panel 0 keeps its width; panel 1 takes the rest, beside it and not over it.
    void PanelsShareTheBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("main window") << 438;
        QTest::newRow("wide") << 800;
    }

    void PanelsShareTheBar()
    {
        QFETCH(int, width);
        StatusBar bar(280);
        bar.resize(width, 20);
        bar.SetPanelText(0, QStringLiteral("就绪。"));
        bar.SetPanelText(1, QStringLiteral("a long text for the second panel of the bar"));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QRect first = bar.Panel(0)->geometry();
        const QRect second = bar.Panel(1)->geometry();
        QCOMPARE(first.x(), 0);
        QCOMPARE(first.width(), 280);
        QVERIFY(second.left() > first.right());
        QVERIFY(second.right() <= width - 1);
        QVERIFY(second.right() >= width - 4);
    }

    void PanelsKeepTheirOwnTexts()
    {
        StatusBar bar(280);
        bar.SetPanelText(0, QStringLiteral("文件保存完成..."));
        bar.SetPanelText(1, QStringLiteral("Quorvane"));
        QCOMPARE(bar.PanelText(0), QStringLiteral("文件保存完成..."));
        QCOMPARE(bar.PanelText(1), QStringLiteral("Quorvane"));
        QCOMPARE(bar.Panel(0)->textFormat(), Qt::PlainText); // "<b>" from a file stays text
    }
};

QObject* NewStatusBarTest()
{
    return new StatusBarTest;
}

#include "StatusBarTest.moc"
