// The font and pointer tools alone, over a plain field store instead of the main window.
#include "ui/main/fields/FontPointerTools.h"

#include "FieldStore.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/PictureButton.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <optional>
#include <stdexcept>

using namespace lumetrix;
using lumetrix::testing::FieldStore;

namespace {

constexpr std::array<Field, 2> kFontLists = {Field::ButtonFonts, Field::EditFonts};
constexpr std::array<Field, 3> kPointers = {Field::PageCursor, Field::ButtonCursor,
                                            Field::EditCursor};

// The tools' controls as the page builders make them, each page's font choice in its own
// group with "append" chosen.
struct ToolControls {
    struct Font {
        PictureButton* button;
        QRadioButton* append;
        QRadioButton* replace;
        QLineEdit* list;
    };
    std::array<Font, 2> fonts{};
    std::array<PictureButton*, 3> pointers{};

    explicit ToolControls(QWidget& window)
    {
        for (Font& font : fonts) {
            font.button = new PictureButton(QString(), &window);
            font.append = new QRadioButton(&window);
            font.replace = new QRadioButton(&window);
            auto* group = new QButtonGroup(&window);
            group->addButton(font.append);
            group->addButton(font.replace);
            font.append->setChecked(true);
            font.list = new QLineEdit(&window);
        }
        for (PictureButton*& pointer : pointers)
            pointer = new PictureButton(QString(), &window);
    }

    void HandTo(FontPointerTools& tools) const
    {
        for (std::size_t i = 0; i < kFontLists.size(); ++i)
            tools.AddFontTool(kFontLists[i], fonts[i].button, fonts[i].append, fonts[i].list);
        for (std::size_t i = 0; i < kPointers.size(); ++i)
            tools.AddPointerTool(kPointers[i], pointers[i]);
    }
};

// The tools over a field store and scripted dialogs, with the controls made; Connected()
// hands them every control and connects them, as the window does.
struct Tools {
    QWidget window;
    FieldStore fields;
    FakeDialogs dialogs;
    FontPointerTools tools{window, fields.document, dialogs};
    const ToolControls controls{window};

    Tools& Connected()
    {
        controls.HandTo(tools);
        tools.Connect();
        return *this;
    }
};

enum class Missing { FontTools, PointerTools, FontChoice };

} // namespace

class FontPointerToolsTest : public QObject {
    Q_OBJECT

private slots:
    // The font tool writes the face after the list or in its place by the page's own choice;
    // a cancelled dialog writes nothing at all; the other list is never touched.
    void FontToolFollowsTheChoice_data()
    {
        QTest::addColumn<int>("list");          // index into kFontLists
        QTest::addColumn<bool>("replace");      // this page's choice
        QTest::addColumn<bool>("otherReplace"); // the other page's choice
        QTest::addColumn<QString>("face");      // null: cancelled
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("writes");
        QTest::newRow("button page appends") << 0 << false << false << "Tahoma"
                                             << "Arial,Tahoma" << 1;
        QTest::newRow("text-box page replaces") << 1 << true << false << "Courier New"
                                                << "Courier New" << 1;
        QTest::newRow("appends while the other page replaces") << 1 << false << true << "Tahoma"
                                                               << "Arial,Tahoma" << 1;
        QTest::newRow("replaces while the other page appends") << 0 << true << false << "宋体"
                                                               << "宋体" << 1;
        QTest::newRow("cancel with append") << 0 << false << false << QString() << "Arial" << 0;
        QTest::newRow("cancel with replace") << 1 << true << false << QString() << "Arial" << 0;
    }

