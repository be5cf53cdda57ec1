#include "ui/main/samples/ColorSamples.h"

#include "model/ColorValue.h"
#include "model/Contrast.h"
#include "model/CssColor.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <stdexcept>

namespace lumetrix {

namespace {

using R = SampleRegion;

// Inclusive x range, then inclusive y range.
constexpr R Region(int x1, int x2, int y1, int y2)
{
    return {x1, x2, y1, y2};
}

const std::array<SampleArea, 7> kScrollAreas = {{
    {Field::ScrollHighlight,
     {Region(11, 97, 10, 16), Region(11, 17, 18, 93), Region(11, 17, 105, 258),
      Region(19, 97, 105, 113)}},
    {Field::Scroll3dLight,
     {Region(19, 87, 18, 27), Region(19, 29, 29, 84), Region(19, 87, 115, 124),
      Region(19, 29, 126, 249)}},
    {Field::ScrollFace, {Region(31, 87, 29, 84), Region(31, 87, 126, 249)}},
    {Field::ScrollArrow, {Region(58, 61, 48, 52), Region(54, 65, 54, 58), Region(50, 69, 60, 65)}},
    {Field::ScrollShadow,
     {Region(89, 97, 18, 93), Region(19, 88, 86, 93), Region(89, 97, 115, 258),
      Region(19, 88, 251, 258)}},
    {Field::ScrollDarkShadow,
     {Region(99, 107, 10, 266), Region(11, 98, 260, 266), Region(11, 97, 95, 103)}},
    {Field::ScrollBase, {Region(11, 107, 268, 305)}},
}};

const std::array<SampleArea, 3> kButtonAreas = {{
    {Field::ButtonBackground, {Region(15, 257, 16, 110)}},
    {Field::ButtonTopLeftBorder, {Region(11, 257, 12, 15), Region(11, 14, 12, 110)}},
    {Field::ButtonBottomRightBorder, {Region(258, 261, 12, 114), Region(11, 261, 111, 114)}},
}};

const std::array<SampleArea, 3> kEditAreas = {{
    {Field::EditTopLeftBorder, {Region(15, 19, 11, 69), Region(20, 262, 11, 15)}},
    {Field::EditBottomRightBorder, {Region(15, 263, 71, 75), Region(264, 268, 11, 75)}},
    {Field::EditBackground, {Region(21, 262, 17, 69)}},
}};

// The link lines from top to bottom and the fields they stand for.
constexpr Field kLineFields[] = {Field::LinkColor, Field::HoverColor, Field::ActiveColor,
                                 Field::VisitedColor};

struct Rect {
    int left, top, right, bottom;
};

constexpr std::array<Rect, 3> kArrowBars = {{{57, 48, 62, 54}, {53, 54, 66, 60}, {49, 60, 70, 67}}};

// The colours of the start drawings.
constexpr QRgb kStartFace = 0xD4D0C8;
constexpr QRgb kStartGrey = 0x808080;
constexpr QRgb kStartWhite = 0xFFFFFF;
constexpr QRgb kStartBlack = 0x000000;

// Filled rectangles of one colour, outline included.
void FillRects(DrawingBoard& board, QRgb color, std::initializer_list<Rect> rects)
{
    board.SetPenAndFill(QColor::fromRgb(color));
    for (const Rect& r : rects)
        board.DrawRect(r.left, r.top, r.right, r.bottom);
}

// What a redraw does after its rectangles.
enum class Then {
    Nothing,
    ArrowInArrowColor, // the face covers the arrow
    StoreArrowColor,
    CaptionInBut2, // the face covers the caption
    Caption,
    EditText, // refresh XX over the new inside
    EditTextColor,
    LinkLine,
};

const QColor kHighlight(0, 0, 255);

QColor Opaque(Contrast::Rgb color)
{
    return QColor(color.r, color.g, color.b);
}

// The colour a sample shows for a colour text laid over `beneath`, a colour already shown:
// where browsers read the text as a colour, theirs (a translucent one mixed with what lies
// beneath, transparent showing it); any other text draws in the number the text gives.
QColor Shown(const std::string& text, const std::optional<Contrast::Rgba>& read,
             const QColor& beneath)
{
    if (!read)
        return ToQColor(ColorValue::FromText(text));
    const Contrast::Rgb below{static_cast<std::uint8_t>(beneath.red()),
                              static_cast<std::uint8_t>(beneath.green()),
                              static_cast<std::uint8_t>(beneath.blue())};
    return Opaque(Contrast::CompositeOver(*read, below));
}

std::size_t Index(Field field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

struct ColorSamples::RedrawRow {
    Field field;
    Board board;
    std::array<Rect, 4> rects;
    int rectCount;
    Then then;
    int line; // Then::LinkLine: which of L2, L1, L3, L4
};

const ColorSamples::RedrawRow* ColorSamples::FindRow(Field field)
{
    static const RedrawRow kRows[] = {
        {Field::ScrollHighlight,
         Board::Scroll,
         {{{11, 104, 97, 114}, {11, 104, 19, 258}, {11, 10, 97, 18}, {11, 10, 19, 94}}},
         4,
         Then::Nothing,
         0},
        {Field::Scroll3dLight,
         Board::Scroll,
         {{{19, 18, 88, 29}, {19, 18, 30, 85}, {19, 114, 88, 125}, {19, 114, 30, 249}}},
         4,
         Then::Nothing,
         0},
        {Field::ScrollFace,
         Board::Scroll,
         {{{30, 125, 88, 249}, {30, 29, 88, 85}}},
         2,
         Then::ArrowInArrowColor,
         0},
        {Field::ScrollArrow,
         Board::Scroll,
         {{kArrowBars[0], kArrowBars[1], kArrowBars[2]}},
         3,
         Then::StoreArrowColor,
         0},
        {Field::ScrollShadow,
         Board::Scroll,
         {{{19, 249, 97, 258}, {88, 114, 97, 258}, {88, 18, 97, 94}, {19, 85, 97, 94}}},
         4,
         Then::Nothing,
         0},
        {Field::ScrollDarkShadow,
         Board::Scroll,
         {{{97, 10, 107, 266}, {11, 94, 98, 104}, {11, 258, 107, 266}}},
         3,
         Then::Nothing,
         0},
        {Field::ScrollBase, Board::Scroll, {{{11, 266, 107, 305}}}, 1, Then::Nothing, 0},
        {Field::ButtonBackground, Board::Button, {{{15, 16, 258, 111}}}, 1, Then::CaptionInBut2, 0},
        {Field::ButtonText, Board::Button, {}, 0, Then::Caption, 0},
        {Field::ButtonTopLeftBorder,
         Board::Button,
         {{{11, 12, 258, 16}, {11, 12, 15, 111}}},
         2,
         Then::Nothing,
         0},
        {Field::ButtonBottomRightBorder,
         Board::Button,
         {{{258, 12, 262, 115}, {11, 111, 262, 115}}},
         2,
         Then::Nothing,
         0},
        {Field::EditBackground, Board::Edit, {{{17, 13, 266, 73}}}, 1, Then::EditText, 0},
        {Field::EditText, Board::None, {}, 0, Then::EditTextColor, 0},
        {Field::EditTopLeftBorder,
         Board::Edit,
         {{{15, 11, 266, 14}, {15, 11, 18, 73}}},
         2,
         Then::Nothing,
         0},
        // One pixel thicker than the start drawing; the sample keeps the thicker border.
        {Field::EditBottomRightBorder,
         Board::Edit,
         {{{15, 73, 269, 76}, {266, 11, 269, 76}}},
         2,
         Then::Nothing,
         0},
        {Field::LinkColor, Board::None, {}, 0, Then::LinkLine, 0},
        {Field::HoverColor, Board::None, {}, 0, Then::LinkLine, 1},
        {Field::ActiveColor, Board::None, {}, 0, Then::LinkLine, 2},
        {Field::VisitedColor, Board::None, {}, 0, Then::LinkLine, 3},
    };
    for (const RedrawRow& row : kRows) {
        if (row.field == field)
            return &row;
    }
    return nullptr;
}

bool SampleArea::Contains(QPoint point) const
{
    for (const SampleRegion& region : regions) {
        if (region.Contains(point))
            return true;
    }
    return false;
}

ColorSamples::ColorSamples(QObject* owner, const SampleParts& parts,
                           std::optional<Section>& currentSection)
    : QObject(owner), m_currentSection(currentSection), m_scroll(parts.scroll),
      m_button(parts.button), m_edit(parts.edit), m_x(parts.buttonCaption), m_xx(parts.editText),
      m_linkBack(parts.linkBack), m_scrollPage(parts.scrollPage), m_lines(parts.lines),
      m_state(parts.state)
{
    setObjectName(QStringLiteral("ColorSamples"));
    // Each section colour field and the caption beside it, which the samples highlight.
    for (const FieldInfo& info : AllFields()) {
        if (info.kind != FieldKind::Colour || info.section == Section::Preview)
            continue;
        m_labels[Index(info.field)] = parts.caption(info.field);
        m_fields[Index(info.field)] = parts.field(info.field);
    }
    Connect();
}

void ColorSamples::Connect()
{
    const auto onLeft = [](auto locate) {
        return [locate](QPoint point, Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                locate(point);
        };
    };
    connect(m_scroll, &DrawingBoard::MouseMoved, this, &ColorSamples::HighlightScroll);
    connect(m_scroll, &DrawingBoard::MouseReleased, this,
            onLeft([this](QPoint p) { LocateScroll(p); }));
    connect(m_button, &DrawingBoard::MouseMoved, this, &ColorSamples::HighlightButton);
    connect(m_button, &DrawingBoard::MouseReleased, this,
            onLeft([this](QPoint p) { LocateButton(p); }));
    connect(m_x, &HoverLabel::MouseMoved, this, &ColorSamples::HighlightButtonCaption);
    connect(m_x, &HoverLabel::MouseReleased, this,
            onLeft([this](QPoint) { LocateButtonCaption(); }));
    connect(m_edit, &DrawingBoard::MouseMoved, this, &ColorSamples::HighlightEdit);
    connect(m_edit, &DrawingBoard::MouseReleased, this,
            onLeft([this](QPoint p) { LocateEdit(p); }));
    connect(m_xx, &HoverLabel::MouseMoved, this, &ColorSamples::HighlightEditText);
    connect(m_xx, &HoverLabel::MouseReleased, this, onLeft([this](QPoint) { LocateEditText(); }));
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        HoverLabel* line = m_lines[static_cast<std::size_t>(i)];
        connect(line, &HoverLabel::MouseMoved, this, [this, i] { HighlightLinkLine(i); });
        connect(line, &HoverLabel::MouseReleased, this,
                onLeft([this, i](QPoint) { LocateLinkLine(i); }));
    }
    // The link area and the scrollbar page have no pointer signals of their own.
    for (QWidget* surface : {m_linkBack, m_scrollPage}) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

bool ColorSamples::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_linkBack)
            ClearLinkHighlights();
        else if (watched == m_scrollPage)
            ClearScrollHighlights();
    }
    return QObject::eventFilter(watched, event);
}

