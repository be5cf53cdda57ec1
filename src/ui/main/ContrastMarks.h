#pragma once

#include "model/Contrast.h"
#include "model/Fields.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <vector>

namespace lumetrix {

class MainWindow;

// The mark of a text-colour field whose pair is hard to read: a small red badge on the
// field's left edge, clear of its text. Hovering it tells the ratio, clicking it fixes the
// colour. Fixed from the keyboard, it turns into a green tick and keeps the focus until
// the focus moves on.
class ContrastMark final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContrastMark)

public:
    static constexpr int kSize = 12;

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

// Watches the colour pairs a reader sees (Contrast::ReadingPairs) and marks each text-colour
// field whose pair falls below 4.5:1, at every change of either colour, with no click needed.
// Hovering a mark writes the ratio and the level to status panel 0; clicking it writes the
// nearest readable colour of the same hue into the field, as if typed.
class ContrastMarks final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContrastMarks)

public:
    explicit ContrastMarks(MainWindow& window);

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

    MainWindow& m_window;
    std::vector<Entry> m_entries;
};

} // namespace lumetrix
