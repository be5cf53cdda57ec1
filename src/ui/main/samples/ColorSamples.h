#pragma once

#include "model/Contrast.h"
#include "model/Fields.h"
#include "ui/toolkit/Hint.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class QLineEdit;

namespace lumetrix {

class DrawingBoard;
class HoverLabel;
class StatusBar;

// A rectangle of a sample surface given by inclusive pixel ranges.
struct SampleRegion {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;

    bool Contains(QPoint point) const
    {
        return point.x() >= left && point.x() <= right && point.y() >= top && point.y() <= bottom;
    }
};

// The part of a sample drawing that stands for one colour field.
struct SampleArea {
    Field field;
    std::array<SampleRegion, 4> regions; // unused entries contain nothing

    bool Contains(QPoint point) const;
};

// What the samples draw on and highlight, as the pages made it.
struct SampleParts {
    DrawingBoard* scroll = nullptr;
    DrawingBoard* button = nullptr;
    DrawingBoard* edit = nullptr;
    HoverLabel* buttonCaption = nullptr; // x
    HoverLabel* editText = nullptr;      // XX
    QWidget* linkBack = nullptr;
    QWidget* scrollPage = nullptr;      // the scrollbar page's picture box
    std::array<HoverLabel*, 4> lines{}; // unvisited, hover, active, visited
    StatusBar* state = nullptr;
    // The caption and the line edit of each section colour field.
    std::function<HoverLabel*(Field)> caption;
    std::function<QLineEdit*(Field)> field;
};

// The magnified samples of the four section pages: the drawings on 画板1, 画板3 and 画板4,
// the text-box letter XX and the link lines. Also the highlighting of field labels as the
// pointer moves over a sample, and locating a field by a click on its part of the sample.
// Works on the controls the pages hand it.
class ColorSamples final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorSamples)

public:
    static constexpr std::string_view kScrollHint = "滚动条界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kButtonHint = "按钮界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kEditHint = "文本框界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kLinkHint = "超级链接界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kReady = kReadyHint;

    // ArrowColor starts black. `currentSection` is the window's section of the colour
    // operation in progress, which the samples read and set.
    ColorSamples(QObject* owner, const SampleParts& parts, std::optional<Section>& currentSection);

    // The start drawings: button, text box, scrollbar, in that order.
    void DrawInitial();
    // The scrollbar's start drawing alone, on any board: the first page shows it before the
    // other pages exist.
    static void DrawScrollStart(DrawingBoard& board);
    // Redraws the sample element of a field in `value`, but only for a field of
    // currentSection.
    void Redraw(Field field, std::int32_t value);
    // The same drawing whatever currentSection is (the select buttons).
    void Paint(Field field, std::int32_t value);
    // A colour field's text changed: its section becomes currentSection and its element
    // takes the colour the text stands for: as browsers draw it where they read it as a
    // colour, laid over what lies beneath; else the number ColorValue gives.
    void FieldChanged(Field field, const QString& text);

    std::int32_t ArrowColor() const { return m_arrowColor; }

    // The colour a sample shows for a colour text laid over `beneath`: where browsers read
    // the text as a colour, theirs (translucent mixed with what lies beneath, transparent
    // showing it); any other text draws in the number ColorValue gives.
    static QColor ShownColor(const QString& text, const QColor& beneath);

    // Pointer handlers, in the coordinates of the surface named.
    void HighlightScroll(QPoint point);
    void ClearScrollHighlights(); // the scrollbar page's own background
    void HighlightButton(QPoint point);
    void HighlightButtonCaption(); // over `x`
    void HighlightEdit(QPoint point);
    void HighlightEditText();         // over `XX`
    void HighlightLinkLine(int line); // 0..3 for L2, L1, L3, L4
    void ClearLinkHighlights();       // LinkBack outside the lines
    void LocateScroll(QPoint point);
    void LocateButton(QPoint point);
    void LocateButtonCaption();
    void LocateEdit(QPoint point);
    void LocateEditText();
    void LocateLinkLine(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Board { None, Scroll, Button, Edit };
    struct RedrawRow;
    static const RedrawRow* FindRow(Field field);

    DrawingBoard* BoardOf(Board board) const;
    // read: the text's colour as browsers read it, for the arrow, which its face redraws.
    void PaintRow(const RedrawRow& row, const QColor& color, std::int32_t value,
                  const std::optional<Contrast::Rgba>& read);
    QColor Beneath(const RedrawRow& row) const; // what a translucent colour is laid over
    void Connect();
    void DrawArrow(const QColor& color);
    void DrawButtonCaption(const QColor& color);
    void ShowEditText();
    void SetHint(std::string_view text);
    void Highlight(Field field, bool on);
    template <std::size_t N>
    void HighlightAreas(const std::array<SampleArea, N>& areas, QPoint point);
    template <std::size_t N> void LocateAreas(const std::array<SampleArea, N>& areas, QPoint point);
    void Locate(Field field, int length);

    std::optional<Section>& m_currentSection;
    DrawingBoard* m_scroll;
    DrawingBoard* m_button;
    DrawingBoard* m_edit;
    HoverLabel* m_x;
    HoverLabel* m_xx;
    QWidget* m_linkBack;
    QWidget* m_scrollPage;
    std::array<HoverLabel*, 4> m_lines; // L2, L1, L3, L4
    StatusBar* m_state;
    std::array<HoverLabel*, kFieldCount> m_labels{}; // section colour fields only
    std::array<QLineEdit*, kFieldCount> m_fields{};  // section colour fields only
    std::int32_t m_arrowColor = 0;
    std::optional<Contrast::Rgba> m_arrowRead; // d1 as browsers read it, when they do
};

} // namespace lumetrix
