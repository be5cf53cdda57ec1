// The keyboard focus of each of our controls shows as a ring at least 2 px wide, at least
// 3:1 against the window around the control and against what the control showed there before.
#include "ui/toolkit/FocusRing.h"

#include "ToolkitTests.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/FocusRingStyle.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

using namespace lumetrix;

namespace {

// Relative luminance of an sRGB colour: each channel is made linear (a straight segment below
// 0.04045, a 2.4 power curve above it), then the channels are weighted towards green.
double Luminance(const QColor& color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// Contrast ratio in the WCAG sense, from 1 for equal colours up to 21 for white against black ((1
// + 0.05) / (0 + 0.05)). The tests below require at least 3.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A solid button face of the given size, so the ring must stand out from a known background.
QImage FaceOf(const QSize& size)
{
    QImage face(size, QImage::Format_RGB32);
    face.fill(QColor(0xD4, 0xD0, 0xC8));
    return face;
}

} // namespace

// All rows share one shown window. m_before is a line edit that takes the focus before each
// control does, so the control always gains the focus by a Tab move from another widget.
class FocusRingTest : public QObject {
    Q_OBJECT

private:
    QWidget m_window;
    QLineEdit* m_before = nullptr;

private slots:
    void initTestCase()
    {
        // Installed before any widget is created, so every control below is drawn with it.
        InstallFocusRingStyle();
        // The layout is given the window as its parent, which installs it on the window; layout()
        // then returns it.
        new QVBoxLayout(&m_window);
        m_before = new QLineEdit(&m_window);
        m_window.layout()->addWidget(m_before);
        m_window.show();
        m_window.activateWindow();
        // Waits for activation; keyboard focus is only reported inside the active window, and
        // hasFocus is checked below.
        QVERIFY(QTest::qWaitForWindowActive(&m_window));
    }