DrawingBoard* ColorSamples::BoardOf(Board board) const
{
    switch (board) {
    case Board::Scroll:
        return m_scroll;
    case Board::Button:
        return m_button;
    case Board::Edit:
        return m_edit;
    case Board::None:
        break;
    }
    return nullptr;
}

void ColorSamples::DrawInitial()
{
    // The push button.
    FillRects(*m_button, kStartBlack, {{10, 11, 263, 116}});
    FillRects(*m_button, kStartWhite, {{11, 12, 258, 16}, {11, 12, 15, 111}});
    FillRects(*m_button, kStartGrey, {{258, 12, 262, 115}, {11, 111, 262, 115}});
    FillRects(*m_button, kStartFace, {{15, 16, 258, 111}});
    m_button->DrawText(100, 2, QStringLiteral("X"));

    // The sunken text box; the label XX shows its letter over it.
    FillRects(*m_edit, kStartGrey, {{15, 11, 266, 14}, {15, 11, 18, 73}});
    FillRects(*m_edit, kStartWhite, {{15, 73, 268, 75}, {266, 11, 268, 75}, {17, 13, 266, 73}});

    DrawScrollStart(*m_scroll);
}

void ColorSamples::DrawScrollStart(DrawingBoard& board)
{
    // The top of a vertical scrollbar. Only the outline of the first rectangle survives;
    // the line in the face colour takes away its bottom edge but for the first pixel, so
    // the bar reads as cut off.
    board.SetPenColor(QColor::fromRgb(kStartBlack));
    board.DrawRect(10, 9, 108, 306);
    board.SetPenColor(DefaultFaceColor());
    board.DrawLine(11, 305, 108, 305);
    FillRects(board, kStartFace, {{11, 10, 97, 18}, {11, 10, 19, 94}, {30, 29, 88, 85}});
    FillRects(board, kStartWhite, {{19, 18, 88, 29}, {19, 18, 30, 85}});
    FillRects(board, kStartGrey, {{88, 18, 97, 94}, {19, 85, 97, 94}});
    FillRects(board, kStartBlack, {kArrowBars[0], kArrowBars[1], kArrowBars[2]});
    FillRects(board, kStartFace, {{11, 104, 97, 114}, {11, 104, 19, 258}});
    FillRects(board, kStartWhite, {{19, 114, 88, 125}, {19, 114, 30, 249}});
    // The track starts light grey, whatever h1 holds.
    FillRects(board, 0xE0E0E0, {{11, 266, 107, 305}});
    FillRects(board, kStartGrey, {{19, 249, 97, 258}, {88, 114, 97, 258}});
    FillRects(board, kStartFace, {{30, 125, 88, 249}});
    FillRects(board, kStartBlack, {{97, 10, 107, 266}, {11, 94, 98, 104}, {11, 258, 107, 266}});
}

