// Colours in and out of the window: the code page's 导出 menu writes each format through the
// save dialog, and the colour dialog's 导入调色板 makes a palette its custom colours, kept as
// the recent colours are. Dialogs are scripted; the real colour dialog's button is pressed
// once.
#include "WindowFixture.h"
#include "model/ColorExport.h"
#include "model/ColorValue.h"
#include "ui/main/fields/RecentColors.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace lumetrix;

namespace {

using lumetrix::testing::ReadAll;

// Palette folder the data rows join GIMP palette file names to, so those rows read from the
// system's GIMP installation.
const QString kGimpPalettes = QStringLiteral("/usr/share/gimp/2.0/palettes/");

// The first sixteen different colours of a GIMP palette, read here apart from the program.
QList<QColor> GimpColors(const QString& path)
{
    QList<QColor> colors;
    // A colour line is three unsigned integers split by whitespace, with an optional name after
    // more whitespace; "Name: x" or "GIMP Palette" never match. For example "0 128 255  Blue"
    // captures 0, 128 and 255.
    const QRegularExpression line(QStringLiteral("^\\s*(\\d+)\\s+(\\d+)\\s+(\\d+)(\\s.*)?$"));
    // Each line is trimmed before matching, so a trailing CR from a CR LF file does not stop a
    // match.
    for (const QByteArray& text : ReadAll(path).split('\n')) {
        const auto match = line.match(QString::fromUtf8(text).trimmed());
        // The '#' check looks at the untrimmed bytes; only lines that both match and do not begin
        // with '#' are taken.
        if (!match.hasMatch() || text.startsWith('#'))
            continue;
        const QColor color(match.captured(1).toInt(), match.captured(2).toInt(),
                           match.captured(3).toInt());
        // Duplicates are dropped before the count is checked, so the limit counts different
        // colours. Lines past the sixteenth colour are still read but never added: "0 0 0", "0 0
        // 0", "255 255 255" gives two colours.
        if (!colors.contains(color) && colors.size() < 16)
            colors << color;
    }
    return colors;
}

// Goes three folders up from the test data folder and into model/data; cleanPath folds the ".."
// steps. LUMETRIX_TEST_DATA must be a string literal, since it is pasted beside the literal inside
// QStringLiteral.
QString DataFile(const char* name)
{
    return QDir::cleanPath(QStringLiteral(LUMETRIX_TEST_DATA "/../../../model/data/") +
                           QString::fromLatin1(name));
}

} // namespace

// Each test slot gets a new window, a new empty output folder and no saved settings, through init
// and cleanup.
class ColorsInOutTest : public QObject {
    Q_OBJECT

private:
    // Holds the window and the scripted dialogs: answers are queued in saveFiles, openFiles and
    // colors, and each request and message box is recorded for the checks.
    testing::WindowFixture m_fixture;
    // Replaced in each init, so every test writes into its own empty folder;
    // ExportThatCannotBeWrittenIsReported counts on it holding nothing.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The recent colours are the program's settings: these tests keep theirs apart.
    QTemporaryDir m_config;

    // Valid only between init and cleanup, when the fixture holds a window.
    MainWindow& Window() const { return *m_fixture.window; }
    // The text of the status bar's first panel, where a menu item's hint shows.
    QString Status() const { return Window().State()->PanelText(0); }

    // Returns null when no menu named ExportMenu exists, or when it is not exposed before the wait
    // gives up.
    QMenu* OpenExportMenu()
    {
        m_fixture.Click("ExportColors");
        auto* menu = m_fixture.window->findChild<QMenu*>(QStringLiteral("ExportMenu"));
        if (menu != nullptr && !QTest::qWaitForWindowExposed(menu))
            return nullptr;
        return menu;
    }

