#include "ui/main/samples/ContrastMarks.h"

#include "model/LightnessFix.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/StatusBar.h"
#include "ui/toolkit/Utf8.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>

namespace lumetrix {

namespace {} // namespace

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

ContrastMarks::ContrastMarks(QObject* owner, StyleDocument& document,
                             const std::function<ColorEdit*(Field)>& fieldOf, StatusBar* state)
    : QObject(owner), m_document(document), m_state(state)
{
    // Every field that can count in a pair, whatever the page shows now.
    std::vector<Field> fores;
    for (const ContrastPairs::PairRow& row : ContrastPairs::Table()) {
        for (const Field fore : row.fores) {
            if (std::find(fores.begin(), fores.end(), fore) == fores.end())
                fores.push_back(fore);
        }
    }
    for (const Field fore : fores) {
        ColorEdit* field = fieldOf(fore);
        if (!field)
            continue;
        auto* mark = new ContrastMark(field);
        const std::string_view name = Info(fore).name;
        mark->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                            QStringLiteral("Contrast"));
        // Named for screen readers after the field it fixes; its ratio becomes its description.
        QString label = Utf8(std::string(Info(fore).label));
        while (label.endsWith(u':') || label.endsWith(u'：'))
            label.chop(1);
        mark->setAccessibleName(QStringLiteral("改善对比度：") + label.trimmed());
        connect(mark, &ContrastMark::Hovered, this, [this, fore] {
            const QString text = Description(fore);
            if (!text.isEmpty())
                SetStatus(text);
        });
        connect(mark, &QAbstractButton::clicked, this, [this, fore] { Fix(fore); });
        // A mark fixed from the keyboard stays until the focus leaves it, so that the focus
        // is not thrown back to the page's first control.
        connect(mark, &ContrastMark::FocusLeft, this, &ContrastMarks::Update);
        m_entries.push_back({fore, field, mark, {}});
    }
    // Sizes, weights, border styles and underlines decide which pairs there are.
    document.Observe([this](const StyleDocument::Change&) { Update(); });
    Update();
}

const ContrastMarks::Entry* ContrastMarks::Find(Field fore) const
{
    for (const Entry& entry : m_entries) {
        if (entry.fore == fore)
            return &entry;
    }
    return nullptr;
}

ContrastMark* ContrastMarks::Mark(Field fore) const
{
    const Entry* entry = Find(fore);
    return entry ? entry->mark : nullptr;
}

namespace {

QString Number(double value)
{
    return QString::number(value, 'g', 3);
}

// What a failing pair needs, in the status panel's words.
QString Shortfall(const Contrast::Rating& rating)
{
    const double ratio = *rating.measure.ratio;
    const QString measured =
        QStringLiteral("%1:1 %2").arg(Utf8(Contrast::FormatRatio(ratio)),
                                      Utf8(std::string(ContrastPairs::Level(rating.pair.kind, ratio))));
    const QString mark = Number(ContrastPairs::Threshold(rating.pair.kind));
    switch (rating.pair.kind) {
    case ContrastPairs::PairKind::Text:
        return QStringLiteral("对比度%1，不足%2:1").arg(measured, mark);
    case ContrastPairs::PairKind::LargeText:
        return QStringLiteral("对比度%1，大字不足%2:1").arg(measured, mark);
    case ContrastPairs::PairKind::LinkVsText:
        return QStringLiteral("与页面文本颜色对比度%1，无下划线的链接不足%2:1").arg(measured, mark);
    case ContrastPairs::PairKind::NonText:
        break;
    }
    QString other = rating.pair.back == Field::PreviewBackground
                        ? QStringLiteral("页面背景")
                        : Utf8(std::string(Info(rating.pair.back).label));
    while (other.endsWith(u':') || other.endsWith(u'：'))
        other.chop(1);
    return QStringLiteral("与%1对比度%2，不足%3:1").arg(other.trimmed(), measured, mark);
}

// Everything a field's description depends on: each rating that names the field (its goals,
// its shortfalls and the pairs it could show are all among them).
std::string DescriptionInputs(const std::vector<Contrast::Rating>& ratings, Field fore)
{
    std::string inputs;
    for (const Contrast::Rating& rating : ratings) {
        const auto& fores = rating.pair.fores;
        if (rating.fore != fore && rating.pair.back != fore && rating.pair.under != fore &&
            std::find(fores.begin(), fores.end(), fore) == fores.end())
            continue;
        inputs += rating.pair.name;
        inputs += '|' + std::to_string(static_cast<int>(rating.fore)) + '|' +
                  std::to_string(static_cast<int>(rating.pair.kind)) + '|';
        for (const auto& color : {rating.measure.fore, rating.measure.back})
            inputs += (color ? Contrast::ToHex(*color) : std::string("-")) + '|';
        if (rating.measure.ratio)
            inputs += std::to_string(*rating.measure.ratio);
        inputs += ';';
    }
    return inputs;
}

} // namespace

