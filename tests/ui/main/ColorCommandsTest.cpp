// The colour fields' commands alone, over a plain field store instead of the main window.
#include "ui/main/fields/ColorCommands.h"

#include "FieldStore.h"
#include "model/ColorValue.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/PictureButton.h"

#include <QTest>
#include <array>
#include <optional>
#include <stdexcept>

using namespace lumetrix;
using lumetrix::testing::FieldStore;

namespace {

// The part over a bare window, with a select and a get button for every colour field except
// `skipped`, counting the preview rebuilds it asks for.
struct Part {
    QWidget window;
    FieldStore fields;
    FakeDialogs dialogs;
    int rebuilds = 0;
    ColorCommands colors{window, fields.document, dialogs, [this] {
                             ++rebuilds;
                         }};
    std::array<PictureButton*, kFieldCount> select{};

    explicit Part(std::optional<Field> skipped = std::nullopt)
    {
        for (const FieldInfo& info : AllFields()) {
            if (info.kind != FieldKind::Colour || info.field == skipped)
                continue;
            auto* choose = new PictureButton(QString(), &window);
            select[std::size_t(info.field)] = choose;
            colors.AddButtons(info.field, choose, new PictureButton(QString(), &window));
        }
    }
};

} // namespace

class ColorCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The select button writes the dialog's colour into its own field only; a preview colour
    // rebuilds the preview, a section colour does not; a negative answer is announced and
    // written as its absolute value; a cancelled dialog writes nothing.
    void SelectButtonWritesTheChosenColour_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("expected"); // null: nothing written
        QTest::addColumn<bool>("notice");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("section colour")
            << "But3" << ColorValue::FromRgb(1, 2, 3) << "#010203" << false << 0;
        QTest::newRow("preview text colour")
            << "ForeColor" << ColorValue::FromRgb(0, 128, 0) << "#008000" << false << 1;
        QTest::newRow("negative preview background")
            << "BackColor" << -255 << "#FF0000" << true << 1;
        QTest::newRow("negative section colour") << "Link4" << -255 << "#FF0000" << true << 0;
        QTest::newRow("cancel, section") << "a1" << -1 << QString() << false << 0;
        QTest::newRow("cancel, preview") << "BackColor" << -1 << QString() << false << 0;
    }

    void SelectButtonWritesTheChosenColour()
    {
        QFETCH(QString, field);
        QFETCH(int, answer);
        QFETCH(QString, expected);
        QFETCH(bool, notice);
        QFETCH(int, rebuilds);
        Part part;
        part.colors.Connect();
        const Field target = *FieldByName(field.toStdString());
        part.dialogs.colors.push_back(answer);

        part.select[std::size_t(target)]->click();

        QCOMPARE(part.dialogs.colorCalls, 1);
        QCOMPARE(part.rebuilds, rebuilds);
        if (expected.isNull()) {
            QCOMPARE(part.fields.writes, 0);
        } else {
            QCOMPARE(part.fields.writes, 1);
            StyleSettings only; // its own field and no other
            only.SetText(target, expected.toStdString());
            QVERIFY(part.fields.document.Settings() == only);
        }
        QCOMPARE(part.dialogs.messages.size(), std::size_t(notice ? 1 : 0));
        if (notice) {
            const FakeDialogs::MessageRecord& message = part.dialogs.messages.front();
            const std::string_view text = ColorValue::kNegativeColorNotice;
            QCOMPARE(message.text, QString::fromUtf8(text.data(), qsizetype(text.size())));
            QVERIFY(message.title.isEmpty());
            QCOMPARE(message.icon, MessageIcon::None);
        }
    }

    // A colour confirmed in the picker reaches the fields and the preview through this part:
    // a preview colour always, a section colour while its section is the current one.
    void PickedColourGoesToTheFields()
    {
        Part part;
        PickerHost& host = part.colors.AsPickerHost();
        host.ApplyPickedColor(Field::PreviewText, ColorValue::FromRgb(0, 0, 255));
        QCOMPARE(part.fields.Text(Field::PreviewText), QStringLiteral("#0000FF"));
        QCOMPARE(part.rebuilds, 1);

        host.ApplyPickedColor(Field::ButtonBackground, ColorValue::FromRgb(1, 1, 1));
        QCOMPARE(part.fields.writes, 1); // no colour operation of the button page yet

        host.Picking().currentSection = Section::Button;
        host.ApplyPickedColor(Field::ButtonBackground, ColorValue::FromRgb(1, 1, 1));
        QCOMPARE(part.fields.Text(Field::ButtonBackground), QStringLiteral("#010101"));
        QCOMPARE(part.fields.writes, 2);
        QCOMPARE(part.rebuilds, 1);
    }

    // A colour field left without its buttons is refused by name when connecting, before a
    // click could go nowhere.
    void MissingButtonsFailAtConnect_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("section colour") << "Link3";
        QTest::newRow("preview colour") << "BackColor";
    }

    void MissingButtonsFailAtConnect()
    {
        QFETCH(QString, field);
        Part part(*FieldByName(field.toStdString()));
        try {
            part.colors.Connect();
            QFAIL("a colour field without its buttons was connected");
        } catch (const std::logic_error& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(field), error.what());
        }
    }
};

QTEST_MAIN(ColorCommandsTest)
#include "ColorCommandsTest.moc"
