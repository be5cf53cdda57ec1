// The interface font: 宋体 is the cut-down face compiled into the program, it draws exactly as
// the full system face does, every text of the windows is in it, and any other character
// still comes from the full face.
#include "WindowFixture.h"
#include "ui/main/Hints.h"
#include "ui/main/UsageNotes.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/Fonts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QStringListModel>
#include <QTabBar>
#include <QTextLayout>
#include <QtTest>

using namespace lumetrix;
using lumetrix::testing::WindowFixture;

namespace {

const QString kInterface = QString::fromUtf8(kInterfaceFamily);
const QString kFull = QString::fromUtf8(kSongFamily);

QFont FontOf(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QImage Draw(const QFont& font, const QString& text)
{
    QImage image(QFontMetrics(font).horizontalAdvance(text) + 8, QFontMetrics(font).height() + 4,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 2 + QFontMetrics(font).ascent()), text);
    painter.end();
    return image;
}

// The families that draw the parts of `text` in `font`, and how many glyphs each.
QList<QPair<QString, int>> Runs(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<QPair<QString, int>> runs;
    for (const QGlyphRun& run : layout.glyphRuns())
        runs.append({run.rawFont().familyName(), int(run.glyphIndexes().size())});
    return runs;
}

QRawFont InterfaceRawFont()
{
    return QRawFont::fromFont(FontOf(kInterface, 12));
}

} // namespace

class InterfaceFontTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallProgramFonts(); }

    void songTiIsTheInterfaceFont();
    void latinAndHanShareOneFontEngine();
    void drawsAsTheFullFace_data();
    void drawsAsTheFullFace();
    void otherCharactersComeFromTheFullFace();
    void holdsEveryTextOfTheMainWindow();
    void fontDialogDoesNotOfferIt();
    void fontDialogGivesTheFullFaceForIt_data();
    void fontDialogGivesTheFullFaceForIt();
};

void InterfaceFontTest::songTiIsTheInterfaceFont()
{
    QCOMPARE(QFontInfo(SongFontPixels(12)).family(), kInterface);
    QCOMPARE(QFontInfo(QApplication::font()).family(), kInterface);
    // Not a stand-in that fontconfig found for an unknown name.
    QVERIFY(QRawFont::fromFont(SongFontPixels(12)).supportsCharacter(QChar(0x6EDA))); // 滚
}

// Qt gives the Latin and the Han parts of a text one font engine only for a face it counts as
// Latin; otherwise every interface text loads the font twice, with two glyph caches.
void InterfaceFontTest::latinAndHanShareOneFontEngine()
{
    QVERIFY(QFontDatabase::writingSystems(kInterface).contains(QFontDatabase::Latin));
    // Runs are split wherever the drawing font engine changes.
    const auto runs = Runs(SongFontPixels(12), QString::fromUtf8("滚动条 Scrollbar 按钮"));
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().first.compare(kInterface, Qt::CaseInsensitive), 0);
}

void InterfaceFontTest::drawsAsTheFullFace_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addRow("12px (9 pt)") << 12;
    QTest::addRow("16px") << 16;
}

// Every character of the interface font draws exactly as in the full face (same outlines,
// same hints, same advances), so the program looks as it would with the full face.
void InterfaceFontTest::drawsAsTheFullFace()
{
    QFETCH(int, pixels);
    const QFont cut = FontOf(kInterface, pixels);
    const QFont full = FontOf(kFull, pixels);
    const QRawFont raw = InterfaceRawFont();
    QStringList lines(1);
    int characters = 0;
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (!raw.supportsCharacter(c))
            continue;
        ++characters;
        if (lines.last().size() == 32)
            lines.append(QString());
        lines.last() += QString::fromUcs4(&c, 1);
    }
    QVERIFY(characters > 200);
    for (const QString& line : lines) {
        for (const auto& [family, glyphs] : Runs(cut, line))
            QVERIFY2(family.compare(kInterface, Qt::CaseInsensitive) == 0, qPrintable(line));
        QCOMPARE(QFontMetrics(cut).horizontalAdvance(line),
                 QFontMetrics(full).horizontalAdvance(line));
        const QImage drawn = Draw(cut, line);
        QVERIFY2(drawn == Draw(full, line), qPrintable(line));
        QImage blank(drawn.size(), drawn.format());
        blank.fill(Qt::white);
        QVERIFY(drawn != blank);
    }
    QCOMPARE(QFontMetrics(cut).height(), QFontMetrics(full).height());
    QCOMPARE(QFontMetrics(cut).ascent(), QFontMetrics(full).ascent());
}

