// The window built first page first, as the program starts it, must end as the window built
// whole: the same controls with the same texts, places, faces and drawings, and the same
// commands behind them, whether the rest comes after the first frame or at early input.
#include "WindowFixture.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/StatusBar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

using namespace lumetrix;

namespace {

std::size_t ImageHash(const QImage& image)
{
    if (image.isNull())
        return 0;
    return qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
}

// One line per named object: class, place, visibility, text and pictures, so that two
// windows can be compared as a whole and a difference shows by its control's name.
QStringList Fingerprint(const MainWindow& window)
{
    QStringList lines;
    const QList<QObject*> objects = window.findChildren<QObject*>();
    for (const QObject* object : objects) {
        if (object->objectName().isEmpty())
            continue;
        QString line = object->objectName() + QLatin1Char(' ') +
                       QString::fromUtf8(object->metaObject()->className());
        if (const auto* widget = qobject_cast<const QWidget*>(object)) {
            const QRect place = widget->geometry();
            line += QStringLiteral(" %1,%2 %3x%4 shown=%5 tip=%6")
                        .arg(place.x())
                        .arg(place.y())
                        .arg(place.width())
                        .arg(place.height())
                        .arg(widget->isVisibleTo(&window))
                        .arg(widget->toolTip());
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(object))
            line += QStringLiteral(" text=") + edit->text();
        if (const auto* label = qobject_cast<const QLabel*>(object))
            line += QStringLiteral(" text=") + label->text();
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(object))
            line += QStringLiteral(" text=") + text->toPlainText();
        if (const auto* button = qobject_cast<const PictureButton*>(object)) {
            line += QStringLiteral(" caption=") + button->text();
            for (const FaceState state :
                 {FaceState::Normal, FaceState::Hot, FaceState::Pressed, FaceState::Disabled})
                line += QStringLiteral(" face=%1").arg(ImageHash(button->Face(state)));
        } else if (const auto* plain = qobject_cast<const QAbstractButton*>(object)) {
            line +=
                QStringLiteral(" caption=%1 checked=%2").arg(plain->text()).arg(plain->isChecked());
        }
        if (const auto* board = qobject_cast<const DrawingBoard*>(object)) {
            line += QStringLiteral(" image=%1").arg(ImageHash(board->Snapshot()));
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

void CompareWindows(const MainWindow& actual, const MainWindow& expected)
{
    const QStringList got = Fingerprint(actual);
    const QStringList want = Fingerprint(expected);
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        QCOMPARE(got.value(i), want.value(i));
}

// Selects a field's text and types over it, key by key, as the user would.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class FirstPageFirstTest : public QObject {
    Q_OBJECT

private:
    FakeDialogs m_dialogs;

    std::unique_ptr<MainWindow> Make(MainWindow::Construction construction)
    {
        InstallProgramFonts();
        auto window = std::make_unique<MainWindow>(m_dialogs, nullptr, construction);
        window->findChild<QTimer*>(QStringLiteral("时钟1"))->stop();
        return window;
    }

private slots:
    void ShowsTheFirstPageCompleteBeforeTheRestExists()
    {
        const auto window = Make(MainWindow::Construction::FirstPageFirst);
        QVERIFY(!window->IsComplete());
        QCOMPARE(window->Control<QWidget>("ButBackSel"), nullptr);
        QCOMPARE(window->Control<QWidget>("Code"), nullptr);
        QCOMPARE(window->Tab()->count(), 6);

        // What the first frame shows is already there.
        for (const char* name : {"a", "aa", "BodyCust", "BodySaveSrc", "About", "SaveAll"}) {
            auto* button = window->Control<PictureButton>(name);
            QVERIFY2(button != nullptr && button->HasFaces(), name);
        }
        const auto whole = Make(MainWindow::Construction::Whole);
        QCOMPARE(window->Control<DrawingBoard>("画板1")->Snapshot(),
                 whole->Control<DrawingBoard>("画板1")->Snapshot());
        QCOMPARE(window->State()->PanelText(0), whole->State()->PanelText(0));
    }

    void BuildsTheRestAfterTheFirstFrame()
    {
        const auto window = Make(MainWindow::Construction::FirstPageFirst);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(window->IsComplete());

        const auto whole = Make(MainWindow::Construction::Whole);
        whole->show();
        QVERIFY(QTest::qWaitForWindowExposed(whole.get()));
        CompareWindows(*window, *whole);
    }

    // The faces of a hidden page's buttons are painted when the page is first shown, the same
    // in both windows; the first page has all of its faces once the rest is built.
    void HiddenPagesGetTheirFacesWhenFirstShown()
    {
        const auto window = Make(MainWindow::Construction::FirstPageFirst);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(window->IsComplete());
        const auto whole = Make(MainWindow::Construction::Whole);

        const auto& about = window->RequireControl<PictureButton>("About");
        for (const FaceState state :
             {FaceState::Normal, FaceState::Hot, FaceState::Pressed, FaceState::Disabled})
            QVERIFY(!about.Face(state).isNull());
        for (MainWindow* built : {window.get(), whole.get()}) {
            QVERIFY(!built->RequireControl<PictureButton>("ButLook").HasFaces());
            QVERIFY(!built->RequireControl<PictureButton>("Copycss").HasFaces());
            built->SetCurrentPage(MainWindow::ButtonPage);
            built->SetCurrentPage(MainWindow::CodePage);
        }
        for (const char* name : {"ButLook", "Copycss", "UD"}) {
            const auto& shown = window->RequireControl<PictureButton>(name);
            const auto& expected = whole->RequireControl<PictureButton>(name);
            QVERIFY2(shown.HasFaces(), name);
            for (const FaceState state :
                 {FaceState::Normal, FaceState::Hot, FaceState::Pressed, FaceState::Disabled})
                QCOMPARE(shown.Face(state), expected.Face(state));
        }
        QVERIFY(!window->RequireControl<PictureButton>("EditLook").HasFaces());
    }

    void InputBeforeTheFirstFrameFindsEveryCommandInPlace()
    {
        const auto window = Make(MainWindow::Construction::FirstPageFirst);
        const auto whole = Make(MainWindow::Construction::Whole);

        // Typing into a first-page colour field before anything was painted: the rest is
        // built before the keys arrive, so the sample follows the field as it does in the
        // whole window.
        TypeInto(window->TextField(Field::ScrollArrow), QStringLiteral("#ff0000"));
        QVERIFY(window->IsComplete());
        TypeInto(whole->TextField(Field::ScrollArrow), QStringLiteral("#ff0000"));
        QCOMPARE(window->FieldText(Field::ScrollArrow), QStringLiteral("#FF0000"));
        CompareWindows(*window, *whole);
    }

    void OpeningASchemeFileBuildsTheRestFirst()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("all.QVN"));
        const auto source = Make(MainWindow::Construction::Whole);
        source->SetFieldText(Field::ButtonText, QStringLiteral("#123456"));
        source->SetFieldText(Field::ScrollHighlight, QStringLiteral("#654321"));
        m_dialogs.saveFiles.push_back(path);
        source->RequireControl<PictureButton>("SaveAll").click();

        const auto window = Make(MainWindow::Construction::FirstPageFirst);
        window->OpenSchemeFile(path);
        QVERIFY(window->IsComplete());
        QCOMPARE(window->FieldText(Field::ButtonText), QStringLiteral("#123456"));
        QCOMPARE(window->FieldText(Field::ScrollHighlight), QStringLiteral("#654321"));
    }

