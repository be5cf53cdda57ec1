// The sample drawings, their regions and the colour fields of the four section pages, on a
// main window with scripted dialogs; and where a picked colour goes.
#include "WindowFixture.h"
#include "model/ColorValue.h"
#include "ui/main/fields/ColorCommands.h"
#include "ui/main/samples/ColorSamples.h"
#include "ui/picker/PickerState.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/StatusBar.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

using namespace lumetrix;
using lumetrix::testing::WindowFixture;

namespace {

// Reference colours for the pixel checks. kFace is also what the text #D4D0C8 paints: the h1 rows
// of fieldChange and selectButton expect kFace from that text, while the untouched track starts as
// kTrack. kBlue is the colour a lit caption label takes in the highlight tests, and kBlack the
// colour of one that is not lit.
const QColor kFace(212, 208, 200);
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kTrack(224, 224, 224);
const QColor kBlue(0, 0, 255);
// Stands for "the board's own background": the platform's face colour.
const QColor kUnpainted;

// The nineteen caption labels the highlight tests read: bt1 to bt7 for the scrollbar board, then
// four each for the button board, the text box and the link lines. BlueLabels walks them in this
// order, and highlight paints them all blue before each row.
const char* const kLabels[] = {
    "bt1",   "bt2",     "bt3",     "bt4",     "bt5",     "bt6", "bt7", "Buts1", "Buts2", "Buts3",
    "Buts4", "EditBt1", "EditBt2", "EditBt3", "EditBt4", "LL1", "LL2", "LL3",   "LL4"};

// Colours are compared as #rrggbb text so that a failing QCOMPARE prints readable values.
// QColor(QRgb) sets the colour fully opaque whatever the alpha bits hold, so alpha never takes
// part in the comparison.
QString Hex(QRgb rgb)
{
    return QColor(rgb).name(QColor::HexRgb);
}

// Replaces the invalid kUnpainted with whatever DefaultFaceColor() returns. A data row can then
// expect the board's own background without writing that colour down.
QColor Expected(const QColor& color)
{
    return color.isValid() ? color : DefaultFaceColor();
}

// A field by the form name that a data row gives.
Field FieldOf(const QString& name)
{
    // An unknown name in a data row stops the whole run here with qFatal, so the empty optional is
    // never dereferenced below.
    const std::optional<Field> field = FieldByName(name.toStdString());
    if (!field)
        qFatal("no field named %s", qPrintable(name));
    return *field;
}

// Redraw only paints a field of the section that is current (see redrawOnlyForCurrentSection), so
// the redraw tests set currentSection to this value before calling it.
std::optional<Section> SectionOfTag(const QString& name)
{
    return Info(FieldOf(name)).section;
}

// Counts the PaletteChange events that reach the widgets it filters.
// highlightWritesLabelsOnlyOnChange uses the count to show that hovering rewrites a label's
// palette only when its colour actually changes. Returning false lets every event go on to the
// label unchanged.
class MoveCounter final : public QObject {
public:
    int paletteChanges = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            ++paletteChanges;
        return false;
    }
};

} // namespace

// Qt Test calls init before every test slot and cleanup after it. Each slot therefore runs on a
// freshly built main window, and colours, focus or a section left by one slot never reach the
// next. The helpers below find the window's boards, labels and line edits by object name.
class SamplesTest final : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fx;

    // The window's picking state, which its samples and its pickers share.
    PickerState& Picking() const { return m_fx.window->AsPickerHost().Picking(); }

    // findChild returns null when no DrawingBoard has that name. fieldChange and selectButton use
    // this null to tell a board surface from a label surface in the same data column.
    DrawingBoard* Board(const QString& name) const
    {
        return m_fx.window->findChild<DrawingBoard*>(name);
    }
    // Any widget type, so MoveOver and locate can send events to page frames, labels and the link
    // background as well as to boards.
    QWidget* Widget(const QString& name) const { return m_fx.window->findChild<QWidget*>(name); }
    HoverLabel* Label(const QString& name) const
    {
        return m_fx.window->findChild<HoverLabel*>(name);
    }
    QLineEdit* Edit(const QString& name) const { return m_fx.window->findChild<QLineEdit*>(name); }
    ColorSamples& Samples() const { return *m_fx.window->Samples(); }

    // Builds a mouse event at a point in the widget's own coordinates, with the matching global
    // position. For a move, no button is held; for a press or release, the given button is both
    // the cause and the held state. sendEvent delivers the event at once, so the caller can check
    // the result on the very next line.
    static void Send(QWidget* widget, QEvent::Type type, QPoint point,
                     Qt::MouseButton button = Qt::NoButton)
    {
        QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), button,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    // Hovering over a sample is a move with no button held, sent to the named surface.
    void MoveOver(const QString& surface, QPoint point)
    {
        QWidget* widget = Widget(surface);
        QVERIFY2(widget != nullptr, qPrintable(surface));
        Send(widget, QEvent::MouseMove, point);
    }
    // Returns the names of the blue labels. It also returns any label that is neither blue nor
    // black, as name=#rrggbb. For example, bt3 blue and bt1 red give {"bt3", "bt1=#ff0000"}, so a
    // wrong colour shows up in the failing comparison instead of passing as not lit.
    QStringList BlueLabels() const
    {
        QStringList blue;
        for (const char* name : kLabels) {
            const QColor color =
                Label(QString::fromUtf8(name))->palette().color(QPalette::WindowText);
            if (color == kBlue)
                blue << QString::fromUtf8(name);
            else if (color != kBlack)
                blue << QStringLiteral("%1=%2").arg(QString::fromUtf8(name), color.name());
        }
        return blue;
    }
    // Both bounds are inclusive because QRect's right() and bottom() are the last pixels. For
    // example, QRect(100, 2, 160, 109) covers x 100 to 259 and y 2 to 110, which is 17440 pixels.
    int CountPixels(const QString& board, QRect area, const QColor& color) const
    {
        const DrawingBoard* b = Board(board);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += b->Pixel(x, y).rgb() == color.rgb() ? 1 : 0;
        }
        return count;
    }

private slots:
    void init()
    {
        // Fresh scripted dialogs for each test, so colour answers queued by one test and messages
        // recorded by it do not carry over to the next.
        m_fx.dialogs = FakeDialogs();
        m_fx.Create();
    }
    void cleanup() { m_fx.Destroy(); }

    // The start tests read the window as it is built. The redraw tests call ColorSamples::Redraw
    // directly. fieldChange and typedTextRedraws go through the line edits. highlight and locate
    // go through mouse events. selectButton goes through the scripted colour dialog, colourDialog
    // through the real one, and the routing tests through the picked-colour path.
    void startDrawings_data();
    void startDrawings();
    void startCaption();
    void startLinkSample();

    void redraw_data();
    void redraw();
    void redrawLabels_data();
    void redrawLabels();
    void redrawOnlyForCurrentSection_data();
    void redrawOnlyForCurrentSection();
    void faceKeepsArrowColour();
    void buttonFaceRedrawsCaptionInTextColour();
    void captionRedrawLeavesFace();
    void translucentColoursFollowWhatLiesBeneath();

    void fieldChange_data();
    void fieldChange();
    void typedTextRedraws();

    void highlight_data();
    void highlight();
    void highlightWritesLabelsOnlyOnChange();
    void leavingSamplePerPage();

    void locate_data();
    void locate();

    void selectButton_data();
    void selectButton();
    void selectButtonNegativeAnswer();
    void colourDialog();

    void routing_data();
    void routing();
    void routingNegativeColour();
    void applyToWindow();
};