    // Chooses a menu item from the keyboard: the item made current (its hint shows), Enter.
    void Choose(QMenu* menu, const QString& name)
    {
        // A failed check returns from Choose alone; the calling test keeps running but is already
        // marked failed.
        QVERIFY(menu != nullptr);
        QAction* action = menu->findChild<QAction*>(name);
        QVERIFY2(action != nullptr, qPrintable(name));
        // Makes the item current as arrow keys would; Enter is pressed only after its hint has
        // reached the status bar.
        menu->setActiveAction(action);
        QTRY_COMPARE(Status(), action->statusTip());
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
    }

    // Opens the colour dialog of 滚动条亮边框颜色 and imports `path` in it; cancels the dialog.
    std::optional<QList<QColor>> ImportThroughTheDialog(const std::optional<QString>& path)
    {
        // Stays empty unless the colour dialog's start offers an import function.
        std::optional<QList<QColor>> imported;
        bool asked = false;
        // One file answer, a path or nullopt for a cancelled choice, plus one answer for the
        // colour dialog itself.
        m_fixture.dialogs.openFiles.push_back(path);
        m_fixture.dialogs.colors.push_back(-1);
        // Runs while the colour dialog is open and captures locals by reference, so it is cleared
        // right after the click to keep later dialogs from calling into them.
        m_fixture.dialogs.inColorDialog = [&](const ColorDialogStart& start) {
            asked = static_cast<bool>(start.importPalette);
            if (start.importPalette)
                imported = start.importPalette(m_fixture.window.get());
        };
        m_fixture.Click("a");
        m_fixture.dialogs.inColorDialog = nullptr;
        // QVERIFY2 returns void from where it stands; inside the lambda a failure leaves only the
        // lambda, so this function still returns a value.
        [&] {
            QVERIFY2(asked, "the colour dialog offers no palette import");
        }();
        return imported;
    }

private slots:
    // Set before any window exists, so the program's settings file lands under m_config and not in
    // the user's own settings.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path())); }

    void init()
    {
        // Dropping the settings file before each window starts the recent colours empty;
        // ImportOfABadFileChangesNothing relies on exactly one kept colour after one pick.
        QFile::remove(m_config.filePath(QStringLiteral("Lumetrix/Lumetrix.ini")));
        m_fixture.Create();
        m_dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup() { m_fixture.Destroy(); }

    void ExportMenuOffersEachFormat()
    {
        QMenu* menu = OpenExportMenu();
        QVERIFY(menu != nullptr);
        QStringList names;
        for (QAction* action : menu->actions()) {
            names << action->objectName();
            QVERIFY(!action->statusTip().isEmpty());
            // Each item ends in "..." because each one goes on to a save dialog.
            QVERIFY(action->text().endsWith(QStringLiteral("...")));
        }
        QCOMPARE(names,
                 (QStringList{QStringLiteral("ExportCssVars"), QStringLiteral("ExportCssVarsCode"),
                              QStringLiteral("ExportDtcg"), QStringLiteral("ExportGpl")}));
        // The pointer on an item shows its hint; a click chooses it (here: cancelled).
        QTest::mouseMove(menu, QPoint(menu->width() / 2, 2)); // away from where it opened
        // Moving over each item in turn must bring that item's hint to the status bar.
        for (QAction* action : menu->actions()) {
            QTest::mouseMove(menu, menu->actionGeometry(action).center());
            QTRY_COMPARE(Status(), action->statusTip());
        }
        // The answer is queued before the click, so the save dialog opened by the last item comes
        // back cancelled and nothing is written.
        m_fixture.dialogs.saveFiles.push_back(std::nullopt);
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().constLast()).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(m_fixture.dialogs.saveRequests.back().title,
                 QStringLiteral("导出为GIMP调色板...."));
        // Opened again only to check where it appears.
        menu = OpenExportMenu();

        // It opens over the page, ending with the button.
        auto* button = m_fixture.Find<QWidget>("ExportColors");
        const QRect place(menu->pos(), menu->size());
        // QRect::bottom is inclusive, so bottom()+1 is the first row below the menu: a menu at y
        // 200 and 80 high has bottom 279, and the button's top must be 280.
        QCOMPARE(place.bottom() + 1, button->mapToGlobal(QPoint(0, 0)).y());
        // Right edges line up: the menu's last column is the button's last column.
        QCOMPARE(place.right(), button->mapToGlobal(QPoint(button->width() - 1, 0)).x());
        menu->close();
    }

