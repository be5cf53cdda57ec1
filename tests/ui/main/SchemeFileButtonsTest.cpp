// The scheme buttons alone, over a plain field store instead of the main window.
#include "ui/main/editing/SchemeFileButtons.h"

#include "FieldStore.h"
#include "scheme/SchemeCommands.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace lumetrix;

using lumetrix::testing::FieldStore;

class SchemeFileButtonsTest : public QObject {
    Q_OBJECT

private slots:
    // A saved section comes back into the same fields, brings its page to the front and says
    // so in panel 0; the wait pointer is gone after each command.
    void SectionRoundTripsThroughTheFieldsInterface()
    {
        QWidget window;
        FieldStore fields;
        StatusBar state(100, &window);
        FakeDialogs dialogs;
        SchemeFileButtons buttons(
            window, fields.document, [&](Section section) { fields.ShowSection(section); }, state,
            dialogs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("button.QVN"));

        fields.Put(Field::ButtonBackground, QStringLiteral("#123456"));
        fields.Put(Field::ButtonFonts, QStringLiteral("Tahoma, 宋体"));
        fields.page = 1;
        dialogs.saveFiles.push_back(path);
        buttons.Run(SchemeButtonFor(SchemeAction::Save, SchemeKind::Button));
        QCOMPARE(state.PanelText(0), QStringLiteral("文件保存完成..."));
        QVERIFY(QApplication::overrideCursor() == nullptr);

        fields.Put(Field::ButtonBackground, QStringLiteral("#000000"));
        fields.Put(Field::ButtonFonts, QStringLiteral("x"));
        fields.page = 3;
        fields.writes = 0;
        buttons.OpenFile(path);
        QCOMPARE(fields.Text(Field::ButtonBackground), QStringLiteral("#123456"));
        QCOMPARE(fields.Text(Field::ButtonFonts), QStringLiteral("Tahoma, 宋体"));
        QVERIFY(fields.writes > 0);
        QCOMPARE(fields.page, 1);
        QCOMPARE(state.PanelText(0), QStringLiteral("文件成功打开..."));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(dialogs.messages.empty());
    }

    // A click runs the command it was connected with: here the open command, whose dialog
    // asks for a scheme file.
    void ClickRunsItsCommand()
    {
        QWidget window;
        FieldStore fields;
        StatusBar state(100, &window);
        FakeDialogs dialogs;
        SchemeFileButtons buttons(
            window, fields.document, [&](Section section) { fields.ShowSection(section); }, state,
            dialogs);

        auto* open = new PictureButton(QString(), &window);
        buttons.Connect(open, SchemeButtonFor(SchemeAction::Open, SchemeKind::Link));
        dialogs.openFiles.push_back(std::nullopt);
        open->click();
        QCOMPARE(dialogs.openRequests.size(), 1U);
        QCOMPARE(dialogs.openRequests.front().title, QStringLiteral("打开设置方案文件..."));
    }
};

QTEST_MAIN(SchemeFileButtonsTest)
#include "SchemeFileButtonsTest.moc"
