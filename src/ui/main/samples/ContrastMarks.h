#pragma once

#include "model/Contrast.h"
#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumetrix {

class ColorEdit;
class StatusBar;

// The mark of a text-colour field whose pair is hard to read: a small red badge on the
// field's left edge, clear of its text. Hovering it tells the ratio, clicking it fixes the
// colour. Fixed from the keyboard, it turns into a green tick and keeps the focus until
// the focus moves on. The same badge marks a colour text that is no colour (ColorTextMarks).
class ContrastMark final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContrastMark)

public:
    static constexpr int kSize = 12;
    // The focus ring's width, in pixels.
    static constexpr qreal kFocusWidth = 2.0;

    explicit ContrastMark(QWidget* field);

    // The pair reads well now: the mark shows a tick while it keeps the focus.
    void SetReadable(bool readable);

signals:
    void Hovered();
    void FocusLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_readable = false;
};

// Watches every pair of the scheme (Contrast::RateScheme: text, large text, non-text parts,
// links among text) and marks each colour field whose pair falls below its mark, at every
// change of any field, with no click needed; the mark sits in the field a fix would change
// (for a part drawn with several colours, the one that shows best). Hovering a mark writes
// the ratios to status panel 0; clicking it writes, as if typed, the colour of the same hue
// and chroma nearest in OKLCH lightness that meets every pair the field takes part in.
class ContrastMarks final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContrastMarks)

public:
    // Marks the fields that `fieldOf` gives (nullptr: no field, no mark); hovering writes to
    // panel 0 of `state`, a fix goes to the document.
    ContrastMarks(QObject* owner, StyleDocument& document,
                  const std::function<ColorEdit*(Field)>& fieldOf, StatusBar* state);

    // The mark of a colour field; nullptr for a field of no pair.
    ContrastMark* Mark(Field fore) const;
    // What hovering the mark writes to panel 0; empty while the field's pairs pass.
    QString Description(Field fore) const;
    void Fix(Field fore);
    void Update();

private:
    struct Entry {
        Field fore;
        QLineEdit* field;
        ContrastMark* mark;
        // What the mark's description was made from (the ratings that name the field): the
        // fix search behind it runs again only when they change.
        std::string describedFrom;
    };
    const Entry* Find(Field fore) const;
    // The fix for the field, or nothing when no colour of its hue meets all its pairs.
    std::optional<Contrast::Rgb> FixFor(const std::vector<Contrast::Rating>& ratings,
                                        Field fore) const;

    void SetStatus(const QString& text);

    // The last fix and what the panel said of it, while the field still holds it.
    struct FixedColor {
        std::optional<Field> field;
        std::string text;
        QString status;
    };

    StyleDocument& m_document;
    StatusBar* m_state;
    std::vector<Entry> m_entries;
    FixedColor m_fixed;
};

} // namespace lumetrix