void SamplesTest::startDrawings_data()
{
    // Each row names a board, a pixel and the colour it must have at start. kUnpainted stands for
    // pixels outside every drawing.
    QTest::addColumn<QString>("board");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color");
    const auto row = [](const char* name, const char* board, int x, int y, const QColor& color) {
        QTest::newRow(name) << QString::fromUtf8(board) << QPoint(x, y) << color;
    };
    // The push button: frame, borders, face; right and bottom edges are exclusive.
    row("button frame top-left", "画板3", 10, 11, kBlack);
    row("button frame bottom-right", "画板3", 262, 115, kBlack);
    // The pixels one past the frame's last ones: 262,115 is black, while x 263 and y 116 are
    // unpainted. Together these pin down both the frame's size and the exclusive right and bottom
    // edges.
    row("button beyond frame right", "画板3", 263, 115, kUnpainted);
    row("button beyond frame bottom", "画板3", 262, 116, kUnpainted);
    row("button top border", "画板3", 11, 12, kWhite);
    row("button top border end", "画板3", 257, 15, kWhite);
    row("button right border top", "画板3", 258, 15, kGrey);
    row("button left border end", "画板3", 14, 110, kWhite);
    row("button bottom border", "画板3", 14, 111, kGrey);
    row("button bottom border end", "画板3", 261, 114, kGrey);
    row("button frame right of border", "画板3", 262, 12, kBlack);
    row("button face top-left", "画板3", 15, 16, kFace);
    row("button face bottom-right", "画板3", 257, 110, kFace);
    // The sunken text box: two-pixel right and bottom border.
    row("edit top border", "画板4", 15, 11, kGrey);
    // The inside, drawn last, takes the third row and column of the grey border.
    row("edit top border row 12", "画板4", 100, 12, kGrey);
    row("edit inside top", "画板4", 100, 13, kWhite);
    row("edit left border col 16", "画板4", 16, 50, kGrey);
    row("edit inside left", "画板4", 17, 50, kWhite);
    row("edit top border end", "画板4", 265, 12, kGrey);
    row("edit inside top end", "画板4", 265, 13, kWhite);
    // At start the right border at x 266 and 267 is white, like the inside; from x 268 on, the
    // board is unpainted.
    row("edit right border", "画板4", 266, 13, kWhite);
    row("edit right border outer", "画板4", 267, 74, kWhite);
    row("edit beyond right border", "画板4", 268, 74, kUnpainted);
    row("edit beyond bottom border", "画板4", 267, 75, kUnpainted);
    row("edit left border end", "画板4", 15, 72, kGrey);
    row("edit bottom border", "画板4", 15, 73, kWhite);
    row("edit above board", "画板4", 15, 10, kUnpainted);
    // The scrollbar: outline, cut-off bottom, arrow button, arrow, thumb, track.
    row("scroll outline top-left", "画板1", 10, 9, kBlack);
    row("scroll outline top-right", "画板1", 107, 9, kBlack);
    row("scroll outline left", "画板1", 10, 200, kBlack);
    row("scroll outline right", "画板1", 107, 100, kBlack);
    // At y 305 only the outline's left column keeps its black; the rest of that row stays the
    // board's background.
    row("scroll cut bottom keeps first pixel", "画板1", 10, 305, kBlack);
    row("scroll cut bottom", "画板1", 11, 305, kUnpainted);
    row("scroll cut bottom end", "画板1", 107, 305, kUnpainted);
    row("scroll beyond outline", "画板1", 108, 100, kUnpainted);
    row("arrow button face", "画板1", 11, 10, kFace);
    row("arrow button face top end", "画板1", 96, 17, kFace);
    row("arrow button face left end", "画板1", 18, 93, kFace);
    row("arrow button light", "画板1", 19, 18, kWhite);
    row("arrow button light top end", "画板1", 87, 28, kWhite);
    row("arrow button light left end", "画板1", 29, 84, kWhite);
    row("arrow button shadow right", "画板1", 88, 18, kGrey);
    row("arrow button shadow corner", "画板1", 96, 93, kGrey);
    row("arrow button shadow bottom", "画板1", 19, 85, kGrey);
    row("arrow button inner face", "画板1", 30, 29, kFace);
    row("arrow button inner face end", "画板1", 87, 84, kFace);
    // The arrow is made of bars that widen downwards. The top bar runs from 57,48 to 61,53, a
    // middle bar starts at 53,54, and the bottom bar runs from 49,60 to 69,66. The rows just left
    // of, right of and below a bar show the arrow button's face.
    row("arrow top bar", "画板1", 57, 48, kBlack);
    row("arrow top bar end", "画板1", 61, 53, kBlack);
    row("arrow top bar right edge", "画板1", 62, 53, kFace);
    row("arrow left of top bar", "画板1", 56, 48, kFace);
    row("arrow middle bar", "画板1", 53, 54, kBlack);
    row("arrow bottom bar", "画板1", 49, 60, kBlack);
    row("arrow bottom bar end", "画板1", 69, 66, kBlack);
    row("arrow below bottom bar", "画板1", 49, 67, kFace);
    row("arrow right of bottom bar", "画板1", 70, 66, kFace);
    // The dark edge runs down the right side to y 265 and also across under the arrow button (y 94
    // to 103) and under the thumb (y 258).
    row("dark edge right", "画板1", 97, 10, kBlack);
    row("dark edge right end", "画板1", 106, 265, kBlack);
    row("dark edge below button", "画板1", 11, 94, kBlack);
    row("dark edge below button end", "画板1", 97, 103, kBlack);
    row("dark edge below thumb", "画板1", 11, 258, kBlack);
    row("thumb face", "画板1", 11, 104, kFace);
    row("thumb face top end", "画板1", 96, 113, kFace);
    row("thumb face left end", "画板1", 18, 257, kFace);
    row("thumb light", "画板1", 19, 114, kWhite);
    row("thumb light top end", "画板1", 87, 124, kWhite);
    row("thumb light left end", "画板1", 29, 248, kWhite);
    row("thumb shadow bottom", "画板1", 19, 249, kGrey);
    row("thumb shadow right", "画板1", 88, 114, kGrey);
    row("thumb shadow corner", "画板1", 96, 257, kGrey);
    row("thumb inner face", "画板1", 30, 125, kFace);
    row("thumb inner face end", "画板1", 87, 248, kFace);
    // The track fills 11,266 to 106,304 in kTrack. At start it is a different colour from the
    // face, although the h1 start text names the face colour.
    row("track starts light grey", "画板1", 11, 266, kTrack);
    row("track end", "画板1", 106, 304, kTrack);
}

void SamplesTest::startDrawings()
{
    QFETCH(QString, board);
    QFETCH(QPoint, point);
    QFETCH(QColor, color);
    // Expected() turns kUnpainted into the face colour before the hex comparison.
    QCOMPARE(Hex(Board(board)->Pixel(point.x(), point.y()).rgb()), Hex(Expected(color).rgb()));
}

void SamplesTest::startCaption()
{
    // The large "X" of the button sample in black on the face; the label XX in black.
    QVERIFY(CountPixels(QStringLiteral("画板3"), QRect(100, 2, 160, 109), kBlack) > 300);
    QCOMPARE(Label(QStringLiteral("XX"))->TextColor(), kBlack);
    QCOMPARE(Label(QStringLiteral("XX"))->text(), QStringLiteral("X"));
    QCOMPARE(Samples().Painter().ArrowColor(), 0);
    QVERIFY(!Picking().currentSection.has_value());
}

