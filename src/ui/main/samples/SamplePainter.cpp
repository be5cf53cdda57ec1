#include "ui/main/samples/SamplePainter.h"

#include "model/ColorValue.h"
#include "model/CssColor.h"
#include "model/StyleDocument.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"

#include <initializer_list>

namespace lumetrix {

using SampleGeometry::Rect;
using SampleGeometry::Row;
using SampleGeometry::Surface;

namespace {

// Where the button's caption is drawn on its board.
constexpr int kCaptionX = 100;
constexpr int kCaptionY = 2;
const QString kCaption = QStringLiteral("X");

void FillRects(DrawingBoard& board, const QColor& color, std::initializer_list<Rect> rects)
{
    board.SetPenAndFill(color);
    for (const Rect& r : rects) {
        if (!r.IsEmpty())
            board.DrawRect(r.left, r.top, r.right, r.bottom);
    }
}

void FillRects(DrawingBoard& board, const QColor& color, const SampleGeometry::Rects& rects)
{
    FillRects(board, color, {rects[0], rects[1], rects[2], rects[3]});
}

// The colour a sample shows for a colour text laid over `beneath`, a colour already shown.
QColor Shown(const std::string& text, const std::optional<Contrast::Rgba>& read,
             const QColor& beneath)
{
    if (!read)
        return ToQColor(ColorValue::FromText(text));
    const Contrast::Rgb below{static_cast<std::uint8_t>(beneath.red()),
                              static_cast<std::uint8_t>(beneath.green()),
                              static_cast<std::uint8_t>(beneath.blue())};
    const Contrast::Rgb laid = Contrast::CompositeOver(*read, below);
    return QColor(laid.r, laid.g, laid.b);
}

// What each board's start drawing has besides its fields' rectangles.
void DrawFrameBeneath(Surface board, DrawingBoard& on)
{
    switch (board) {
    case Surface::ScrollBoard:
        // Only the outline of the bar survives; the line in the face colour takes away its
        // bottom edge but for the first pixel, so the bar reads as cut off.
        on.SetPenColor(Qt::black);
        on.SetFillColor(std::nullopt);
        on.DrawRect(10, 9, 108, 306);
        on.SetPenColor(DefaultFaceColor());
        on.DrawLine(11, 305, 108, 305);
        break;
    case Surface::ButtonBoard:
        FillRects(on, Qt::black, {{10, 11, 263, 116}});
        break;
    default:
        break;
    }
}

void DrawFrameOver(Surface board, DrawingBoard& on)
{
    // The text box starts with its right and bottom border a pixel thinner than a redrawn one:
    // the outer column and row show the board.
    if (board == Surface::EditBoard)
        FillRects(on, DefaultFaceColor(), {{268, 11, 269, 76}, {15, 75, 269, 76}});
}

} // namespace

SamplePainter::SamplePainter(const SampleParts& parts, const StyleDocument& document)
    : m_parts(parts), m_document(document)
{}

void SamplePainter::DrawStart()
{
    DrawStart(Surface::ButtonBoard, *m_parts.button);
    DrawStart(Surface::EditBoard, *m_parts.edit);
    DrawStart(Surface::ScrollBoard, *m_parts.scroll);
}

void SamplePainter::DrawStart(Surface board, DrawingBoard& on)
{
    DrawFrameBeneath(board, on);
    for (const Row& row : SampleGeometry::Rows()) {
        const QColor color = QColor::fromRgb(row.startColor);
        if (row.surface == board) {
            FillRects(on, color, row.painted);
        } else if (row.surface == Surface::ButtonCaption && board == Surface::ButtonBoard) {
            on.SetTextColor(color);
            on.DrawText(kCaptionX, kCaptionY, kCaption);
        }
    }
    DrawFrameOver(board, on);
}

DrawingBoard* SamplePainter::Board(Surface surface) const
{
    switch (surface) {
    case Surface::ScrollBoard:
        return m_parts.scroll;
    case Surface::ButtonBoard:
    case Surface::ButtonCaption:
        return m_parts.button;
    case Surface::EditBoard:
        return m_parts.edit;
    default:
        return nullptr;
    }
}

QColor SamplePainter::ShownColor(const QString& text, const QColor& beneath)
{
    const std::string utf8 = text.toStdString();
    return Shown(utf8, CssColor::Read(utf8), beneath);
}

QColor SamplePainter::ShownField(Field field) const
{
    const std::string& text = m_document.Text(field);
    return Shown(text, CssColor::Read(text), DefaultFaceColor());
}

void SamplePainter::Paint(Field field, std::int32_t value)
{
    if (const Row* row = SampleGeometry::RowOf(field))
        PaintRow(*row, ToQColor(value), value, std::nullopt);
}

void SamplePainter::Show(Field field, const std::string& text)
{
    const Row* row = SampleGeometry::RowOf(field);
    if (row == nullptr)
        return;
    if (row->surface == Surface::ButtonCaption && row->liesOn) {
        // Drawn over the caption before, the new one's edges would blend with the old one's
        // (an undo would not bring the same picture back): the face is painted first.
        Show(*row->liesOn, m_document.Text(*row->liesOn));
        return;
    }
    const std::optional<Contrast::Rgba> read = CssColor::Read(text);
    PaintRow(*row, Shown(text, read, Beneath(*row)), ColorValue::FromText(text), read);
}

void SamplePainter::PaintRow(const Row& row, const QColor& color, std::int32_t value,
                             const std::optional<Contrast::Rgba>& read)
{
    switch (row.surface) {
    case Surface::ScrollBoard:
    case Surface::ButtonBoard:
    case Surface::EditBoard:
        FillRects(*Board(row.surface), color, row.painted);
        if (row.liesOn)
            m_kept[Index(row.field)] = {value, read};
        break;
    case Surface::ButtonCaption:
        DrawButtonCaption(color);
        break;
    case Surface::EditLetter:
        m_parts.editLetter->SetTextColor(color);
        ShowEditLetter();
        break;
    case Surface::LinkLine:
        m_parts.lines[static_cast<std::size_t>(row.line)]->SetTextColor(color);
        break;
    }
    for (const Row& over : SampleGeometry::Rows()) {
        if (over.liesOn == row.field)
            DrawOver(over, color);
    }
}

void SamplePainter::DrawOver(const Row& row, const QColor& beneath)
{
    switch (row.surface) {
    case Surface::ScrollBoard:
    case Surface::ButtonBoard:
    case Surface::EditBoard: {
        // In the colour it was last painted in, laid over the new colour beneath.
        const Kept& kept = m_kept[Index(row.field)];
        FillRects(*Board(row.surface),
                  kept.read ? Shown({}, kept.read, beneath) : ToQColor(kept.value), row.painted);
        break;
    }
    case Surface::ButtonCaption:
        // In the colour its field says now.
        DrawButtonCaption(ShownColor(QString::fromStdString(m_document.Text(row.field)), beneath));
        break;
    case Surface::EditLetter:
        ShowEditLetter(); // a label: it only needs to show again over the new inside
        break;
    case Surface::LinkLine:
        break;
    }
}

QColor SamplePainter::Beneath(const Row& row) const
{
    if (row.liesOn)
        return ShownField(*row.liesOn);
    if (row.surface == Surface::LinkLine)
        return m_parts.linkBack->palette().color(m_parts.linkBack->backgroundRole());
    return DefaultFaceColor(); // the board's own background
}

void SamplePainter::DrawButtonCaption(const QColor& color)
{
    m_parts.button->SetTextColor(color);
    m_parts.button->DrawText(kCaptionX, kCaptionY, kCaption);
}

void SamplePainter::ShowEditLetter()
{
    m_parts.editLetter->setText(kCaption);
    m_parts.editLetter->update();
}

} // namespace lumetrix
