// The faces of every command button of the four windows, read back from the buttons: each
// normal and pressed face is compared pixel for pixel with its icon and caption painted
// independently at the place the face arithmetic gives for that button.
#include "../toolkit/FaceTestSupport.h"
#include "icons/IconNames.h"
#include "ui/dialogs/AboutWindow.h"
#include "ui/dialogs/CodeViewHost.h"
#include "ui/dialogs/CodeViewWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/picker/PickerHost.h"
#include "ui/picker/PickerWindow.h"
#include "ui/picker/ScreenPixel.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"

#include <QTabWidget>
#include <QTest>
#include <map>
#include <memory>

using namespace lumetrix;
using namespace lumetrix::facetest;

namespace {

// A picker host with empty window callbacks. Picking hands out the one member state, so every call
// gets the same PickerState object for the picker window built in initTestCase.
class QuietPickerHost final : public PickerHost {
public:
    void MinimizeMainWindow() override {}
    void RestoreMainWindow() override {}
    void ApplyPickedColor(Field, std::int32_t) override {}
    PickerState& Picking() override { return m_state; }

private:
    PickerState m_state;
};

// A code view host with default style settings, no host window and fake dialogs. m_dialogs is
// mutable because HostDialogs is const but returns a non-const reference.
class SettingsHost final : public CodeViewHost {
public:
    StyleSettings CurrentSettings() const override { return StyleSettings(); }
    QWidget* HostWindow() const override { return nullptr; }
    Dialogs& HostDialogs() const override { return m_dialogs; }

private:
    mutable FakeDialogs m_dialogs;
};

// Window names, object names and captions are converted from UTF-8, so the captions' characters
// reach QString intact.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One call site: where its window put the button and what the face shows.
struct Site {
    const char* window;
    // The space-separated object names of every button that shares this face. callSites_data
    // splits them into one test row per name, and everyButtonHasItsFaces_data pools them per
    // window.
    const char* names;
    QSize size;
    // Empty for icon-only buttons; then captionAt and greyAt stay default points and are never
    // drawn.
    const char* caption;
    QColor captionColor;
    const char* icon;
    // The side of the square the icon is scaled to: 16 at most sites and 18 at some. For example,
    // with icon 18 in a 24-pixel-high button, y = (24 - 18) / 2 = 3.
    int iconSize;
    QPoint iconAt;    // normal face; the pressed face is one pixel right and down
    QPoint captionAt; // normal face
    // The icon's place on the disabled face, truncated after the half-pixel shift. For example,
    // 8,4 becomes 9,3 for SaveAll, while 4,4 stays 4,3 for ButFont.
    QPoint disabledIconAt;
    QPoint greyAt; // the disabled face's grey caption; the white one is at captionAt
};

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

// Positions worked out by hand: x = (W - (icon + gap + bytes × 5.5)) / 2,
// y = (H - icon) / 2 and (H - 11) / 2; the disabled face's grey caption and its icon lie
// half a pixel right and one pixel up from those. Each is truncated toward zero.
// clang-format off
const Site kSites[] = {
    {"MainWindow", "BodyCust ButCust EditCust", {24, 24}, "", kBlack, icons::kArrowPointer, 16,
     {4, 4}, {}, {4, 3}, {}},
    {"MainWindow", "SaveAll", {79, 24}, "保存所有", QColor(0x80, 0x00, 0x00), icons::kDiskettes, 16,
     {8, 4}, {26, 6}, {9, 3}, {27, 5}},
    {"MainWindow", "About", {79, 24}, "关于...", QColor(0xC0, 0x60, 0x00), icons::kAboutA, 16,
     {11, 4}, {29, 6}, {11, 3}, {29, 5}},
    {"MainWindow", "BodyGetCode ButGetCode EditGetCode LinkGetCode", {79, 24}, "查看源码", kBlue,
     icons::kWindowText, 16, {8, 4}, {26, 6}, {9, 3}, {27, 5}},
    {"MainWindow", "BodyLook ButLook EditLook LinkLook", {79, 24}, "预览效果", QColor(0x00, 0x88, 0xFF),
     icons::kPageMagnifier, 16, {8, 4}, {26, 6}, {9, 3}, {27, 5}},
    {"MainWindow", "a b c d e f h ButBackSel ButTextSel ButLTSel ButBRSel EditBackSel EditTxtSel "
     "EditLTSel EditBRSel Link1Sel Link2Set Link3Set Link4Set ForeSet BackSet",
     {24, 24}, "", kBlack, icons::kPalette, 16, {4, 4}, {}, {4, 3}, {}},
    {"MainWindow", "aa bb cc dd ee ff hh ButBackGet ButTextGet ButLTGet ButBRGet EditBackGet "
     "EditTxtGet EditLTGet EditBRGet Link1Get Link2Get Link3Get Link4Get ForeGet BackGet",
     {24, 24}, "", kBlack, icons::kPipette, 18, {3, 3}, {}, {3, 2}, {}},
    {"MainWindow", "ButFont EditFont", {24, 24}, "", kBlack, icons::kFontTT, 16, {4, 4}, {}, {4, 3}, {}},
    {"MainWindow", "SaveCss", {73, 21}, "保存...", kBlue, icons::kDiskette, 16,
     {8, 2}, {26, 5}, {8, 1}, {26, 4}},
    {"MainWindow", "Copycss", {73, 21}, "复制", kBlue, icons::kTwoPages, 16,
     {16, 2}, {35, 5}, {16, 1}, {35, 4}},
    {"MainWindow", "ExportColors", {49, 21}, "导出", kBlue, icons::kPalette, 16,
     {4, 2}, {22, 5}, {5, 1}, {23, 4}},
    {"MainWindow", "BodySaveSrc ButSaveSrc EditSaveSrc LinkSaveSrc", {79, 24}, "保存方案", kBlack,
     icons::kDiskette, 16, {8, 4}, {26, 6}, {9, 3}, {27, 5}},
    {"MainWindow", "BodyOpenSrc ButOpenSrc EditOpenSrc LinkOpenSrc", {79, 24}, "打开方案", kBlack,
     icons::kFolderOpen, 16, {8, 4}, {26, 6}, {9, 3}, {27, 5}},
    {"PickerWindow", "Ok", {62, 21}, "确定", kBlack, icons::kTick, 18, {8, 1}, {31, 5}, {9, 0}, {32, 4}},
    {"PickerWindow", "Cancle", {62, 21}, "取消", kBlack, icons::kCross, 18, {8, 1}, {31, 5}, {9, 0}, {32, 4}},
    {"CodeViewWindow", "Copy", {73, 23}, "复制", kBlack, icons::kTwoPages, 16,
     {15, 3}, {36, 6}, {15, 2}, {36, 5}},
    {"CodeViewWindow", "Close", {73, 23}, "关闭", QColor(0xFF, 0x00, 0x00), icons::kDoorExit, 16,
     {15, 3}, {36, 6}, {15, 2}, {36, 5}},
    {"CodeViewWindow", "Save", {73, 23}, "保存", kBlack, icons::kDiskette, 16,
     {15, 3}, {36, 6}, {15, 2}, {36, 5}},
    {"AboutWindow", "ok", {64, 24}, "确定", kBlack, icons::kDoorExit, 16, {10, 4}, {31, 6}, {11, 3}, {32, 5}},
};
// clang-format on

// The surface each window paints its faces on.
const char* SurfaceOf(const QString& window)
{
    // MainWindow has one named surface and the three other windows share another. Expected takes
    // its font from it, and surfacesStayHidden checks that it never shows.
    return window == QLatin1String("MainWindow") ? "画板2" : "画板1";
}

} // namespace

