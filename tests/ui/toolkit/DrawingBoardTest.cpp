/*
 * Tests of DrawingBoard's pixel rules. DrawRect takes corner coordinates and leaves out its right
 * and bottom edges, drawing the outline in the pen colour and the inside in the fill colour.
 * DrawLine leaves out its end point, text is drawn with no background, and pictures are scaled
 * into place with their transparency kept. Snapshot returns an image that later drawing does not
 * change. Each test sizes the board and clears it before drawing. OnlyInside then checks that a
 * drawing touched exactly one expected rectangle.
 */
#include "ui/toolkit/DrawingBoard.h"

#include "ToolkitTests.h"

#include <QTest>

using lumetrix::DrawingBoard;

namespace {

// The set of pixels of the board that are not the background, as a rectangle list check.
bool OnlyInside(const DrawingBoard& board, const QRect& area, const QColor& inside,
                const QColor& outside, QString* where)
{
    // Walks every pixel row by row and stops at the first one that does not have its expected
    // colour, reporting its coordinates through where. An empty area contains no pixel, so every
    // pixel must then have the outside colour.
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const QColor want = area.contains(x, y) ? inside : outside;
            if (board.Pixel(x, y) != want) {
                *where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
                return false;
            }
        }
    }
    return true;
}

} // namespace

class DrawingBoardTest : public QObject {
    Q_OBJECT

private slots:
    // A rectangle (l, t, r, b) covers columns l..r-1 and rows t..b-1, outline and inside.
    void RectanglesLeaveOutTheirRightAndBottomEdges_data()
    {
        // The QRect only carries four raw numbers: width and height hold the right and bottom
        // corners, not sizes.
        QTest::addColumn<QRect>("corners"); // x = l, y = t, width = r, height = b (raw)
        QTest::addColumn<QRect>("covered");
        // Corners (2,3) and (12,8) cover columns 2..11 and rows 3..7, which is a 10 by 5 area at
        // (2,3).
        QTest::newRow("10x5") << QRect(2, 3, 12, 8) << QRect(2, 3, 10, 5);
        QTest::newRow("one pixel") << QRect(4, 4, 5, 5) << QRect(4, 4, 1, 1);
        QTest::newRow("one column") << QRect(0, 0, 1, 20) << QRect(0, 0, 1, 20);
        // Left equals right (both 5), so no column is covered and the board stays white.
        QTest::newRow("empty width") << QRect(5, 5, 5, 9) << QRect();
        // Corners given in reverse order (right 3 before left 9) draw nothing; they are not
        // swapped into a rectangle.
        QTest::newRow("reversed") << QRect(9, 9, 3, 3) << QRect();
        // Right and bottom at 20 reach the board's last column and row, 19, and go no further.
        QTest::newRow("to the edge") << QRect(15, 15, 20, 20) << QRect(15, 15, 5, 5);
    }

    void RectanglesLeaveOutTheirRightAndBottomEdges()
    {
        QFETCH(QRect, corners);
        QFETCH(QRect, covered);
        DrawingBoard board;
        board.SetBoardSize(20, 20);
        board.Clear(Qt::white);
        board.SetPenAndFill(Qt::red);
        board.DrawRect(corners.x(), corners.y(), corners.width(), corners.height());
        QString where;
        QVERIFY2(OnlyInside(board, covered, Qt::red, Qt::white, &where), qPrintable(where));
    }

    // The probes are: (2,2) top-left corner, (9,7) bottom-right corner, (9,4) right edge, (5,7)
    // bottom edge, two inside points, and one point just past each of the right and bottom edges.
    void OutlineTakesThePenAndInsideTheFill()
    {
        DrawingBoard board;
        board.SetBoardSize(20, 20);
        board.Clear(Qt::white);
        board.SetPenColor(Qt::black);
        board.SetFillColor(QColor(Qt::green));
        board.DrawRect(2, 2, 10, 8); // columns 2..9, rows 2..7
        QCOMPARE(board.Pixel(2, 2), QColor(Qt::black));
        QCOMPARE(board.Pixel(9, 7), QColor(Qt::black));
        QCOMPARE(board.Pixel(9, 4), QColor(Qt::black));
        QCOMPARE(board.Pixel(5, 7), QColor(Qt::black));
        QCOMPARE(board.Pixel(3, 3), QColor(Qt::green));
        QCOMPARE(board.Pixel(8, 6), QColor(Qt::green));
        QCOMPARE(board.Pixel(10, 4), QColor(Qt::white));
        QCOMPARE(board.Pixel(5, 8), QColor(Qt::white));

        board.SetFillColor(std::nullopt); // hollow: the inside stays as it was
        board.SetPenColor(Qt::blue);
        board.DrawRect(2, 2, 10, 8);
        QCOMPARE(board.Pixel(2, 2), QColor(Qt::blue));
        // Green is the fill left by the first rectangle, so the hollow redraw changed only the
        // outline.
        QCOMPARE(board.Pixel(5, 5), QColor(Qt::green));
    }

