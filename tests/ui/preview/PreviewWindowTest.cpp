// Page 4 of the main window under a real X server: every trigger of the preview rebuilds the
// file and the view shows it, the preview colours keep the focus, panel 0 takes the view's
// status, LinkBack takes the preview background, and closing removes the file.
#include "model/TextCodec.h"
#include "ui/main/MainWindow.h"
#include "ui/main/access/KeyboardNavigation.h"
#include "ui/main/editing/SchemeStatus.h"
#include "ui/main/fields/ColorCommands.h"
#include "ui/preview/PreviewController.h"
#include "ui/preview/PreviewSurface.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>

namespace lumetrix {
namespace {

constexpr int kTimeout = 15000;

// Real pointer input through the X server (xdotool, from scripts/install-deps): the press
// and release of a click reach the window as the user's would, grabs included.
bool Pointer(const QPoint& global, bool click)
{
    QStringList arguments{QStringLiteral("mousemove"), QStringLiteral("--sync"),
                          QString::number(global.x()), QString::number(global.y())};
    if (click)
        arguments << QStringLiteral("click") << QStringLiteral("1");
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Real key presses through the X server, to whichever window has the keyboard.
bool Keys(const QStringList& keys)
{
    return QProcess::execute(
               QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
                   keys) == 0;
}

// Keys sent a moment later, while the program waits in a menu of its own.
bool KeysLater(const QStringList& keys)
{
    return QProcess::startDetached(QStringLiteral("xdotool"),
                                   QStringList{QStringLiteral("sleep"), QStringLiteral("1"),
                                               QStringLiteral("key"), QStringLiteral("--delay"),
                                               QStringLiteral("100")} +
                                       keys);
}

QString Rgb(int r, int g, int b)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
}

} // namespace

class PreviewWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { InstallProgramFonts(); }
    void init();
    void cleanup() { m_window.reset(); }

    void engineWaitsForThePageAndTheTabSwitchBuilds();
    void firstPressOnThePreviewTabKeepsTheWindowAndThePointer();
    void keysFollowTheClicksBetweenThePageAndTheFields();
    void pageKeysSwitchPagesFromInsideThePage_data();
    void pageKeysSwitchPagesFromInsideThePage();
    void tabLeavesThePageAtItsEnds();
    void pageIsAKeyboardStopThatScrolls();
    void visionChoiceByKeyboard();
    void lookButtonsBuildAlsoOnThePageItself_data();
    void lookButtonsBuildAlsoOnThePageItself();
    void everyKeystrokeInAPreviewColourBuildsAndKeepsTheFocus_data();
    void everyKeystrokeInAPreviewColourBuildsAndKeepsTheFocus();
    void selectButtonsBuildWithTheChosenColour_data();
    void selectButtonsBuildWithTheChosenColour();
    void pickedPreviewColourBuilds();
    void statusGoesToPanelZero();
    void refusedLinkStaysInPanelZero();
    void linkBackTakesThePreviewBackground();
    void closingRemovesTheFile();

private:
    QWebEngineView* View() const
    {
        return m_window->Preview() ? qobject_cast<QWebEngineView*>(m_window->Preview()->View())
                                   : nullptr;
    }
    QString FileText() const
    {
        QFile file(m_window->Preview()->FilePath());
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromStdString(TextCodec::FromGbk(file.readAll().toStdString()))
                   : QString();
    }
    // Evaluated in the page, in the application's world.
    QString Eval(const QString& js) const
    {
        QWebEngineView* view = View();
        if (!view)
            return QStringLiteral("<no view>");
        auto result = std::make_shared<std::pair<bool, QString>>(false, QString());
        view->page()->runJavaScript(js, QWebEngineScript::ApplicationWorld,
                                    [result](const QVariant& value) {
                                        result->first = true;
                                        result->second = value.toString();
                                    });
        if (!QTest::qWaitFor([&] { return result->first; }, kTimeout))
            return QStringLiteral("<no answer>");
        return result->second;
    }
    QString BodyColor() const
    {
        return Eval(QStringLiteral("getComputedStyle(document.body).color"));
    }
    // Shows page 4 and waits until its build has loaded; the first build makes the view.
    bool ShowPage()
    {
        m_window->Tab()->setCurrentIndex(MainWindow::PreviewPage);
        if (!m_window->Preview())
            return false;
        QSignalSpy loaded(m_window->Preview(), &PreviewController::LoadFinished);
        return View() && loaded.wait(kTimeout) &&
               Eval(QStringLiteral("document.title")) == QStringLiteral("预览...");
    }
    ColorEdit* Edit(Field field) const { return m_window->ColorField(field); }
    // Clicks (a real click) into the page's element of that id.
    bool ClickInPage(const QString& id)
    {
        const QStringList xy =
            Eval(QStringLiteral("(function(e){e.scrollIntoView({block:'center'});"
                                "var r=e.getBoundingClientRect();"
                                "return Math.round(r.left+r.width/2)+','+"
                                "Math.round(r.top+r.height/2)})(document.getElementById('%1'))")
                     .arg(id))
                .split(QLatin1Char(','));
        return xy.size() == 2 &&
               Pointer(View()->mapToGlobal(QPoint(xy[0].toInt(), xy[1].toInt())), true) &&
               QTest::qWaitFor([&] { return ActiveInPage() == id; }, kTimeout);
    }
    QString ActiveInPage() const
    {
        return Eval(QStringLiteral("document.activeElement ? document.activeElement.id : ''"));
    }

