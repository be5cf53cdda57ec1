// The spin arrows of the list fields with their remembered positions, the number fields'
// arrows, and the double-click resets.
#include "WindowFixture.h"
#include "ui/toolkit/SpinEdit.h"

#include <QLineEdit>

using namespace lumetrix;

namespace {

// Runs one step of a script on the window: "up"/"down" press a spin arrow of the field,
// "dbl" double-clicks it, "set:TEXT" writes TEXT as a scheme load would, "type:TEXT" types
// over the whole text, "back" deletes the last character.
void RunStep(MainWindow& window, Field field, const QString& step)
{
    // Every step needs the text part: "dbl", "back" and the "type:" steps send their input
    // straight to it, and only the arrow steps go to the spin control instead.
    QLineEdit* edit = window.TextField(field);
    if (step == QLatin1String("up") || step == QLatin1String("down")) {
        // A field without a spin control fails here, and QVERIFY returns only from RunStep, so the
        // caller checks currentTestFailed after each step to stop the script.
        auto* spin = window.SpinField(field);
        QVERIFY(spin != nullptr);
        // The keyboard Up and Down keys stand in for the spin arrows, so one key press is one
        // arrow step.
        QTest::keyClick(spin, step == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
    } else if (step == QLatin1String("dbl")) {
        QTest::mouseDClick(edit, Qt::LeftButton);
    } else if (step.startsWith(QLatin1String("set:"))) {
        // mid(4) drops the "set:" prefix, so "set:Url('/x.cur')" writes Url('/x.cur'); the rows
        // show text written this way is kept as it is, e.g. LW keeps "2px" though typing refuses
        // letters.
        window.SetFieldText(field, step.mid(4));
    } else if (step == QLatin1String("back")) {
        // end(false) moves the cursor to the end without selecting, so Backspace removes only the
        // last character: "2px" becomes "2p".
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (step.startsWith(QLatin1String("type:"))) {
        // Selecting everything first makes the typed text replace the whole field instead of being
        // inserted at the cursor.
        edit->selectAll();
        QTest::keyClicks(edit, step.mid(5));
    } else {
        // An unknown step fails the row with its text, so a misspelt script cannot pass by doing
        // nothing.
        QFAIL(qPrintable(QStringLiteral("bad step ") + step));
    }
}

} // namespace

class ListFieldsTest : public QObject {
    Q_OBJECT

private:
    // Create runs before each test function and each data row, Destroy after, so the positions
    // remembered by one row never carry into the next.
    testing::WindowFixture m_fixture;

private slots:
    void init() { m_fixture.Create(); }
    void cleanup() { m_fixture.Destroy(); }

    void ScriptsGiveTheirWords_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        // Turns one row of C strings into the three columns; each tag must be unique within the
        // table.
        const auto row = [](const char* tag, const char* field,
                            std::initializer_list<const char*> script, const char* expected) {
            QStringList steps;
            for (const char* step : script)
                steps << QString::fromUtf8(step);
            QTest::newRow(tag) << QString::fromUtf8(field) << steps << QString::fromUtf8(expected);
        };
        row("LStyle up", "LStyle", {"up"}, "Dotted");
        row("LStyle down", "LStyle", {"down"}, "None");
        row("EditBK up", "EditBK", {"up"}, "Dotted");
        row("FontHeight down", "FontHeight", {"down"}, "Line-Through");
        row("editCursor up", "editCursor", {"up"}, "W-Resize");
        row("editCursor down", "editCursor", {"down"}, "Wait");
        row("BodyCursor up", "BodyCursor", {"up"}, "Hand");
        row("BodyCursor down", "BodyCursor", {"down"}, "Crosshair");
        row("ButCursor up", "ButCursor", {"up"}, "Hand");
        row("ButCursor down", "ButCursor", {"down"}, "Crosshair");
        // Down then up returns to the start word, so FontWidth starts at Normal and its list wraps
        // from Normal down to 1000.
        row("FontWidth 1000 up", "FontWidth", {"down", "up"}, "Normal");
        row("FontWidth down", "FontWidth", {"down"}, "1000");
        row("FontCX up twice", "FontCX", {"up", "up"}, "Bolder");
        row("Align down", "Align", {"down"}, "Justify");
        row("Align Justify up", "Align", {"down", "up"}, "Left");
        row("Align round trip", "Align", {"up", "up", "up", "up"}, "Left");
        row("Pointer wraps up", "BodyCursor", {"down", "down", "down"},
            "Pointer"); // 3 -> 2 -> 1 -> 17
        // A double-click shows None but keeps the remembered position: the next up moves on from
        // where the two ups left off.
        row("FontSS reset keeps position", "FontSS", {"up", "up", "dbl", "up"}, "OverLine");
        row("FontSS reset shows None", "FontSS", {"up", "up", "dbl"}, "None");
        row("LStyle after scheme Solid", "LStyle", {"set:Solid", "up"}, "Dotted");
        // Typed text does not move the remembered position, so the second up lands on the word
        // that two ups give.
        row("FontWidth typed text ignored", "FontWidth", {"up", "type:650", "up"}, "Bolder");
        row("ButCursor after pointer file", "ButCursor", {"set:Url('/x.cur')", "up"}, "Hand");
        row("Link1SS up", "Link1SS", {"up"}, "UnderLine");
        row("Link4SS down", "Link4SS", {"down"}, "Line-Through");
        row("LStyle double-click", "LStyle", {"up", "up", "dbl"}, "Hidden");
        row("FontWidth double-click", "FontWidth", {"up", "dbl"}, "Normal");
        row("FontHeight double-click", "FontHeight", {"up", "dbl"}, "None");
        row("EditBK double-click", "EditBK", {"down", "dbl"}, "Hidden");
        row("FontCX double-click", "FontCX", {"type:bold", "dbl"}, "Normal");
        // Fields without a double-click reset keep the text the arrows left in them.
        row("Align no reset", "Align", {"down", "dbl"}, "Justify");
        row("editCursor no reset", "editCursor", {"up", "dbl"}, "W-Resize");
        row("Link2SS no reset", "Link2SS", {"up", "dbl"}, "UnderLine");
        // For these colour fields the double-click writes transparent; But2 keeps its start text.
        row("But1 transparent", "But1", {"dbl"}, "transparent");
        row("Edit1 transparent", "Edit1", {"dbl"}, "transparent");
        row("But2 no reset", "But2", {"dbl"}, "#000000");
        row("FontSize up", "FontSize", {"up"}, "10");
        row("FontSize down twice", "FontSize", {"down", "down"}, "7");
        // Number fields stop at their bounds instead of wrapping: 100 plus one up stays 100.
        row("FontSize stops at 100", "FontSize", {"set:100", "up"}, "100");
        row("LW stops at 30", "LW", {"set:30", "up"}, "30");
        row("LW stops at 0", "LW", {"set:0", "down"}, "0");
        // From 99 the first up reaches the bound 100 and the second is held there.
        row("EditLineKD bound 100", "EditLineKD", {"set:99", "up", "up"}, "100");
        row("Link3FontSize bound 400", "Link3FontSize", {"set:399", "up", "up"}, "400");
        row("typed size kept", "EditFontSize", {"type:250"}, "250");
        // Typed text in this field is neither clamped nor filtered, so "101x" stays as typed.
        row("typed width over bound kept", "EditLineKD", {"type:101x"}, "101x");
        // The button border width goes into four BORDER lines: digits only.
        row("LW digits over bound kept", "LW", {"type:31x"}, "31");
        // From "-1.5" the sign and the point are dropped, leaving the digits 15.
        row("LW drops sign and point", "LW", {"type:-1.5"}, "15");
        // Typing only letters changes nothing, so the field still shows its start value 1.
        row("LW refuses letters", "LW", {"type:px"}, "1");
        row("LW scheme text kept", "LW", {"set:2px"}, "2px");
        row("LW scheme text can be deleted", "LW", {"set:2px", "back"}, "2p");
    }

    void ScriptsGiveTheirWords()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        // An unknown field name fails the row before any step runs.
        const auto which = FieldByName(field.toStdString());
        QVERIFY(which.has_value());
        for (const QString& step : steps) {
            RunStep(*m_fixture.window, *which, step);
            // A failure inside RunStep returns only from RunStep, so it is checked here to stop
            // the script at the failing step.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(m_fixture.window->FieldText(*which), expected);
    }

    // Every list field steps through its whole list and back to its start word.
    void EveryListFieldCyclesThroughItsList()
    {
        MainWindow& window = *m_fixture.window;
        for (const FieldInfo& info : AllFields()) {
            // Fields without a word list are skipped.
            if (info.words == nullptr)
                continue;
            QStringList seen;
            // One up per word: for a list of four words, four ups show the other three words and
            // then the start word.
            for (int i = 0; i < info.words->size; ++i) {
                RunStep(window, info.field, QStringLiteral("up"));
                seen << window.FieldText(info.field);
            }
            const std::string_view start = info.words->At(info.startPosition);
            QCOMPARE(seen.last(), QString::fromUtf8(start.data(), start.size()));
            // After removing duplicates the count still equals the list size only if no word was
            // shown twice, so the arrows visit the whole list.
            seen.removeDuplicates();
            QCOMPARE(seen.size(), info.words->size);
        }
    }

    // Each decoration field of the link page keeps its own position.
    void LinkDecorationsKeepTheirOwnPositions()
    {
        MainWindow& window = *m_fixture.window;
        // Hover gets two ups, Link an up undone by a down, Active one down and Visited nothing;
        // Link and Visited both ending on None shows no field's steps moved another's position.
        RunStep(window, Field::HoverDecoration, QStringLiteral("up"));
        RunStep(window, Field::LinkDecoration, QStringLiteral("up"));
        RunStep(window, Field::HoverDecoration, QStringLiteral("up"));
        RunStep(window, Field::ActiveDecoration, QStringLiteral("down"));
        RunStep(window, Field::LinkDecoration, QStringLiteral("down"));
        QCOMPARE(window.FieldText(Field::HoverDecoration), QStringLiteral("Blink"));
        QCOMPARE(window.FieldText(Field::LinkDecoration), QStringLiteral("None"));
        QCOMPARE(window.FieldText(Field::ActiveDecoration), QStringLiteral("Line-Through"));
        QCOMPARE(window.FieldText(Field::VisitedDecoration), QStringLiteral("None"));
    }
};

QTEST_MAIN(ListFieldsTest)
#include "ListFieldsTest.moc"
