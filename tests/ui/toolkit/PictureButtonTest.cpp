#include "ui/toolkit/PictureButton.h"

#include "ToolkitTests.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using lumetrix::FaceState;
using lumetrix::PictureButton;

namespace {

const QColor kBack(0xD4, 0xD0, 0xC8);

// A face like UD's (48 x 21): a flat frame and content from the first pixel inside the frame
// to the last, as its icon at x 1 and its caption up to x 46 are.
QImage CrowdedFace()
{
    QImage face(48, 21, QImage::Format_RGB32);
    face.fill(kBack);
    QPainter painter(&face);
    painter.fillRect(1, 1, 18, 18, Qt::darkBlue); // the icon
    painter.fillRect(24, 5, 22, 12, Qt::black);   // the caption
    painter.fillRect(20, 2, 3, 3, Qt::darkGreen); // a speck between them
    return face;
}

// The content of a face: every pixel inside the frame that is not the back colour.
QRect ContentBox(const QImage& face)
{
    QRect box;
    for (int y = 1; y < face.height() - 1; ++y) {
        for (int x = 1; x < face.width() - 1; ++x) {
            if (face.pixelColor(x, y) != kBack)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class PictureButtonTest : public QObject {
    Q_OBJECT

private:
    QWidget m_window;
    QLineEdit* m_before = nullptr;
    PictureButton* m_button = nullptr;

    QImage Shown() const
    {
        return m_button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        auto* layout = new QVBoxLayout(&m_window);
        m_before = new QLineEdit(&m_window);
        m_button = new PictureButton(QStringLiteral("说明"), &m_window);
        m_button->setFixedSize(48, 21);
        m_button->SetFace(FaceState::Normal, CrowdedFace());
        layout->addWidget(m_before);
        layout->addWidget(m_button);
        m_window.show();
        m_window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_window));
    }

    // A click gives the button the focus but no mark: the face shows as it was painted.
    void ClickFocusIsNotMarked()
    {
        m_before->setFocus();
        QTest::mouseClick(m_button, Qt::LeftButton);
        QVERIFY(m_button->hasFocus());
        QCOMPARE(Shown(), CrowdedFace());
    }

    // Focus from the keyboard is marked by a ring 2 px wide along the face's edge, which
    // leaves the content inside it as painted (the ring itself is drawn by FocusRingTest).
    void KeyboardFocusIsMarkedAlongTheEdge_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("Tab") << int(Qt::TabFocusReason);
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason);
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason);
    }

    void KeyboardFocusIsMarkedAlongTheEdge()
    {
        QFETCH(int, reason);
        m_before->setFocus();
        m_button->setFocus(static_cast<Qt::FocusReason>(reason));
        QVERIFY(m_button->hasFocus());
        const QImage face = CrowdedFace();
        const QImage shown = Shown();
        const QRect content = ContentBox(face);
        int marked = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (shown.pixel(x, y) == face.pixel(x, y))
                    continue;
                ++marked;
                QVERIFY2(!content.adjusted(1, 1, -1, -1).contains(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        // The whole band, two pixels deep on every side.
        QCOMPARE(marked, 4 * face.width() + 4 * face.height() - 16);

        // The mark goes with the focus.
        m_before->setFocus(Qt::TabFocusReason);
        QCOMPARE(Shown(), face);
    }
};

QObject* NewPictureButtonTest()
{
    return new PictureButtonTest;
}

#include "PictureButtonTest.moc"