    void FontToolFollowsTheChoice()
    {
        QFETCH(int, list);
        QFETCH(bool, replace);
        QFETCH(bool, otherReplace);
        QFETCH(QString, face);
        QFETCH(QString, expected);
        QFETCH(int, writes);
        Tools t;
        auto& [window, fields, dialogs, tools, controls] = t.Connected();
        const Field field = kFontLists[std::size_t(list)];
        const Field other = kFontLists[std::size_t(1 - list)];
        fields.Put(field, QStringLiteral("Arial"));
        fields.Put(other, QStringLiteral("Verdana"));
        controls.fonts[std::size_t(list)].append->setChecked(!replace);
        controls.fonts[std::size_t(list)].replace->setChecked(replace);
        controls.fonts[std::size_t(1 - list)].replace->setChecked(otherReplace);
        dialogs.fonts.push_back(face.isNull() ? std::nullopt : std::optional<QString>(face));

        controls.fonts[std::size_t(list)].button->click();

        QCOMPARE(dialogs.fontCalls, 1);
        QCOMPARE(dialogs.fontLists, QStringList{QStringLiteral("Arial")});
        QCOMPARE(fields.Text(field), expected);
        QCOMPARE(fields.Text(other), QStringLiteral("Verdana"));
        QCOMPARE(fields.writes, writes);
    }

    // Each pointer tool writes its own field as Url('path'), the path as it stands; a cancelled
    // dialog writes nothing.
    void PointerToolWritesItsOwnField_data()
    {
        QTest::addColumn<int>("tool"); // index into kPointers
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // null: nothing written
        QTest::newRow("scrollbar") << 0 << "/a/b.cur"
                                   << "Url('/a/b.cur')";
        QTest::newRow("button, quote and spaces") << 1 << "/x y/it's.ani"
                                                  << "Url('/x y/it's.ani')";
        QTest::newRow("text box, backslashes") << 2 << "C:\\w\\p.ico"
                                               << "Url('C:\\w\\p.ico')";
        QTest::newRow("cancel") << 1 << QString() << QString();
    }

    void PointerToolWritesItsOwnField()
    {
        QFETCH(int, tool);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        Tools t;
        auto& [window, fields, dialogs, tools, controls] = t.Connected();
        dialogs.openFiles.push_back(path.isNull() ? std::nullopt : std::optional<QString>(path));

        controls.pointers[std::size_t(tool)]->click();

        QCOMPARE(dialogs.openRequests.size(), std::size_t(1));
        QCOMPARE(dialogs.openRequests.front().title, QStringLiteral("浏览支持鼠标指针文件..."));
        if (expected.isNull()) {
            QCOMPARE(fields.writes, 0);
            return;
        }
        QCOMPARE(fields.writes, 1);
        StyleSettings only; // its own field and no other
        only.SetText(kPointers[std::size_t(tool)], expected.toStdString());
        QVERIFY(fields.document.Settings() == only);
    }

    // A field of its kind left without a tool, or a font tool without its choice, is refused
    // by name when connecting, before a click could go nowhere.
    void MissingToolFailsAtConnect_data()
    {
        QTest::addColumn<int>("missing");
        QTest::addColumn<QString>("named");
        QTest::newRow("no font tools") << int(Missing::FontTools) << "FontName";
        QTest::newRow("no pointer tools") << int(Missing::PointerTools) << "BodyCursor";
        QTest::newRow("font tool without its choice") << int(Missing::FontChoice) << "FontList";
    }

    void MissingToolFailsAtConnect()
    {
        QFETCH(int, missing);
        QFETCH(QString, named);
        Tools t;
        auto& [window, fields, dialogs, tools, controls] = t;
        for (std::size_t i = 0; i < kFontLists.size(); ++i) {
            if (Missing(missing) == Missing::FontTools)
                break;
            const bool withChoice = Missing(missing) != Missing::FontChoice || i == 0;
            tools.AddFontTool(kFontLists[i], controls.fonts[i].button,
                              withChoice ? controls.fonts[i].append : nullptr,
                              controls.fonts[i].list);
        }
        for (std::size_t i = 0; i < kPointers.size(); ++i) {
            if (Missing(missing) != Missing::PointerTools)
                tools.AddPointerTool(kPointers[i], controls.pointers[i]);
        }
        try {
            tools.Connect();
            QFAIL("a field without its tool was connected");
        } catch (const std::logic_error& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(named), error.what());
        }
    }
};

QTEST_MAIN(FontPointerToolsTest)
#include "FontPointerToolsTest.moc"