void SamplesTest::startLinkSample()
{
    // L1 from "#0099FF" although Link1 holds the lower-case "#0099ff"; the others black.
    QCOMPARE(Edit(QStringLiteral("Link1"))->text(), QStringLiteral("#0099ff"));
    // The label's colour is read from the field's text, with the lower-case hex taken as the same
    // colour.
    QCOMPARE(Label(QStringLiteral("L1"))->TextColor(), QColor(0, 153, 255));
    for (const char* line : {"L2", "L3", "L4"})
        QCOMPARE(Label(QString::fromUtf8(line))->TextColor(), kBlack);
    QCOMPARE(Widget(QStringLiteral("LinkBack"))->palette().color(QPalette::Window),
             QColor(0xFF, 0xB8, 0x4D));
}

void SamplesTest::redraw_data()
{
    // painted lists pixels that must take the new colour; untouched lists pixels that must keep
    // the colour they had before the call, each usually one step past an edge of the part.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QList<QPoint>>("painted");
    QTest::addColumn<QList<QPoint>>("untouched");
    const auto row = [](const char* tag, const char* board, QList<QPoint> painted,
                        QList<QPoint> untouched) {
        QTest::newRow(tag) << QString::fromUtf8(tag) << QString::fromUtf8(board) << painted
                           << untouched;
    };
    // a1 paints the outer light edge of both the arrow button (from 11,10) and the thumb (from
    // 11,104). The untouched points sit just past each part's end or inside the next edge.
    row("a1", "画板1", {{11, 104}, {96, 113}, {18, 257}, {11, 10}, {96, 17}, {18, 93}},
        {{97, 104}, {19, 114}, {11, 258}, {19, 18}, {97, 17}, {18, 94}});
    row("b1", "画板1", {{19, 18}, {87, 28}, {29, 84}, {19, 114}, {87, 124}, {29, 248}},
        {{88, 18}, {30, 29}, {19, 85}, {19, 249}, {30, 125}, {88, 124}});
    row("c1", "画板1", {{30, 125}, {87, 248}, {30, 29}, {87, 84}, {56, 48}, {62, 53}},
        {{29, 125}, {88, 248}, {87, 249}, {29, 29}, {88, 84}, {57, 48}, {69, 66}});
    // d1 is the arrow's colour: all three bars change, while the face pixels beside them stay as
    // they were.
    row("d1", "画板1", {{57, 48}, {61, 53}, {53, 54}, {65, 59}, {49, 60}, {69, 66}},
        {{56, 48}, {62, 53}, {52, 54}, {70, 66}, {49, 67}});
    row("e1", "画板1", {{19, 249}, {96, 257}, {88, 114}, {88, 18}, {96, 93}, {19, 85}},
        {{97, 257}, {18, 249}, {87, 114}, {87, 84}, {19, 94}});
    row("f1", "画板1", {{97, 10}, {106, 265}, {11, 94}, {97, 103}, {11, 258}},
        {{107, 100}, {10, 100}, {96, 104}, {11, 266}, {10, 258}});
    // h1 fills the whole track, 11,266 to 106,304 inclusive. The points at 11,265 and 11,305 show
    // that the dark edge above and the cut bottom below are left alone.
    row("h1", "画板1", {{11, 266}, {106, 304}, {60, 280}},
        {{107, 304}, {11, 305}, {11, 265}, {10, 280}});
    row("But1", "画板3", {{15, 16}, {257, 110}, {20, 100}},
        {{14, 16}, {258, 110}, {15, 15}, {15, 111}});
    row("But3", "画板3", {{11, 12}, {257, 15}, {14, 110}},
        {{258, 15}, {14, 111}, {15, 16}, {10, 12}});
    row("But4", "画板3", {{258, 12}, {261, 114}, {11, 111}},
        {{262, 12}, {11, 115}, {257, 110}, {10, 111}});
    row("Edit1", "画板4", {{17, 13}, {265, 72}, {100, 40}},
        {{16, 13}, {266, 72}, {17, 73}, {17, 12}});
    row("Edit3", "画板4", {{15, 11}, {265, 13}, {17, 72}},
        {{266, 11}, {18, 72}, {15, 73}, {100, 14}});
    // One pixel thicker than at start, from then on.
    row("Edit4", "画板4", {{15, 73}, {268, 75}, {266, 11}, {268, 11}, {15, 75}},
        {{265, 72}, {269, 75}, {268, 76}, {15, 72}, {266, 10}});
}

void SamplesTest::redraw()
{
    QFETCH(QString, tag);
    QFETCH(QString, board);
    QFETCH(QList<QPoint>, painted);
    QFETCH(QList<QPoint>, untouched);
    // The untouched pixels are read before the redraw, so the comparison does not depend on what
    // the start drawing holds there.
    DrawingBoard* b = Board(board);
    QList<QRgb> before;
    for (const QPoint& p : untouched)
        before << b->Pixel(p.x(), p.y()).rgb();

    // ColorValue::FromRgb packs the colour, and ToQColor turns it back for the comparison, so both
    // sides name the same colour.
    const std::int32_t value = ColorValue::FromRgb(200, 30, 60);
    // Making the field's section current first lets Redraw paint; with another section current it
    // paints nothing.
    Picking().currentSection = SectionOfTag(tag);
    Samples().Redraw(FieldOf(tag), value);

    for (const QPoint& p : painted)
        QCOMPARE(Hex(b->Pixel(p.x(), p.y()).rgb()), Hex(ToQColor(value).rgb()));
    for (qsizetype i = 0; i < untouched.size(); ++i)
        QCOMPARE(Hex(b->Pixel(untouched[i].x(), untouched[i].y()).rgb()), Hex(before[i]));
}

void SamplesTest::redrawLabels_data()
{
    // Each row pairs a field with the one label it colours. Link2 goes with L2 and Link1 with L1,
    // the same pairing applyToWindow and the link rows of fieldChange expect.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("label");
    QTest::newRow("Edit2") << "Edit2"
                           << "XX";
    QTest::newRow("linkaa colours the first line") << "Link2"
                                                   << "L2";
    QTest::newRow("linkbb colours the second line") << "Link1"
                                                    << "L1";
    QTest::newRow("Link3") << "Link3"
                           << "L3";
    QTest::newRow("Link4") << "Link4"
                           << "L4";
}

void SamplesTest::redrawLabels()
{
    QFETCH(QString, tag);
    QFETCH(QString, label);
    // All five text labels are recorded first, so the check below shows that only the row's own
    // label took the new colour.
    QMap<QString, QColor> before;
    for (const char* name : {"XX", "L1", "L2", "L3", "L4"})
        before[QString::fromUtf8(name)] = Label(QString::fromUtf8(name))->TextColor();

    Picking().currentSection = SectionOfTag(tag);
    Samples().Redraw(FieldOf(tag), ColorValue::FromRgb(10, 200, 30));

    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QColor expected = it.key() == label ? QColor(10, 200, 30) : it.value();
        QCOMPARE(Label(it.key())->TextColor(), expected);
    }
    // A redraw changes the label's colour only; its text stays the one-letter X.
    QCOMPARE(Label(QStringLiteral("XX"))->text(), QStringLiteral("X"));
}

void SamplesTest::redrawOnlyForCurrentSection_data()
{
    // -1 leaves currentSection as init left it: unset, as startCaption checks. Every other row
    // makes a section current that is not the field's own; the last row makes Scroll current while
    // redrawing a Preview field.
    QTest::addColumn<int>("current"); // -1: unset
    QTest::addColumn<QString>("tag");
    QTest::newRow("unset") << -1 << "a1";
    QTest::newRow("scroll tag in button section") << int(Section::Button) << "a1";
    QTest::newRow("button tag in edit section") << int(Section::Edit) << "But3";
    QTest::newRow("edit tag in link section") << int(Section::Link) << "Edit1";
    QTest::newRow("link tag in scroll section") << int(Section::Scroll) << "Link1";
    QTest::newRow("preview tag") << int(Section::Scroll) << "BackColor";
}