    // A field of a page not built yet is built before it is handed out; a field of the first
    // page is handed out without building the rest.
    void FieldAccessBeforeTheRestIsBuilt_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("builds");
        QTest::newRow("scrollbar colour, first page") << int(Field::ScrollHighlight) << false;
        QTest::newRow("scrollbar pointer, first page") << int(Field::PageCursor) << false;
        QTest::newRow("button colour") << int(Field::ButtonText) << true;
        QTest::newRow("button font list") << int(Field::ButtonFonts) << true;
        QTest::newRow("text-box size") << int(Field::EditFontSize) << true;
        QTest::newRow("link decoration") << int(Field::VisitedDecoration) << true;
        QTest::newRow("preview background") << int(Field::PreviewBackground) << true;
    }
    void FieldAccessBeforeTheRestIsBuilt()
    {
        QFETCH(int, field);
        QFETCH(bool, builds);
        const Field asked = Field(field);
        const QString start = QString::fromUtf8(Info(asked).startText.data(),
                                                qsizetype(Info(asked).startText.size()));
        const auto window = Make(MainWindow::Construction::FirstPageFirst);
        QLineEdit* edit = window->TextField(asked);
        QVERIFY(edit != nullptr);
        QCOMPARE(window->IsComplete(), builds);
        QCOMPARE(window->FieldControl(asked)->objectName(),
                 QString::fromUtf8(Info(asked).name.data(), qsizetype(Info(asked).name.size())));
        QCOMPARE(window->FieldText(asked), start);
    }

    void SettingsBeforeTheRestIsBuiltAreTheWholeWindows()
    {
        const auto window = Make(MainWindow::Construction::FirstPageFirst);
        const auto whole = Make(MainWindow::Construction::Whole);
        QVERIFY(window->Settings() == whole->Settings());
        // The document answers by itself: the other pages need not be built for it.
        QVERIFY(!window->IsComplete());
        window->SetFieldText(Field::EditBackground, QStringLiteral("#ABCDEF"));
        QCOMPARE(window->FieldText(Field::EditBackground), QStringLiteral("#ABCDEF"));
    }

    // Code that cannot go on without a control says which one is missing, instead of
    // leaving a dead button behind.
    void MissingControlFailsLoudly_data()
    {
        QTest::addColumn<int>("construction");
        QTest::addColumn<QString>("name");
        QTest::newRow("misspelt, whole") << int(MainWindow::Construction::Whole) << "SaveAl";
        QTest::newRow("other page, first page first")
            << int(MainWindow::Construction::FirstPageFirst) << "ButBackSel";
    }
    void MissingControlFailsLoudly()
    {
        QFETCH(int, construction);
        QFETCH(QString, name);
        const auto window = Make(MainWindow::Construction(construction));
        const QByteArray utf8 = name.toUtf8();
        try {
            window->RequireControl<QWidget>(utf8.constData());
            QFAIL("no exception for a missing control");
        } catch (const std::logic_error& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(name), error.what());
        }
        QCOMPARE(window->Control<QWidget>(utf8.constData()), nullptr);
    }

    // The found control is the one of that name and type; the wrong type counts as missing.
    void RequireControlFindsByNameAndType()
    {
        const auto window = Make(MainWindow::Construction::Whole);
        QCOMPARE(window->RequireControl<PictureButton>("SaveAll").objectName(),
                 QStringLiteral("SaveAll"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window->RequireControl<DrawingBoard>("SaveAll"));
    }
};

QTEST_MAIN(FirstPageFirstTest)
#include "FirstPageFirstTest.moc"