std::optional<Contrast::Rgb> ContrastMarks::FixFor(const std::vector<Contrast::Rating>& ratings,
                                                   Field fore) const
{
    const auto failing = std::find_if(ratings.begin(), ratings.end(), [&](const auto& rating) {
        return rating.fore == fore && rating.Fails();
    });
    if (failing == ratings.end())
        return std::nullopt;
    const Contrast::Rgb shown = *failing->measure.fore;
    // Every pair the field takes part in first. Failing that, reading comes first: an
    // underline tells a link from its text as well as colour does; then a part drawn with
    // several colours may be left to the colour that counts for it.
    const auto amongText = [](const Contrast::Rating& r) {
        return r.pair.kind == ContrastPairs::PairKind::LinkVsText;
    };
    const auto notCounting = [fore](const Contrast::Rating& r) {
        return r.fore != fore && r.pair.back != fore;
    };
    std::vector<Contrast::Rating> goals = ratings;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt == 1)
            goals.erase(std::remove_if(goals.begin(), goals.end(), amongText), goals.end());
        if (attempt == 2)
            goals.erase(std::remove_if(goals.begin(), goals.end(), notCounting), goals.end());
        const auto fixed = Contrast::SmallestFix(shown, Contrast::GoalsOf(goals, fore));
        if (fixed && *fixed != shown)
            return fixed;
    }
    return std::nullopt;
}

QString ContrastMarks::Description(Field fore) const
{
    if (!Find(fore))
        return {};
    const std::vector<Contrast::Rating> ratings = Contrast::RateScheme(m_document.Settings());
    QStringList shortfalls;
    for (const Contrast::Rating& rating : ratings) {
        if (rating.fore == fore && rating.Fails())
            shortfalls << Shortfall(rating);
    }
    if (shortfalls.isEmpty())
        return {};
    QString text = shortfalls.join(QStringLiteral("；"));
    const auto fixed = FixFor(ratings, fore);
    if (fixed)
        text += QStringLiteral("，单击改为%1").arg(Utf8(Contrast::ToHex(*fixed)));
    else
        text += QStringLiteral("；同一色相中没有能同时满足各项的颜色");
    // A link whose colour cannot both read on the page and stand apart from the text.
    const auto failing = std::find_if(ratings.begin(), ratings.end(), [&](const auto& rating) {
        return rating.fore == fore && rating.Fails();
    });
    const bool link = std::any_of(ratings.begin(), ratings.end(), [&](const auto& rating) {
        return rating.fore == fore && rating.pair.kind == ContrastPairs::PairKind::LinkVsText;
    });
    if (link && !Contrast::SmallestFix(*failing->measure.fore, Contrast::GoalsOf(ratings, fore)))
        text += QStringLiteral("，可为链接加下划线");
    return text;
}

void ContrastMarks::Fix(Field fore)
{
    if (!Find(fore))
        return;
    const std::vector<Contrast::Rating> ratings = Contrast::RateScheme(m_document.Settings());
    const auto fixed = FixFor(ratings, fore);
    if (!fixed) {
        // Nothing to write: the panel says why instead.
        const QString why = Description(fore);
        if (!why.isEmpty())
            SetStatus(why);
        return;
    }
    // The field's own change handling runs, as for a typed colour: the sample redraws, the
    // preview rebuilds for the page text, one undo step, and the mark goes away.
    m_document.Set(fore, Contrast::ToHex(*fixed));
    for (const Contrast::Rating& rating : Contrast::RateScheme(m_document.Settings())) {
        if (rating.fore != fore || !rating.measure.ratio)
            continue;
        const double ratio = *rating.measure.ratio;
        SetStatus(QStringLiteral("已改为%1，对比度%2:1 %3")
                      .arg(Utf8(Contrast::ToHex(*fixed)), Utf8(Contrast::FormatRatio(ratio)),
                           Utf8(std::string(ContrastPairs::Level(rating.pair.kind, ratio)))));
        break;
    }
}

void ContrastMarks::Update()
{
    const std::vector<Contrast::Rating> ratings = Contrast::RateScheme(m_document.Settings());
    for (Entry& entry : m_entries) {
        const bool poor = std::any_of(ratings.begin(), ratings.end(), [&](const auto& rating) {
            return rating.fore == entry.fore && rating.Fails();
        });
        entry.mark->SetReadable(!poor);
        entry.mark->setVisible(poor || entry.mark->hasFocus());
        if (entry.mark->isVisibleTo(entry.mark->parentWidget()))
            entry.mark->raise();
        // The fix search behind a description is the costly part of a change: only when
        // what it is made from changed.
        std::string inputs = poor ? DescriptionInputs(ratings, entry.fore) : std::string();
        if (inputs != entry.describedFrom || inputs.empty()) {
            entry.mark->setAccessibleDescription(poor ? Description(entry.fore) : QString());
            entry.describedFrom = std::move(inputs);
        }
    }
}

void ContrastMarks::SetStatus(const QString& text)
{
    if (m_state != nullptr)
        m_state->SetPanelText(0, text);
}

} // namespace lumetrix