void SamplesTest::redrawOnlyForCurrentSection()
{
    QFETCH(int, current);
    QFETCH(QString, tag);
    if (current >= 0)
        Picking().currentSection = static_cast<Section>(current);
    // The whole of every board and the L1 colour are captured, so any pixel the redraw touches
    // fails the exact image comparison.
    const QImage scroll = Board(QStringLiteral("画板1"))->Snapshot();
    const QImage button = Board(QStringLiteral("画板3"))->Snapshot();
    const QImage edit = Board(QStringLiteral("画板4"))->Snapshot();
    const QColor l1 = Label(QStringLiteral("L1"))->TextColor();

    Samples().Redraw(FieldOf(tag), ColorValue::FromRgb(1, 2, 3));

    QCOMPARE(Board(QStringLiteral("画板1"))->Snapshot(), scroll);
    QCOMPARE(Board(QStringLiteral("画板3"))->Snapshot(), button);
    QCOMPARE(Board(QStringLiteral("画板4"))->Snapshot(), edit);
    QCOMPARE(Label(QStringLiteral("L1"))->TextColor(), l1);
}

// The painter keeps the colour of the last ScrollArrow redraw. A ScrollFace redraw repaints the
// arrow in that kept colour over the new face, so the arrow stays green at 57,48 and 69,66 while
// the face beside it at 56,48 turns blue.
void SamplesTest::faceKeepsArrowColour()
{
    Picking().currentSection = Section::Scroll;
    const std::int32_t green = ColorValue::FromRgb(0, 160, 0);
    const std::int32_t blue = ColorValue::FromRgb(0, 0, 200);
    Samples().Redraw(Field::ScrollArrow, green);
    QCOMPARE(Samples().Painter().ArrowColor(), green);
    Samples().Redraw(Field::ScrollFace, blue);
    QCOMPARE(Samples().Painter().ArrowColor(), green);
    DrawingBoard* b = Board(QStringLiteral("画板1"));
    QCOMPARE(b->Pixel(57, 48), ToQColor(green));
    QCOMPARE(b->Pixel(69, 66), ToQColor(green));
    QCOMPARE(b->Pixel(56, 48), ToQColor(blue));
    // A face redraw alone does not change the arrow colour; other tags leave it too.
    Samples().Redraw(Field::ScrollHighlight, blue);
    QCOMPARE(Samples().Painter().ArrowColor(), green);
}

void SamplesTest::buttonFaceRedrawsCaptionInTextColour()
{
    // The caption is drawn in the colour of But2's current text, not its last colour.
    Edit(QStringLiteral("But2"))->setText(QStringLiteral("#00FF00"));
    // setText on But2 already counts as a change and redraws. This explicit black caption redraw
    // puts the caption back in black, so the zero count shows no green is left before the face is
    // redrawn.
    Samples().Redraw(Field::ButtonText, ColorValue::FromRgb(0, 0, 0));
    const QColor green(0, 255, 0);
    QCOMPARE(CountPixels(QStringLiteral("画板3"), QRect(100, 2, 160, 109), green), 0);

    // The face redraw brings the green of But2's text back, drawn over the red face.
    Samples().Redraw(Field::ButtonBackground, ColorValue::FromRgb(255, 0, 0));
    QVERIFY(CountPixels(QStringLiteral("画板3"), QRect(100, 2, 160, 109), green) > 300);
    QCOMPARE(Board(QStringLiteral("画板3"))->Pixel(15, 16), QColor(255, 0, 0));
}

void SamplesTest::captionRedrawLeavesFace()
{
    // A caption redraw touches only the glyph: the face's corner pixels 15,16 and 257,110 keep
    // kFace.
    Picking().currentSection = Section::Button;
    Samples().Redraw(Field::ButtonText, ColorValue::FromRgb(255, 0, 0));
    QVERIFY(CountPixels(QStringLiteral("画板3"), QRect(100, 2, 160, 109), QColor(255, 0, 0)) > 300);
    QCOMPARE(Board(QStringLiteral("画板3"))->Pixel(15, 16), kFace);
    QCOMPARE(Board(QStringLiteral("画板3"))->Pixel(257, 110), kFace);
}

// A translucent text colour is laid over the element beneath it, also when that element
// changes after it.
void SamplesTest::translucentColoursFollowWhatLiesBeneath()
{
    // The face's redraw draws the caption anew in But2's colour, over the new face.
    Edit(QStringLiteral("But2"))->setText(QStringLiteral("transparent"));
    // With But2 transparent, the caption draws nothing over the face, so every one of the face's
    // 243 × 95 pixels (15,16 to 257,110) must be red, and then blue after the next change.
    Edit(QStringLiteral("But1"))->setText(QStringLiteral("red"));
    const QRect face(15, 16, 243, 95);
    QCOMPARE(CountPixels(QStringLiteral("画板3"), face, QColor(255, 0, 0)),
             face.width() * face.height());
    Edit(QStringLiteral("But1"))->setText(QStringLiteral("blue"));
    QCOMPARE(CountPixels(QStringLiteral("画板3"), face, QColor(0, 0, 255)),
             face.width() * face.height());

    // Half-transparent black over the arrow, then a white face under it. The arrow pixel mixes 0.5
    // × 0 + 0.5 × 255 = 127.5, which rounds to 128 in each channel. It shows this mix only because
    // the arrow is laid again over the new face.
    Edit(QStringLiteral("d1"))->setText(QStringLiteral("rgba(0, 0, 0, 0.5)"));
    Edit(QStringLiteral("c1"))->setText(QStringLiteral("#FFFFFF"));
    QCOMPARE(Board(QStringLiteral("画板1"))->Pixel(58, 48), QColor(128, 128, 128));
    QCOMPARE(Board(QStringLiteral("画板1"))->Pixel(56, 48), kWhite);
}

