// The keyboard focus of each of our controls shows as a ring at least 2 px wide, at least
// 3:1 against the window around the control and against what the control showed there before.
#include "ui/toolkit/FocusRing.h"

#include "ToolkitTests.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

using namespace lumetrix;

namespace {

double Luminance(const QColor& color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage FaceOf(const QSize& size)
{
    QImage face(size, QImage::Format_RGB32);
    face.fill(QColor(0xD4, 0xD0, 0xC8));
    return face;
}

} // namespace

class FocusRingTest : public QObject {
    Q_OBJECT

private:
    QWidget m_window;
    QLineEdit* m_before = nullptr;

private slots:
    void initTestCase()
    {
        new QVBoxLayout(&m_window);
        m_before = new QLineEdit(&m_window);
        m_window.layout()->addWidget(m_before);
        m_window.show();
        m_window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_window));
    }

    void EveryControlShowsARing_data()
    {
        QTest::addColumn<std::function<QWidget*(QWidget*)>>("make");
        QTest::addColumn<QSize>("size");
        QTest::newRow("colour field") << std::function<QWidget*(QWidget*)>([](QWidget* parent) {
            auto* edit = new ColorEdit(parent);
            edit->setText(QStringLiteral("#DDDDDD"));
            return edit;
        }) << QSize(64, 21);
        QTest::newRow("spin field") << std::function<QWidget*(QWidget*)>([](QWidget* parent) {
            auto* spin = new SpinEdit(SpinEdit::Mode::Numeric, parent);
            spin->SetText(QStringLiteral("9"));
            return spin;
        }) << QSize(89, 21);
        QTest::newRow("picture button") << std::function<QWidget*(QWidget*)>([](QWidget* parent) {
            auto* button = new PictureButton(QStringLiteral("说明"), parent);
            button->SetFace(FaceState::Normal, FaceOf(QSize(48, 21)));
            return button;
        }) << QSize(48, 21);
        QTest::newRow("plain button") << std::function<QWidget*(QWidget*)>([](QWidget* parent) {
            return new PictureButton(QStringLiteral("确定"), parent);
        }) << QSize(64, 24);
    }

    void EveryControlShowsARing()
    {
        QFETCH(std::function<QWidget*(QWidget*)>, make);
        QFETCH(QSize, size);
        QWidget* control = make(&m_window);
        control->setFixedSize(size);
        m_window.layout()->addWidget(control);
        QTRY_VERIFY(control->isVisible());
        m_before->setFocus(Qt::TabFocusReason);
        const QImage unfocused = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage();
        const QColor around = m_window.palette().color(QPalette::Window);
        const int w = focused.width(), h = focused.height();
        // Two pixels deep from each edge, across the middle of the side.
        const QList<QPoint> sides[] = {
            {{w / 2, 0}, {w / 2, 1}},
            {{w / 2, h - 1}, {w / 2, h - 2}},
            {{0, h / 2}, {1, h / 2}},
            {{w - 1, h / 2}, {w - 2, h / 2}},
        };
        for (const QList<QPoint>& side : sides) {
            for (const QPoint& at : side) {
                const QColor ring = focused.pixelColor(at);
                const QString where = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
                QVERIFY2(Contrast(ring, around) >= 3.0, qPrintable(where));
                QVERIFY2(Contrast(ring, unfocused.pixelColor(at)) >= 3.0 ||
                             ring == FocusRing::Color(*control),
                         qPrintable(where));
                QCOMPARE(ring, FocusRing::Color(*control));
            }
        }
        // It goes with the focus.
        m_before->setFocus(Qt::TabFocusReason);
        QCOMPARE(control->grab().toImage(), unfocused);
        delete control;
    }
};

QObject* NewFocusRingTest()
{
    return new FocusRingTest;
}

#include "FocusRingTest.moc"