    FakeDialogs m_dialogs;
    std::unique_ptr<MainWindow> m_window;
};

void PreviewWindowTest::init()
{
    m_dialogs = FakeDialogs();
    m_window = std::make_unique<MainWindow>(m_dialogs);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void PreviewWindowTest::engineWaitsForThePageAndTheTabSwitchBuilds()
{
    QVERIFY(m_window->Preview() == nullptr);
    // A preview colour written while another page is shown (as a loaded scheme does) writes
    // the file but makes no view.
    m_window->SetFieldText(Field::PreviewBackground, QStringLiteral("#00FF00"));
    QVERIFY(m_window->Preview() != nullptr);
    QVERIFY(View() == nullptr);
    QVERIFY(FileText().endsWith(QStringLiteral("bgcolor=#00FF00><BODY>\r\n</html>")));

    // A field of another section changes nothing until the page is shown again.
    m_window->SetFieldText(Field::LinkColor, QStringLiteral("#FF0000"));
    QVERIFY(!FileText().contains(QStringLiteral("COLOR:#FF0000")));

    // The user switches to the page: the file is rebuilt and the view, now made, shows it.
    m_window->Tab()->setCurrentIndex(MainWindow::PreviewPage);
    QVERIFY(FileText().contains(QStringLiteral("A:link {\r\n      FONT-SIZE:9pt;COLOR:#FF0000;")));
    QTRY_VERIFY_WITH_TIMEOUT(View() != nullptr, kTimeout);
    QCOMPARE(View()->objectName(), QStringLiteral("Ie"));
    QCOMPARE(View()->size(), QSize(421, 297));
    QTRY_COMPARE_WITH_TIMEOUT(Eval(QStringLiteral("getComputedStyle(document.querySelector('a'))"
                                                  ".color")),
                              Rgb(255, 0, 0), kTimeout);
    QCOMPARE(Eval(QStringLiteral("getComputedStyle(document.body).backgroundColor")),
             Rgb(0, 255, 0));

    // Away and back again: a new build.
    m_window->Tab()->setCurrentIndex(MainWindow::ButtonPage);
    m_window->SetFieldText(Field::LinkColor, QStringLiteral("#0000FF"));
    m_window->Tab()->setCurrentIndex(MainWindow::PreviewPage);
    QTRY_COMPARE_WITH_TIMEOUT(Eval(QStringLiteral("getComputedStyle(document.querySelector('a'))"
                                                  ".color")),
                              Rgb(0, 0, 255), kTimeout);
}

// The first press on the tab creates the view: the page reacts to the pointer at once, and
// the window keeps its native window (no blink, no new window for the window manager).
void PreviewWindowTest::firstPressOnThePreviewTabKeepsTheWindowAndThePointer()
{
    const WId window = m_window->winId();
    QTabBar* strip = m_window->Tab()->tabBar();
    QVERIFY(Pointer(strip->mapToGlobal(strip->tabRect(MainWindow::PreviewPage).center()), true));
    QTRY_VERIFY_WITH_TIMEOUT(View() != nullptr, kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(Eval(QStringLiteral("document.title")), QStringLiteral("预览..."),
                              kTimeout);
    QCOMPARE(m_window->winId(), window);

    auto* foreSet = m_window->Control<PictureButton>("ForeSet");
    QVERIFY(foreSet);
    m_window->State()->SetPanelText(0, QString());
    QVERIFY(Pointer(foreSet->mapToGlobal(foreSet->rect().center()), false));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->State()->PanelText(0), QStringLiteral("单击可以选择颜色。"),
                              5000);
}

// The view has a native window of its own inside the main window: a click into the page's
// text box takes the keyboard (and an input method) there, a click back into a field brings
// it back.
void PreviewWindowTest::keysFollowTheClicksBetweenThePageAndTheFields()
{
    QVERIFY(ShowPage());
    const QString box = QStringLiteral("document.getElementById('text1')");
    QCOMPARE(Eval(box + QStringLiteral(" !== null")), QStringLiteral("true"));
    const QString rect = Eval(QStringLiteral("(function(r){return Math.round(r.left+r.width/2)+','+"
                                             "Math.round(r.top+r.height/2)})(") +
                              box + QStringLiteral(".getBoundingClientRect())"));
    const QStringList xy = rect.split(QLatin1Char(','));
    QCOMPARE(xy.size(), 2);
    const QPoint inPage(xy[0].toInt(), xy[1].toInt());
    ColorEdit* text = Edit(Field::PreviewText);
    const QString before = text->text();

    QVERIFY(Pointer(View()->mapToGlobal(inPage), true));
    QVERIFY(Keys({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    QTRY_COMPARE_WITH_TIMEOUT(Eval(box + QStringLiteral(".value")), QStringLiteral("abc"),
                              kTimeout);
    QCOMPARE(text->text(), before);
    QVERIFY(!text->hasFocus());

    // What an input method sees and sends (Chinese is typed through one): its requests and
    // its committed text reach the page's box too.
    QObject* focus = QGuiApplication::focusObject();
    QVERIFY(focus);
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    QVERIFY(query.value(Qt::ImEnabled).toBool());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中文"));
    QCoreApplication::sendEvent(focus, &commit);
    QTRY_COMPARE_WITH_TIMEOUT(Eval(box + QStringLiteral(".value")), QStringLiteral("abc中文"),
                              kTimeout);
    QCOMPARE(text->text(), before);

    QVERIFY(Pointer(text->mapToGlobal(text->rect().center()), true));
    QTRY_VERIFY(text->hasFocus());
    QVERIFY(Keys({QStringLiteral("End"), QStringLiteral("BackSpace")}));
    QTRY_COMPARE(text->text(), before.left(before.size() - 1));
}

void PreviewWindowTest::pageKeysSwitchPagesFromInsideThePage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("page");
    QTest::newRow("Alt+1") << "alt+1" << int(MainWindow::ScrollPage);
    QTest::newRow("Alt+6") << "alt+6" << int(MainWindow::CodePage);
    QTest::newRow("Ctrl+Tab") << "ctrl+Tab" << int(MainWindow::CodePage);
    QTest::newRow("Ctrl+PgDn") << "ctrl+Next" << int(MainWindow::CodePage);
    QTest::newRow("Ctrl+PgUp") << "ctrl+Prior" << int(MainWindow::LinkPage);
    QTest::newRow("Ctrl+Shift+Tab") << "ctrl+shift+Tab" << int(MainWindow::LinkPage);
}

// With the keyboard in the page's text box, the page keys still switch pages, type nothing
// into the box, and the keys after them go to the new page, not to the web page.
void PreviewWindowTest::pageKeysSwitchPagesFromInsideThePage()
{
    QFETCH(QString, key);
    QFETCH(int, page);
    QVERIFY(ShowPage());
    QVERIFY(ClickInPage(QStringLiteral("text1")));
    QVERIFY(Keys({QStringLiteral("x")}));
    QTRY_COMPARE_WITH_TIMEOUT(Eval(QStringLiteral("document.getElementById('text1').value")),
                              QStringLiteral("x"), kTimeout);

    QVERIFY(Keys({key}));
    QTRY_COMPARE(m_window->CurrentPage(), page);
    QTest::qWait(300);
    QCOMPARE(Eval(QStringLiteral("document.getElementById('text1').value")), QStringLiteral("x"));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && m_window->Tab()->widget(page)->isAncestorOf(focus));
}

// Tab goes through the page's elements and, past the last, on to the window's next control;
// Shift+Tab before the first goes back to the window's previous one.
void PreviewWindowTest::tabLeavesThePageAtItsEnds()
{
    QVERIFY(ShowPage());
    QVERIFY(ClickInPage(QStringLiteral("text1")));
    QVERIFY(Keys({QStringLiteral("Tab")}));
    QTRY_COMPARE(ActiveInPage(), QStringLiteral("TEXTAREA1"));
    QVERIFY(Keys({QStringLiteral("Tab")}));
    QTRY_COMPARE(ActiveInPage(), QStringLiteral("button1"));
    // The three links, then out of the page to the first control after it.
    QVERIFY(Keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
                  QStringLiteral("Tab")}));
    ColorEdit* fore = Edit(Field::PreviewText);
    QTRY_VERIFY_WITH_TIMEOUT(fore->hasFocus(), 5000);
    // Keys now go to the field, not to the page.
    QVERIFY(Keys({QStringLiteral("End"), QStringLiteral("BackSpace")}));
    QTRY_COMPARE(fore->text(), QStringLiteral("#00000"));

    // Back into the page's first element, and Shift+Tab out to the control before the page
    // (the order wraps within the page: its last control, the window's scheme file beside
    // the tab strip, which ends every page's round).
    QVERIFY(ClickInPage(QStringLiteral("text1")));
    QVERIFY(Keys({QStringLiteral("shift+Tab")}));
    auto* navigation = m_window->findChild<KeyboardNavigation*>();
    QVERIFY(navigation != nullptr);
    QWidget* last = navigation->PageOrder().constLast();
    QCOMPARE(last->objectName(), QString::fromUtf8(SchemeStatus::kName));
    QTRY_VERIFY_WITH_TIMEOUT(last->hasFocus(), 5000);
}