void SamplesTest::fieldChange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // section is the section that must be current after the write. For a label surface, point is
    // not used and the label's text colour is read instead.
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("surface"); // a board, or a label whose text colour changes
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color");
    const auto board = [](const char* name, const char* field, const char* text, Section section,
                          const char* surface, QPoint point, QColor color) {
        QTest::newRow(name) << QString::fromUtf8(field) << QString::fromUtf8(text) << int(section)
                            << QString::fromUtf8(surface) << point << color;
    };
    board("a1 repaints the light edges", "a1", "#FF0000", Section::Scroll, "画板1", {11, 10},
          QColor(255, 0, 0));
    // #D4D0C8 is h1's start text, so only the clear in fieldChange makes this write a change. The
    // track then takes kFace, not its start kTrack.
    board("h1 with its start text paints the track", "h1", "#D4D0C8", Section::Scroll, "画板1",
          {11, 266}, kFace);
    board("d1 repaints the arrow", "d1", "#00FF00", Section::Scroll, "画板1", {57, 48},
          QColor(0, 255, 0));
    board("transparent shows the board's background", "But1", "transparent", Section::Button,
          "画板3", {15, 16}, DefaultFaceColor());
    board("a named colour", "a1", "red", Section::Scroll, "画板1", {11, 10}, QColor(255, 0, 0));
    board("maroon on the face", "But1", "maroon", Section::Button, "画板3", {15, 16},
          QColor(128, 0, 0));
    board("short hex", "Link2", "#F00", Section::Link, "L2", {}, QColor(255, 0, 0));
    const QColor face = DefaultFaceColor();
    // Mixes two channel values half and half and rounds to the nearest integer, as a
    // half-transparent colour over the board's background must show. For example, half(255, 200) =
    // lround(227.5) = 228.
    const auto half = [](int top, int below) {
        return int(std::lround(0.5 * top + 0.5 * below));
    };
    board("a translucent colour over the board's background", "But1", "rgba(255, 0, 0, 0.5)",
          Section::Button, "画板3", {15, 16},
          QColor(half(255, face.red()), half(0, face.green()), half(0, face.blue())));
    // The arrow is transparent here, so the arrow pixel shows the face's start colour beneath it.
    board("a transparent arrow shows its face", "d1", "transparent", Section::Scroll, "画板1",
          {58, 48}, QColor(0xD4, 0xD0, 0xC8));
    board("transparent text shows the text box's inside", "Edit2", "transparent", Section::Edit,
          "XX", {}, kWhite);
    board("a transparent link shows the link sample's background", "Link2", "transparent",
          Section::Link, "L2", {}, QColor(0xFF, 0xB8, 0x4D));
    board("a text no browser reads keeps its number", "a1", "12345", Section::Scroll, "画板1",
          {11, 10}, QColor(0x12, 0x34, 5));
    board("But4", "But4", "#123456", Section::Button, "画板3", {261, 114},
          QColor(0x12, 0x34, 0x56));
    // After any Edit4 change the border reaches 268,75, one pixel further than the 267,74 it had
    // at start.
    board("Edit4 thickens the border", "Edit4", "#0000FF", Section::Edit, "画板4", {268, 75},
          QColor(0, 0, 255));
    board("Edit2 colours XX", "Edit2", "#FF00FF", Section::Edit, "XX", {}, QColor(255, 0, 255));
    board("Link2 colours the first line", "Link2", "#00FF00", Section::Link, "L2", {},
          QColor(0, 255, 0));
    board("lower-case hex as browsers read it", "Link1", "#0099fe", Section::Link, "L1", {},
          QColor(0, 153, 254));
    board("a colour text with a stray letter keeps its number", "Link1", "#0099FEX", Section::Link,
          "L1", {}, QColor(9, 159, 0));
}

void SamplesTest::fieldChange()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, section);
    QFETCH(QString, surface);
    QFETCH(QPoint, point);
    QFETCH(QColor, color);
    // A program write behaves as typing does. Emptying the field first makes the write a
    // change even where the text is the start text.
    Edit(field)->clear();
    Edit(field)->setText(text);
    QCOMPARE(Edit(field)->text(), text);
    // Writing a field's text makes that field's section the current one, with no click or pick
    // needed.
    QCOMPARE(Picking().currentSection, std::optional<Section>(Section(section)));
    // Board returns null for a label name, so this one column serves both boards and labels.
    if (DrawingBoard* board = Board(surface))
        QCOMPARE(Hex(board->Pixel(point.x(), point.y()).rgb()), Hex(color.rgb()));
    else
        QCOMPARE(Label(surface)->TextColor(), color);
}

void SamplesTest::typedTextRedraws()
{
    auto* field = Edit(QStringLiteral("b1"));
    // With all the text selected, the typed characters replace it rather than add to it. The field
    // shows the typed lower-case hex in upper case, and b1's inner light edge at 19,18 takes the
    // new colour.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("#00ff80"));
    QCOMPARE(field->text(), QStringLiteral("#00FF80"));
    QCOMPARE(Picking().currentSection, std::optional<Section>(Section::Scroll));
    QCOMPARE(Board(QStringLiteral("画板1"))->Pixel(19, 18), QColor(0, 255, 0x80));
}

void SamplesTest::highlight_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QStringList>("blue");
    // The hints come from ColorSamples' own constants, so these rows follow any change to their
    // wording.
    QTest::addColumn<QString>("hint"); // empty: panel 0 keeps its text
    const QString scroll = QString::fromUtf8(ColorSamples::kScrollHint.data());
    const QString button = QString::fromUtf8(ColorSamples::kButtonHint.data());
    const QString edit = QString::fromUtf8(ColorSamples::kEditHint.data());
    const QString link = QString::fromUtf8(ColorSamples::kLinkHint.data());
    const auto row = [](const char* name, const char* surface, QPoint point,
                        std::initializer_list<const char*> blue, const QString& hint) {
        QStringList labels;
        for (const char* label : blue)
            labels << QString::fromUtf8(label);
        QTest::newRow(name) << QString::fromUtf8(surface) << point << labels << hint;
    };
    row("outer light edge corner", "画板1", {11, 10}, {"bt1"}, scroll);
    row("outer light edge far end", "画板1", {97, 16}, {"bt1"}, scroll);
    // These gap rows are pixels between parts: hovering there lights no label, yet panel 0 still
    // shows the board's hint.
    row("gap right of light edge", "画板1", {98, 16}, {}, scroll);
    row("thumb light edge", "画板1", {11, 258}, {"bt1"}, scroll);
    row("inner light edge", "画板1", {19, 18}, {"bt2"}, scroll);
    row("gap between light edges", "画板1", {18, 18}, {}, scroll);
    row("face", "画板1", {31, 29}, {"bt3"}, scroll);
    row("face beside the arrow", "画板1", {57, 48}, {"bt3"}, scroll);
    row("arrow lights only its own label", "画板1", {58, 48}, {"bt4"}, scroll);
    row("arrow bottom bar", "画板1", {69, 65}, {"bt4"}, scroll);
    row("inner shadow", "画板1", {89, 18}, {"bt5"}, scroll);
    row("outer shadow", "画板1", {99, 10}, {"bt6"}, scroll);
    row("outer shadow bottom end", "画板1", {107, 266}, {"bt6"}, scroll);
    row("between shadow and track", "画板1", {11, 267}, {}, scroll);
    row("track", "画板1", {11, 268}, {"bt7"}, scroll);
    row("track bottom", "画板1", {107, 305}, {"bt7"}, scroll);
    // The page frame around the scrollbar board writes its own text to panel 0 and darkens the
    // scroll labels.
    row("scroll page background", "图片框1", {300, 5}, {}, QStringLiteral("就绪。"));
    row("button face", "画板3", {15, 16}, {"Buts1"}, button);
    row("button top-left border", "画板3", {11, 12}, {"Buts3"}, button);
    row("button left border end", "画板3", {14, 110}, {"Buts3"}, button);
    row("button right border", "画板3", {258, 12}, {"Buts4"}, button);
    row("button bottom border end", "画板3", {261, 114}, {"Buts4"}, button);
    row("button frame", "画板3", {10, 11}, {}, button);
    // The caption label and the text box's letter leave panel 0 as it was, which is why their hint
    // is empty.
    row("button caption label", "x", {10, 10}, {"Buts2"}, QString());
    row("edit top-left border", "画板4", {15, 11}, {"EditBt3"}, edit);
    row("edit top border end", "画板4", {262, 15}, {"EditBt3"}, edit);
    row("edit bottom border", "画板4", {15, 71}, {"EditBt4"}, edit);
    row("edit right border", "画板4", {268, 11}, {"EditBt4"}, edit);
    row("edit inside", "画板4", {21, 17}, {"EditBt1"}, edit);
    row("edit between border and inside", "画板4", {20, 16}, {}, edit);
    row("edit right of inside", "画板4", {263, 70}, {}, edit);
    row("edit letter", "XX", {5, 5}, {"EditBt2"}, QString());
    row("first link line", "L2", {5, 5}, {"LL1"}, QString());
    row("second link line", "L1", {5, 5}, {"LL2"}, QString());
    row("third link line", "L3", {5, 5}, {"LL3"}, QString());
    row("fourth link line", "L4", {5, 5}, {"LL4"}, QString());
    row("link area outside the lines", "LinkBack", {1, 1}, {}, link);
}