// The four windows are built once in initTestCase and kept by name in m_windows. Every slot reads
// the same window objects, so the faces painted at start-up are what each test sees.
class WindowFacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // One row per button object name, taken from kSites.
    void callSites_data();
    void callSites();
    void udShowsCodeAndNotes();
    void everyButtonHasItsFaces_data();
    void everyButtonHasItsFaces();
    void surfacesStayHidden();

private:
    // map::at throws for a window name that is not one of the four keys set in initTestCase.
    QWidget* Window(const QString& name) const { return m_windows.at(name); }
    // The face a button should show: fill, icon, caption, painted here without the renderer.
    QImage Expected(const QString& window, QSize size, const QString& icon, int iconSize,
                    QPoint iconAt, const QString& caption, const QColor& color,
                    QPoint captionAt) const;
    // Like Expected, but the caption is drawn twice, white then grey, and the icon is drawn last
    // so it lies on top of both.
    QImage ExpectedDisabled(const QString& window, QSize size, const QString& icon, int iconSize,
                            QPoint iconAt, const QString& caption, QPoint whiteAt,
                            QPoint greyAt) const;

    // m_dialogs is declared before m_main and is handed to it by reference, so it is destroyed
    // after the window.
    FakeDialogs m_dialogs;
    QuietPickerHost m_pickerHost;
    SettingsHost m_viewHost;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<PickerWindow> m_picker;
    std::unique_ptr<CodeViewWindow> m_codeView;
    std::unique_ptr<AboutWindow> m_about;
    // Non-owning pointers into the four unique_ptrs above; after cleanupTestCase they dangle.
    std::map<QString, QWidget*> m_windows;
};