void ColorSamples::DrawArrow(const QColor& color)
{
    m_scroll->SetPenAndFill(color);
    for (const Rect& bar : kArrowBars)
        m_scroll->DrawRect(bar.left, bar.top, bar.right, bar.bottom);
}

void ColorSamples::DrawButtonCaption(const QColor& color)
{
    m_button->SetTextColor(color);
    m_button->DrawText(100, 2, QStringLiteral("X"));
}

void ColorSamples::ShowEditText()
{
    m_xx->setText(QStringLiteral("X"));
    m_xx->update();
}

void ColorSamples::Redraw(Field field, std::int32_t value)
{
    const std::optional<Section> current = m_currentSection;
    if (!current || Info(field).section != *current)
        return;
    Paint(field, value);
}

QColor ColorSamples::ShownColor(const QString& text, const QColor& beneath)
{
    const std::string utf8 = text.toStdString();
    return Shown(utf8, CssColor::Read(utf8), beneath);
}

void ColorSamples::Paint(Field field, std::int32_t value)
{
    if (const RedrawRow* row = FindRow(field))
        PaintRow(*row, ToQColor(value), value, std::nullopt);
}

void ColorSamples::PaintRow(const RedrawRow& row, const QColor& color, std::int32_t value,
                            const std::optional<Contrast::Rgba>& read)
{
    if (DrawingBoard* board = BoardOf(row.board); board != nullptr && row.rectCount > 0) {
        board->SetPenAndFill(color);
        for (int i = 0; i < row.rectCount; ++i) {
            const Rect& r = row.rects[static_cast<std::size_t>(i)];
            board->DrawRect(r.left, r.top, r.right, r.bottom);
        }
    }
    switch (row.then) {
    case Then::Nothing:
        break;
    case Then::ArrowInArrowColor:
        DrawArrow(m_arrowRead ? Shown({}, m_arrowRead, color) : ToQColor(m_arrowColor));
        break;
    case Then::StoreArrowColor:
        m_arrowColor = value;
        m_arrowRead = read;
        break;
    case Then::CaptionInBut2:
        DrawButtonCaption(ShownColor(m_fields[Index(Field::ButtonText)]->text(), color));
        break;
    case Then::Caption:
        DrawButtonCaption(color);
        break;
    case Then::EditText:
        ShowEditText();
        break;
    case Then::EditTextColor:
        m_xx->SetTextColor(color);
        ShowEditText();
        break;
    case Then::LinkLine:
        m_lines[static_cast<std::size_t>(row.line)]->SetTextColor(color);
        break;
    }
}

