// Where each colour field shows in its page's sample: every section colour has its row, the
// rows fit their boards, the pointer finds each field where it is painted, and the painter
// fills exactly the rectangles the rows give.
#include "ui/main/samples/SampleGeometry.h"

#include "model/ColorValue.h"
#include "model/StyleDocument.h"
#include "ui/main/samples/SamplePainter.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"

#include <QRegion>
#include <QTest>

using namespace lumetrix;
using SampleGeometry::Row;
using SampleGeometry::Surface;

namespace {

QString Name(Field field)
{
    const std::string_view name = Info(field).name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QRegion RegionOf(const SampleGeometry::Rects& rects)
{
    QRegion region;
    for (const SampleGeometry::Rect& r : rects) {
        if (!r.IsEmpty())
            region += QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    return region;
}

QRegion Grown(const QRegion& region, int by)
{
    QRegion grown;
    for (const QRect& rect : region)
        grown += rect.adjusted(-by, -by, by, by);
    return grown;
}

// The boards as the pages make them.
QSize BoardSize(Surface board)
{
    switch (board) {
    case Surface::ScrollBoard:
        return {120, 319};
    case Surface::ButtonBoard:
        return {278, 126};
    default:
        return {288, 94};
    }
}

void AddBoardRows()
{
    QTest::addColumn<int>("field");
    for (const Row& row : SampleGeometry::Rows()) {
        if (SampleGeometry::IsBoard(row.surface))
            QTest::newRow(Name(row.field).toUtf8().constData()) << int(row.field);
    }
}

const Row& RowFromData()
{
    QFETCH(int, field);
    return *SampleGeometry::RowOf(Field(field));
}

// Fresh boards, labels and lines for a painter of its own.
struct Surfaces {
    QWidget window;
    SampleParts parts;
    StyleDocument document;

    Surfaces()
    {
        const auto board = [this](Surface surface) {
            auto* made = new DrawingBoard(&window);
            made->SetBoardSize(BoardSize(surface).width(), BoardSize(surface).height());
            return made;
        };
        parts.scroll = board(Surface::ScrollBoard);
        parts.button = board(Surface::ButtonBoard);
        parts.edit = board(Surface::EditBoard);
        parts.editLetter = new HoverLabel(QStringLiteral("X"), &window);
        parts.linkBack = new QWidget(&window);
        for (HoverLabel*& line : parts.lines)
            line = new HoverLabel(QString(), &window);
    }

    DrawingBoard* Board(Surface surface) const
    {
        return surface == Surface::ScrollBoard   ? parts.scroll
               : surface == Surface::ButtonBoard ? parts.button
                                                 : parts.edit;
    }
};

} // namespace

class SampleGeometryTest : public QObject {
    Q_OBJECT

private slots:
    // A colour field of a section page without its row would never show in the sample.
    void EverySectionColourHasItsRow()
    {
        QStringList missing;
        for (const FieldInfo& info : AllFields()) {
            if (info.kind == FieldKind::Colour && info.section != Section::Preview &&
                SampleGeometry::RowOf(info.field) == nullptr)
                missing << Name(info.field);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("colour fields without a sample row (add one in "
                                           "SampleGeometry.cpp): ") +
                            missing.join(QStringLiteral(", "))));
    }

    // Each row is a section colour's, once; what it stands on exists; the link lines are the
    // four lines, each once; a row off the boards has no rectangles.
    void RowsAreWellFormed()
    {
        std::array<int, kFieldCount> seen{};
        std::array<int, 4> lines{};
        for (const Row& row : SampleGeometry::Rows()) {
            const FieldInfo& info = Info(row.field);
            QVERIFY2(info.kind == FieldKind::Colour && info.section != Section::Preview,
                     qPrintable(Name(row.field)));
            QVERIFY2(++seen[std::size_t(row.field)] == 1, qPrintable(Name(row.field)));
            if (row.liesOn) {
                const Row* beneath = SampleGeometry::RowOf(*row.liesOn);
                QVERIFY2(beneath != nullptr && SampleGeometry::IsBoard(beneath->surface),
                         qPrintable(Name(row.field)));
                QCOMPARE(Info(*row.liesOn).section, info.section);
            }
            if (row.surface == Surface::LinkLine) {
                QVERIFY(row.line >= 0 && row.line < 4);
                ++lines[std::size_t(row.line)];
            }
            if (!SampleGeometry::IsBoard(row.surface)) {
                QVERIFY2(RegionOf(row.painted).isEmpty() && RegionOf(row.pointer).isEmpty(),
                         qPrintable(Name(row.field)));
            }
        }
        QCOMPARE(lines, (std::array<int, 4>{1, 1, 1, 1}));
    }

    // A board row is painted somewhere and every rectangle lies on its board.
    void BoardRowsFitTheirBoards_data() { AddBoardRows(); }
    void BoardRowsFitTheirBoards()
    {
        const Row& row = RowFromData();
        const QRegion painted = RegionOf(row.painted);
        QVERIFY(!painted.isEmpty());
        const QRect board(QPoint(0, 0), BoardSize(row.surface));
        QVERIFY(board.contains(painted.boundingRect()));
        QVERIFY(board.contains(RegionOf(SampleGeometry::PointerRects(row)).boundingRect()));
    }

    // Where the pointer finds a field and where it is painted agree: every painted part can
    // be pointed at, and no pointer area reaches more than two pixels beyond the paint (the
    // text box's thin borders are wider targets than they are drawn).
    void PointerFindsTheFieldWhereItIsPainted_data() { AddBoardRows(); }
    void PointerFindsTheFieldWhereItIsPainted()
    {
        const Row& row = RowFromData();
        const QRegion painted = RegionOf(row.painted);
        const QRegion pointer = RegionOf(SampleGeometry::PointerRects(row));
        for (const SampleGeometry::Rect& r : row.painted) {
            if (!r.IsEmpty())
                QVERIFY(
                    pointer.intersects(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top)));
        }
        QCOMPARE(pointer.subtracted(Grown(painted, 2)), QRegion());
    }

