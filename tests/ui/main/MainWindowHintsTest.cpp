// The main window's hover hints and tooltips, and the code viewer and About window as the
// main window opens them.
#include "HintTable.h"
#include "model/SectionCode.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/CodeViewWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/access/TitledTooltips.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

using namespace lumetrix;
using lumetrix::testing::HintEntry;
using lumetrix::testing::HintTable;

namespace {

// Written to panel zero before a move, so the comparison after it shows whether the move wrote
// anything.
const QString kUntouched = QStringLiteral("(untouched)");

// Qt's inner widgets (unnamed or "qt_") are parts of the control around them.
bool IsInnerPart(const QWidget* widget)
{
    return widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"));
}

// Points of `control` where the pointer is over the control itself (or one of its inner
// parts), not over another named control lying on it.
QList<QPoint> FreePoints(QWidget* control, int wanted)
{
    // Scans every other pixel, row by row from (1,1), and stops once `wanted` points are found; a
    // mostly covered control may give fewer.
    QList<QPoint> points;
    QWidget* window = control->window();
    for (int y = 1; y < control->height(); y += 2) {
        for (int x = 1; x < control->width(); x += 2) {
            // childAt gives the deepest widget under the point; walking up through inner parts
            // reaches `control` unless another named widget lies on top, in which case the point
            // is not kept.
            QWidget* under = window->childAt(control->mapTo(window, QPoint(x, y)));
            while (under && under != control && IsInnerPart(under))
                under = under->parentWidget();
            if (under == control)
                points.append(QPoint(x, y));
            if (points.size() == wanted)
                return points;
        }
    }
    return points;
}

// Runs `inside` from within the next modal loop, then closes the modal window.
void WhileModal(const std::function<void(QWidget* modal)>& inside)
{
    // A zero-delay timer fires once an event loop runs, which is the modal loop the caller opens
    // next; if no modal widget is active then, `inside` never runs and the caller's captured
    // results keep their first values.
    QTimer::singleShot(0, [inside] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            inside(modal);
            // Closing ends the modal loop, so the call that opened the modal window returns.
            modal->close();
        }
    });
}

QFrame* ShownTooltip()
{
    // The tooltip is found as a visible top-level widget by its object name.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("TitledTooltip") && widget->isVisible())
            return qobject_cast<QFrame*>(widget);
    }
    return nullptr;
}

void AskForTooltip(QWidget* widget)
{
    // The event is sent straight to the widget's centre, so the test does not wait for a hover
    // delay.
    const QPoint local(widget->width() / 2, widget->height() / 2);
    QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &help);
}

} // namespace

// Lets Section be used as a data column and read back with QFETCH.
Q_DECLARE_METATYPE(lumetrix::Section)

class MainWindowHintsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlOfTheHintTableWritesItsHint_data();
    void everyControlOfTheHintTableWritesItsHint();
    void controlsWithoutAHintLeavePanelZeroAlone_data();
    void controlsWithoutAHintLeavePanelZeroAlone();
    void aHintStaysUntilTheNextOne();
    void mainWindowWritesNoHintWhileTheViewerIsOpen();
    void tooltipsShowTheirTextUnderTheSharedTitle_data();
    void tooltipsShowTheirTextUnderTheSharedTitle();
    void tooltipsAreGoneAfterClosing();
    void viewSourceButtonsOpenTheirSection_data();
    void viewSourceButtonsOpenTheirSection();
    void aboutButtonOpensTheAboutWindow();

private:
    QWidget* Control(const QString& name) const;
    // Shows the page that holds `control`, as the user would before reaching it.
    void ShowPageOf(QWidget* control);
    // Moves the pointer onto the control's first (or a later) free point.
    void MoveOver(QWidget* control, int point = 0);
    void Park();
    QString PanelZero() const { return m_window->State()->PanelText(0); }
    void SetPanelZero(const QString& text) { m_window->State()->SetPanelText(0, text); }

    // Declared before m_window so the window, which takes the dialogs by reference, is destroyed
    // first; cleanup resets them in the same order.
    std::unique_ptr<FakeDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