    void LinesLeaveOutTheirEndPoint_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<QRect>("covered");
        // The start point is always drawn and the end is not: 3..8 rightwards, and 9 down to 4
        // leftwards.
        QTest::newRow("rightwards") << QLine(3, 5, 9, 5) << QRect(3, 5, 6, 1);
        QTest::newRow("leftwards") << QLine(9, 5, 3, 5) << QRect(4, 5, 6, 1);
        QTest::newRow("downwards") << QLine(7, 1, 7, 11) << QRect(7, 1, 1, 10);
        // A line from a point to itself draws nothing.
        QTest::newRow("a point") << QLine(4, 4, 4, 4) << QRect();
    }

    void LinesLeaveOutTheirEndPoint()
    {
        QFETCH(QLine, line);
        QFETCH(QRect, covered);
        DrawingBoard board;
        board.SetBoardSize(16, 16);
        board.Clear(Qt::white);
        board.SetPenColor(Qt::blue);
        board.DrawLine(line.x1(), line.y1(), line.x2(), line.y2());
        QString where;
        QVERIFY2(OnlyInside(board, covered, Qt::blue, Qt::white, &where), qPrintable(where));
    }

    void TextIsDrawnWithoutABackground()
    {
        DrawingBoard board;
        board.SetBoardSize(60, 40);
        board.Clear(Qt::white);
        QFont font;
        font.setPixelSize(30);
        font.setBold(true);
        board.SetBoardFont(font);
        board.SetTextColor(Qt::red);
        board.DrawText(5, 2, QStringLiteral("X"));
        int red = 0;
        int other = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                const QColor pixel = board.Pixel(x, y);
                if (pixel == QColor(Qt::red))
                    ++red;
                else if (pixel != QColor(Qt::white) && pixel.green() != pixel.blue())
                    ++other; // anti-aliased edges mix red and white only
            }
        }
        // More than 20 solid red pixels show that the 30-pixel bold glyph really inked the board.
        QVERIFY(red > 20);
        QCOMPARE(other, 0);
        QCOMPARE(board.Pixel(0, 0), QColor(Qt::white));
        QCOMPARE(board.Pixel(59, 39), QColor(Qt::white));
    }

    void PicturesAreScaledIntoPlace()
    {
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        picture.setPixelColor(0, 0, Qt::blue);
        DrawingBoard board;
        board.SetBoardSize(20, 20);
        board.Clear(Qt::white);
        // Each source pixel of the 2x2 picture covers a 4x4 block of the 8x8 target at (4,4):
        // (4,4) comes from the blue pixel and (11,11) from the transparent one.
        board.DrawPicture(picture, 4, 4, 8, 8);
        QCOMPARE(board.Pixel(4, 4), QColor(Qt::blue));
        QCOMPARE(board.Pixel(11, 11), QColor(Qt::white)); // transparent parts stay
        QCOMPARE(board.Pixel(3, 3), QColor(Qt::white));
    }

    void KeepsItsImageAndSnapshotsAreCopies()
    {
        DrawingBoard board;
        board.SetBoardSize(10, 10);
        board.Clear(Qt::white);
        board.SetPenAndFill(Qt::red);
        board.DrawRect(0, 0, 5, 5);
        // Taken before the second rectangle; the board's own image goes on changing after it.
        const QImage snapshot = board.Snapshot();
        board.SetPenAndFill(Qt::blue);
        board.DrawRect(0, 0, 10, 10);
        QCOMPARE(snapshot.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(board.Pixel(0, 0), QColor(Qt::blue));
        // The widget shows its image.
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // Grabs what the shown widget paints, which must be the current board image, not the
        // snapshot.
        const QImage shown = board.grab().toImage();
        QCOMPARE(shown.pixelColor(3, 3), QColor(Qt::blue));
        // The widget takes the board's size as its own size.
        QCOMPARE(board.size(), QSize(10, 10));
    }
};

// Returns a new test object that the caller owns and runs.
QObject* NewDrawingBoardTest()
{
    return new DrawingBoardTest;
}

#include "DrawingBoardTest.moc"
