#pragma once

#include "model/Fields.h"
#include "ui/main/samples/SampleGeometry.h"
#include "ui/main/samples/SampleParts.h"

#include <QObject>
#include <QPoint>
#include <array>
#include <string_view>

namespace lumetrix {

class StyleDocument;

// The pointer over the samples: the caption of the field under it lights up and panel 0
// names the sample; a left click there selects the field's text and gives it the focus.
// Where a field is, the sample geometry says.
class SamplePointer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SamplePointer)

public:
    SamplePointer(QObject* owner, const SampleParts& parts, const StyleDocument& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Connect();
    void SetHint(std::string_view text);
    void Highlight(Field field, bool on);
    // Lights the topmost field of the board under the point, and no other of its section.
    void HighlightOnBoard(SampleGeometry::Surface board, QPoint point, std::string_view hint);
    // Over a label lying on a board's field: the label's field lights instead of that one.
    void HighlightLying(Field field);
    void HighlightLinkLine(int line);
    void ClearScroll(); // the scrollbar page's own background
    void ClearLinks();  // the link area outside the lines
    // Every field whose area holds the point, in turn: the topmost keeps the focus.
    void LocateOnBoard(SampleGeometry::Surface board, QPoint point);
    void Locate(Field field, int length);
    void LocateWholeText(Field field);

    SampleParts m_parts;
    const StyleDocument& m_document;
    std::array<HoverLabel*, kFieldCount> m_captions{}; // section colour fields only
};

} // namespace lumetrix
