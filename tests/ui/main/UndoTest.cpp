// Undo and redo over every kind of change, in the whole window with its preview: after the
// change, its undo and its redo, the document, every field, the samples, the contrast marks
// and the preview file agree.
#include "../PrivateSettings.h"
#include "WindowFixture.h"
#include "model/ColorValue.h"
#include "model/PreviewPageBuilder.h"
#include "model/TextCodec.h"
#include "scheme/SchemeFile.h"
#include "ui/main/samples/ContrastMarks.h"
#include "ui/main/editing/EditingSession.h"
#include "ui/main/editing/SchemeStatus.h"
#include "ui/main/editing/UndoHistory.h"
#include "ui/picker/PickerHost.h"
#include "ui/preview/PreviewController.h"
#include "ui/toolkit/DrawingBoard.h"

#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <map>
#include <random>

using namespace lumetrix;

namespace {

enum class Change {
    Typing,
    Dialog,
    Picked,
    ContrastFix,
    FontTool,
    PointerTool,
    Reset,
    OpenScheme,
};

// What the views show, to compare before and after.
struct Views {
    std::map<QString, QImage> samples; // by board: raising one reorders the children
    std::vector<bool> marks;
    bool operator==(const Views& other) const
    {
        return samples == other.samples && marks == other.marks;
    }
};

} // namespace

