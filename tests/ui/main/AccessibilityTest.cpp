// What a screen reader hears of the main window: names, descriptions, labels tied to their
// fields, quiet samples and marquee.

#include "HintTable.h"
#include "WindowFixture.h"
#include "ui/toolkit/StatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace lumetrix;
using lumetrix::testing::HintEntry;
using lumetrix::testing::HintTable;

namespace {

// The interfaces are Qt's own classes, whose type information the vptr check of UBSan cannot
// see across the library boundary.
__attribute__((no_sanitize("vptr"))) QString ReadAccessible(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

bool MustBeNamed(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// The controls a screen reader finds below a node of the accessibility tree.
__attribute__((no_sanitize("vptr"))) void Collect(QAccessibleInterface* node,
                                                  QList<QAccessibleInterface*>& found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        if (MustBeNamed(child->role()))
            found.append(child);
        Collect(child, found);
    }
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture m_fixture;

private slots:
    void init() { m_fixture.Create(); }
    void cleanup() { m_fixture.Destroy(); }

    void EveryControlOfAPageHasANameOfItsOwn_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < 6; ++page)
            QTest::addRow("page %d", page) << page;
    }
    void EveryControlOfAPageHasANameOfItsOwn()
    {
        QFETCH(int, page);
        m_fixture.window->SetCurrentPage(page);
        QList<QAccessibleInterface*> controls;
        Collect(QAccessible::queryAccessibleInterface(m_fixture.window->Tab()->widget(page)),
                controls);
        QVERIFY(!controls.isEmpty());
        QHash<QString, QString> owners; // name -> control
        for (QAccessibleInterface* control : controls) {
            const QString form = control->object()->objectName();
            const QString name = control->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(form));
            QVERIFY2(!owners.contains(name),
                     qPrintable(form + QStringLiteral(" and ") + owners.value(name) +
                                QStringLiteral(" share ") + name));
            owners.insert(name, form);
        }
    }

    void IconButtonsSayWhatTheyDoForWhichField_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* button, const char* name) {
            QTest::newRow(button) << QString::fromUtf8(button) << QString::fromUtf8(name);
        };
        row("a", "选择颜色：滚动条亮边框颜色");
        row("aa", "从屏幕取色：滚动条亮边框颜色");
        row("hh", "从屏幕取色：滚动条基准颜色");
        row("ButBackSel", "选择颜色：按钮背景颜色");
        row("ButBRGet", "从屏幕取色：按钮右下边框");
        row("EditTxtSel", "选择颜色：文本框文本颜色");
        row("Link3Set", "选择颜色：超级链接用户激活时样式");
        row("Link1Get", "从屏幕取色：超级链接鼠标悬停时样式");
        row("ForeSet", "选择颜色：预览文本颜色");
        row("BackGet", "从屏幕取色：预览背景颜色");
        row("BodyCust", "浏览鼠标指针文件：鼠标指针(BODY区)");
        row("EditCust", "浏览鼠标指针文件：文本框鼠标指针");
        row("ButFont", "选择字体：按钮字体列表");
        row("EditFont", "选择字体：文本框字体列表");
    }
    void IconButtonsSayWhatTheyDoForWhichField()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QCOMPARE(ReadAccessible(m_fixture.Find(button.toUtf8().constData()), QAccessible::Name),
                 name);
    }

    // An icon button's name speaks of the field on its row, just left of it: a name given to
    // the wrong button would send a screen-reader user to the wrong colour.
    void IconButtonsNameTheFieldOnTheirRow()
    {
        int checked = 0;
        for (const FieldInfo& info : AllFields()) {
            QWidget* field = m_fixture.window->FieldControl(info.field);
            const QString subject = ReadAccessible(field, QAccessible::Name);
            for (auto* button : field->parentWidget()->findChildren<PictureButton*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                const QString name = ReadAccessible(button, QAccessible::Name);
                if (!name.endsWith(subject) || !button->text().isEmpty())
                    continue;
                const QRect place = button->geometry();
                if (place.left() < field->geometry().right())
                    continue; // a field of the same caption on another page part
                QVERIFY2(qAbs(place.center().y() - field->geometry().center().y()) <= 4 &&
                             place.left() - field->geometry().right() < 64,
                         qPrintable(button->objectName() + QStringLiteral(" ") + name));
                ++checked;
            }
        }
        // Two buttons for each colour field, one for each pointer and font field.
        int expected = 0;
        for (const FieldInfo& info : AllFields())
            expected += info.kind == FieldKind::Colour ? 2 : !info.view.selectButton.empty();
        QVERIFY(expected > 0);
        QCOMPARE(checked, expected);
    }

    // The label beside a field is its buddy, and says the field's name.
    void FieldsAreNamedByTheLabelsBesideThem()
    {
        QHash<QWidget*, QLabel*> buddies;
        for (QLabel* label : m_fixture.window->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                QVERIFY2(!buddies.contains(label->buddy()), qPrintable(label->objectName()));
                buddies.insert(label->buddy(), label);
            }
        }
        for (const FieldInfo& info : AllFields()) {
            QWidget* field = m_fixture.window->FieldControl(info.field);
            QLabel* label = buddies.value(field);
            QVERIFY2(label != nullptr, info.name.data());
            QCOMPARE(label->text(), Utf8(info.label));
            QCOMPARE(label->parentWidget(), field->parentWidget());
            QVERIFY(label->geometry().right() < field->geometry().left());
            QVERIFY(qAbs(label->geometry().center().y() - field->geometry().center().y()) <= 6);
            QString caption = label->text();
            caption.chop(1); // the colon
            QVERIFY2(ReadAccessible(field, QAccessible::Name).endsWith(caption), info.name.data());
        }
        // Where a caption repeats on a page, the row tells the fields apart.
        QCOMPARE(ReadAccessible(m_fixture.window->FieldControl(Field::ActiveFontSize),
                                QAccessible::Name),
                 QStringLiteral("用户激活时样式：字体大小"));
        QCOMPARE(ReadAccessible(m_fixture.window->FieldControl(Field::ScrollHighlight),
                                QAccessible::Name),
                 QStringLiteral("滚动条亮边框颜色"));
    }

    void HintsAreTheDescriptions()
    {
        int described = 0;
        for (const HintEntry& entry : HintTable()) {
            if (entry.window != kHintMainWindow || entry.hint == kReadyHint)
                continue;
            QWidget* control = m_fixture.Find(
                QByteArray(entry.control.data(), static_cast<qsizetype>(entry.control.size()))
                    .constData());
            if (control == nullptr) {
                // Made at the first preview only.
                QCOMPARE(Utf8(entry.control), QStringLiteral("Ie"));
                continue;
            }
            if (entry.control == "画板1" || entry.control == "画板3" || entry.control == "画板4" ||
                entry.control == "LinkBack")
                continue; // the samples say what they show: below
            QCOMPARE(ReadAccessible(control, QAccessible::Description), Utf8(entry.hint));
            ++described;
        }
        QVERIFY(described > 0);
        QCOMPARE(ReadAccessible(m_fixture.window->FieldControl(Field::ButtonFontSize),
                                QAccessible::Description),
                 QStringLiteral("设置字体大小（单位pt）。"));
        QCOMPARE(ReadAccessible(m_fixture.Find("Link2Set"), QAccessible::Description),
                 QStringLiteral("单击可以选择颜色。"));
        // The active link's button is described like its three siblings.
        QCOMPARE(ReadAccessible(m_fixture.Find("Link3Set"), QAccessible::Description),
                 QStringLiteral("单击可以选择颜色。"));
        // No hint, no description.
        QCOMPARE(ReadAccessible(m_fixture.Find("LL3"), QAccessible::Description), QString());
    }

    void SamplesDescribeWhatTheyShowAndTakeNoFocus_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("description");
        QTest::newRow("scrollbar") << QStringLiteral("画板1") << QStringLiteral("滚动条示例");
        QTest::newRow("button") << QStringLiteral("画板3") << QStringLiteral("按钮示例");
        QTest::newRow("text box") << QStringLiteral("画板4") << QStringLiteral("文本框示例");
        QTest::newRow("link") << QStringLiteral("LinkBack") << QStringLiteral("超级链接示例");
    }
    void SamplesDescribeWhatTheyShowAndTakeNoFocus()
    {
        QFETCH(QString, sample);
        QFETCH(QString, description);
        QWidget* board = m_fixture.Find(sample.toUtf8().constData());
        QCOMPARE(ReadAccessible(board, QAccessible::Description), description);
        QCOMPARE(board->focusPolicy(), Qt::NoFocus);
        for (QWidget* part : board->findChildren<QWidget*>())
            QCOMPARE(part->focusPolicy(), Qt::NoFocus);
    }

    // A label without a name of its own announces each new text as its name; the marquee's
    // panel keeps its name while the credit moves (the AT-SPI test listens for the events).
    void MarqueePanelKeepsItsName()
    {
        QLabel* panel = m_fixture.window->State()->Panel(1);
        const QString before = panel->text();
        for (int tick = 0; tick < 5; ++tick)
            m_fixture.window->MarqueeTick();
        QVERIFY(panel->text() != before);
        QCOMPARE(ReadAccessible(panel, QAccessible::Name), QStringLiteral("信息区"));
    }

    // The page tabs are spoken without the blanks that place two of the captions; the
    // captions themselves stay as drawn.
    void PageTabsAreNamedWithoutLeadingBlanks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        const char* const captions[] = {"滚动条",   " 按钮", "文本框",
                                        "超级链接", " 预览", "全部代码"};
        for (int page = 0; page < 6; ++page) {
            const QString caption = QString::fromUtf8(captions[page]);
            QTest::addRow("page %d", page) << page << caption << caption.trimmed();
        }
    }
    __attribute__((no_sanitize("vptr"))) void PageTabsAreNamedWithoutLeadingBlanks()
    {
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QTabBar* bar = m_fixture.window->Tab()->tabBar();
        QCOMPARE(bar->tabText(page), caption);
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(strip != nullptr);
        QAccessibleInterface* tab = strip->child(page);
        QVERIFY(tab != nullptr);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), name);
    }

    // The code viewer's controls are described by their hints too.
    void CodeViewerControlsAreDescribedByTheirHints()
    {
        QStringList described;
        int hints = 0;
        QTimer::singleShot(0, [&described, &hints] {
            QWidget* viewer = QApplication::activeModalWidget();
            if (viewer == nullptr)
                return;
            for (const HintEntry& entry : HintTable()) {
                if (entry.window != kHintCodeViewWindow)
                    continue;
                ++hints;
                auto* control = viewer->findChild<QWidget*>(Utf8(entry.control));
                if (control &&
                    ReadAccessible(control, QAccessible::Description) == Utf8(entry.hint))
                    described.append(control->objectName());
            }
            viewer->close();
        });
        QTest::mouseClick(m_fixture.Find("BodyGetCode"), Qt::LeftButton);
        QVERIFY(hints > 0);
        QCOMPARE(described.size(), hints);
    }

    // Each field is named and tied to its caption where its page makes it: the name its
    // row gives, the caption that shows its label.
    void EveryFieldIsNamedAndTiedToItsCaption()
    {
        for (const FieldInfo& info : AllFields()) {
            QWidget* field = m_fixture.window->FieldControl(info.field);
            QCOMPARE(field->accessibleName(), Utf8(info.view.spokenName));
            auto* caption = m_fixture.window->findChild<QLabel*>(Utf8(info.view.labelName));
            QVERIFY2(caption != nullptr, info.name.data());
            QCOMPARE(caption->text(), Utf8(info.label));
            QCOMPARE(caption->buddy(), field);
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