// Tab reaches the page itself: it takes the keys (Page Down scrolls it) and the next Tab
// goes to its first element.
void PreviewWindowTest::pageIsAKeyboardStopThatScrolls()
{
    QVERIFY(ShowPage());
    ColorEdit* fore = Edit(Field::PreviewText);
    fore->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(fore->hasFocus());
    QVERIFY(Keys({QStringLiteral("shift+Tab")}));
    QWidget* frame = m_window->Preview()->Surface()->Frame();
    QTRY_VERIFY(frame->hasFocus());
    QCOMPARE(Eval(QStringLiteral("String(window.scrollY)")), QStringLiteral("0"));
    QVERIFY(Keys({QStringLiteral("Next")}));
    QTRY_VERIFY_WITH_TIMEOUT(Eval(QStringLiteral("String(window.scrollY)")).toInt() > 100, 5000);
    QCOMPARE(fore->text(), QStringLiteral("#000000"));
    QVERIFY(Keys({QStringLiteral("Tab")}));
    QTRY_COMPARE_WITH_TIMEOUT(ActiveInPage(), QStringLiteral("text1"), 5000);
}

// The vision button is reached by Tab and opened by Space, or from anywhere by Alt+V (the
// page included); panel 0 says which vision is shown, and the page file does not change.
void PreviewWindowTest::visionChoiceByKeyboard()
{
    QVERIFY(ShowPage());
    const QString file = FileText();
    auto* button = m_window->Tab()
                       ->widget(MainWindow::PreviewPage)
                       ->findChild<QToolButton*>(QStringLiteral("Vision"));
    QVERIFY(button);
    QCOMPARE(button->accessibleName(), QStringLiteral("预览的色觉模拟"));
    QVERIFY(!button->accessibleDescription().isEmpty());
    QVERIFY(button->focusPolicy() & Qt::TabFocus);

    QVERIFY(ClickInPage(QStringLiteral("text1")));
    QVERIFY(KeysLater({QStringLiteral("alt+v"), QStringLiteral("p")})); // 红色盲(&P)
    QTRY_COMPARE(m_window->Preview()->Vision(), ColorVision::Vision::Protan);
    QCOMPARE(m_window->State()->PanelText(0), QStringLiteral("预览按红色盲所见显示。"));
    QCOMPARE(Eval(QStringLiteral("document.getElementById('text1').value")), QString());
    QTRY_COMPARE_WITH_TIMEOUT(
        Eval(QStringLiteral("getComputedStyle(document.documentElement).filter")),
        QStringLiteral("url(\"#lumetrix-vision\")"), kTimeout);
    QCOMPARE(FileText(), file);

    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());
    QVERIFY(KeysLater({QStringLiteral("space"), QStringLiteral("n")})); // 正常色觉(&N)
    QTRY_COMPARE(m_window->Preview()->Vision(), ColorVision::Vision::Normal);
    QTRY_COMPARE_WITH_TIMEOUT(
        Eval(QStringLiteral("getComputedStyle(document.documentElement).filter")),
        QStringLiteral("none"), kTimeout);
}