QColor ColorSamples::Beneath(const RedrawRow& row) const
{
    const auto shownField = [this](Field field) {
        return ShownColor(m_fields[Index(field)]->text(), DefaultFaceColor());
    };
    switch (row.then) {
    case Then::StoreArrowColor:
        return shownField(Field::ScrollFace); // the arrow lies on the face
    case Then::Caption:
        return shownField(Field::ButtonBackground);
    case Then::EditTextColor:
        return shownField(Field::EditBackground);
    case Then::LinkLine:
        return m_linkBack->palette().color(m_linkBack->backgroundRole());
    default:
        return DefaultFaceColor(); // the board's own background
    }
}

void ColorSamples::FieldChanged(Field field, const QString& text)
{
    const Section section = Info(field).section;
    if (section == Section::Preview)
        return;
    m_currentSection = section;
    const RedrawRow* row = FindRow(field);
    if (row == nullptr)
        return;
    if (row->then == Then::Caption) {
        // Drawn over the caption before, the new one's edges would blend with the old one's
        // (an undo would not bring the same picture back): the face is painted first.
        FieldChanged(Field::ButtonBackground, m_fields[Index(Field::ButtonBackground)]->text());
        return;
    }
    const std::string utf8 = text.toStdString();
    const std::optional<Contrast::Rgba> read = CssColor::Read(utf8);
    PaintRow(*row, Shown(utf8, read, Beneath(*row)), ColorValue::FromText(utf8), read);
}

