/*
 * Keeps the section samples in step with the document. It draws their start state, then redraws
 * each changed colour field of a section page at once and makes that field's section the current
 * section. A picked colour reaches the painter through Redraw only while its field belongs to that
 * section.
 */
#include "ui/main/samples/ColorSamples.h"

#include "ui/main/samples/SamplePointer.h"

namespace lumetrix {

ColorSamples::ColorSamples(QObject* owner, const SampleParts& parts, StyleDocument& document,
                           std::optional<Section>& currentSection)
    : QObject(owner), m_currentSection(currentSection), m_painter(parts, document)
{
    setObjectName(QStringLiteral("ColorSamples"));
    new SamplePointer(this, parts, document);
    m_painter.DrawStart();
    document.Observe([this](const StyleDocument::Change& change) { Follow(change); });
}

void ColorSamples::Follow(const StyleDocument::Change& change)
{
    const FieldInfo& info = Info(change.field);
    // Fields that are not colours, and colours of the preview page, are ignored and leave the
    // current section unchanged.
    if (info.kind != FieldKind::Colour || info.section == Section::Preview)
        return;
    m_currentSection = info.section;
    m_painter.Show(change.field, change.newText);
}

void ColorSamples::Redraw(Field field, std::int32_t value)
{
    const std::optional<Section> current = m_currentSection;
    if (!current || Info(field).section != *current)
        return;
    m_painter.Paint(field, value);
}

} // namespace lumetrix