void PreviewWindowTest::lookButtonsBuildAlsoOnThePageItself_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("js");
    // The scrollbar rule shows in no style a page script can read: the file is checked.
    QTest::newRow("BodyLook") << "BodyLook" << int(MainWindow::ScrollPage) << "c1" << QString();
    QTest::newRow("ButLook") << "ButLook" << int(MainWindow::ButtonPage) << "But2"
                             << "getComputedStyle(document.getElementById('button1')).color";
    QTest::newRow("EditLook") << "EditLook" << int(MainWindow::EditPage) << "Edit2"
                              << "getComputedStyle(document.getElementById('text1')).color";
    QTest::newRow("LinkLook") << "LinkLook" << int(MainWindow::LinkPage) << "Link2"
                              << "getComputedStyle(document.querySelector('a')).color";
}

void PreviewWindowTest::lookButtonsBuildAlsoOnThePageItself()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, js);
    const Field target = *FieldByName(field.toStdString());
    auto* look = m_window->Control<PictureButton>(button.toUtf8().constData());
    QVERIFY(look);

    // From its section page: the click shows page 4, which builds.
    m_window->Tab()->setCurrentIndex(page);
    m_window->SetFieldText(target, QStringLiteral("#FF0000"));
    QTest::mouseClick(look, Qt::LeftButton);
    QCOMPARE(m_window->CurrentPage(), int(MainWindow::PreviewPage));
    if (js.isEmpty()) {
        QTRY_VERIFY(FileText().contains(QStringLiteral("SCROLLBAR-FACE-COLOR:#FF0000;")));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(Eval(js), Rgb(255, 0, 0), kTimeout);
    }

    // With page 4 already in front the same button builds again.
    m_window->SetFieldText(target, QStringLiteral("#0000FF"));
    QSignalSpy loaded(m_window->Preview(), &PreviewController::Shown);
    look->click();
    QCOMPARE(m_window->CurrentPage(), int(MainWindow::PreviewPage));
    QVERIFY(loaded.wait(kTimeout));
    if (js.isEmpty())
        QVERIFY(FileText().contains(QStringLiteral("SCROLLBAR-FACE-COLOR:#0000FF;")));
    else
        QTRY_COMPARE_WITH_TIMEOUT(Eval(js), Rgb(0, 0, 255), kTimeout);
}

