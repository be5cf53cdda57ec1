#include "ui/toolkit/FlatTabBar.h"

#include "ToolkitTests.h"

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QTest>

using lumetrix::FlatTabWidget;

namespace {

struct Frame {
    QRgb topLeft;
    QRgb bottomRight;
    QRgb inside;
};

// The frame of a selector as drawn: its top-left and bottom-right corners and a point
// inside it clear of the caption.
Frame FrameOf(const QImage& strip, QRect tab)
{
    const QRect box = tab.adjusted(0, 1, -1, 0);
    return {strip.pixel(box.topLeft()), strip.pixel(box.bottomRight()),
            strip.pixel(box.left() + 2, box.bottom() - 2)};
}

} // namespace

class FlatTabBarTest : public QObject {
    Q_OBJECT

private:
    FlatTabWidget m_tabs;

    QImage Strip()
    {
        return m_tabs.tabBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QRgb Role(QPalette::ColorRole role) const
    {
        return m_tabs.tabBar()->palette().color(role).rgb();
    }

private slots:
    void initTestCase()
    {
        for (const char* caption : {"滚动条", " 按钮", "文本框"})
            m_tabs.addTab(new QWidget, QString::fromUtf8(caption));
        m_tabs.resize(300, 100);
        m_tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_tabs));
    }

    // A selector is its caption with 6 pixels of room either side inside a 1-pixel frame,
    // 14 pixels of caption height with 2 above and below, and 1 pixel above and after it.
    void SelectorsFitTheirCaptions()
    {
        const QFontMetrics metrics = m_tabs.tabBar()->fontMetrics();
        int x = 0;
        for (int i = 0; i < m_tabs.count(); ++i) {
            const QRect rect = m_tabs.tabBar()->tabRect(i);
            QCOMPARE(rect.x(), x);
            QCOMPARE(rect.width(),
                     metrics.size(Qt::TextShowMnemonic, m_tabs.tabText(i)).width() + 15);
            QCOMPARE(rect.height(), 21);
            x += rect.width();
        }
    }

    // The chosen page's selector is sunken on a lighter face, the others are flat, and the
    // one under the mouse is raised.
    void ChosenIsSunkenAndHotIsRaised()
    {
        m_tabs.setCurrentIndex(0);
        QImage strip = Strip();
        const Frame chosen = FrameOf(strip, m_tabs.tabBar()->tabRect(0));
        QCOMPARE(chosen.topLeft, Role(QPalette::Dark));
        QCOMPARE(chosen.bottomRight, Role(QPalette::Light));
        QCOMPARE(chosen.inside, Role(QPalette::Midlight));
        const Frame flat = FrameOf(strip, m_tabs.tabBar()->tabRect(2));
        QCOMPARE(flat.topLeft, Role(QPalette::Window));
        QCOMPARE(flat.bottomRight, Role(QPalette::Window));

        // The pointer over the third selector, as the window system reports it.
        const QPoint over = m_tabs.tabBar()->tabRect(2).center();
        QHoverEvent hover(QEvent::HoverMove, over, m_tabs.tabBar()->mapToGlobal(over),
                          QPoint(-1, -1));
        QApplication::sendEvent(m_tabs.tabBar(), &hover);
        const Frame hot = FrameOf(Strip(), m_tabs.tabBar()->tabRect(2));
        QCOMPARE(hot.topLeft, Role(QPalette::Light));
        QCOMPARE(hot.bottomRight, Role(QPalette::Dark));
        QCOMPARE(hot.inside, Role(QPalette::Window));
    }
};

QObject* NewFlatTabBarTest()
{
    return new FlatTabBarTest;
}

#include "FlatTabBarTest.moc"