void WindowFacesTest::initTestCase()
{
    // The fonts are installed before any window exists, so captions are measured and drawn in the
    // program's fonts.
    InstallProgramFonts();
    m_main = std::make_unique<MainWindow>(m_dialogs);
    // A page's faces are painted when it is first shown: each page is shown once, as a user
    // would leaf through them.
    for (int page = 0; page < m_main->Tab()->count(); ++page)
        m_main->SetCurrentPage(page);
    // The run ends on the scroll page, the same section the picker (Field::ScrollHighlight) and
    // the code view (Section::Scroll) are opened for.
    m_main->SetCurrentPage(MainWindow::ScrollPage);
    m_picker = std::make_unique<PickerWindow>(m_pickerHost, Field::ScrollHighlight);
    m_codeView = std::make_unique<CodeViewWindow>(Section::Scroll, m_viewHost);
    m_about = std::make_unique<AboutWindow>(m_main.get());
    // The keys must match the window strings in kSites and in SurfaceOf.
    m_windows = {{QStringLiteral("MainWindow"), m_main.get()},
                 {QStringLiteral("PickerWindow"), m_picker.get()},
                 {QStringLiteral("CodeViewWindow"), m_codeView.get()},
                 {QStringLiteral("AboutWindow"), m_about.get()}};
}

void WindowFacesTest::cleanupTestCase()
{
    // The windows are destroyed in the reverse order of creation; the about window, built with
    // m_main, goes before it.
    m_about.reset();
    m_codeView.reset();
    m_picker.reset();
    m_main.reset();
}

QImage WindowFacesTest::Expected(const QString& window, QSize size, const QString& icon,
                                 int iconSize, QPoint iconAt, const QString& caption,
                                 const QColor& color, QPoint captionAt) const
{
    // Only the surface's font is taken. The expected face is painted on a fresh board, so the
    // button's own renderer plays no part in it.
    const auto* surface =
        Window(window)->findChild<DrawingBoard*>(QString::fromUtf8(SurfaceOf(window)));
    DrawingBoard board;
    // Captions are drawn unsmoothed in the surface's font (screens at pixel ratio 1).
    QFont font = surface->BoardFont();
    font.setStyleStrategy(QFont::NoAntialias);
    board.SetBoardFont(font);
    board.SetBoardSize(size.width(), size.height());
    // The whole board is filled, frame included; callSites then compares only the area inside the
    // frame.
    board.Clear(DefaultFaceColor());
    board.DrawPicture(IconImage(icon, QSize(iconSize, iconSize)), iconAt.x(), iconAt.y(), iconSize,
                      iconSize);
    // Icon-only sites skip the caption, so captionAt's default point is never used.
    if (!caption.isEmpty())
        board.DrawTextCell(captionAt.x(), captionAt.y(), caption, color);
    return board.Snapshot();
}

