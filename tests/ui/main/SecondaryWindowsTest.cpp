// The tooltips part alone, on a bare window that carries the tooltip table's controls.
#include "ui/main/SecondaryWindows.h"

#include "ui/main/access/Hints.h"
#include "ui/main/access/TitledTooltips.h"
#include "ui/toolkit/FakeDialogs.h"
#include "ui/toolkit/StatusBar.h"

#include <QTest>
#include <stdexcept>

using namespace lumetrix;

// Each test builds a bare QWidget whose children are named after TooltipTable entries, and wraps
// it in SecondaryWindows, which looks those controls up by name.
class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Every control of the table must exist; the error names the one that does not.
    void MissingTooltipControlIsNamed_data()
    {
        // One row for each table entry, named after its control and carrying the index of the
        // entry that is left out.
        QTest::addColumn<int>("missing");
        for (std::size_t i = 0; i < TooltipTable().size(); ++i)
            QTest::newRow(TooltipTable()[i].control.data()) << int(i);
    }
    void MissingTooltipControlIsNamed()
    {
        QFETCH(int, missing);
        QWidget window;
        StatusBar state(100, &window);
        FakeDialogs dialogs;
        // The two lambdas supply default settings and the Classic code style; only tooltip
        // registration is tested here.
        SecondaryWindows part(
            window, dialogs, [] { return StyleSettings(); }, [] { return CodeStyle::Classic; },
            state);
        for (std::size_t i = 0; i < TooltipTable().size(); ++i) {
            // Skips exactly one entry, so only that control's name is absent from the window.
            if (int(i) == missing)
                continue;
            auto* control = new QWidget(&window);
            // Converts with the explicit size, because a string_view's data need not end with a
            // null character.
            control->setObjectName(QString::fromUtf8(TooltipTable()[i].control.data(),
                                                     qsizetype(TooltipTable()[i].control.size())));
        }
        const std::string_view name = TooltipTable()[std::size_t(missing)].control;
        try {
            // RegisterTooltips must throw std::logic_error; if the call returns instead, QFAIL
            // ends the test.
            part.RegisterTooltips();
            QFAIL("tooltips registered without one of their controls");
        } catch (const std::logic_error& error) {
            // The error text must contain the absent control's name, as the table holds it.
            QVERIFY(std::string_view(error.what()).find(name) != std::string_view::npos);
        }
    }

    // With all controls present the tooltips are made under the window and removing them
    // takes them away again.
    void TooltipsComeAndGo()
    {
        QWidget window;
        StatusBar state(100, &window);
        FakeDialogs dialogs;
        SecondaryWindows part(
            window, dialogs, [] { return StyleSettings(); }, [] { return CodeStyle::Classic; },
            state);
        for (const TooltipEntry& entry : TooltipTable()) {
            auto* control = new QWidget(&window);
            control->setObjectName(
                QString::fromUtf8(entry.control.data(), qsizetype(entry.control.size())));
        }
        part.RegisterTooltips();
        // The tooltips object is looked up by its object name among the window's children, at any
        // depth.
        QVERIFY(window.findChild<TitledTooltips*>(QStringLiteral("Tooltips")) != nullptr);
        part.RemoveTooltips();
        // After RemoveTooltips the same lookup finds nothing, so the object is no longer among the
        // window's children.
        QVERIFY(window.findChild<TitledTooltips*>(QStringLiteral("Tooltips")) == nullptr);
    }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
