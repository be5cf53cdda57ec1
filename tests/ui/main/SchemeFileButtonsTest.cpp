// The scheme buttons alone, over a plain field store instead of the main window.
#include "FieldStore.h"
#include "scheme/SchemeCommands.h"
#include "ui/main/SchemeButtons.h"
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
        SchemeFileButtons buttons(window, fields, state, dialogs);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("button.QVN"));

        fields.texts[Field::ButtonBackground] = QStringLiteral("#123456");
        fields.texts[Field::ButtonFonts] = QStringLiteral("Tahoma, 宋体");
        fields.page = 1;
        dialogs.saveFiles.push_back(path);
        buttons.Run(*FindSchemeButton("ButSaveSrc"));
        QCOMPARE(state.PanelText(0), QStringLiteral("文件保存完成..."));
        QVERIFY(QApplication::overrideCursor() == nullptr);

        fields.texts[Field::ButtonBackground] = QStringLiteral("#000000");
        fields.texts[Field::ButtonFonts] = QStringLiteral("x");
        fields.page = 3;
        fields.writes = 0;
        buttons.OpenFile(path);
        QCOMPARE(fields.texts[Field::ButtonBackground], QStringLiteral("#123456"));
        QCOMPARE(fields.texts[Field::ButtonFonts], QStringLiteral("Tahoma, 宋体"));
        QVERIFY(fields.writes > 0);
        QCOMPARE(fields.page, 1);
        QCOMPARE(state.PanelText(0), QStringLiteral("文件成功打开..."));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(dialogs.messages.empty());
    }

    // A click runs the command of the button's form name; a name without a command is refused
    // by name when connecting, before any click could go nowhere.
    void ConnectGoesByFormName()
    {
        QWidget window;
        FieldStore fields;
        StatusBar state(100, &window);
        FakeDialogs dialogs;
        SchemeFileButtons buttons(window, fields, state, dialogs);

        auto* open = new PictureButton(QString(), &window);
        open->setObjectName(QStringLiteral("LinkOpenSrc"));
        buttons.Connect({open});
        dialogs.openFiles.push_back(std::nullopt);
        open->click();
        QCOMPARE(dialogs.openRequests.size(), 1U);
        QCOMPARE(dialogs.openRequests.front().title, QStringLiteral("打开设置方案文件..."));

        auto* stray = new PictureButton(QString(), &window);
        stray->setObjectName(QStringLiteral("NoSuchButton"));
        try {
            buttons.Connect({stray});
            QFAIL("a button without a command was connected");
        } catch (const std::logic_error& error) {
            QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("NoSuchButton")));
        }
    }
};

QTEST_MAIN(SchemeFileButtonsTest)
#include "SchemeFileButtonsTest.moc"
