#pragma once

#include "model/Contrast.h"
#include "model/Fields.h"
#include "model/StyleDocument.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace lumetrix {

class ColorEdit;
class StatusBar;

// The mark inside a text-colour field whose pair is hard to read: a small red badge at the
// field's right end. Hovering it tells the ratio, clicking it fixes the colour.
class ContrastMark final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContrastMark)

public:
    static constexpr int kSize = 12;

    explicit ContrastMark(QWidget* field);

signals:
    void Hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// Watches the colour pairs a reader sees (Contrast::ReadingPairs) and marks each text-colour
// field whose pair falls below 4.5:1, at every change of either colour, with no click needed.
// Hovering a mark writes the ratio and the level to status panel 0; clicking it writes the
// nearest readable colour of the same hue into the field, as if typed.
class ContrastMarks final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContrastMarks)

public:
    // Marks the fields that `fieldOf` gives (nullptr: no field, no mark); hovering writes to
    // panel 0 of `state`, a fix goes to the document.
    ContrastMarks(QObject* owner, StyleDocument& document,
                  const std::function<ColorEdit*(Field)>& fieldOf, StatusBar* state);

    // The mark of a text-colour field; nullptr for a field of no pair.
    ContrastMark* Mark(Field fore) const;
    // What hovering the mark writes to panel 0; empty while the pair reads well or is no pair.
    QString Description(Field fore) const;
    void Fix(Field fore);
    void Update();

private:
    struct Entry {
        Contrast::Pair pair;
        QLineEdit* field;
        ContrastMark* mark;
    };
    const Entry* Find(Field fore) const;

    void SetStatus(const QString& text);

    StyleDocument& m_document;
    StatusBar* m_state;
    std::vector<Entry> m_entries;
};

} // namespace lumetrix