// A character the program never writes itself (typed by the user, say) is drawn by the full
// Song face, not by whatever face the system would pick.
void InterfaceFontTest::otherCharactersComeFromTheFullFace()
{
    const QString rare = QString::fromUtf8("鑫");
    QVERIFY2(!InterfaceRawFont().supportsCharacter(rare.at(0)), "pick a character the program "
                                                                "does not use");
    const QString text = QString::fromUtf8("按钮鑫");
    // Glyph runs come by face, not in the order of the text.
    QMap<QString, int> glyphsByFamily;
    for (const auto& [family, glyphs] : Runs(SongFontPixels(12), text))
        glyphsByFamily[family.toLower()] += glyphs;
    const QMap<QString, int> expected = {{kInterface.toLower(), 2}, {kFull.toLower(), 1}};
    QCOMPARE(glyphsByFamily, expected);
    QCOMPARE(Draw(SongFontPixels(12), text), Draw(FontOf(kFull, 12), text));
}

// Every text the main window shows, on any page, as label, caption, field, tab, tooltip,
// hint or note, is drawn by the interface font itself.
void InterfaceFontTest::holdsEveryTextOfTheMainWindow()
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

    const QRawFont font = InterfaceRawFont();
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
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the font: ") + names));
}

// The font tool puts the family chosen in the font dialog into the user's style sheet: the
// dialog lists the system's families, not the program's own interface font.
void InterfaceFontTest::fontDialogDoesNotOfferIt()
{
    QFontDialog dialog;
    HideInterfaceFont(dialog);
    QListView* families = nullptr;
    for (QListView* view : dialog.findChildren<QListView*>()) {
        if (static_cast<QStringListModel*>(view->model())->stringList().contains(kFull))
            families = view;
    }
    QVERIFY(families != nullptr);
    const auto hiddenRows = [families] {
        QStringList hidden;
        const QStringList rows = static_cast<QStringListModel*>(families->model())->stringList();
        for (int row = 0; row < rows.size(); ++row) {
            if (families->isRowHidden(row))
                hidden << rows[row];
        }
        return hidden;
    };
    QCOMPARE(hiddenRows(), QStringList{kInterface});

    // Choosing a writing system fills the list anew; one that the interface font claims, so
    // that it is listed again.
    auto* systems = dialog.findChild<QComboBox*>();
    QVERIFY(systems != nullptr);
    const QList<QFontDatabase::WritingSystem> claimed = QFontDatabase::writingSystems(kInterface);
    QVERIFY(!claimed.isEmpty());
    const int index = systems->findText(QFontDatabase::writingSystemName(claimed.first()));
    QVERIFY(index > 0);
    systems->setCurrentIndex(index);
    emit systems->activated(index);
    QVERIFY(static_cast<QStringListModel*>(families->model())->stringList().contains(kInterface));
    QCOMPARE(hiddenRows(), QStringList{kInterface});
}

void InterfaceFontTest::fontDialogGivesTheFullFaceForIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("family");
    QTest::addRow("the interface font's name") << kInterface << kFull;
    QTest::addRow("another family")
        << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Sans");
}

// The program's font dialog, typed into as a user would: a name that reaches the hidden
// interface font gives the full face it was cut from.
void InterfaceFontTest::fontDialogGivesTheFullFaceForIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, family);
    bool typedIn = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Typing goes to the family list (its edit box is read-only), which looks for the
        // first family that starts with what was typed.
        QListView* families = nullptr;
        for (QListView* view : dialog->findChildren<QListView*>()) {
            if (static_cast<QStringListModel*>(view->model())->stringList().contains(kFull))
                families = view;
        }
        if (families == nullptr)
            return;
        families->setFocus();
        QTest::keyClicks(families, typed);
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