void SamplesTest::highlight()
{
    QFETCH(QString, surface);
    QFETCH(QPoint, point);
    QFETCH(QStringList, blue);
    QFETCH(QString, hint);
    // Every label starts blue, so that black is seen to be written where it must be.
    for (const char* name : kLabels)
        Label(QString::fromUtf8(name))->SetTextColor(kBlue);
    const QString before = QStringLiteral("(before)");
    m_fx.window->State()->SetPanelText(0, before);

    MoveOver(surface, point);

    QStringList expected = blue;
    // Surfaces that only set some labels leave the others as they were: blue here.
    if (surface == QStringLiteral("x")) {
        expected = QStringList{
            QStringLiteral("bt1"),     QStringLiteral("bt2"),     QStringLiteral("bt3"),
            QStringLiteral("bt4"),     QStringLiteral("bt5"),     QStringLiteral("bt6"),
            QStringLiteral("bt7"),     QStringLiteral("Buts2"),   QStringLiteral("Buts3"),
            QStringLiteral("Buts4"),   QStringLiteral("EditBt1"), QStringLiteral("EditBt2"),
            QStringLiteral("EditBt3"), QStringLiteral("EditBt4"), QStringLiteral("LL1"),
            QStringLiteral("LL2"),     QStringLiteral("LL3"),     QStringLiteral("LL4")};
    } else {
        // Each other surface writes only the labels of its own section and leaves the others blue.
        // The scrollbar page frame writes the scroll labels alone. XX writes only EditBt1 and
        // EditBt2. The link lines and LinkBack write only LL1 to LL4.
        QStringList untouchedBlue;
        const auto keep = [&](std::initializer_list<const char*> others) {
            for (const char* name : others)
                untouchedBlue << QString::fromUtf8(name);
        };
        if (surface == QStringLiteral("画板1") || surface == QStringLiteral("图片框1"))
            keep({"Buts1", "Buts2", "Buts3", "Buts4", "EditBt1", "EditBt2", "EditBt3", "EditBt4",
                  "LL1", "LL2", "LL3", "LL4"});
        else if (surface == QStringLiteral("画板3"))
            keep({"bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "bt7", "EditBt1", "EditBt2", "EditBt3",
                  "EditBt4", "LL1", "LL2", "LL3", "LL4"});
        else if (surface == QStringLiteral("画板4"))
            keep({"bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "bt7", "Buts1", "Buts2", "Buts3",
                  "Buts4", "LL1", "LL2", "LL3", "LL4"});
        else if (surface == QStringLiteral("XX"))
            keep({"bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "bt7", "Buts1", "Buts2", "Buts3",
                  "Buts4", "EditBt3", "EditBt4"});
        else
            keep({"bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "bt7", "Buts1", "Buts2", "Buts3",
                  "Buts4", "EditBt1", "EditBt2", "EditBt3", "EditBt4"});
        if (surface == QStringLiteral("XX"))
            untouchedBlue << QStringLiteral("LL1") << QStringLiteral("LL2") << QStringLiteral("LL3")
                          << QStringLiteral("LL4");
        expected += untouchedBlue;
    }
    QStringList actual = BlueLabels();
    // Both lists are sorted, since BlueLabels returns them in kLabels order while the expected
    // list is built in another order.
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
    QCOMPARE(m_fx.window->State()->PanelText(0), hint.isEmpty() ? before : hint);
}

void SamplesTest::highlightWritesLabelsOnlyOnChange()
{
    MoveCounter counter;
    Label(QStringLiteral("bt3"))->installEventFilter(&counter);
    Label(QStringLiteral("bt1"))->installEventFilter(&counter);
    // 40,40 lies on the scrollbar face. Only bt3 changes, since bt1 is already black and is not
    // written again.
    MoveOver(QStringLiteral("画板1"), {40, 40});
    QCOMPARE(counter.paletteChanges, 1); // bt3 turns blue; bt1 stays black unwritten
    // Two more moves over the same face change no label, so the count stays at one.
    MoveOver(QStringLiteral("画板1"), {41, 40});
    MoveOver(QStringLiteral("画板1"), {42, 41});
    QCOMPARE(counter.paletteChanges, 1);
    // The light edge at 11,10 turns bt3 back to black and bt1 blue: two more palette changes,
    // three in all.
    MoveOver(QStringLiteral("画板1"), {11, 10});
    QCOMPARE(counter.paletteChanges, 3); // bt3 black, bt1 blue
}

void SamplesTest::leavingSamplePerPage()
{
    // The scrollbar page's background clears the highlight; the button page's does not.
    MoveOver(QStringLiteral("画板1"), {40, 40});
    QCOMPARE(BlueLabels(), QStringList{QStringLiteral("bt3")});
    MoveOver(QStringLiteral("图片框1"), {300, 5});
    QCOMPARE(BlueLabels(), QStringList());

    MoveOver(QStringLiteral("画板3"), {40, 40});
    QCOMPARE(BlueLabels(), QStringList{QStringLiteral("Buts1")});
    MoveOver(QStringLiteral("图片框2"), {300, 5});
    QCOMPARE(BlueLabels(), QStringList{QStringLiteral("Buts1")});

    // Over the caption label only Buts2 is lit, although the face lies beneath it.
    MoveOver(QStringLiteral("x"), {30, 30});
    QCOMPARE(BlueLabels(), QStringList{QStringLiteral("Buts2")});
    // Moving back onto the face lights Buts1 and darkens Buts2 again.
    MoveOver(QStringLiteral("画板3"), {40, 40});
    QCOMPARE(BlueLabels(), QStringList{QStringLiteral("Buts1")});
}

void SamplesTest::locate_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("presetField");
    QTest::addColumn<QString>("presetText");
    // length is the size of the selection expected in the field. The plain rows expect 7, the
    // length of a #RRGGBB text. "transparent" is selected whole (11), "#AB" gives 3 and "#0" gives
    // 2, while "#0099FF;color:red" still gives 7.
    QTest::addColumn<QString>("field"); // empty: the focus stays where it was
    QTest::addColumn<int>("length");
    const auto row = [](const char* name, const char* surface, QPoint point, const char* field,
                        int length, const char* presetField = "", const char* presetText = "",
                        Qt::MouseButton button = Qt::LeftButton) {
        QTest::newRow(name) << QString::fromUtf8(surface) << point << int(button)
                            << QString::fromUtf8(presetField) << QString::fromUtf8(presetText)
                            << QString::fromUtf8(field) << length;
    };
    row("light edge", "画板1", {11, 10}, "a1", 7);
    row("arrow ends on d1", "画板1", {58, 48}, "d1", 7);
    row("face", "画板1", {31, 29}, "c1", 7);
    row("track", "画板1", {60, 300}, "h1", 7);
    row("gap", "画板1", {98, 16}, "", 0);
    // A right-button release locates nothing: the focus stays on FontName.
    row("right button does nothing", "画板1", {11, 10}, "", 0, "", "", Qt::RightButton);
    row("button face selects all of transparent", "画板3", {20, 20}, "But1", 11, "But1",
        "transparent");
    row("button border", "画板3", {11, 12}, "But3", 7);
    row("button bottom border", "画板3", {100, 112}, "But4", 7);
    row("button caption", "x", {5, 5}, "But2", 7);
    row("edit border", "画板4", {15, 11}, "Edit3", 7);
    row("edit right border", "画板4", {266, 40}, "Edit4", 7);
    row("edit inside, short text", "画板4", {100, 40}, "Edit1", 3, "Edit1", "#AB");
    row("edit letter", "XX", {5, 5}, "Edit2", 7);
    row("second link line, long text", "L1", {5, 5}, "Link1", 7, "Link1", "#0099FF;color:red");
    row("first link line, short text", "L2", {5, 5}, "Link2", 2, "Link2", "#0");
    row("third link line", "L3", {5, 5}, "Link3", 7);
    row("fourth link line", "L4", {5, 5}, "Link4", 7);
    row("link area outside the lines", "LinkBack", {1, 1}, "", 0);
    row("scroll page background", "图片框1", {300, 5}, "", 0);
}