void PreviewWindowTest::everyKeystrokeInAPreviewColourBuildsAndKeepsTheFocus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("js");
    QTest::newRow("ForeColor") << "ForeColor"
                               << "getComputedStyle(document.body).color";
    QTest::newRow("BackColor") << "BackColor"
                               << "getComputedStyle(document.body).backgroundColor";
}

void PreviewWindowTest::everyKeystrokeInAPreviewColourBuildsAndKeepsTheFocus()
{
    QFETCH(QString, field);
    QFETCH(QString, js);
    const Field target = *FieldByName(field.toStdString());
    QVERIFY(ShowPage());
    ColorEdit* edit = Edit(target);
    edit->setFocus();
    edit->selectAll();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));

    // Every key, the incomplete colours in between included, rebuilds the file and reloads
    // the view; the field keeps the focus. Letters are upper-cased as typed.
    const QString keys = QStringLiteral("#00ff00");
    for (int i = 0; i < keys.size(); ++i) {
        QSignalSpy loaded(m_window->Preview(), &PreviewController::Shown);
        QTest::keyClick(edit, keys[i].toLatin1());
        const QString text = keys.left(i + 1).toUpper();
        QCOMPARE(edit->text(), text);
        const QString attribute =
            target == Field::PreviewText ? QStringLiteral("text=") : QStringLiteral("bgcolor=");
        QVERIFY2(FileText().contains(attribute + text +
                                     QLatin1Char(target == Field::PreviewText ? ' ' : '>')),
                 qPrintable(text));
        QVERIFY(loaded.wait(kTimeout));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    }
    QTRY_COMPARE_WITH_TIMEOUT(Eval(js), Rgb(0, 255, 0), kTimeout);
}

