// The main window with the keyboard alone: the page keys, Tab through a page, and the way
// from start-up to the copied code.
#include "WindowFixture.h"
#include "model/CssBuilder.h"
#include "ui/main/access/KeyboardNavigation.h"
#include "ui/main/editing/SchemeStatus.h"
#include "ui/main/pages/CodePage.h"
#include "ui/toolkit/StatusBar.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

using namespace lumetrix;

namespace {

// A key as the user presses it: to the control that has the focus.
void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window, key, modifiers);
}

// The form name of the control that has the focus (the spin box, not its edit box).
QString Focused()
{
    QWidget* focus = QApplication::focusWidget();
    while (focus &&
           (focus->objectName().isEmpty() || focus->objectName().startsWith(QLatin1String("qt_"))))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

QStringList Names(const char* names)
{
    return QString::fromUtf8(names).split(QLatin1Char(' '));
}

// The controls a user works with, on one page.
QStringList Commands(QWidget* page)
{
    QStringList names;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const bool command = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QAbstractSpinBox*>(widget) ||
                             (qobject_cast<QLineEdit*>(widget) &&
                              !qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) ||
                             qobject_cast<QPlainTextEdit*>(widget);
        // A group of radio buttons is one stop, at its chosen button; the arrows choose.
        const auto* radio = qobject_cast<QRadioButton*>(widget);
        if (command && widget->isVisibleTo(page) && !widget->visibleRegion().isEmpty() &&
            (radio == nullptr || radio->isChecked()))
            names.append(widget->objectName());
    }
    return names;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fixture;

    void Activate()
    {
        m_fixture.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture.window.get()));
    }

    // Tab from the first control of the page until the focus comes back to it.
    QStringList TabRound(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QStringList visited;
        const QString first = Focused();
        for (int step = 0; step < 60; ++step) {
            visited.append(Focused());
            Press(m_fixture.window.get(), key, modifiers);
            if (Focused() == first)
                break;
        }
        return visited;
    }