void SamplesTest::locate()
{
    QFETCH(QString, surface);
    QFETCH(QPoint, point);
    QFETCH(int, button);
    QFETCH(QString, presetField);
    QFETCH(QString, presetText);
    QFETCH(QString, field);
    QFETCH(int, length);
    if (!presetField.isEmpty())
        Edit(presetField)->setText(presetText);
    QLineEdit* elsewhere = Edit(QStringLiteral("FontName"));
    // Focus starts on an unrelated field, so a release that locates nothing is seen as the focus
    // staying where it was.
    elsewhere->setFocus();
    QCOMPARE(m_fx.window->focusWidget(), elsewhere);

    // Locating happens on the button's release; no press is sent before it.
    Send(Widget(surface), QEvent::MouseButtonRelease, point, Qt::MouseButton(button));

    if (field.isEmpty()) {
        QCOMPARE(m_fx.window->focusWidget(), elsewhere);
        return;
    }
    QLineEdit* target = Edit(field);
    QCOMPARE(m_fx.window->focusWidget(), target);
    // The selection always starts at the first character of the field's text.
    QCOMPARE(target->selectionStart(), 0);
    QCOMPARE(target->selectedText().size(), length);
}

void SamplesTest::selectButton_data()
{
    QTest::addColumn<QString>("button");
    // answer is the value the scripted dialog returns: -1 cancels, anything else is a colour from
    // ColorValue::FromRgb.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text"); // expected field text afterwards
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("color"); // expected colour there afterwards
    const auto row = [](const char* name, const char* button, int answer, const char* field,
                        const char* text, const char* surface, QPoint point, QColor color) {
        QTest::newRow(name) << QString::fromUtf8(button) << answer << QString::fromUtf8(field)
                            << QString::fromUtf8(text) << QString::fromUtf8(surface) << point
                            << color;
    };
    row("light edge", "a", ColorValue::FromRgb(255, 0, 0), "a1", "#FF0000", "画板1", {11, 10},
        QColor(255, 0, 0));
    // A cancel leaves a1 with its start text and its light edge in the face colour.
    row("cancel changes nothing", "a", -1, "a1", "#D4D0C8", "画板1", {11, 10}, kFace);
    row("cancel on the track", "h", -1, "h1", "#D4D0C8", "画板1", {11, 266}, kTrack);
    // The same text as before: the field does not change, the element is painted all the same.
    row("unchanged text still paints", "h", ColorValue::FromRgb(212, 208, 200), "h1", "#D4D0C8",
        "画板1", {11, 266}, kFace);
    row("arrow", "d", ColorValue::FromRgb(0, 0, 255), "d1", "#0000FF", "画板1", {57, 48},
        QColor(0, 0, 255));
    row("button border", "ButLTSel", ColorValue::FromRgb(1, 2, 3), "But3", "#010203", "画板3",
        {11, 12}, QColor(1, 2, 3));
    row("text box inside", "EditBackSel", ColorValue::FromRgb(0, 128, 0), "Edit1", "#008000",
        "画板4", {100, 40}, QColor(0, 128, 0));
    row("text colour", "EditTxtSel", ColorValue::FromRgb(0, 128, 0), "Edit2", "#008000", "XX", {},
        QColor(0, 128, 0));
    row("second link row colours L1", "Link1Sel", ColorValue::FromRgb(9, 8, 7), "Link1", "#090807",
        "L1", {}, QColor(9, 8, 7));
    row("first link row colours L2", "Link2Set", ColorValue::FromRgb(9, 8, 7), "Link2", "#090807",
        "L2", {}, QColor(9, 8, 7));
}

void SamplesTest::selectButton()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, surface);
    QFETCH(QPoint, point);
    QFETCH(QColor, color);
    // One answer is queued for the single dialog call that the click must make.
    m_fx.dialogs.colors.push_back(answer);
    // The settings are read before the click, so the check below proves the picked colour changed
    // this one field and no other.
    const StyleSettings before = m_fx.window->Settings();

    m_fx.Click(button.toUtf8().constData());

    QCOMPARE(m_fx.dialogs.colorCalls, 1);
    QVERIFY(m_fx.dialogs.messages.empty());
    QCOMPARE(Edit(field)->text(), text);
    if (DrawingBoard* board = Board(surface))
        QCOMPARE(Hex(board->Pixel(point.x(), point.y()).rgb()), Hex(color.rgb()));
    else
        QCOMPARE(Label(surface)->TextColor(), color);
    // No other field changes.
    StyleSettings expected = before;
    expected.SetText(*FieldByName(field.toStdString()), text.toStdString());
    QVERIFY(m_fx.window->Settings() == expected);
    // A cancelled pick leaves no section current, as init left it.
    if (answer == -1)
        QVERIFY(!Picking().currentSection.has_value());
}

void SamplesTest::selectButtonNegativeAnswer()
{
    // The dialog answers -255. The window shows the negative-colour notice, with no title or icon,
    // and b1 still ends as #FF0000 and is painted in it.
    m_fx.dialogs.colors.push_back(-255);
    m_fx.Click("b");
    QCOMPARE(m_fx.dialogs.messages.size(), std::size_t(1));
    const auto& message = m_fx.dialogs.messages.front();
    QCOMPARE(message.text, QString::fromUtf8(ColorValue::kNegativeColorNotice.data(),
                                             qsizetype(ColorValue::kNegativeColorNotice.size())));
    QVERIFY(message.title.isEmpty());
    QCOMPARE(message.icon, MessageIcon::None);
    QCOMPARE(Edit(QStringLiteral("b1"))->text(), QStringLiteral("#FF0000"));
    QCOMPARE(Board(QStringLiteral("画板1"))->Pixel(19, 18), QColor(255, 0, 0));
}

