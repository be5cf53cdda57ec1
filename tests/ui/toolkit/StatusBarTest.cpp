#include "ui/toolkit/StatusBar.h"

#include "ToolkitTests.h"

#include <QApplication>
#include <QEnterEvent>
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

    // A hint longer than panel 0 is never cut through a character: the panel shows its start
    // and "…", and its end while the pointer rests on the panel; together they show it all.
    void LongHintShowsWholeCharacters()
    {
        StatusBar bar(280);
        bar.resize(438, 20);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QLabel* panel = bar.Panel(0);
        const int room = panel->contentsRect().width();
        const QString hint =
            QStringLiteral("保存所有的本色方案到一个文件中，可用打开方案打开此文件。");
        const QString ellipsis = QStringLiteral("…");
        bar.SetPanelText(0, hint);
        QCOMPARE(bar.PanelText(0), hint);
        QEvent leave(QEvent::Leave); // the pointer may start anywhere, also over the panel
        QApplication::sendEvent(panel, &leave);

        const QString start = bar.ShownText(0);
        QVERIFY2(start.endsWith(ellipsis), qPrintable(start));
        QVERIFY(hint.startsWith(start.chopped(1)));
        QVERIFY(panel->fontMetrics().horizontalAdvance(start) <= room);

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(panel, &enter);
        const QString end = bar.ShownText(0);
        QVERIFY2(end.startsWith(ellipsis), qPrintable(end));
        QVERIFY(hint.endsWith(end.mid(1)));
        QVERIFY(panel->fontMetrics().horizontalAdvance(end) <= room);
        QVERIFY(start.size() - 1 + end.size() - 1 >= hint.size());

        QApplication::sendEvent(panel, &leave);
        QCOMPARE(bar.ShownText(0), start);

        bar.SetPanelText(0, QStringLiteral("就绪。"));
        QCOMPARE(bar.ShownText(0), QStringLiteral("就绪。"));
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
