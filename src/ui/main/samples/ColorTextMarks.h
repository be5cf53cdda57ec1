#pragma once

#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

namespace lumetrix {

class ColorEdit;
class ContrastMark;
class StatusBar;

// The mark of a colour field whose text no browser reads as a colour ("#12345", "TRANSPA",
// "</STYLE"): the contrast marks' red badge in the same place, whose hint says why. It goes
// away as soon as the text is a colour again. An empty field is no mistake (its declaration
// is left out or empty, on purpose) and has no mark.
class ColorTextMarks final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorTextMarks)

public:
    static constexpr std::string_view kHint = "不是浏览器能识别的颜色";

    // Marks the colour fields that `fieldOf` gives; hovering or focusing a mark writes its
    // hint to panel 0 of `state`, clicking it puts the keyboard into its field.
    ColorTextMarks(QObject* owner, StyleDocument& document,
                   const std::function<ColorEdit*(Field)>& fieldOf, StatusBar* state);

    // Whether a field text calls for the mark: not empty, and not a colour to a browser.
    static bool IsMarked(std::string_view text);

private:
    struct Entry {
        Field field;
        ContrastMark* mark;
    };
    void Update(const Entry& entry);

    StyleDocument& m_document;
    std::vector<Entry> m_entries;
};

} // namespace lumetrix
