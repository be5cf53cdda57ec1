// The program's fonts: 宋体 and 黑体 stand for the installed Noto CJK faces, 宋体 9 pt is the
// application font, every text of the windows is drawn by that one face, and the font dialog
// offers the system's families as they are.
#include "WindowFixture.h"
#include "HintTable.h"
#include "ui/main/pages/UsageNotes.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Fonts.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QStringListModel>
#include <QTabBar>
#include <QTextLayout>
#include <QtTest>

using namespace lumetrix;
using lumetrix::testing::HintEntry;
using lumetrix::testing::HintTable;
using lumetrix::testing::WindowFixture;

namespace {

const QString kSong = QString::fromUtf8(kSongFamily);
const QString kHei = QString::fromUtf8(kHeiFamily);

QFont FontOf(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// The families that draw the parts of `text` in `font`, lower-cased, and how many glyphs each.
QMap<QString, int> GlyphsByFamily(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QMap<QString, int> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        glyphs[run.rawFont().familyName().toLower()] += int(run.glyphIndexes().size());
    return glyphs;
}

// The family list of a font dialog: the view whose model holds the Song face.
QListView* FamilyList(const QFontDialog& dialog)
{
    for (QListView* view : dialog.findChildren<QListView*>()) {
        const auto* model = qobject_cast<QStringListModel*>(view->model());
        if (model != nullptr && model->stringList().contains(kSong))
            return view;
    }
    return nullptr;
}

} // namespace

class InterfaceFontTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallProgramFonts(); }

    void namesDrawInTheInstalledFaces_data();
    void namesDrawInTheInstalledFaces();
    void applicationFontIsSongTi9Points();
    void mixedTextStaysInTheSongFace();
    void everyTextOfTheMainWindowIsInTheSongFace();
    void fontDialogListsTheSystemFamilies();
    void fontDialogGivesTheFamilyChosen_data();
    void fontDialogGivesTheFamilyChosen();
};

void InterfaceFontTest::namesDrawInTheInstalledFaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addRow("宋体") << QString::fromUtf8(kSongTi) << kSong;
    QTest::addRow("黑体") << QString::fromUtf8(kHeiTi) << kHei;
    QTest::addRow("SimSun") << QStringLiteral("SimSun") << kSong;
}

// Not a stand-in that fontconfig found for an unknown name: the face itself, with its Han
// characters.
void InterfaceFontTest::namesDrawInTheInstalledFaces()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    const QFont font = FontOf(name, 12);
    QCOMPARE(QFontInfo(font).family(), family);
    const QRawFont raw = QRawFont::fromFont(font);
    QCOMPARE(raw.familyName().toLower(), family.toLower());
    QVERIFY(raw.supportsCharacter(QChar(0x6EDA))); // 滚
}

void InterfaceFontTest::applicationFontIsSongTi9Points()
{
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), QString::fromUtf8(kSongTi));
    QCOMPARE(font.pointSize(), 9);
    QCOMPARE(QFontInfo(font).family(), kSong);
}

// Latin, common and rare Han characters in one text all come from the Song face: no other face
// is loaded for a part of it, and a character the user types is drawn in the same style.
void InterfaceFontTest::mixedTextStaysInTheSongFace()
{
    const QString text = QString::fromUtf8("滚动条 Scrollbar 按钮鑫 #FF0080");
    const QMap<QString, int> expected = {{kSong.toLower(), int(text.size())}};
    QCOMPARE(GlyphsByFamily(SongFontPixels(12), text), expected);
}

// Every text the main window shows, on any page, as label, caption, field, tab, tooltip,
// hint or note, has its characters in the Song face.
void InterfaceFontTest::everyTextOfTheMainWindowIsInTheSongFace()
{
    WindowFixture fixture;
    fixture.Create();
    QStringList texts = {fixture.window->windowTitle()};
    for (const QWidget* widget : fixture.window->findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->windowTitle();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts << edit->text() << edit->placeholderText();
        if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
            texts << plain->toPlainText();
        if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        }
    }
    for (const HintEntry& entry : HintTable())
        texts << QString::fromUtf8(entry.hint.data(), qsizetype(entry.hint.size()));
    for (const TooltipEntry& entry : TooltipTable())
        texts << QString::fromUtf8(entry.text.data(), qsizetype(entry.text.size()));
    texts << QString::fromUtf8(kTooltipTitle.data(), qsizetype(kTooltipTitle.size()));
    texts << QString::fromStdString(UsageNotes());

    // The walk reached the other pages.
    QVERIFY(texts.contains(QString::fromUtf8("全部代码")));

    const QRawFont font = QRawFont::fromFont(SongFontPixels(12));
    QCOMPARE(font.familyName().toLower(), kSong.toLower());
    QSet<char32_t> missing;
    for (const QString& text : texts) {
        for (const char32_t c : text.toUcs4()) {
            if (c >= 0x20 && !font.supportsCharacter(c))
                missing.insert(c);
        }
    }
    QString names;
    for (const char32_t c : missing)
        names += QString::fromUcs4(&c, 1);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the face: ") + names));
}

// The program's font dialog lists every family the system has, none hidden: the font tool
// puts the one chosen into the user's style sheet.
void InterfaceFontTest::fontDialogListsTheSystemFamilies()
{
    QStringList listed;
    QStringList hidden;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        if (QListView* families = FamilyList(*dialog)) {
            listed = static_cast<QStringListModel*>(families->model())->stringList();
            for (int row = 0; row < listed.size(); ++row) {
                if (families->isRowHidden(row))
                    hidden << listed[row];
            }
        }
        dialog->reject();
    });
    QtDialogs dialogs;
    QCOMPARE(dialogs.ChooseFont(nullptr, QString()), std::nullopt);
    QVERIFY(listed.contains(kHei));
    QCOMPARE(hidden, QStringList());
    const QStringList system = QFontDatabase::families();
    for (const QString& family : system)
        QVERIFY2(listed.contains(family), qPrintable(family));
}

void InterfaceFontTest::fontDialogGivesTheFamilyChosen_data()
{
    QTest::addColumn<QString>("family");
    QTest::addRow("the Song face") << kSong;
    QTest::addRow("the Hei face") << kHei;
}

// Typed into as a user would, the dialog gives the family itself, not the name it stands for
// inside the program.
void InterfaceFontTest::fontDialogGivesTheFamilyChosen()
{
    QFETCH(QString, family);
    bool typedIn = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        QListView* families = FamilyList(*dialog);
        if (families == nullptr)
            return;
        // Typing goes to the family list (its edit box is read-only), which looks for the
        // first family that starts with what was typed.
        families->setFocus();
        QTest::keyClicks(families, family);
        typedIn = true;
        dialog->accept();
    });
    QtDialogs dialogs;
    const std::optional<QString> chosen = dialogs.ChooseFont(nullptr, QString());
    QVERIFY(typedIn);
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, family);
}

QTEST_MAIN(InterfaceFontTest)
#include "InterfaceFontTest.moc"
