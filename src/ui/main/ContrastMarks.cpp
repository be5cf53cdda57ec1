#include "ContrastMarks.h"

#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/StatusBar.h"

#include <QPainter>
#include <QPen>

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
    // Inside the field's right end, where the reserved margin keeps the text clear of it.
    move(field->x() + field->width() - kSize - 3, field->y() + (field->height() - kSize) / 2);
    hide();
}

void ContrastMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.drawEllipse(QRectF(0.5, 0.5, kSize - 1.0, kSize - 1.0));
    // An exclamation mark drawn, not typed, so that it looks the same with any font.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(kSize / 2.0 - 1.0, 2.5, 2.0, 4.5));
    painter.drawRect(QRectF(kSize / 2.0 - 1.0, 8.0, 2.0, 2.0));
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

ContrastMarks::ContrastMarks(QObject* owner, StyleDocument& document,
                             const std::function<ColorEdit*(Field)>& fieldOf, StatusBar* state)
    : QObject(owner), m_document(document), m_state(state)
{
    for (const Contrast::Pair& pair : Contrast::ReadingPairs()) {
        ColorEdit* field = fieldOf(pair.fore);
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
            if (!text.isEmpty())
                SetStatus(text);
        });
        connect(mark, &QAbstractButton::clicked, this, [this, fore] { Fix(fore); });
        m_entries.push_back({pair, field, mark});
    }
    document.Observe([this](const StyleDocument::Change& change) {
        for (const Entry& entry : m_entries) {
            if (change.field == entry.pair.fore || change.field == entry.pair.back) {
                Update();
                return;
            }
        }
    });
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
    const Contrast::Measure m = Contrast::MeasurePair(m_document.Settings(), entry->pair);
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
    const Contrast::Measure m = Contrast::MeasurePair(m_document.Settings(), entry->pair);
    if (!m.ratio || *m.ratio >= Contrast::kReadable)
        return;
    // The field's own change handling runs, as for a typed colour: the sample redraws, the
    // preview rebuilds for the page text, and the mark goes away.
    const Contrast::Rgb fixed = Contrast::NearestReadable(*m.fore, *m.back);
    m_document.Set(fore, Contrast::ToHex(fixed));
    const double ratio = Contrast::Ratio(fixed, *m.back);
    SetStatus(QStringLiteral("已改为%1，对比度%2:1 %3")
                  .arg(Utf8(Contrast::ToHex(fixed)), Utf8(Contrast::FormatRatio(ratio)),
                       Utf8(std::string(Contrast::Level(ratio)))));
}

void ContrastMarks::SetStatus(const QString& text)
{
    if (m_state != nullptr)
        m_state->SetPanelText(0, text);
}

void ContrastMarks::Update()
{
    const StyleSettings& settings = m_document.Settings();
    for (const Entry& entry : m_entries) {
        const Contrast::Measure m = Contrast::MeasurePair(settings, entry.pair);
        const bool poor = m.ratio && *m.ratio < Contrast::kReadable;
        QLineEdit* field = entry.field;
        field->setTextMargins(0, 0, poor ? ContrastMark::kSize + 3 : 0, 0);
        entry.mark->setVisible(poor);
        if (poor)
            entry.mark->raise();
        entry.mark->setAccessibleDescription(poor ? Description(entry.pair.fore) : QString());
    }
}

} // namespace lumetrix