    void ExportWritesTheFormatInUtf8_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        const QString all = QStringLiteral("颜色已导出。");
        // The DTCG and GPL rows expect the button background, set to transparent by the test, to
        // be named as left out; the CSS rows export everything.
        const QString leftOut =
            all + QStringLiteral("未导出（不是此格式能存放的颜色）：按钮背景颜色。");
        using ColorExport::Format;
        QTest::newRow("css-vars") << "ExportCssVars" << int(Format::CssVars) << "site.css"
                                  << "导出为CSS自定义属性...." << all;
        QTest::newRow("css-vars-code")
            << "ExportCssVarsCode" << int(Format::CssVarsCode) << "site.css"
            << "导出为标准CSS（var()）...." << all;
        QTest::newRow("dtcg") << "ExportDtcg" << int(Format::Dtcg) << "site.tokens.json"
                              << "导出为设计令牌...." << leftOut;
        // A name with CJK letters and a space, which must come back as the palette's Name line.
        QTest::newRow("gpl") << "ExportGpl" << int(Format::Gpl) << "网站 配色.gpl"
                             << "导出为GIMP调色板...." << leftOut;
    }

    void ExportWritesTheFormatInUtf8()
    {
        QFETCH(QString, action);
        QFETCH(int, format);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, status);
        // Transparent is the value the DTCG and GPL rows report as left out; the scroll face gets
        // a colour that every format can hold.
        Window().SetFieldText(Field::ButtonBackground, QStringLiteral("transparent"));
        Window().SetFieldText(Field::ScrollFace, QStringLiteral("#102030"));
        const QString path = m_dir->filePath(file);
        m_fixture.dialogs.saveFiles.push_back(path);

        QMenu* menu = OpenExportMenu();
        QVERIFY(menu != nullptr);
        Choose(menu, action);

        // Exactly one save dialog is asked for, with the chosen item's title.
        QCOMPARE(m_fixture.dialogs.saveRequests.size(), 1U);
        QCOMPARE(m_fixture.dialogs.saveRequests.front().title, title);
        const QByteArray bytes = ReadAll(path);
        // Everything before the first dot: "site.tokens.json" gives "site", "网站 配色.gpl" gives "网站
        // 配色".
        const std::string name = file.left(file.indexOf(QLatin1Char('.'))).toStdString();
        // The file must match, byte for byte, what ColorExport::Write gives for the window's
        // current settings, so the menu is checked against the model rather than a copy of each
        // format.
        QCOMPARE(
            bytes,
            QByteArray::fromStdString(
                ColorExport::Write(ColorExport::Format(format), Window().Settings(), name).text));
        // 0x10, 0x20 and 0x30 are 16, 32 and 48, so the scroll face appears either as hex or as
        // GIMP's decimal columns.
        QVERIFY(bytes.contains("#102030") || bytes.contains(" 16  32  48"));
        if (format == int(ColorExport::Format::Gpl))
            QVERIFY(bytes.contains(QStringLiteral("Name: 网站 配色\n").toUtf8()));
        if (format == int(ColorExport::Format::Dtcg))
            QVERIFY(bytes.contains(QStringLiteral("滚动条3D表面颜色").toUtf8())); // not GBK
        QCOMPARE(Status(), status);
        QVERIFY(m_fixture.dialogs.messages.empty());
    }

    void ExportThatCannotBeWrittenIsReported()
    {
        const QString path = m_dir->filePath(QStringLiteral("no/such/folder/a.gpl"));
        m_fixture.dialogs.saveFiles.push_back(path);
        const QString status = Status();
        Choose(OpenExportMenu(), QStringLiteral("ExportGpl"));
        QCOMPARE(m_fixture.dialogs.messages.size(), 1U);
        const auto& message = m_fixture.dialogs.messages.front();
        QCOMPARE(message.text, QStringLiteral("文件:\"") + path +
                                   QStringLiteral("\"保存失败（文件或文件夹不存在）。"));
        QCOMPARE(message.title, QStringLiteral("导出为GIMP调色板...."));
        QCOMPARE(message.icon, MessageIcon::Error);
        // After the failure the status bar still shows the GPL item's hint, read from the live
        // menu.
        QCOMPARE(Status(), m_fixture.window->findChild<QMenu*>(QStringLiteral("ExportMenu"))
                               ->findChild<QAction*>(QStringLiteral("ExportGpl"))
                               ->statusTip());
        (void)status;

        m_fixture.dialogs.saveFiles.push_back(std::nullopt); // cancelled: nothing at all
        Choose(OpenExportMenu(), QStringLiteral("ExportDtcg"));
        // The cancelled choice adds no message to the one already there.
        QCOMPARE(m_fixture.dialogs.messages.size(), 1U);
        // Neither the failed write nor the cancel left anything in the output folder.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }

    void ImportMakesAPaletteTheCustomColours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<QColor>>("expected");
        // Expected colours for the GIMP palettes come from GimpColors, which reads the file
        // without the program's parser.
        for (const char* name : {"Cranes.gpl", "Named_Colors.gpl", "Ega.gpl"}) {
            const QString path = kGimpPalettes + QString::fromLatin1(name);
            QTest::newRow(name) << path << GimpColors(path);
        }
        // The tokens file in file order, the reference to a colour already taken once.
        QTest::newRow("design tokens")
            << DataFile("palette.tokens.json")
            << QList<QColor>{QColor(0x11, 0x88, 0xCC), QColor(255, 128, 0), QColor(255, 0, 0),
                             QColor(0x11, 0x22, 0x33), QColor(245, 245, 245)};
    }

    void ImportMakesAPaletteTheCustomColours()
    {
        QFETCH(QString, path);
        QFETCH(QList<QColor>, expected);
        // Stops a row whose file gave few or no colours, such as a palette that could not be read,
        // from passing on a short list.
        QVERIFY(expected.size() >= 5);
        const auto imported = ImportThroughTheDialog(path);
        QVERIFY(imported.has_value());
        QCOMPARE(*imported, expected);
        QVERIFY(m_fixture.dialogs.messages.empty());
        // The last open-file request must carry the import title, both the .gpl and .json filters,
        // and the palettes folder.
        const FileDialogRequest& request = m_fixture.dialogs.openRequests.back();
        QCOMPARE(request.title, QStringLiteral("导入调色板...."));
        QVERIFY(request.filter.contains(QStringLiteral("*.gpl")));
        QVERIFY(request.filter.contains(QStringLiteral("*.json")));
        QCOMPARE(request.folderKind, FileFolderKind::Palettes);

        // The next opening starts with them, and so does the next run.
        m_fixture.dialogs.colors.push_back(-1);
        m_fixture.Click("b");
        QCOMPARE(m_fixture.dialogs.colorStarts.back().custom, expected);
        // The recent colours read straight from storage are the same list.
        QCOMPARE(RecentColors().List(), expected);
        // The settings file is removed only in init, so a new window made here must find the
        // imported colours again through it.
        m_fixture.Destroy();
        m_fixture.Create();
        m_fixture.dialogs.colors.push_back(-1);
        m_fixture.Click("c");
        QCOMPARE(m_fixture.dialogs.colorStarts.back().custom, expected);
    }

    // A file that is no palette is named with the line or path, and the colours kept stay.
    // The window says why in its own language: apart from the file's name, where the problem
    // stands and the file's own words, the message holds no Latin letters.
    void ImportOfABadFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("fromFile");
        // fromFile lists words from the file itself that may appear in Latin letters in the
        // message; it defaults to none.
        const auto row = [](const char* name, const QByteArray& bytes, const char* where,
                            const char* said, const QStringList& fromFile = {}) {
            QTest::newRow(name) << bytes << QString::fromUtf8(where) << QString::fromUtf8(said)
                                << fromFile;
        };
        row("value above 255", "GIMP Palette\nName: x\n1 2 3 a\n4 500 6 b\n", "第4行",
            "（第4行：颜色值大于255）");
        row("negative value", "GIMP Palette\n-1 0 0\n", "第2行",
            "（第2行：应是颜色：红、绿、蓝三个0到255的整数）");
        row("wrong $type", "{\"g\": {\"t\": {\"$type\": \"colour\", \"$value\": \"#fff\"}}}",
            "$.g.t.$type", "（$.g.t.$type：未知的类型“colour”）", {QStringLiteral("colour")});
        row("truncated JSON", "{\n\"g\": {\"$type\": \"color\", \"t\": {\"$va", "第2行",
            "（第2行：文件在字符串中意外结束）");
        row("trailing comma", "{\"a\": 1,\n}", "第2行", "（第2行：此处应是成员名）");
        row("no colon", "{\"a\" 1}", "第1行", "（第1行：此处应是“:”）");
        row("member twice", "{\"色\": 1,\n \"色\": 2}", "第2行", "（第2行：成员“色”出现了两次）");
        // components[1] is 1.5; indexes count from zero.
        row("component above 1",
            R"({"g": {"t": {"$type": "color", "$value": {"colorSpace": "srgb", )"
            R"("components": [0, 1.5, 1]}}}})",
            "$.g.t.$value.components[1]", "（$.g.t.$value.components[1]：应是0到1之间的数）");
        row("untyped", R"({"g": {"t": {"$value": "#fff"}}})", "$.g.t",
            "（$.g.t：令牌没有类型，外层的组也没有）");
        // a refers to b and b back to a, so following references never ends and stops at the depth
        // limit.
        row("reference loop",
            R"({"g": {"$type": "color", "a": {"$value": "{g.b}"}, "b": {"$value": "{g.a}"}}})",
            "$.g.a.$value", "（$.g.a.$value：引用嵌套超过16层（可能是循环引用））");
        // With no place given, where is empty and the check for it below holds for any message
        // with the full-width bracket.
        row("no colour tokens", R"({"s": {"$type": "number", "one": {"$value": 1}}})", "",
            "（文件中没有颜色令牌）");
        // GIMP: the program's name.
        row("binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "",
            "（既不是GIMP调色板，也不是设计令牌文件）", {QStringLiteral("GIMP")});
    }

    void ImportOfABadFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        QFETCH(QString, said);
        QFETCH(QStringList, fromFile);
        // One colour is picked first so there is a kept colour for the failed import to leave
        // alone.
        m_fixture.dialogs.colors.push_back(0x0000FF);
        m_fixture.Click("a");
        const QList<QColor> kept = RecentColors().List();
        QCOMPARE(kept, QList<QColor>{QColor(255, 0, 0)});

        // Every row's file is named .gpl, yet the JSON rows must still give the JSON errors.
        const QString path = m_dir->filePath(QStringLiteral("colours.gpl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY(!ImportThroughTheDialog(path).has_value());
        QCOMPARE(m_fixture.dialogs.messages.size(), 1U);
        const auto& message = m_fixture.dialogs.messages.front();
        QCOMPARE(message.text, QStringLiteral("文件:\"") + path +
                                   QStringLiteral("\"不是可以导入的调色板") + said +
                                   QStringLiteral("。\n自定义颜色没有改变。"));
        QCOMPARE(message.title, QStringLiteral("导入调色板...."));
        QCOMPARE(message.icon, MessageIcon::Warning);
        // The place, when there is one, follows the full-width opening bracket.
        QVERIFY(message.text.contains(QStringLiteral("（") + where));
        // With the path, the place and the file's own words taken out, nothing Latin may remain:
        // "$.g.t.$type" and "colour" go, leaving only Chinese text and punctuation.
        QString rest = QString(message.text).remove(path).remove(where);
        for (const QString& word : fromFile)
            rest.remove(word);
        QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(message.text));
        QCOMPARE(RecentColors().List(), kept);

        // A cancelled choice asks nothing more and changes nothing either.
        QVERIFY(!ImportThroughTheDialog(std::nullopt).has_value());
        QCOMPARE(m_fixture.dialogs.messages.size(), 1U);
        QCOMPARE(RecentColors().List(), kept);
    }

    // Qt's own colour dialog with the import button of ours: pressing it fills the custom
    // colours at once, and the dialog still answers with the colour chosen, by Enter too.
    void RealDialogShowsTheImportedColours()
    {
        // The real Qt dialogs, not the fixture's scripted ones.
        QtDialogs dialogs;
        const QList<QColor> palette{QColor(1, 2, 3), QColor(4, 5, 6)};
        bool pressed = false;
        // A zero timer fires once ChooseColor's modal loop is running, since that call blocks
        // until the dialog closes.
        QTimer::singleShot(0, [&] {
            QWidget* frame = QApplication::activeModalWidget();
            QVERIFY(frame != nullptr);
            QCOMPARE(frame->parentWidget(), m_fixture.window.get());
            auto* colors = frame->findChild<QColorDialog*>();
            auto* import = frame->findChild<QPushButton*>(QStringLiteral("ImportPalette"));
            QVERIFY(colors != nullptr && import != nullptr);
            QCOMPARE(import->text(), QStringLiteral("导入调色板(&I)..."));
            QVERIFY(!import->statusTip().isEmpty());
            // Side by side with the answers, below the colours, nothing overlapping.
            const auto* ok = frame->findChild<QDialogButtonBox*>();
            QVERIFY(ok != nullptr);
            const QRect importPlace(import->mapTo(frame, QPoint(0, 0)), import->size());
            const QRect answers(ok->mapTo(frame, QPoint(0, 0)), ok->size());
            QVERIFY(!importPlace.intersects(answers));
            QVERIFY(importPlace.top() >= colors->geometry().bottom());
            QVERIFY(frame->rect().contains(importPlace) && frame->rect().contains(answers));
            // Before the press the first custom slot holds the value set up before this test.
            QCOMPARE(QColorDialog::customColor(0), QColor(0x30, 0x30, 0x30));
            // The press fills the custom slots from slot 0 with the two palette colours and leaves
            // slot 2 as it was.
            QTest::mouseClick(import, Qt::LeftButton);
            pressed = true;
            QCOMPARE(QColorDialog::customColor(0), palette[0]);
            QCOMPARE(QColorDialog::customColor(1), palette[1]);
            QCOMPARE(QColorDialog::customColor(2), QColor(0x30, 0x30, 0x30));
            colors->setCurrentColor(QColor(7, 8, 9));
            QTest::keyClick(colors, Qt::Key_Return); // Enter confirms, as in Qt's own dialog
        });
        // Blocks until the timer's Enter closes the dialog; the third member of the start is the
        // import function, which here returns the palette.
        const std::int32_t chosen = dialogs.ChooseColor(
            m_fixture.window.get(), {std::nullopt, {}, [&](QWidget*) {
                                         return std::optional<QList<QColor>>(palette);
                                     }});
        QVERIFY(pressed);
        // The answer is the colour set just before Enter, in ColorValue's form.
        QCOMPARE(chosen, ColorValue::FromRgb(7, 8, 9));
    }
};

QTEST_MAIN(ColorsInOutTest)
#include "ColorsInOutTest.moc"
