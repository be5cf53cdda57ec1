// The font tool and the pointer tool with scripted dialogs.
#include "WindowFixture.h"

#include <QApplication>
#include <QRadioButton>

using namespace lumetrix;

// Each test slot runs on a fresh main window, made in init and torn down in cleanup, so a radio
// choice, a queued dialog answer or a field's text from one row never carries into the next.
class ToolsTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fixture;

private slots:
    void init() { m_fixture.Create(); }
    void cleanup() { m_fixture.Destroy(); }

    void FontToolWritesTheChosenFace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("choice"); // radio clicked first, or empty
        QTest::addColumn<QString>("before"); // null: the start-up list
        QTest::addColumn<QString>("face");   // null: the dialog is cancelled
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("expected");
        // The start-up text of both font fields. The appending rows expect it followed by
        // ",Tahoma": the tool joins with a bare comma, even though the list itself already holds
        // ", Helvetica" with a space.
        const QString start = QStringLiteral("宋体,verdana,Arial, Helvetica");
        QTest::newRow("button page appends")
            << "ButFont"
            << "" << QString() << "Tahoma" << int(Field::ButtonFonts)
            << start + QStringLiteral(",Tahoma");
        QTest::newRow("edit page appends") << "EditFont"
                                           << "" << QString() << "Tahoma" << int(Field::EditFonts)
                                           << start + QStringLiteral(",Tahoma");
        QTest::newRow("button page replaces")
            << "ButFont"
            << "ButRelpAll" << QString() << "Tahoma" << int(Field::ButtonFonts) << "Tahoma";
        QTest::newRow("edit page replaces") << "EditFont"
                                            << "EditRelpAll" << QString() << "Courier New"
                                            << int(Field::EditFonts) << "Courier New";
        QTest::newRow("append again after replace")
            << "EditFont"
            << "EditAdd"
            << "Tahoma"
            << "Verdana" << int(Field::EditFonts) << "Tahoma,Verdana";
        // An empty list still gets the joining comma: "" with "Arial" chosen gives ",Arial", not
        // "Arial".
        QTest::newRow("empty list") << "ButFont"
                                    << ""
                                    << ""
                                    << "Arial" << int(Field::ButtonFonts) << ",Arial";
        QTest::newRow("spaces unquoted")
            << "ButFont"
            << ""
            << "Arial"
            << "Noto Sans CJK SC" << int(Field::ButtonFonts) << "Arial,Noto Sans CJK SC";
        // A face already in the list is appended again, so the tool does not remove duplicates.
        QTest::newRow("same name again") << "ButFont"
                                         << ""
                                         << "Arial"
                                         << "Arial" << int(Field::ButtonFonts) << "Arial,Arial";
        // With replace chosen but the dialog cancelled, the field keeps "Arial". Replace mode
        // alone clears nothing; only a chosen face is written.
        QTest::newRow("cancel") << "ButFont"
                                << "ButRelpAll"
                                << "Arial" << QString() << int(Field::ButtonFonts) << "Arial";
    }

    void FontToolWritesTheChosenFace()
    {
        QFETCH(QString, button);
        QFETCH(QString, choice);
        QFETCH(QString, before);
        QFETCH(QString, face);
        QFETCH(int, target);
        QFETCH(QString, expected);
        MainWindow& window = *m_fixture.window;
        const auto field = static_cast<Field>(target);
        // The other page's font field is captured first. The last check then proves the tool wrote
        // only to its own page's field.
        const Field other = field == Field::ButtonFonts ? Field::EditFonts : Field::ButtonFonts;
        const QString otherBefore = window.FieldText(other);
        // A null "before" keeps the start-up list, while an empty one (the "empty list" row)
        // really sets the field to "".
        if (!before.isNull())
            window.SetFieldText(field, before);
        if (!choice.isEmpty())
            m_fixture.Click(choice.toUtf8().constData());
        // Each tool click takes one queued answer from the scripted font dialog. A null face
        // queues std::nullopt, which stands for the user cancelling.
        if (face.isNull())
            m_fixture.dialogs.fonts.push_back(std::nullopt);
        else
            m_fixture.dialogs.fonts.push_back(face);
        // Read after the radio click and before the tool button, so it is exactly the list the
        // dialog should be opened on.
        const QString listBefore = window.FieldText(field);
        m_fixture.Click(button.toUtf8().constData());
        // Exactly one dialog call per click.
        QCOMPARE(m_fixture.dialogs.fontCalls, 1);
        // The dialog opens on a font of the page's own list.
        QCOMPARE(m_fixture.dialogs.fontLists, QStringList{listBefore});
        QCOMPARE(window.FieldText(field), expected);
        QCOMPARE(window.FieldText(other), otherBefore); // the pages never touch each other
    }

    // Choosing replace on one page leaves the other page appending.
    void ChoicesArePerPage()
    {
        // Replace is set on the button page only. The edit page's radio stays on Add, so its tool
        // still appends to the start-up list.
        m_fixture.Click("ButRelpAll");
        QVERIFY(m_fixture.Find<QRadioButton>("ButRelpAll")->isChecked());
        QVERIFY(!m_fixture.Find<QRadioButton>("ButAdd")->isChecked());
        QVERIFY(m_fixture.Find<QRadioButton>("EditAdd")->isChecked());
        m_fixture.dialogs.fonts.push_back(QStringLiteral("Tahoma"));
        m_fixture.Click("EditFont");
        QCOMPARE(m_fixture.window->FieldText(Field::EditFonts),
                 QStringLiteral("宋体,verdana,Arial, Helvetica,Tahoma"));
    }

    void ChoosingAnAddingModeFocusesTheList_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("target");
        QTest::newRow("ButAdd") << "ButAdd" << int(Field::ButtonFonts);
        QTest::newRow("ButRelpAll") << "ButRelpAll" << int(Field::ButtonFonts);
        QTest::newRow("EditAdd") << "EditAdd" << int(Field::EditFonts);
        QTest::newRow("EditRelpAll") << "EditRelpAll" << int(Field::EditFonts);
    }

    void ChoosingAnAddingModeFocusesTheList()
    {
        QFETCH(QString, radio);
        QFETCH(int, target);
        MainWindow& window = *m_fixture.window;
        // Keyboard focus only lands in an active window. Without this wait, focusWidget could stay
        // empty and the check below would fail for reasons unrelated to the radio.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        m_fixture.Click(radio.toUtf8().constData());
        // QTRY_COMPARE polls the event loop, because the focus may move to the list after the
        // click returns rather than during it.
        QTRY_COMPARE(QApplication::focusWidget(), window.FieldControl(static_cast<Field>(target)));
        QVERIFY(m_fixture.Find<QRadioButton>(radio.toUtf8().constData())->isChecked());
    }

    void PointerToolWritesAFileReference_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path"); // null: cancelled
        QTest::addColumn<QString>("expected");
        // The chosen path is wrapped as Url('...') just as it is. The backslashes and space here,
        // and the apostrophe two rows down, are neither escaped nor re-quoted.
        QTest::newRow("edit page, Windows path")
            << "EditCust" << int(Field::EditCursor) << QStringLiteral("C:\\a b\\x.cur")
            << QStringLiteral("Url('C:\\a b\\x.cur')");
        QTest::newRow("scrollbar page")
            << "BodyCust" << int(Field::PageCursor) << "/usr/share/icons/wait.ani"
            << "Url('/usr/share/icons/wait.ani')";
        QTest::newRow("button page, quote kept")
            << "ButCust" << int(Field::ButtonCursor) << "/tmp/it's.ico"
            << "Url('/tmp/it's.ico')";
        // On cancel the field keeps "Default". The count at the end expects no change, so this is
        // the button pointer field's start-up text.
        QTest::newRow("cancel") << "ButCust" << int(Field::ButtonCursor) << QString() << "Default";
    }

    void PointerToolWritesAFileReference()
    {
        QFETCH(QString, button);
        QFETCH(int, target);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        if (path.isNull())
            m_fixture.dialogs.openFiles.push_back(std::nullopt);
        else
            m_fixture.dialogs.openFiles.push_back(path);
        m_fixture.Click(button.toUtf8().constData());
        QCOMPARE(m_fixture.window->FieldText(static_cast<Field>(target)), expected);
        // openRequests records every open-file dialog request, so a size of one proves a single
        // dialog per click, cancelled or not.
        QCOMPARE(m_fixture.dialogs.openRequests.size(), 1U);
        const FileDialogRequest& request = m_fixture.dialogs.openRequests.front();
        QCOMPARE(request.title, QStringLiteral("浏览支持鼠标指针文件..."));
        QVERIFY(request.filter.startsWith(QStringLiteral("支持格式 (")));
        for (const char* pattern : {"*.cur", "*.ani", "*.ico"})
            QVERIFY(request.filter.contains(QLatin1String(pattern)));
        // No default suffix is asked for, since the filter accepts three different extensions.
        QCOMPARE(request.defaultSuffix, QString());
        // The other pointer fields keep their words.
        int changed = 0;
        // Counts pointer fields that differ from their start-up text. A chosen path must change
        // only the target (one), and a cancel must change none.
        for (const Field field : {Field::PageCursor, Field::ButtonCursor, Field::EditCursor}) {
            const std::string_view start = Info(field).startText;
            if (m_fixture.window->FieldText(field) != QString::fromUtf8(start.data(), start.size()))
                ++changed;
        }
        QCOMPARE(changed, path.isNull() ? 0 : 1);
    }
};

QTEST_MAIN(ToolsTest)
#include "ToolsTest.moc"