class UndoTest final : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fx;
    QTemporaryDir m_dir;

    MainWindow& Window() { return *m_fx.window; }
    UndoHistory& History() { return m_fx.window->Session()->History(); }
    QLineEdit* Edit(Field field) { return Window().TextField(field); }

    Views Shown()
    {
        Views views;
        for (DrawingBoard* board : Window().findChildren<DrawingBoard*>()) {
            if (board->objectName() != QStringLiteral("画板2")) // the faces' scratch board
                views.samples[board->objectName()] = board->Snapshot();
        }
        for (const FieldInfo& info : AllFields()) {
            const ContrastMark* mark = Window().Contrasts()->Mark(info.field);
            views.marks.push_back(mark != nullptr && !mark->isHidden());
        }
        return views;
    }

    // The document, every field and the preview file say the same.
    void CheckAgree(const StyleSettings& expected)
    {
        QVERIFY(Window().Settings() == expected);
        for (const FieldInfo& info : AllFields())
            QCOMPARE(Edit(info.field)->text(), QString::fromStdString(expected.Text(info.field)));
        CheckMarksDescribe();
        PreviewController* preview = Window().Preview();
        QVERIFY(preview != nullptr);
        QCOMPARE(testing::ReadAll(preview->FilePath()),
                 QByteArray::fromStdString(
                     TextCodec::ToGbk(PreviewPageBuilder::BuildFile(expected, Window().Style()))));
    }

    // Each mark's spoken description is what the scheme says now, as a fresh look finds it.
    void CheckMarksDescribe()
    {
        for (const FieldInfo& info : AllFields()) {
            if (const ContrastMark* mark = Window().Contrasts()->Mark(info.field))
                QCOMPARE(mark->accessibleDescription(),
                         Window().Contrasts()->Description(info.field));
        }
    }

    void Type(Field field, const QString& text)
    {
        QLineEdit* edit = Edit(field);
        Window().ShowSection(Info(field).section);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    void Apply(Change change)
    {
        switch (change) {
        case Change::Typing:
            Type(Field::ScrollHighlight, QStringLiteral("#112233"));
            break;
        case Change::Dialog:
            m_fx.dialogs.colors.push_back(ColorValue::FromRgb(0x44, 0x55, 0x66));
            m_fx.Click(Utf8Name(Info(Field::ButtonText).view.selectButton).c_str());
            break;
        case Change::Picked:
            Window().AsPickerHost().ApplyPickedColor(Field::PreviewText,
                                                     ColorValue::FromRgb(0x99, 0x22, 0x11));
            break;
        case Change::ContrastFix: {
            // The start-up hover colour is hard to read on the page.
            ContrastMark* mark = Window().Contrasts()->Mark(Field::HoverColor);
            QVERIFY(mark != nullptr && !mark->isHidden());
            Window().SetCurrentPage(MainWindow::LinkPage);
            QTest::mouseClick(mark, Qt::LeftButton, {}, mark->rect().center());
            break;
        }
        case Change::FontTool:
            m_fx.dialogs.fonts.push_back(QStringLiteral("宋体"));
            m_fx.Click(Utf8Name(Info(Field::ButtonFonts).view.selectButton).c_str());
            break;
        case Change::PointerTool:
            m_fx.dialogs.openFiles.push_back(m_dir.filePath(QStringLiteral("hand.cur")));
            m_fx.Click(Utf8Name(Info(Field::ButtonCursor).view.selectButton).c_str());
            QCOMPARE(m_fx.dialogs.openRequests.back().folderKind, FileFolderKind::Pointers);
            break;
        case Change::Reset:
            Window().SetCurrentPage(MainWindow::ButtonPage);
            QTest::mouseDClick(Edit(Field::ButtonBackground), Qt::LeftButton);
            break;
        case Change::OpenScheme: {
            StyleSettings other;
            for (const FieldInfo& info : AllFields()) {
                if (info.kind == FieldKind::Colour)
                    other.SetText(info.field, "#0A0B0C");
            }
            const std::string path = m_dir.filePath(QStringLiteral("other.QVN")).toStdString();
            QVERIFY(SchemeFile::Write(path, SchemeKind::All, other).Ok());
            m_fx.dialogs.openFiles.push_back(QString::fromStdString(path));
            m_fx.Click("BodyOpenSrc");
            break;
        }
        }
    }
    // A form name from the field table, for the fixture's lookups by name.
    static std::string Utf8Name(std::string_view name) { return std::string(name); }

private slots:
    void initTestCase()
    {
        // Remembered choices, recent schemes, colours and folders: a settings file of its own.
        testing::UsePrivateSettings();
        QVERIFY(m_dir.isValid());
    }
    void init() { m_fx.Create(); }
    void cleanup() { m_fx.Destroy(); }

    void everyKindOfChangeIsOneStep_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("seen"); // a sample or a contrast mark shows the change
        // The page an undo or redo made on the preview page shows: the changed field's page,
        // or the preview page for its own colours and for a change of several pages.
        QTest::addColumn<int>("page");
        QTest::newRow("typing") << int(Change::Typing) << true << int(MainWindow::ScrollPage);
        QTest::newRow("colour dialog")
            << int(Change::Dialog) << true << int(MainWindow::ButtonPage);
        QTest::newRow("picked colour")
            << int(Change::Picked) << false << int(MainWindow::PreviewPage);
        // The fixed field's mark stays, as a tick, while it has the focus.
        QTest::newRow("contrast fix")
            << int(Change::ContrastFix) << false << int(MainWindow::LinkPage);
        QTest::newRow("font tool") << int(Change::FontTool) << false << int(MainWindow::ButtonPage);
        QTest::newRow("pointer tool")
            << int(Change::PointerTool) << false << int(MainWindow::ButtonPage);
        QTest::newRow("double-click reset")
            << int(Change::Reset) << true << int(MainWindow::ButtonPage);
        QTest::newRow("scheme opened")
            << int(Change::OpenScheme) << true << int(MainWindow::PreviewPage);
    }
    void everyKindOfChangeIsOneStep()
    {
        QFETCH(int, change);
        QFETCH(bool, seen);
        QFETCH(int, page);
        // The preview exists from the start, so that every change can be checked in its file.
        Window().SetCurrentPage(MainWindow::PreviewPage);
        QTRY_VERIFY(Window().Preview() != nullptr);
        const StyleSettings before = Window().Settings();
        QCOMPARE(History().Count(), 0);

        Apply(static_cast<Change>(change));
        const StyleSettings after = Window().Settings();
        QVERIFY2(!(after == before), "the change changed nothing");
        QCOMPARE(History().Count(), 1);
        // An opened file is the saved state; any other change is not saved.
        QCOMPARE(History().IsModified(), change != int(Change::OpenScheme));

        // Undone and redone on the preview page: the preview follows too, and the page of
        // what changed is shown.
        const auto step = [this, page](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            Window().SetCurrentPage(MainWindow::PreviewPage);
            QTest::keyClick(&Window(), key, modifiers);
            QCOMPARE(Window().CurrentPage(), page);
        };
        Window().SetCurrentPage(MainWindow::PreviewPage);
        CheckAgree(after);
        step(Qt::Key_Z, Qt::ControlModifier);
        CheckAgree(before);
        QCOMPARE(History().IsModified(), change == int(Change::OpenScheme));
        // The samples and marks as the change's own way of drawing shows these texts.
        const Views viewsBefore = Shown();
        step(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        CheckAgree(after);
        const Views viewsAfter = Shown();
        if (seen)
            QVERIFY(!(viewsAfter == viewsBefore));
        step(Qt::Key_Z, Qt::ControlModifier);
        CheckAgree(before);
        QVERIFY(Shown() == viewsBefore);
        step(Qt::Key_Y, Qt::ControlModifier);
        CheckAgree(after);
        QVERIFY(Shown() == viewsAfter);
        QCOMPARE(History().Count(), 1);
    }

    // After a click into the preview's page its boxes keep Ctrl+Z; after a click on a field of
    // the window, Ctrl+Z is the window's undo again. Real input through the X server.
    void previewPageKeepsItsKeys()
    {
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        Window().SetFieldText(Field::ButtonText, QStringLiteral("#101010"));
        Window().SetCurrentPage(MainWindow::PreviewPage);
        QTRY_VERIFY(Window().Preview() != nullptr && Window().Preview()->View() != nullptr);
        QSignalSpy loaded(Window().Preview(), &PreviewController::LoadFinished);
        QVERIFY(loaded.wait(15000));
        QWidget* view = Window().Preview()->View();
        const auto xdotool = [](const QStringList& arguments) {
            return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
        };
        const auto click = [&](QWidget* widget, QPoint at) {
            const QPoint global = widget->mapToGlobal(at);
            return xdotool({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1"),
                            QStringLiteral("mousemove"), QStringLiteral("--sync"),
                            QString::number(global.x()), QString::number(global.y()),
                            QStringLiteral("click"), QStringLiteral("1")});
        };
        QVERIFY(click(view, QPoint(view->width() / 2, view->height() / 3)));
        QTest::qWait(300);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTest::qWait(300);
        QCOMPARE(History().Stack().index(), 1);
        QCOMPARE(Window().FieldText(Field::ButtonText), QStringLiteral("#101010"));

        QLineEdit* field = Edit(Field::PreviewText);
        QVERIFY(click(field, field->rect().center()));
        QTRY_VERIFY(field->hasFocus());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(History().Stack().index(), 0);
    }

    // Colours changed, undone and redone at random: the marks keep up at every step.
    void marksFollowEveryStep()
    {
        std::vector<Field> colours;
        for (const FieldInfo& info : AllFields()) {
            if (info.kind == FieldKind::Colour)
                colours.push_back(info.field);
        }
        std::mt19937 random(25);
        for (int step = 0; step < 150; ++step) {
            const unsigned kind = random() % 5;
            if (kind == 0) {
                History().Undo();
            } else if (kind == 1) {
                History().Redo();
            } else {
                const Field field = colours[random() % colours.size()];
                Window().SetFieldText(field, QStringLiteral("#%1").arg(random() % 0x1000000, 6, 16,
                                                                       QLatin1Char('0')));
            }
            CheckMarksDescribe();
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A burst of typing in one field is one step; anything else in between ends it.
    void typingBurstsAreSteps()
    {
        const QString start = Edit(Field::ScrollFace)->text();
        Type(Field::ScrollHighlight, QStringLiteral("#111111"));
        Type(Field::ScrollFace, QStringLiteral("#22"));
        QTest::keyClicks(Edit(Field::ScrollFace), QStringLiteral("2222"));
        QCOMPARE(History().Count(), 2);
        // A colour from the dialog into the field typed in is a step of its own.
        m_fx.dialogs.colors.push_back(ColorValue::FromRgb(1, 2, 3));
        m_fx.Click(Utf8Name(Info(Field::ScrollFace).view.selectButton).c_str());
        QCOMPARE(History().Count(), 3);
        Type(Field::ScrollFace, QStringLiteral("#4"));
        QCOMPARE(History().Count(), 4);

        // Ctrl+Z in the field is the window's undo, not the line edit's own.
        Edit(Field::ScrollFace)->setFocus();
        QTest::keyClick(Edit(Field::ScrollFace), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Edit(Field::ScrollFace)->text(), QStringLiteral("#010203"));
        QTest::keyClick(Edit(Field::ScrollFace), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Edit(Field::ScrollFace)->text(), QStringLiteral("#222222"));
        QTest::keyClick(Edit(Field::ScrollFace), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Edit(Field::ScrollFace)->text(), start);
        QCOMPARE(Edit(Field::ScrollHighlight)->text(), QStringLiteral("#111111"));

        // Typing after an undo starts a new step; it does not join the one below.
        Type(Field::ScrollHighlight, QStringLiteral("#5"));
        QCOMPARE(History().Count(), 2);
        History().Undo();
        QCOMPARE(Edit(Field::ScrollHighlight)->text(), QStringLiteral("#111111"));

        // Typed and taken back again: no step is left (the step undone above goes, as any
        // new step drops what could be redone).
        const int count = History().Stack().index();
        QLineEdit* edit = Edit(Field::EditFonts);
        Window().SetCurrentPage(MainWindow::EditPage);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(History().Count(), count);
    }

    void hundredsOfStepsGoBack()
    {
        const StyleSettings start = Window().Settings();
        constexpr int kSteps = 150;
        for (int i = 0; i < kSteps; ++i) {
            const Field field = i % 2 == 0 ? Field::ButtonFonts : Field::EditFonts;
            Window().SetFieldText(field, QStringLiteral("F%1").arg(i));
        }
        QCOMPARE(History().Count(), kSteps);
        for (int i = 0; i < kSteps; ++i)
            QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Window().Settings() == start);
        QVERIFY(!History().IsModified());
        QVERIFY(History().Stack().undoLimit() >= 100);
    }

    // The mark by the tab strip: the file and whether the work differs from it.
    void savedStateAndItsMark()
    {
        auto* status = m_fx.Find<QToolButton>(SchemeStatus::kName);
        QVERIFY(status != nullptr);
        QCOMPARE(status->text(), QString::fromUtf8(SchemeStatus::kUnnamed));
        Window().SetFieldText(Field::ButtonText, QStringLiteral("#101010"));
        QCOMPARE(status->text(), QStringLiteral("*") + QString::fromUtf8(SchemeStatus::kUnnamed));

        const QString path = m_dir.filePath(QStringLiteral("saved.QVN"));
        m_fx.dialogs.saveFiles.push_back(path);
        Window().SetCurrentPage(MainWindow::ButtonPage);
        QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier); // the page's 保存方案
        QVERIFY(QFile::exists(path));
        QCOMPARE(m_fx.dialogs.saveRequests.back().folderKind, FileFolderKind::Schemes);
        QVERIFY(!History().IsModified());
        QCOMPARE(status->text(), QStringLiteral("saved.QVN"));
        QCOMPARE(Window().Session()->Recent().List().value(0), path);

        Window().SetFieldText(Field::ButtonText, QStringLiteral("#202020"));
        QCOMPARE(status->text(), QStringLiteral("*saved.QVN"));
        History().Undo(); // back where the file is
        QCOMPARE(status->text(), QStringLiteral("saved.QVN"));
        History().Undo(); // before the save
        QCOMPARE(status->text(), QStringLiteral("*saved.QVN"));
    }

    // The colour dialog starts at the field's colour, with the recent colours.
    void colourDialogStartsAtTheFieldWithRecentColours()
    {
        m_fx.dialogs.colors = {ColorValue::FromRgb(1, 1, 1), -1};
        Window().SetCurrentPage(MainWindow::ButtonPage);
        Window().SetFieldText(Field::ButtonText, QStringLiteral("rgb(10, 20, 30)"));
        m_fx.Click(Utf8Name(Info(Field::ButtonText).view.selectButton).c_str());
        Window().AsPickerHost().ApplyPickedColor(Field::PreviewText, ColorValue::FromRgb(2, 2, 2));
        Window().SetFieldText(Field::ButtonBackground, QStringLiteral("transparent"));
        m_fx.Click(Utf8Name(Info(Field::ButtonBackground).view.selectButton).c_str());
        QCOMPARE(m_fx.dialogs.colorStarts.size(), std::size_t(2));
        QCOMPARE(m_fx.dialogs.colorStarts[0].initial, std::optional<QColor>(QColor(10, 20, 30)));
        // No colour in "transparent" to start from.
        QCOMPARE(m_fx.dialogs.colorStarts[1].initial, std::nullopt);
        const QList<QColor> recent = m_fx.dialogs.colorStarts[1].custom;
        QVERIFY(recent.size() >= 2);
        QCOMPARE(recent[0], QColor(2, 2, 2));
        QCOMPARE(recent[1], QColor(1, 1, 1));

        // They survive a restart, most recent first, each once.
        m_fx.Destroy();
        m_fx.Create();
        m_fx.dialogs.colors = {-1};
        m_fx.Click(Utf8Name(Info(Field::ButtonText).view.selectButton).c_str());
        QCOMPARE(m_fx.dialogs.colorStarts[0].custom.mid(0, 2), recent.mid(0, 2));
    }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
