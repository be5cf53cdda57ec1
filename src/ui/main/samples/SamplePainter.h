#pragma once

#include "model/Contrast.h"
#include "model/Fields.h"
#include "ui/main/samples/SampleGeometry.h"
#include "ui/main/samples/SampleParts.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lumetrix {

class StyleDocument;

// Draws the section colours into the samples, as the sample geometry places them: the start
// drawings, and a field's element in a new colour with whatever lies on it drawn again.
// Colours beneath a translucent one are read from the document.
class SamplePainter final {
public:
    SamplePainter(const SampleParts& parts, const StyleDocument& document);
    SamplePainter(const SamplePainter&) = delete;
    SamplePainter& operator=(const SamplePainter&) = delete;

    // The start drawings: button, text box, scrollbar, in that order.
    void DrawStart();
    // One board's start drawing on any board: the first page shows the scrollbar's before
    // the other pages exist.
    static void DrawStart(SampleGeometry::Surface board, DrawingBoard& on);

    // The field's element in the colour `value` stands for.
    void Paint(Field field, std::int32_t value);
    // The field's element for its text: as browsers draw the text where they read it as a
    // colour, laid over what lies beneath; else in the number ColorValue gives.
    void Show(Field field, const std::string& text);

    // The arrow's colour, which the face's redraw draws it in again. It starts black.
    std::int32_t ArrowColor() const { return m_kept[Index(Field::ScrollArrow)].value; }

    // The colour a sample shows for a colour text laid over `beneath`: where browsers read
    // the text as a colour, theirs (translucent mixed with what lies beneath, transparent
    // showing it); any other text draws in the number ColorValue gives.
    static QColor ShownColor(const QString& text, const QColor& beneath);

private:
    // The colour a field lying on another was last painted in, for drawing it again.
    struct Kept {
        std::int32_t value = 0;
        std::optional<Contrast::Rgba> read; // as browsers read its text, when they do
    };

    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }
    DrawingBoard* Board(SampleGeometry::Surface surface) const;
    void PaintRow(const SampleGeometry::Row& row, const QColor& color, std::int32_t value,
                  const std::optional<Contrast::Rgba>& read);
    // Draws a row again over the field beneath it, just painted in `beneath`.
    void DrawOver(const SampleGeometry::Row& row, const QColor& beneath);
    QColor Beneath(const SampleGeometry::Row& row) const;
    QColor ShownField(Field field) const;
    void DrawButtonCaption(const QColor& color);
    void ShowEditLetter();

    SampleParts m_parts;
    const StyleDocument& m_document;
    std::array<Kept, kFieldCount> m_kept{};
};

} // namespace lumetrix