private slots:
    void init()
    {
        m_fixture.Create();
        Activate();
    }
    void cleanup() { m_fixture.Destroy(); }

    void PageKeysSwitchPages_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab") << 0 << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+Tab wraps") << 5 << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+Shift+Tab") << 3 << int(Qt::Key_Backtab) << ctrlShift << 2;
        QTest::newRow("Ctrl+Shift+Tab wraps") << 0 << int(Qt::Key_Backtab) << ctrlShift << 5;
        QTest::newRow("Ctrl+PgDn") << 2 << int(Qt::Key_PageDown) << ctrl << 3;
        QTest::newRow("Ctrl+PgDn wraps") << 5 << int(Qt::Key_PageDown) << ctrl << 0;
        QTest::newRow("Ctrl+PgUp") << 4 << int(Qt::Key_PageUp) << ctrl << 3;
        QTest::newRow("Ctrl+PgUp wraps") << 0 << int(Qt::Key_PageUp) << ctrl << 5;
        for (int page = 0; page < 6; ++page)
            QTest::addRow("Alt+%d", page + 1)
                << (page + 3) % 6 << int(Qt::Key_1) + page << int(Qt::AltModifier) << page;
    }
    void PageKeysSwitchPages()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        MainWindow& window = *m_fixture.window;
        window.SetCurrentPage(from);
        QTest::keyClick(&window, Qt::Key_Tab); // the focus onto the page
        QWidget* before = QApplication::focusWidget();
        QVERIFY(before != nullptr);
        const QString text = window.FieldText(Field::ScrollHighlight);

        Press(&window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.CurrentPage(), to);
        // The focus moves onto the new page, never onto the tab strip, and no key was typed
        // into a field.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY2(window.Tab()->currentWidget()->isAncestorOf(focus),
                 qPrintable(QStringLiteral("page %1 has no control that takes the focus; %2 "
                                           "kept it")
                                .arg(to)
                                .arg(focus->objectName())));
        QVERIFY(!window.Tab()->tabBar()->hasFocus());
        QCOMPARE(window.FieldText(Field::ScrollHighlight), text);
    }

    void TabGoesThroughThePageInReadingOrderAndWraps_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order"); // empty: only every control once
        QTest::newRow("scrollbar")
            << 0
            << Names("a1 a aa b1 b bb c1 c cc d1 d dd e1 e ee f1 f ff h1 h hh BodyCursor BodyCust "
                     "BodySaveSrc BodyOpenSrc BodyGetCode SaveAll BodyLook About 方案文件");
        QTest::newRow("button") << 1 << QStringList{};
        QTest::newRow("text box") << 2 << QStringList{};
        // The start-up hover colour is hard to read on the page colour, and the other states
        // are the page text's black without an underline: their marks, on the fields' left
        // edges, are stops too, each just before its field.
        QTest::newRow("link") << 3
                              << Names(
                                     "LinkSaveSrc LinkOpenSrc LinkGetCode LinkLook "
                                     "Link2Contrast Link2 Link2Set Link2Get Link2FontSize Link2SS "
                                     "Link1Contrast Link1 Link1Sel Link1Get Link1FontSize Link1SS "
                                     "Link3Contrast Link3 Link3Set Link3Get Link3FontSize Link3SS "
                                     "Link4Contrast Link4 Link4Set Link4Get Link4FontSize Link4SS "
                                     "方案文件");
        QTest::newRow("code") << 5
                              << Names("Code SaveCss Copycss StandardCss ExportColors UD 方案文件");
    }
    void TabGoesThroughThePageInReadingOrderAndWraps()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        MainWindow& window = *m_fixture.window;
        window.SetCurrentPage(page);
        QWidget* pageWidget = window.Tab()->widget(page);
        QTest::keyClick(&window, Qt::Key_Tab);
        const QString codeText =
            window.findChild<QPlainTextEdit*>(QStringLiteral("Code"))->toPlainText();

        // Start from the first control: Tab from the last one comes back to it.
        KeyboardNavigation* navigation = window.findChild<KeyboardNavigation*>();
        QVERIFY(navigation != nullptr);
        navigation->PageOrder().constFirst()->setFocus();
        const QStringList forward = TabRound(Qt::Key_Tab, Qt::NoModifier);
        QCOMPARE(window.CurrentPage(), page);

        // Every control of the page once, in reading order; each below or right of the last.
        QStringList sortedForward = forward;
        sortedForward.sort();
        // The page's controls, then the window's own: the scheme file by the tab strip.
        QCOMPARE(forward.constLast(), QString::fromUtf8(SchemeStatus::kName));
        QStringList commands = Commands(pageWidget) << QString::fromUtf8(SchemeStatus::kName);
        commands.sort();
        QCOMPARE(sortedForward, commands);
        if (!order.isEmpty())
            QCOMPARE(forward, order);
        for (qsizetype i = 1; i + 1 < forward.size(); ++i) {
            const QRect last(
                m_fixture.Find(forward[i - 1].toUtf8().constData())->mapTo(pageWidget, QPoint()),
                QSize(1, 1));
            const QWidget* next = m_fixture.Find(forward[i].toUtf8().constData());
            const QRect now(next->mapTo(pageWidget, QPoint()), next->size());
            QVERIFY2(now.bottom() >= last.top() &&
                         (now.top() > last.top() - 6 || now.left() > last.left()),
                     qPrintable(forward[i - 1] + QStringLiteral(" then ") + forward[i]));
        }

        // Shift+Tab goes the same way back.
        QStringList backward = TabRound(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(backward.size(), forward.size());
        std::reverse(backward.begin() + 1, backward.end());
        QCOMPARE(backward, forward);

        // Tab in the code box moves on; it types nothing.
        QCOMPARE(window.findChild<QPlainTextEdit*>(QStringLiteral("Code"))->toPlainText(),
                 codeText);
    }

    void ArrowsChooseWithinARadioGroup()
    {
        MainWindow& window = *m_fixture.window;
        window.SetCurrentPage(MainWindow::ButtonPage);
        auto* add = m_fixture.Find<QRadioButton>("ButAdd");
        auto* replace = m_fixture.Find<QRadioButton>("ButRelpAll");
        add->setFocus();
        QTRY_VERIFY(add->hasFocus());
        Press(&window, Qt::Key_Right);
        QVERIFY(replace->hasFocus());
        QVERIFY(replace->isChecked());
        // Tab comes back to the group at its chosen button.
        for (int step = 0; step < 40 && !add->hasFocus() && !replace->hasFocus(); ++step)
            Press(&window, Qt::Key_Tab);
        Press(&window, Qt::Key_Tab);
        for (int step = 0; step < 40 && !add->hasFocus() && !replace->hasFocus(); ++step)
            Press(&window, Qt::Key_Tab);
        QVERIFY(replace->hasFocus());
    }

    // From start-up, as the program starts, with keys alone: to page 6 and copy its code.
    void KeysAloneReachTheCodeAndCopyIt()
    {
        m_fixture.Destroy();
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        m_fixture.window = std::make_unique<MainWindow>(m_fixture.dialogs, nullptr,
                                                        MainWindow::Construction::FirstPageFirst);
        MainWindow& window = *m_fixture.window;
        window.show();
        Activate();
        QTRY_VERIFY(window.IsComplete());

        for (int page = 1; page <= 5; ++page) {
            Press(&window, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(window.CurrentPage(), page);
        }
        for (int step = 0; step < 10 && Focused() != QLatin1String("Copycss"); ++step)
            Press(&window, Qt::Key_Tab);
        QCOMPARE(Focused(), QStringLiteral("Copycss"));
        Press(&window, Qt::Key_Space);

        const std::string code = CssBuilder::BuildCodePage(StyleSettings());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(code.substr(code.find("<!--"))));
        QCOMPARE(window.State()->PanelText(0), QString::fromUtf8(CodePage::kCopied.data()));
    }

    // Enter and Return press a focused button as Space does; the keypad's Enter too.
    void EnterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void EnterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MainWindow& window = *m_fixture.window;
        window.SetCurrentPage(MainWindow::CodePage);
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        auto* copy = window.findChild<QAbstractButton*>(QStringLiteral("Copycss"));
        QVERIFY(copy);
        copy->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copy, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("<!--")));
        QCOMPARE(window.State()->PanelText(0), QString::fromUtf8(CodePage::kCopied.data()));
        QVERIFY(copy->hasFocus());

        // A check box is pressed as Space presses it.
        auto* standard = window.findChild<QCheckBox*>();
        QVERIFY(standard);
        const bool checked = standard->isChecked();
        standard->setFocus(Qt::TabFocusReason);
        QTest::keyClick(standard, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(standard->isChecked(), !checked);
        standard->click(); // back to the start style for the other tests
    }

    // In a dialog Enter still confirms its default button, whatever has the focus.
    void EnterInADialogConfirmsItsDefault()
    {
        QDialog dialog(m_fixture.window.get());
        auto* box = new QCheckBox(QStringLiteral("选项"), &dialog);
        auto* ok = new QPushButton(QStringLiteral("确定"), &dialog);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QTimer::singleShot(0, &dialog, [&] {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(!box->isChecked());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