QImage WindowFacesTest::ExpectedDisabled(const QString& window, QSize size, const QString& icon,
                                         int iconSize, QPoint iconAt, const QString& caption,
                                         QPoint whiteAt, QPoint greyAt) const
{
    const auto* surface =
        Window(window)->findChild<DrawingBoard*>(QString::fromUtf8(SurfaceOf(window)));
    DrawingBoard board;
    // Captions are drawn unsmoothed in the surface's font (screens at pixel ratio 1).
    QFont font = surface->BoardFont();
    font.setStyleStrategy(QFont::NoAntialias);
    board.SetBoardFont(font);
    board.SetBoardSize(size.width(), size.height());
    board.Clear(DefaultFaceColor());
    // The grey caption is drawn after the white one, so where the two overlap the pixels are grey.
    if (!caption.isEmpty()) {
        board.DrawTextCell(whiteAt.x(), whiteAt.y(), caption, QColor(0xFF, 0xFF, 0xFF));
        board.DrawTextCell(greyAt.x(), greyAt.y(), caption, QColor(0x80, 0x80, 0x80));
    }
    board.DrawPicture(IconImage(icon, QSize(iconSize, iconSize)), iconAt.x(), iconAt.y(), iconSize,
                      iconSize);
    return board.Snapshot();
}

// Rows are tagged "window name", for example "MainWindow SaveAll". The eleven columns follow
// Site's field order.
void WindowFacesTest::callSites_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<QPoint>("iconAt");
    QTest::addColumn<QPoint>("captionAt");
    QTest::addColumn<QPoint>("disabledIconAt");
    QTest::addColumn<QPoint>("greyAt");

    for (const Site& site : kSites) {
        // SkipEmptyParts keeps stray or doubled spaces in a names string from adding empty rows.
        for (const QString& name : Text(site.names).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QTest::addRow("%s %s", site.window, qPrintable(name))
                << Text(site.window) << name << site.size << Text(site.caption) << site.captionColor
                << Text(site.icon) << site.iconSize << site.iconAt << site.captionAt
                << site.disabledIconAt << site.greyAt;
        }
    }
}

void WindowFacesTest::callSites()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(QColor, color);
    QFETCH(QString, icon);
    QFETCH(int, iconSize);
    QFETCH(QPoint, iconAt);
    QFETCH(QPoint, captionAt);
    QFETCH(QPoint, disabledIconAt);
    QFETCH(QPoint, greyAt);

    const auto* control = Window(window)->findChild<PictureButton*>(button);
    QVERIFY(control);
    QCOMPARE(control->size(), size);
    // The icon must load, so a wrong icon name fails here rather than as a pixel mismatch further
    // down.
    QVERIFY(!IconImage(icon, QSize(iconSize, iconSize)).isNull());
    // States 0 to 3 are cast to FaceState; every one of them must give a face exactly as large as
    // the button.
    for (int state = 0; state < 4; ++state)
        QCOMPARE(control->Face(static_cast<FaceState>(state)).size(), size);

    // The content lies inside the one-pixel frame.
    const QRect inside = QRect(QPoint(1, 1), size - QSize(2, 2));
    const QImage normal = control->Face(FaceState::Normal);
    QCOMPARE(
        normal.copy(inside),
        Expected(window, size, icon, iconSize, iconAt, caption, color, captionAt).copy(inside));
    const QImage pressed = control->Face(FaceState::Pressed);
    // The pressed face moves icon and caption one pixel right and down: SaveAll's icon goes from
    // 8,4 to 9,5, and its caption from 26,6 to 27,7.
    QCOMPARE(pressed.copy(inside), Expected(window, size, icon, iconSize, iconAt + QPoint(1, 1),
                                            caption, color, captionAt + QPoint(1, 1))
                                       .copy(inside));
    // Inside the frame the hot face equals the normal face; only the frame tells them apart.
    QCOMPARE(normal.copy(inside), control->Face(FaceState::Hot).copy(inside));

    // Raised when hot, sunken when pressed.
    QCOMPARE(control->Face(FaceState::Hot).pixelColor(0, 0), QColor(0xFF, 0xFF, 0xFF));
    // The top-left pixel belongs to the frame: white on the raised hot face, grey on the sunken
    // pressed face.
    QCOMPARE(pressed.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    // Disabled: the caption in white, grey over it, never in its own colour; the icon shifted.
    QCOMPARE(
        control->Face(FaceState::Disabled).copy(inside),
        ExpectedDisabled(window, size, icon, iconSize, disabledIconAt, caption, captionAt, greyAt)
            .copy(inside));
}