void PreviewWindowTest::selectButtonsBuildWithTheChosenColour_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::newRow("ForeSet") << "ForeSet"
                             << "ForeColor";
    QTest::newRow("BackSet") << "BackSet"
                             << "BackColor";
}

void PreviewWindowTest::selectButtonsBuildWithTheChosenColour()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    const Field target = *FieldByName(field.toStdString());
    QVERIFY(ShowPage());
    auto* select = m_window->Control<PictureButton>(button.toUtf8().constData());
    QVERIFY(select);
    const QString before = m_window->FieldText(target);
    const QString fileBefore = FileText();

    // Cancelled: nothing changes, nothing is built.
    m_dialogs.colors.push_back(-1);
    QSignalSpy loaded(m_window->Preview(), &PreviewController::Shown);
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(m_dialogs.colorCalls, 1);
    QCOMPARE(m_window->FieldText(target), before);
    QVERIFY(!loaded.wait(1000));
    QCOMPARE(FileText(), fileBefore);

    // Chosen: the colour's text goes into the field and the page shows it.
    m_dialogs.colors.push_back(0x2010F0); // red F0, green 10, blue 20
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(m_window->FieldText(target), QStringLiteral("#F01020"));
    QVERIFY(FileText().contains(QStringLiteral("#F01020")));
    const QString js = target == Field::PreviewText
                           ? QStringLiteral("getComputedStyle(document.body).color")
                           : QStringLiteral("getComputedStyle(document.body).backgroundColor");
    QTRY_COMPARE_WITH_TIMEOUT(Eval(js), Rgb(0xF0, 0x10, 0x20), kTimeout);
}

void PreviewWindowTest::pickedPreviewColourBuilds()
{
    // What the picker does for ForeGet and BackGet once the user confirms a colour.
    QVERIFY(ShowPage());
    m_window->AsPickerHost().ApplyPickedColor(Field::PreviewText, 0x00FF00);
    QCOMPARE(m_window->FieldText(Field::PreviewText), QStringLiteral("#00FF00"));
    QTRY_COMPARE_WITH_TIMEOUT(BodyColor(), Rgb(0, 255, 0), kTimeout);
    m_window->AsPickerHost().ApplyPickedColor(Field::PreviewBackground, 0x0000FF);
    QCOMPARE(m_window->FieldText(Field::PreviewBackground), QStringLiteral("#FF0000"));
    QTRY_COMPARE_WITH_TIMEOUT(Eval(QStringLiteral("getComputedStyle(document.body)"
                                                  ".backgroundColor")),
                              Rgb(255, 0, 0), kTimeout);
}