void ColorSamples::SetHint(std::string_view text)
{
    m_state->SetPanelText(0, Utf8(text));
}

void ColorSamples::Highlight(Field field, bool on)
{
    // The label repaints only when its colour really changes.
    m_labels[Index(field)]->SetTextColor(on ? kHighlight : QColor(Qt::black));
}

template <std::size_t N>
void ColorSamples::HighlightAreas(const std::array<SampleArea, N>& areas, QPoint point)
{
    for (const SampleArea& area : areas)
        Highlight(area.field, area.Contains(point));
}

void ColorSamples::HighlightScroll(QPoint point)
{
    // The arrow lies inside the face; over the arrow only the arrow's label lights up.
    const bool onArrow = kScrollAreas[3].Contains(point);
    for (const SampleArea& area : kScrollAreas)
        Highlight(area.field,
                  area.Contains(point) && !(onArrow && area.field == Field::ScrollFace));
    SetHint(kScrollHint);
}

void ColorSamples::ClearScrollHighlights()
{
    for (const SampleArea& area : kScrollAreas)
        Highlight(area.field, false);
    SetHint(kReady);
}

void ColorSamples::HighlightButton(QPoint point)
{
    Highlight(Field::ButtonText, false);
    HighlightAreas(kButtonAreas, point);
    SetHint(kButtonHint);
}

void ColorSamples::HighlightButtonCaption()
{
    Highlight(Field::ButtonText, true);
    Highlight(Field::ButtonBackground, false);
}

void ColorSamples::HighlightEdit(QPoint point)
{
    Highlight(Field::EditText, false);
    HighlightAreas(kEditAreas, point);
    SetHint(kEditHint);
}

void ColorSamples::HighlightEditText()
{
    Highlight(Field::EditBackground, false);
    Highlight(Field::EditText, true);
}

void ColorSamples::HighlightLinkLine(int line)
{
    for (int i = 0; i < 4; ++i)
        Highlight(kLineFields[i], i == line);
}

void ColorSamples::ClearLinkHighlights()
{
    for (const Field field : kLineFields)
        Highlight(field, false);
    SetHint(kLinkHint);
}

void ColorSamples::Locate(Field field, int length)
{
    QLineEdit* edit = m_fields[Index(field)];
    edit->setSelection(0, length);
    edit->setFocus(Qt::OtherFocusReason);
}

template <std::size_t N>
void ColorSamples::LocateAreas(const std::array<SampleArea, N>& areas, QPoint point)
{
    // Every field whose area holds the point is located in turn; the last one keeps the focus.
    for (const SampleArea& area : areas) {
        if (area.Contains(point))
            Locate(area.field, static_cast<int>(m_fields[Index(area.field)]->text().size()));
    }
}

void ColorSamples::LocateScroll(QPoint point)
{
    LocateAreas(kScrollAreas, point);
}

void ColorSamples::LocateButton(QPoint point)
{
    LocateAreas(kButtonAreas, point);
}

void ColorSamples::LocateButtonCaption()
{
    Locate(Field::ButtonText, static_cast<int>(m_fields[Index(Field::ButtonText)]->text().size()));
}

void ColorSamples::LocateEdit(QPoint point)
{
    LocateAreas(kEditAreas, point);
}

void ColorSamples::LocateEditText()
{
    Locate(Field::EditText, static_cast<int>(m_fields[Index(Field::EditText)]->text().size()));
}

void ColorSamples::LocateLinkLine(int line)
{
    // Characters 1 to 7, however long the text is.
    Locate(kLineFields[line], 7);
}

} // namespace lumetrix
