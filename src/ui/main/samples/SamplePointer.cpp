/*
 * Wires hover and left-click handling onto the samples: the three drawing boards, the labels lying
 * on them, the link lines and two background widgets. Hovering lights the matching section
 * captions blue and puts a hint in status panel 0. A left release selects text in the field's line
 * edit and focuses it. The constructor caches every row's caption before Connect runs, so
 * Highlight can index m_captions by field. Where fields lie comes from SampleGeometry, and text
 * lengths come from the document.
 */
#include "ui/main/samples/SamplePointer.h"

#include "model/StyleDocument.h"
#include "ui/main/samples/ColorSamples.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QEvent>
#include <QLineEdit>

namespace lumetrix {

using SampleGeometry::Row;
using SampleGeometry::Surface;

namespace {

// The colour of a caption while its field is under the pointer; an unlit caption is black.
const QColor kHighlight(0, 0, 255);

std::size_t Index(Field field)
{
    return static_cast<std::size_t>(field);
}

// Maps a board to the section whose captions it lights. Any surface other than the scroll and
// button boards falls to Edit.
Section SectionOf(Surface board)
{
    switch (board) {
    case Surface::ScrollBoard:
        return Section::Scroll;
    case Surface::ButtonBoard:
        return Section::Button;
    default:
        return Section::Edit;
    }
}

} // namespace

SamplePointer::SamplePointer(QObject* owner, const SampleParts& parts,
                             const StyleDocument& document)
    : QObject(owner), m_parts(parts), m_document(document)
{
    // Only fields that have a Row get a caption here; entries for any other field stay null.
    for (const Row& row : SampleGeometry::Rows())
        m_captions[Index(row.field)] = parts.caption(row.field);
    // Connect comes after the captions are filled, because every handler it installs ends in
    // Highlight.
    Connect();
}

void SamplePointer::Connect()
{
    // Wraps a locate callback so that only a left-button release reaches it; releases of other
    // buttons are dropped.
    const auto onLeft = [](auto locate) {
        return [locate](QPoint point, Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                locate(point);
        };
    };
    // For each board, a move lights the topmost field under the point and shows that board's hint,
    // and a left release selects the fields under the point.
    const auto board = [&](DrawingBoard* on, Surface surface, std::string_view hint) {
        connect(on, &DrawingBoard::MouseMoved, this,
                [this, surface, hint](QPoint p) { HighlightOnBoard(surface, p, hint); });
        connect(on, &DrawingBoard::MouseReleased, this,
                onLeft([this, surface](QPoint p) { LocateOnBoard(surface, p); }));
    };
    // Labels lying over a board's field light their own field and, on a left release, select its
    // whole text.
    const auto lying = [&](HoverLabel* label, Field field) {
        connect(label, &HoverLabel::MouseMoved, this, [this, field] { HighlightLying(field); });
        connect(label, &HoverLabel::MouseReleased, this,
                onLeft([this, field](QPoint) { LocateWholeText(field); }));
    };
    board(m_parts.scroll, Surface::ScrollBoard, ColorSamples::kScrollHint);
    board(m_parts.button, Surface::ButtonBoard, ColorSamples::kButtonHint);
    board(m_parts.edit, Surface::EditBoard, ColorSamples::kEditHint);
    lying(m_parts.buttonCaption, Field::ButtonText);
    lying(m_parts.editLetter, Field::EditText);
    for (const Row& row : SampleGeometry::Rows()) {
        if (row.surface != Surface::LinkLine)
            continue;
        // Copied out of the row so that the lambdas capture plain values rather than the loop
        // variable.
        const int line = row.line;
        const Field field = row.field;
        // row.line indexes the four-entry lines array directly, so every LinkLine row must have a
        // line in 0..3.
        HoverLabel* label = m_parts.lines[static_cast<std::size_t>(line)];
        connect(label, &HoverLabel::MouseMoved, this, [this, line] { HighlightLinkLine(line); });
        // Characters 1 to 7, however long the text is.
        connect(label, &HoverLabel::MouseReleased, this,
                onLeft([this, field](QPoint) { Locate(field, 7); }));
    }
    // The link area and the scrollbar page have no pointer signals of their own.
    for (QWidget* surface : {m_parts.linkBack, m_parts.scrollPage}) {
        // Tracking makes moves arrive without a button held, so the filter sees MouseMove when the
        // pointer leaves the lines or the scrollbar.
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

bool SamplePointer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_parts.linkBack)
            ClearLinks();
        else if (watched == m_parts.scrollPage)
            ClearScroll();
    }
    // Nothing is consumed: the event still reaches the watched widget.
    return QObject::eventFilter(watched, event);
}