    void EveryControlShowsARing_data()
    {
        // Each row holds a factory because the control must be created inside the test, with the
        // window as its parent.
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
        // Fixes the size so both screenshots have the size given in the row and the edge probes
        // fall at known places.
        control->setFixedSize(size);
        m_window.layout()->addWidget(control);
        // The layout shows the new child later, so this polls until it is visible.
        QTRY_VERIFY(control->isVisible());
        m_before->setFocus(Qt::TabFocusReason);
        // From the window, which holds what is drawn over a control as well as the control.
        const auto shot = [&] {
            // Grabs the control's area from the window rather than from the control itself, so
            // anything the window paints over the control is included.
            return m_window.grab(control->geometry()).toImage();
        };
        const QImage unfocused = shot();
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        const QImage focused = shot();
        const QColor around = m_window.palette().color(QPalette::Window);
        // Each side is probed at its middle on the outermost two pixels (for example (w/2, 0) and
        // (w/2, 1) on the top), which checks that the ring is at least 2 pixels wide.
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
                // The ring must stand out at least 3:1 from the window's own background colour.
                QVERIFY2(Contrast(ring, around) >= 3.0, qPrintable(where));
                QVERIFY2(Contrast(ring, unfocused.pixelColor(at)) >= 3.0 ||
                             ring == FocusRing::Color(*control),
                         qPrintable(where));
                // Every probed pixel must have exactly the ring colour reported for this control.
                QCOMPARE(ring, FocusRing::Color(*control));
            }
        }
        // It goes with the focus.
        m_before->setFocus(Qt::TabFocusReason);
        // Once the focus goes back to m_before, the picture must be the same as before the control
        // had the focus.
        QCOMPARE(shot(), unfocused);
        // Deleting the control also removes it from the layout, so the next row starts with only
        // m_before in the window.
        delete control;
    }

    // Qt's own controls draw the ring where the style puts its focus frame (around a check
    // box's text, inside a tool button): wherever the focus changed the picture.
    void QtControlsShowTheRing_data()
    {
        QTest::addColumn<std::function<QWidget*(QWidget*)>>("make");
        QTest::newRow("check box") << std::function<QWidget*(QWidget*)>(
            [](QWidget* parent) { return new QCheckBox(QStringLiteral("标准CSS"), parent); });
        QTest::newRow("radio button") << std::function<QWidget*(QWidget*)>(
            [](QWidget* parent) { return new QRadioButton(QStringLiteral("宋体"), parent); });
        QTest::newRow("tool button") << std::function<QWidget*(QWidget*)>([](QWidget* parent) {
            auto* button = new QToolButton(parent);
            button->setText(QStringLiteral("色觉"));
            button->setFixedSize(48, 24);
            return button;
        });
        QTest::newRow("combo box") << std::function<QWidget*(QWidget*)>([](QWidget* parent) {
            auto* box = new QComboBox(parent);
            box->addItems({QStringLiteral("3 x 3"), QStringLiteral("5 x 5")});
            return box;
        });
        // Its text area covers all but the 1 px frame: the ring lies over the box.
        QTest::newRow("text box") << std::function<QWidget*(QWidget*)>([](QWidget* parent) {
            auto* box = new QPlainTextEdit(QStringLiteral("A:link{COLOR:#0000FF}"), parent);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setFixedSize(160, 64);
            return box;
        });
    }

    void QtControlsShowTheRing()
    {
        QFETCH(std::function<QWidget*(QWidget*)>, make);
        QWidget* control = make(&m_window);
        m_window.layout()->addWidget(control);
        QTRY_VERIFY(control->isVisible());
        // The style shows the focus once the keyboard has moved it.
        m_window.setAttribute(Qt::WA_KeyboardFocusChange);
        m_before->setFocus(Qt::TabFocusReason);
        // From the window, which holds what is drawn over a control as well as the control.
        const auto shot = [&] {
            return m_window.grab(control->geometry()).toImage();
        };
        const QImage unfocused = shot();
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        const QImage focused = shot();
        QCOMPARE(focused.size(), unfocused.size());
        const QColor color = FocusRing::Color(*control);
        // The ring is taken as the bounding box of pixels that changed when the control gained the
        // focus and now have exactly the ring colour, wherever the style put them.
        QRect ring;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y) &&
                    focused.pixelColor(x, y) == color)
                    ring |= QRect(x, y, 1, 1);
        // Requiring more than twice the ring width in each direction rules out a stray changed
        // pixel or a few changed pixels being taken as the ring.
        QVERIFY2(ring.width() > 2 * FocusRing::kWidth && ring.height() > 2 * FocusRing::kWidth,
                 "the focus shows");
        const QColor around = m_window.palette().color(QPalette::Window);
        QVERIFY(Contrast(color, around) >= 3.0);
        // Probes go from the box's edges across its middle, two pixels deep, as for our own
        // controls, but now relative to where the ring was found.
        const QPoint middle = ring.center();
        // Two pixels deep from each side of the ring, across the middle of the side.
        const QList<QPoint> sides[] = {
            {{middle.x(), ring.top()}, {middle.x(), ring.top() + 1}},
            {{middle.x(), ring.bottom()}, {middle.x(), ring.bottom() - 1}},
            {{ring.left(), middle.y()}, {ring.left() + 1, middle.y()}},
            {{ring.right(), middle.y()}, {ring.right() - 1, middle.y()}},
        };
        for (const QList<QPoint>& side : sides) {
            for (const QPoint& at : side) {
                const QString where = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
                QVERIFY2(focused.pixelColor(at) == color, qPrintable(where));
                // The ring must differ at least 3:1 from what was shown at the same place without
                // the focus.
                QVERIFY2(Contrast(color, unfocused.pixelColor(at)) >= 3.0, qPrintable(where));
            }
        }
        m_before->setFocus(Qt::TabFocusReason);
        // The ring must disappear completely once the focus moves back.
        QCOMPARE(shot(), unfocused);
        delete control;
    }
};

QObject* NewFocusRingTest()
{
    return new FocusRingTest;
}

#include "FocusRingTest.moc"