// UD is the one button outside kSites. Its faces are compared whole, frame pixels included, so its
// normal face must carry no frame at all.
void WindowFacesTest::udShowsCodeAndNotes()
{
    auto* ud = m_main->findChild<PictureButton*>(QStringLiteral("UD"));
    QVERIFY(ud);
    QCOMPARE(ud->size(), QSize(48, 21));
    // Icon 16 and gap 5 beside 4 bytes: x = (48 - 43) / 2 = 2.5, caption at 2.5 + 21.
    const QRect inside(1, 1, 46, 19);
    const QImage code =
        Expected(QStringLiteral("MainWindow"), QSize(48, 21), Text(icons::kTriangleDown), 16,
                 QPoint(2, 2), Text("代码"), kBlack, QPoint(23, 5));
    const QImage notes =
        Expected(QStringLiteral("MainWindow"), QSize(48, 21), Text(icons::kTriangleUp), 16,
                 QPoint(2, 2), Text("说明"), kBlack, QPoint(23, 5));
    QCOMPARE(ud->Face(FaceState::Normal), code);
    // The pressed (checked) face is flat and keeps the caption's place.
    QCOMPARE(ud->Face(FaceState::Pressed), notes);
    // UD has only its two faces; the hot and disabled faces are null images.
    QVERIFY(ud->Face(FaceState::Hot).isNull());
    QVERIFY(ud->Face(FaceState::Disabled).isNull());
    // The two faces must also differ inside, so the icon and caption swap is really visible.
    QVERIFY(code.copy(inside) != notes.copy(inside));
}

// One row per window, named as in kSites. std::map orders the rows by window name, and UD is added
// to MainWindow by hand.
void WindowFacesTest::everyButtonHasItsFaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("buttons");

    std::map<QString, QStringList> expected;
    for (const Site& site : kSites)
        expected[Text(site.window)] += Text(site.names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    expected[QStringLiteral("MainWindow")] += QStringLiteral("UD");
    for (auto& [window, buttons] : expected) {
        // Sorted so the list can be compared whole with the sorted list found on the window.
        buttons.sort();
        QTest::newRow(qPrintable(window)) << window << buttons;
    }
}

void WindowFacesTest::everyButtonHasItsFaces()
{
    QFETCH(QString, window);
    QFETCH(QStringList, buttons);

    // Every picture button of the window is a call site, and every call site has its faces.
    QStringList found;
    // findChildren searches recursively, so buttons on every tab page are found, not only those on
    // the current page.
    for (const PictureButton* button : Window(window)->findChildren<PictureButton*>()) {
        found += button->objectName();
        // HasFaces holds for every page's buttons only because initTestCase showed each page once.
        QVERIFY2(button->HasFaces(), qPrintable(button->objectName()));
    }
    found.sort();
    // A new button names itself: it needs its call site in kSites.
    QStringList unlisted;
    for (const QString& name : found) {
        if (!buttons.contains(name))
            unlisted += name;
    }
    QStringList missing;
    for (const QString& name : buttons) {
        if (!found.contains(name))
            missing += name;
    }
    // Names on one side only are reported first, so a failure says which name is missing from
    // which side.
    QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("buttons without their call site in "
                                                           "kSites: ") +
                                            unlisted.join(QLatin1Char(' '))));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("call sites without their button: ") +
                                           missing.join(QLatin1Char(' '))));
    // This final comparison also catches a duplicated object name, which the contains checks above
    // let through.
    QCOMPARE(found, buttons);
}

void WindowFacesTest::surfacesStayHidden()
{
    for (const auto& [name, window] : m_windows) {
        // Each window is shown so that isVisible reflects the real state of the surface; it is
        // hidden again before the next one is shown.
        window->show();
        const auto* surface = window->findChild<DrawingBoard*>(QString::fromUtf8(SurfaceOf(name)));
        QVERIFY2(surface, qPrintable(name));
        QVERIFY2(!surface->isVisible(), qPrintable(name));
        window->hide();
    }
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(WindowFacesTest)
#include "WindowFacesTest.moc"