void MainWindowHintsTest::init()
{
    m_dialogs = std::make_unique<FakeDialogs>();
    m_window = std::make_unique<MainWindow>(*m_dialogs);
    m_window->move(40, 30);
    m_window->show();
    // Pointer moves and childAt need a window that is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainWindowHintsTest::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
}

QWidget* MainWindowHintsTest::Control(const QString& name) const
{
    return m_window->findChild<QWidget*>(name);
}

void MainWindowHintsTest::ShowPageOf(QWidget* control)
{
    QTabWidget* tab = m_window->Tab();
    for (int page = 0; page < tab->count(); ++page) {
        // Only the page holding the control is made current; a control on no page leaves the page
        // unchanged.
        if (tab->widget(page)->isAncestorOf(control)) {
            m_window->SetCurrentPage(page);
            return;
        }
    }
}

void MainWindowHintsTest::MoveOver(QWidget* control, int point)
{
    // Controls of the modal viewer have no page of the main window to show.
    if (control->window() == m_window.get())
        ShowPageOf(control);
    // Asks for point + 1 free points so that the point-th one exists.
    const QList<QPoint> points = FreePoints(control, point + 1);
    QVERIFY2(points.size() > point,
             qPrintable(control->objectName() + QStringLiteral(" is covered")));
    // As the window system reports it: to the window, which finds the widget under the pointer.
    QWidget* window = control->window();
    // The position is mapped into the top-level window's coordinates because the move is sent to
    // its window handle.
    QTest::mouseMove(window->windowHandle(), control->mapTo(window, points[point]));
}

// Puts the pointer on the status bar, which has no hint, so that the next movement is one.
void MainWindowHintsTest::Park()
{
    // State() is the status bar.
    MoveOver(m_window->State());
}

void MainWindowHintsTest::everyControlOfTheHintTableWritesItsHint_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    for (const HintEntry& entry : HintTable()) {
        const QString control = Utf8(entry.control);
        // The tag joins window and control name, so rows of different windows with the same
        // control name stay apart.
        QTest::addRow("%s %s", entry.window.data(), qPrintable(control))
            << Utf8(entry.window) << control << Utf8(entry.hint);
    }
}

void MainWindowHintsTest::everyControlOfTheHintTableWritesItsHint()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, hint);

    if (window == Utf8(kHintCodeViewWindow)) {
        // The viewer is modal over the main window and writes into its status bar.
        QString shownWhileOpen;
        WhileModal([&](QWidget* viewer) {
            QWidget* widget = viewer->findChild<QWidget*>(control);
            if (!widget)
                return;
            SetPanelZero(kUntouched);
            MoveOver(widget);
            MoveOver(widget, 1);
            shownWhileOpen = PanelZero();
        });
        // OpenCodeView returns only after WhileModal has closed the viewer.
        m_window->OpenCodeView(Section::Scroll);
        QCOMPARE(shownWhileOpen, hint);
        QCOMPARE(PanelZero(), hint); // it stays after the viewer has closed
        return;
    }

    QWidget* widget = Control(control);
    // Only "Ie" may be missing at first; any other missing control fails below.
    if (!widget && control == QLatin1String("Ie")) {
        // The preview view is made by the first preview build.
        m_window->SetCurrentPage(MainWindow::PreviewPage);
        widget = Control(control);
        if (!widget)
            QSKIP("the preview view cannot be made on this machine");
    }
    QVERIFY2(widget, qPrintable(control));
    ShowPageOf(widget);
    QVERIFY(widget->isVisible());

    // Parking first makes the next move an entry from a control without a hint.
    Park();
    SetPanelZero(kUntouched);
    MoveOver(widget);
    QCOMPARE(PanelZero(), hint);
    // Every movement writes it again, also when it is already shown.
    SetPanelZero(kUntouched);
    MoveOver(widget, 1);
    QCOMPARE(PanelZero(), hint);
}

