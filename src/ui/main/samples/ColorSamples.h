#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"
#include "ui/main/samples/SamplePainter.h"
#include "ui/main/samples/SampleParts.h"
#include "ui/toolkit/Hint.h"

#include <QObject>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumetrix {

// The magnified samples of the four section pages: the drawings on 画板1, 画板3 and 画板4,
// the text-box letter XX and the link lines. They follow the document: a section colour that
// changes is drawn at once, and its section becomes the window's section of the colour
// operation in progress (`currentSection`, which a picker's colour needs to reach its field).
// The drawing is SamplePainter's, the pointer over the samples SamplePointer's, where each
// field shows SampleGeometry's.
class ColorSamples final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorSamples)

public:
    static constexpr std::string_view kScrollHint = "滚动条界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kButtonHint = "按钮界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kEditHint = "文本框界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kLinkHint = "超级链接界面区域，在其上单击可以定位属性。";
    static constexpr std::string_view kReady = kReadyHint;

    // Draws the start drawings and from then on follows `document`.
    ColorSamples(QObject* owner, const SampleParts& parts, StyleDocument& document,
                 std::optional<Section>& currentSection);

    // A picked colour: the field's element in `value`, but only for a field of
    // currentSection.
    void Redraw(Field field, std::int32_t value);

    SamplePainter& Painter() { return m_painter; }

private:
    void Follow(const StyleDocument::Change& change);

    std::optional<Section>& m_currentSection;
    SamplePainter m_painter;
};

} // namespace lumetrix