void PreviewWindowTest::statusGoesToPanelZero()
{
    QVERIFY(ShowPage());
    QTRY_COMPARE_WITH_TIMEOUT(m_window->State()->PanelText(0), QStringLiteral("完毕"), kTimeout);
    m_window->State()->SetPanelText(0, QStringLiteral("untouched"));
    QSignalSpy loaded(m_window->Preview(), &PreviewController::Shown);
    m_window->WritePreview();
    QVERIFY(loaded.wait(kTimeout));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->State()->PanelText(0), QStringLiteral("完毕"), kTimeout);
}

// A real click on a link a scheme put into the page: panel 0 says it was not opened, and
// says so until the pointer moves on.
void PreviewWindowTest::refusedLinkStaysInPanelZero()
{
    m_window->SetFieldText(Field::ActiveColor, QStringLiteral("red}</style><p><a id=\"foreign\" "
                                                              "href=\"https://foreign.example/\">"
                                                              "foreign</a></p><style>"));
    QVERIFY(ShowPage());
    const QStringList xy =
        Eval(QStringLiteral("(function(e){e.scrollIntoView({block:'center'});"
                            "var r=e.getBoundingClientRect();"
                            "return Math.round(r.left+r.width/2)+','+"
                            "Math.round(r.top+r.height/2)})(document.getElementById('foreign'))"))
            .split(QLatin1Char(','));
    QCOMPARE(xy.size(), 2);
    const QPoint link = View()->mapToGlobal(QPoint(xy[0].toInt(), xy[1].toInt()));
    QVERIFY(Pointer(link, false));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->State()->PanelText(0),
                              QStringLiteral("https://foreign.example/"), 5000);
    QVERIFY(Pointer(link, true));
    QTRY_COMPARE(m_window->State()->PanelText(0), PreviewController::LinkRefusedText());
    QTest::qWait(1000);
    QCOMPARE(m_window->State()->PanelText(0), PreviewController::LinkRefusedText());
    // The next status the user causes replaces it: a build.
    m_window->SetFieldText(Field::PreviewText, QStringLiteral("#FF0000"));
    QTRY_COMPARE_WITH_TIMEOUT(m_window->State()->PanelText(0), QStringLiteral("完毕"), kTimeout);
}

void PreviewWindowTest::linkBackTakesThePreviewBackground()
{
    QWidget* linkBack = m_window->Control<QWidget>("LinkBack");
    QVERIFY(linkBack);
    const struct {
        const char* text;
        QColor color;
    } cases[] = {
        {"#123456", QColor(0x12, 0x34, 0x56)},
        {"", QColor(0, 0, 0)},           // the empty text is colour 0
        {"#FFF", QColor(255, 255, 255)}, // as browsers read it
    };
    for (const auto& c : cases) {
        m_window->SetFieldText(Field::PreviewBackground, QString::fromUtf8(c.text));
        QCOMPARE(linkBack->palette().color(QPalette::Window), c.color);
    }
}

void PreviewWindowTest::closingRemovesTheFile()
{
    QVERIFY(ShowPage());
    const QString path = m_window->Preview()->FilePath();
    QVERIFY(QFile::exists(path));
    m_window->close();
    QVERIFY(!QFile::exists(path));

    // A window destroyed without being closed removes it too.
    m_window.reset();
    init();
    QVERIFY(ShowPage());
    const QString second = m_window->Preview()->FilePath();
    QVERIFY(QFile::exists(second));
    m_window.reset();
    QVERIFY(!QFile::exists(second));
}

} // namespace lumetrix

QTEST_MAIN(lumetrix::PreviewWindowTest)
#include "PreviewWindowTest.moc"