void MainWindowHintsTest::controlsWithoutAHintLeavePanelZeroAlone_data()
{
    QTest::addColumn<QString>("control");
    // Labels beside hinted fields, the link colour fields, the code page's box,
    // the status bar, and the captions lying on the sample drawings.
    for (const char* name :
         {"bt1",   "bt7",   "Buts1", "EditBt4", "LL1",     "LL3",   "FormatHint", "BodyCursorLabel",
          "Link1", "Link2", "Link3", "Link4",   "图片框5", "state", "x",          "XX",
          "L1",    "L2",    "L3",    "L4"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void MainWindowHintsTest::controlsWithoutAHintLeavePanelZeroAlone()
{
    QFETCH(QString, control);
    QWidget* widget = Control(control);
    QVERIFY2(widget, qPrintable(control));
    Park();
    SetPanelZero(kUntouched);
    // Two moves over the control, and neither may write.
    MoveOver(widget);
    MoveOver(widget, 1);
    QCOMPARE(PanelZero(), kUntouched);
}

void MainWindowHintsTest::aHintStaysUntilTheNextOne()
{
    Park();
    MoveOver(Control(QStringLiteral("a1")));
    QCOMPARE(PanelZero(), QStringLiteral("设置指定滚动条亮边框颜色。"));
    // bt1 writes no hint, so the one from a1 stays.
    MoveOver(Control(QStringLiteral("bt1")));
    QCOMPARE(PanelZero(), QStringLiteral("设置指定滚动条亮边框颜色。"));

    // The scrollbar page's background shows "ready" and takes the labels' highlight off.
    auto* label = m_window->findChild<HoverLabel*>(QStringLiteral("bt3"));
    QVERIFY(label);
    // Setting blue first shows that moving over the background takes the colour back to black.
    label->SetTextColor(QColor(0, 0, 0xFF));
    MoveOver(Control(QStringLiteral("图片框1")));
    QCOMPARE(PanelZero(), QStringLiteral("就绪。"));
    QCOMPARE(label->TextColor(), QColor(Qt::black));

    MoveOver(Control(QStringLiteral("Link2Set")));
    QCOMPARE(PanelZero(), QStringLiteral("单击可以选择颜色。"));
}

void MainWindowHintsTest::mainWindowWritesNoHintWhileTheViewerIsOpen()
{
    QString shown;
    WhileModal([&](QWidget*) {
        SetPanelZero(kUntouched);
        // With the viewer modal, moving over a1 in the main window must leave the marker in place.
        MoveOver(Control(QStringLiteral("a1")));
        shown = PanelZero();
    });
    m_window->OpenCodeView(Section::Link);
    QCOMPARE(shown, kUntouched);
}

void MainWindowHintsTest::tooltipsShowTheirTextUnderTheSharedTitle_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    for (const TooltipEntry& entry : TooltipTable()) {
        QString shown = Utf8(entry.text);
        // The table's CRLF breaks are compared as LF, the form the label shows.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTest::newRow(entry.control.data()) << Utf8(entry.control) << shown;
    }
}

void MainWindowHintsTest::tooltipsShowTheirTextUnderTheSharedTitle()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    const auto* tooltips = m_window->findChild<TitledTooltips*>();
    QVERIFY(tooltips);
    // Five tooltips share one title and one information icon.
    QCOMPARE(tooltips->Count(), 5);
    QCOMPARE(tooltips->Title(), QStringLiteral("注意信息："));
    QCOMPARE(tooltips->Icon(), MessageIcon::Information);

    QWidget* widget = Control(control);
    QVERIFY(widget);
    ShowPageOf(widget);
    QCOMPARE(tooltips->Text(widget), std::optional<QString>(text));
    AskForTooltip(widget);
    QFrame* tip = ShownTooltip();
    QVERIFY(tip);
    QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("TooltipTitle"))->text(),
             QStringLiteral("注意信息："));
    QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("TooltipText"))->text(), text);
    QVERIFY(!tip->findChild<QLabel*>(QStringLiteral("TooltipIcon"))->pixmap().isNull());

    // Leaving the control takes it away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    // QTRY_VERIFY polls, since the tooltip may be hidden only once events are processed.
    QTRY_VERIFY(!ShownTooltip());
}

