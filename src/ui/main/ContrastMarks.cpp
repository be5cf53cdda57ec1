#include "ContrastMarks.h"

#include "MainWindow.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/StatusBar.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace lumetrix {

namespace {

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Beside the field rather than inside it, so that Tab reaches it as a control of the page.
ContrastMark::ContrastMark(QWidget* field) : QAbstractButton(field->parentWidget())
{
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab like any command; Space applies the fix.
    setFocusPolicy(Qt::TabFocus);
    resize(kSize, kSize);
    // Across the field's left edge: the part inside covers only the frame and the padding
    // before the text, so the whole value stays readable (inside the right end, a value
    // that fills the field scrolled its start away under the mark).
    constexpr int kInside = 3;
    move(field->x() - kSize + kInside, field->y() + (field->height() - kSize) / 2);
    hide();
}

void ContrastMark::SetReadable(bool readable)
{
    if (m_readable == readable)
        return;
    m_readable = readable;
    update();
}

void ContrastMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_readable ? QColor(0x20, 0x90, 0x30) : QColor(0xD0, 0x20, 0x20));
    painter.drawEllipse(QRectF(0.5, 0.5, kSize - 1.0, kSize - 1.0));
    // Drawn, not typed, so that they look the same with any font.
    if (m_readable) {
        painter.setPen(QPen(Qt::white, 1.6));
        painter.drawPolyline(QPolygonF({{3.0, 6.0}, {5.2, 8.5}, {9.0, 3.5}}));
        painter.setPen(Qt::NoPen);
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(kSize / 2.0 - 1.0, 2.5, 2.0, 4.5));
        painter.drawRect(QRectF(kSize / 2.0 - 1.0, 8.0, 2.0, 2.0));
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        painter.drawEllipse(QRectF(0.5, 0.5, kSize - 1.0, kSize - 1.0));
    }
}

void ContrastMark::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    Q_EMIT Hovered();
}

// A keyboard user gets the ratio where a pointer user gets it on hover.
void ContrastMark::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    Q_EMIT Hovered();
}

void ContrastMark::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    Q_EMIT FocusLeft();
}

ContrastMarks::ContrastMarks(MainWindow& window) : QObject(&window), m_window(window)
{
    for (const Contrast::Pair& pair : Contrast::ReadingPairs()) {
        ColorEdit* field = m_window.ColorField(pair.fore);
        if (!field)
            continue;
        auto* mark = new ContrastMark(field);
        const std::string_view name = Info(pair.fore).name;
        mark->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                            QStringLiteral("Contrast"));
        // Named for screen readers after the field it fixes; its ratio becomes its description.
        QString label = Utf8(std::string(Info(pair.fore).label));
        while (label.endsWith(u':') || label.endsWith(u'：'))
            label.chop(1);
        mark->setAccessibleName(QStringLiteral("改善对比度：") + label.trimmed());
        const Field fore = pair.fore;
        connect(mark, &ContrastMark::Hovered, this, [this, fore] {
            const QString text = Description(fore);
            if (!text.isEmpty() && m_window.State())
                m_window.State()->SetPanelText(0, text);
        });
        connect(mark, &QAbstractButton::clicked, this, [this, fore] { Fix(fore); });
        // A mark fixed from the keyboard stays until the focus leaves it, so that the focus
        // is not thrown back to the page's first control.
        connect(mark, &ContrastMark::FocusLeft, this, &ContrastMarks::Update);
        m_entries.push_back({pair, field, mark});
        for (const Field watched : {pair.fore, pair.back}) {
            if (ColorEdit* edit = m_window.ColorField(watched))
                connect(edit, &QLineEdit::textChanged, this, &ContrastMarks::Update,
                        Qt::UniqueConnection);
        }
    }
    Update();
}

const ContrastMarks::Entry* ContrastMarks::Find(Field fore) const
{
    for (const Entry& entry : m_entries) {
        if (entry.pair.fore == fore)
            return &entry;
    }
    return nullptr;
}

ContrastMark* ContrastMarks::Mark(Field fore) const
{
    const Entry* entry = Find(fore);
    return entry ? entry->mark : nullptr;
}

QString ContrastMarks::Description(Field fore) const
{
    const Entry* entry = Find(fore);
    if (!entry)
        return {};
    const StyleSettings settings = m_window.Settings();
    const Contrast::Measure m = Contrast::MeasurePair(settings, entry->pair);
    if (!m.ratio || *m.ratio >= Contrast::kReadable)
        return {};
    const Contrast::Rgb fixed = Contrast::NearestReadable(*m.fore, *m.back);
    return QStringLiteral("对比度%1:1 %2，不足4.5:1，单击改为%3")
        .arg(Utf8(Contrast::FormatRatio(*m.ratio)), Utf8(std::string(Contrast::Level(*m.ratio))),
             Utf8(Contrast::ToHex(fixed)));
}

void ContrastMarks::Fix(Field fore)
{
    const Entry* entry = Find(fore);
    if (!entry)
        return;
    const Contrast::Measure m = Contrast::MeasurePair(m_window.Settings(), entry->pair);
    if (!m.ratio || *m.ratio >= Contrast::kReadable)
        return;
    // The field's own change handling runs, as for a typed colour: the sample redraws, the
    // preview rebuilds for the page text, and the mark goes away.
    const Contrast::Rgb fixed = Contrast::NearestReadable(*m.fore, *m.back);
    m_window.SetFieldText(fore, Utf8(Contrast::ToHex(fixed)));
    if (m_window.State()) {
        const double ratio = Contrast::Ratio(fixed, *m.back);
        m_window.State()->SetPanelText(0, QStringLiteral("已改为%1，对比度%2:1 %3")
                                              .arg(Utf8(Contrast::ToHex(fixed)),
                                                   Utf8(Contrast::FormatRatio(ratio)),
                                                   Utf8(std::string(Contrast::Level(ratio)))));
    }
}

void ContrastMarks::Update()
{
    const StyleSettings settings = m_window.Settings();
    for (const Entry& entry : m_entries) {
        const Contrast::Measure m = Contrast::MeasurePair(settings, entry.pair);
        const bool poor = m.ratio && *m.ratio < Contrast::kReadable;
        entry.mark->SetReadable(!poor);
        entry.mark->setVisible(poor || entry.mark->hasFocus());
        if (entry.mark->isVisibleTo(entry.mark->parentWidget()))
            entry.mark->raise();
        entry.mark->setAccessibleDescription(poor ? Description(entry.pair.fore) : QString());
    }
}

} // namespace lumetrix