void SamplesTest::colourDialog()
{
    // The real dialog: modal over the main window, at the field's colour when there is one,
    // the recent colours first among the custom colours and the rest grey at every call
    // whatever an earlier call left, -1 on cancel.
    QtDialogs dialogs;
    const QList<QColor> recent = {QColor(10, 20, 30), QColor(200, 100, 0)};
    // Three calls on one dialogs object: accepted with an initial colour, rejected without one,
    // then accepted again. This shows that no call inherits the colour or custom colours of the
    // one before it.
    for (const bool accept : {true, false, true}) {
        const std::optional<QColor> initial =
            accept ? std::optional<QColor>(QColor(0x12, 0x34, 0x56)) : std::nullopt;
        // Custom slot 3 is set red before every call; the check inside expects 0x303030 there, so
        // each call must rewrite all sixteen slots.
        QColorDialog::setCustomColor(3, QColor(255, 0, 0)); // as a user might have left it
        bool checked = false;
        // The zero-delay timer fires once ChooseColor's modal loop is running, because ChooseColor
        // blocks until the dialog closes. checked proves the lambda actually ran before the result
        // is compared.
        QTimer::singleShot(0, [&] {
            // Qt's colour dialog, inside the frame that adds the palette import.
            QWidget* frame = QApplication::activeModalWidget();
            QVERIFY(frame != nullptr);
            auto* dialog = frame->findChild<QColorDialog*>();
            QVERIFY(dialog != nullptr);
            checked = true;
            QCOMPARE(frame->parentWidget(), m_fx.window.get());
            QVERIFY(dialog->testOption(QColorDialog::DontUseNativeDialog));
            QCOMPARE(QColorDialog::customCount(), 16);
            for (int i = 0; i < QColorDialog::customCount(); ++i) {
                QCOMPARE(QColorDialog::customColor(i),
                         i < recent.size() ? recent[i] : QColor(0x30, 0x30, 0x30));
            }
            if (initial)
                QCOMPARE(dialog->currentColor(), *initial);
            else
                QVERIFY(dialog->currentColor() != QColor(0x12, 0x34, 0x56));
            dialog->setCurrentColor(QColor(1, 2, 3));
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        // The initial colour is optional, and the recent colours fill the first custom slots in
        // order.
        const std::int32_t chosen = dialogs.ChooseColor(m_fx.window.get(), {initial, recent});
        QVERIFY(checked);
        QCOMPARE(chosen, accept ? ColorValue::FromRgb(1, 2, 3) : -1);
    }
}

void SamplesTest::routing_data()
{
    QTest::addColumn<QString>("tag");
    // For Preview fields this column only says that the field always reaches, whatever section is
    // current.
    QTest::addColumn<int>("section"); // the section whose colour operations reach the field
    QTest::addColumn<QString>("field");
    const auto row = [](const char* tag, Section section, const char* field) {
        QTest::newRow(tag) << QString::fromUtf8(tag) << int(section) << QString::fromUtf8(field);
    };
    row("a1", Section::Scroll, "a1");
    row("b1", Section::Scroll, "b1");
    row("c1", Section::Scroll, "c1");
    row("d1", Section::Scroll, "d1");
    row("e1", Section::Scroll, "e1");
    row("f1", Section::Scroll, "f1");
    row("h1", Section::Scroll, "h1");
    row("But1", Section::Button, "But1");
    row("But2", Section::Button, "But2");
    row("But3", Section::Button, "But3");
    row("But4", Section::Button, "But4");
    row("Edit1", Section::Edit, "Edit1");
    row("Edit2", Section::Edit, "Edit2");
    row("Edit3", Section::Edit, "Edit3");
    row("Edit4", Section::Edit, "Edit4");
    row("Link2", Section::Link, "Link2");
    row("Link1", Section::Link, "Link1");
    row("Link3", Section::Link, "Link3");
    row("Link4", Section::Link, "Link4");
    row("ForeColor", Section::Preview, "ForeColor");
    row("BackColor", Section::Preview, "BackColor");
}

void SamplesTest::routing()
{
    QFETCH(QString, tag);
    QFETCH(int, section);
    QFETCH(QString, field);
    const std::int32_t color = ColorValue::FromRgb(0x12, 0x34, 0x56);
    // Every state of currentSection, unset included.
    const std::optional<Section> states[] = {std::nullopt, Section::Scroll, Section::Button,
                                             Section::Edit, Section::Link};
    // For each state, the four callbacks record their calls in order, so both which actions run
    // and their sequence are compared.
    for (const std::optional<Section> current : states) {
        QStringList calls;
        const PickedColorActions actions{
            [&](Field f, const QString& text) {
                calls << QStringLiteral("write %1 %2")
                             .arg(QString::fromUtf8(Info(f).name.data()), text);
            },
            [&](Field f, std::int32_t value) {
                calls << QStringLiteral("redraw %1 %2")
                             .arg(QString::fromUtf8(Info(f).name.data(),
                                                    qsizetype(Info(f).name.size())))
                             .arg(value);
            },
            [&] { calls << QStringLiteral("preview"); },
            [&](std::string_view) {
                calls << QStringLiteral("notice");
            }};

        ApplyPickedColor(FieldOf(tag), color, current, actions);

        QStringList expected;
        // A Preview field always reaches and ends with a preview instead of a redraw. Any other
        // field reaches only when its section is current, and otherwise causes no call at all. For
        // example, Edit1 with Link current gives an empty list.
        const bool reaches = Section(section) == Section::Preview || current == Section(section);
        if (reaches) {
            expected << QStringLiteral("write %1 #123456").arg(field);
            expected << (Section(section) == Section::Preview
                             ? QStringLiteral("preview")
                             : QStringLiteral("redraw %1 %2").arg(tag).arg(color));
        }
        QCOMPARE(calls, expected);
    }
}

void SamplesTest::routingNegativeColour()
{
    QStringList calls;
    // A negative value calls the notice first, then writes the text #FF0000, then redraws, in that
    // order.
    ApplyPickedColor(Field::ScrollHighlight, -255, Section::Scroll,
                     {[&](Field, const QString& text) { calls << text; },
                      [&](Field, std::int32_t) { calls << QStringLiteral("redraw"); },
                      [&] { calls << QStringLiteral("preview"); },
                      [&](std::string_view) {
                          calls << QStringLiteral("notice");
                      }});
    QCOMPARE(calls, (QStringList{QStringLiteral("notice"), QStringLiteral("#FF0000"),
                                 QStringLiteral("redraw")}));
}

void SamplesTest::applyToWindow()
{
    const StyleSettings before = m_fx.window->Settings();
    Picking().currentSection = Section::Link;
    // The same path as a pick from the window's picker host. LinkColor is written to Link2 and
    // drawn in L2, while L1 keeps the colour from its own field.
    m_fx.window->AsPickerHost().ApplyPickedColor(Field::LinkColor, ColorValue::FromRgb(0, 200, 0));
    QCOMPARE(Edit(QStringLiteral("Link2"))->text(), QStringLiteral("#00C800"));
    QCOMPARE(Label(QStringLiteral("L2"))->TextColor(), QColor(0, 200, 0));
    QCOMPARE(Label(QStringLiteral("L1"))->TextColor(), QColor(0, 153, 255));

    // A picked arrow colour is kept for the face's later redraw.
    Picking().currentSection = Section::Scroll;
    m_fx.window->AsPickerHost().ApplyPickedColor(Field::ScrollArrow,
                                                 ColorValue::FromRgb(255, 0, 0));
    m_fx.window->AsPickerHost().ApplyPickedColor(Field::ScrollFace, ColorValue::FromRgb(0, 0, 255));
    // As in faceKeepsArrowColour, the face redraw repaints the arrow in the kept red over the blue
    // face.
    QCOMPARE(Board(QStringLiteral("画板1"))->Pixel(57, 48), QColor(255, 0, 0));
    QCOMPARE(Board(QStringLiteral("画板1"))->Pixel(56, 48), QColor(0, 0, 255));
    // A tag of another section is not applied.
    m_fx.window->AsPickerHost().ApplyPickedColor(Field::ButtonBackground,
                                                 ColorValue::FromRgb(0, 0, 255));

    StyleSettings expected = before;
    expected.SetText(Field::LinkColor, "#00C800");
    expected.SetText(Field::ScrollArrow, "#FF0000");
    expected.SetText(Field::ScrollFace, "#0000FF");
    // Only the three applied fields differ from the settings before; the Button pick left
    // everything as it was, and the Scroll section stays current.
    QVERIFY(m_fx.window->Settings() == expected);
    QCOMPARE(Picking().currentSection, std::optional<Section>(Section::Scroll));
}

// Builds the application object and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(SamplesTest)
#include "SamplesTest.moc"