void MainWindowHintsTest::tooltipsAreGoneAfterClosing()
{
    // A control without a tooltip of ours shows none.
    AskForTooltip(Control(QStringLiteral("a1")));
    QVERIFY(!ShownTooltip());

    // close must succeed, and the tooltip object is gone afterwards.
    QVERIFY(m_window->close());
    QVERIFY(!m_window->findChild<TitledTooltips*>());
    // The window still exists until cleanup, so each control can still be asked for a tooltip.
    for (const TooltipEntry& entry : TooltipTable()) {
        QWidget* widget = Control(Utf8(entry.control));
        QVERIFY(widget);
        AskForTooltip(widget);
        QVERIFY2(!ShownTooltip(), entry.control.data());
    }
}

void MainWindowHintsTest::viewSourceButtonsOpenTheirSection_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("changed"); // a field text of the section's code, if any
    // ScrollFace shows up in the Scroll code and VisitedDecoration in the Link code; an empty
    // string is contained in any text, so the Button and Edit rows check only section, text and
    // modality.
    QTest::newRow("BodyGetCode") << "BodyGetCode" << Section::Scroll << "#102030";
    QTest::newRow("ButGetCode") << "ButGetCode" << Section::Button << "";
    QTest::newRow("EditGetCode") << "EditGetCode" << Section::Edit << "";
    QTest::newRow("LinkGetCode") << "LinkGetCode" << Section::Link << "Overline";
}

void MainWindowHintsTest::viewSourceButtonsOpenTheirSection()
{
    QFETCH(QString, button);
    QFETCH(Section, section);
    QFETCH(QString, changed);
    m_window->SetCurrentPage(MainWindow::CodePage);
    m_window->SetFieldText(Field::ScrollFace, QStringLiteral("#102030"));
    m_window->SetFieldText(Field::VisitedDecoration, QStringLiteral("Overline"));
    QWidget* opener = Control(button);
    QVERIFY(opener);
    ShowPageOf(opener);

    std::optional<Section> seenSection;
    QString seenText;
    QRect seenFrame;
    bool wasModal = false;
    WhileModal([&](QWidget* modal) {
        auto* viewer = qobject_cast<CodeViewWindow*>(modal);
        if (!viewer)
            return;
        seenSection = viewer->ShownSection();
        seenText = viewer->CodeText();
        seenFrame = viewer->frameGeometry();
        // The viewer must be modal and owned by the main window.
        wasModal = viewer->isModal() && viewer->parentWidget() == m_window.get();
    });
    QTest::mouseClick(opener, Qt::LeftButton);
    QCOMPARE(seenSection, std::optional<Section>(section));
    // The shown code must equal what SectionCode builds from the current settings, field texts set
    // above included.
    QCOMPARE(seenText, Utf8(SectionCode::Build(section, m_window->Settings())));
    QVERIFY(seenText.contains(changed));
    QVERIFY(wasModal);
    // The centres may differ by at most two pixels in x plus y, allowing for rounding.
    const QPoint offset = seenFrame.center() - m_window->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, "not centred over the main window");
}

void MainWindowHintsTest::aboutButtonOpensTheAboutWindow()
{
    QWidget* about = Control(QStringLiteral("About"));
    QVERIFY(about);
    QString title;
    QRect frame;
    bool ownerless = false;
    WhileModal([&](QWidget* modal) {
        if (!qobject_cast<AboutWindow*>(modal))
            return;
        title = modal->windowTitle();
        frame = modal->frameGeometry();
        // The About window has no parent, yet it is still expected centred over the main window.
        ownerless = modal->parentWidget() == nullptr;
    });
    QTest::mouseClick(about, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Lumetrix(V1.0)"));
    // The caption names the same version, with a small v.
    QCOMPARE(m_window->windowTitle(),
             QString(title).replace(QStringLiteral("(V"), QStringLiteral("(v")));
    QVERIFY(ownerless);
    const QPoint offset = frame.center() - m_window->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, "not centred over the main window");
}

QTEST_MAIN(MainWindowHintsTest)
#include "MainWindowHintsTest.moc"