void SamplePointer::SetHint(std::string_view text)
{
    m_parts.state->SetPanelText(0, Utf8(text));
}

void SamplePointer::Highlight(Field field, bool on)
{
    // The label repaints only when its colour really changes.
    m_captions[Index(field)]->SetTextColor(on ? kHighlight : QColor(Qt::black));
}

// For example, over the arrow lying on the face, FieldsAt returns both and back() is the top one,
// so only the arrow lights. With an empty result, every caption in the section goes dark; the hint
// is set either way.
void SamplePointer::HighlightOnBoard(Surface board, QPoint point, std::string_view hint)
{
    // Where one field lies on another (the arrow on the face), only the one on top lights.
    const std::vector<Field> under = SampleGeometry::FieldsAt(board, point.x(), point.y());
    const Section section = SectionOf(board);
    for (const Row& row : SampleGeometry::Rows()) {
        if (Info(row.field).section == section)
            Highlight(row.field, !under.empty() && row.field == under.back());
    }
    SetHint(hint);
}

void SamplePointer::HighlightLying(Field field)
{
    // The board beneath may have lit the field this label lies on, so that field is turned off
    // before the label's own field lights.
    if (const Row* row = SampleGeometry::RowOf(field); row != nullptr && row->liesOn)
        Highlight(*row->liesOn, false);
    Highlight(field, true);
}

void SamplePointer::HighlightLinkLine(int line)
{
    // Exactly one link line's caption stays lit, the one whose row has this line; the others
    // switch off.
    for (const Row& row : SampleGeometry::Rows()) {
        if (row.surface == Surface::LinkLine)
            Highlight(row.field, row.line == line);
    }
}

void SamplePointer::ClearScroll()
{
    // Only the scrollbar's captions go dark, and the hint returns to the ready text.
    for (const Row& row : SampleGeometry::Rows()) {
        if (row.surface == Surface::ScrollBoard)
            Highlight(row.field, false);
    }
    SetHint(ColorSamples::kReady);
}

void SamplePointer::ClearLinks()
{
    // All link captions go dark, and panel 0 shows the link area's hint in place of a line's.
    for (const Row& row : SampleGeometry::Rows()) {
        if (row.surface == Surface::LinkLine)
            Highlight(row.field, false);
    }
    SetHint(ColorSamples::kLinkHint);
}

// Each field is selected and focused in turn, so the last one FieldsAt returns keeps the focus.
// With no field under the point, nothing happens.
void SamplePointer::LocateOnBoard(Surface board, QPoint point)
{
    for (const Field field : SampleGeometry::FieldsAt(board, point.x(), point.y()))
        LocateWholeText(field);
}

void SamplePointer::LocateWholeText(Field field)
{
    // The length is counted in QString units, as setSelection counts them; the std::string's byte
    // length would overshoot on non-ASCII text.
    Locate(field, static_cast<int>(QString::fromStdString(m_document.Text(field)).size()));
}

void SamplePointer::Locate(Field field, int length)
{
    // The selection always starts at character 0.
    QLineEdit* edit = m_parts.field(field);
    edit->setSelection(0, length);
    edit->setFocus(Qt::OtherFocusReason);
}

} // namespace lumetrix