    // One pointer area per field: only a field that lies on another (the arrow on the face)
    // shares its place, and it is the one found on top there.
    void PointerAreasDoNotOverlap()
    {
        const std::vector<Row>& rows = SampleGeometry::Rows();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const Row& a = rows[i];
                const Row& b = rows[j];
                if (a.surface != b.surface || !SampleGeometry::IsBoard(a.surface))
                    continue;
                const QRegion shared = RegionOf(SampleGeometry::PointerRects(a))
                                           .intersected(RegionOf(SampleGeometry::PointerRects(b)));
                if (b.liesOn == a.field) {
                    const QPoint inside = shared.boundingRect().center();
                    QVERIFY(!shared.isEmpty());
                    const std::vector<Field> found =
                        SampleGeometry::FieldsAt(a.surface, inside.x(), inside.y());
                    QCOMPARE(found, (std::vector<Field>{a.field, b.field}));
                } else {
                    QVERIFY2(shared.isEmpty(),
                             qPrintable(Name(a.field) + QLatin1Char('/') + Name(b.field)));
                }
            }
        }
    }

    // The painter fills exactly a row's rectangles, right and bottom edges left out, and
    // draws again what lies on the field (a board part in its colour so far, black at start;
    // the caption here transparent, so that it shows the new colour over the face); nothing
    // else on the board changes.
    void PainterFillsExactlyTheRowsRectangles_data() { AddBoardRows(); }
    void PainterFillsExactlyTheRowsRectangles()
    {
        const Row& row = RowFromData();
        Surfaces surfaces;
        SamplePainter painter(surfaces.parts, surfaces.document);
        bool caption = false; // the caption reaches beyond the face it lies on
        const QRect kCaptionBox(100, 2, 160, 109);
        for (const Row& over : SampleGeometry::Rows()) {
            if (over.liesOn == row.field && !SampleGeometry::IsBoard(over.surface)) {
                surfaces.document.Set(over.field, "transparent");
                caption = caption || over.surface == Surface::ButtonCaption;
            }
        }
        DrawingBoard* board = surfaces.Board(row.surface);
        const QImage before = board->Snapshot();
        const QColor marker(1, 2, 3);

        painter.Paint(row.field, ColorValue::FromRgb(1, 2, 3));

        QRegion lying;
        for (const Row& over : SampleGeometry::Rows()) {
            if (over.liesOn == row.field && SampleGeometry::IsBoard(over.surface))
                lying += RegionOf(over.painted);
        }
        const QRegion painted = RegionOf(row.painted).subtracted(lying);
        QStringList wrong;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QPoint p(x, y);
                const QRgb want = painted.contains(p) ? marker.rgb()
                                  : lying.contains(p) ? QColor(Qt::black).rgb()
                                                      : before.pixel(p);
                const QRgb seen = board->Pixel(x, y).rgb();
                if (caption && !painted.contains(p) && kCaptionBox.contains(p))
                    continue; // the glyph's edges blend with what lies outside the face
                if (seen != want && wrong.size() < 5)
                    wrong << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(SampleGeometryTest)
#include "SampleGeometryTest.moc"
