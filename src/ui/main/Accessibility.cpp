#include "Accessibility.h"

#include "Hints.h"
#include "model/Fields.h"
#include "ui/toolkit/StatusBar.h"

#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <map>

namespace lumetrix {

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WithoutColon(std::string_view label)
{
    QString text = Utf8(label);
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text;
}

// The word that tells which page a field is on. The scrollbar labels say it themselves.
QString PageWord(Section section)
{
    switch (section) {
    case Section::Scroll:
        return {};
    case Section::Button:
        return QStringLiteral("按钮");
    case Section::Edit:
        return QStringLiteral("文本框");
    case Section::Link:
        return QStringLiteral("超级链接");
    case Section::Preview:
        return QStringLiteral("预览");
    }
    return {};
}

// A field by its label; where the label repeats within the section (the size and decoration
// of the four link rows), after the label of its row, the colour field that leads the row.
QString FieldName(const FieldInfo& info)
{
    const SectionRange range = FieldsOf(info.section);
    int sameLabel = 0;
    const FieldInfo* rowLead = nullptr;
    for (std::size_t i = range.first; i < range.first + range.count; ++i) {
        const FieldInfo& other = AllFields()[i];
        if (other.label == info.label)
            ++sameLabel;
        if (other.field == info.field)
            break;
        if (other.kind == FieldKind::Colour)
            rowLead = &other;
    }
    for (std::size_t i = static_cast<std::size_t>(info.field) + 1; i < range.first + range.count;
         ++i) {
        if (AllFields()[i].label == info.label)
            ++sameLabel;
    }
    const QString label = WithoutColon(info.label);
    if (sameLabel > 1 && rowLead != nullptr)
        return WithoutColon(rowLead->label) + QStringLiteral("：") + label;
    return label;
}

// The field an icon button works on, named so that it is clear outside its page.
QString FieldSubject(Field field)
{
    const FieldInfo& info = Info(field);
    return PageWord(info.section) + FieldName(info);
}

// The two icon buttons beside each colour field: the colour dialog and the screen picker.
struct ColorButtonPair {
    Field field;
    const char* select;
    const char* get;
};

constexpr ColorButtonPair kColorButtons[] = {
    {Field::ScrollHighlight, "a", "aa"},
    {Field::Scroll3dLight, "b", "bb"},
    {Field::ScrollFace, "c", "cc"},
    {Field::ScrollArrow, "d", "dd"},
    {Field::ScrollShadow, "e", "ee"},
    {Field::ScrollDarkShadow, "f", "ff"},
    {Field::ScrollBase, "h", "hh"},
    {Field::ButtonBackground, "ButBackSel", "ButBackGet"},
    {Field::ButtonText, "ButTextSel", "ButTextGet"},
    {Field::ButtonTopLeftBorder, "ButLTSel", "ButLTGet"},
    {Field::ButtonBottomRightBorder, "ButBRSel", "ButBRGet"},
    {Field::EditBackground, "EditBackSel", "EditBackGet"},
    {Field::EditText, "EditTxtSel", "EditTxtGet"},
    {Field::EditTopLeftBorder, "EditLTSel", "EditLTGet"},
    {Field::EditBottomRightBorder, "EditBRSel", "EditBRGet"},
    {Field::LinkColor, "Link2Set", "Link2Get"},
    {Field::HoverColor, "Link1Sel", "Link1Get"},
    {Field::ActiveColor, "Link3Set", "Link3Get"},
    {Field::VisitedColor, "Link4Set", "Link4Get"},
    {Field::PreviewText, "ForeSet", "ForeGet"},
    {Field::PreviewBackground, "BackSet", "BackGet"},
};

struct ToolButton {
    const char* button;
    const char* action;
    Field field;
};

constexpr ToolButton kToolButtons[] = {
    {"BodyCust", "浏览鼠标指针文件：", Field::PageCursor},
    {"ButCust", "浏览鼠标指针文件：", Field::ButtonCursor},
    {"EditCust", "浏览鼠标指针文件：", Field::EditCursor},
    {"ButFont", "选择字体：", Field::ButtonFonts},
    {"EditFont", "选择字体：", Field::EditFonts},
};

// The sample drawings say what they show; their hover hint speaks of clicking on them, which
// the keyboard cannot do, so it is not their description.
constexpr struct {
    const char* board;
    const char* shows;
} kSamples[] = {
    {"画板1", "滚动条示例"},
    {"画板3", "按钮示例"},
    {"画板4", "文本框示例"},
    {"LinkBack", "超级链接示例"},
};

// The two text boxes of the code page, which have no label.
constexpr struct {
    const char* control;
    const char* name;
} kUnlabelled[] = {
    {"Code", "全部代码"},
    {"MoveTo", "使用说明"},
};

} // namespace

std::vector<AccessibleText> HintDescriptions(std::string_view window)
{
    std::vector<AccessibleText> texts;
    for (const HintEntry& entry : HintTable()) {
        if (entry.window == window && entry.hint != kReadyHint)
            texts.push_back({Utf8(entry.control), {}, Utf8(entry.hint)});
    }
    return texts;
}

std::vector<AccessibleText> MainWindowAccessibleTexts()
{
    // Keyed by control so that a name and a description from different tables meet.
    std::map<QString, AccessibleText> byControl;
    const auto text = [&byControl](const QString& control) -> AccessibleText& {
        AccessibleText& entry = byControl[control];
        entry.control = control;
        return entry;
    };

    for (const FieldInfo& info : AllFields())
        text(Utf8(info.name)).name = FieldName(info);
    for (const ColorButtonPair& pair : kColorButtons) {
        text(QString::fromUtf8(pair.select)).name =
            QStringLiteral("选择颜色：") + FieldSubject(pair.field);
        text(QString::fromUtf8(pair.get)).name =
            QStringLiteral("从屏幕取色：") + FieldSubject(pair.field);
    }
    for (const ToolButton& tool : kToolButtons)
        text(QString::fromUtf8(tool.button)).name =
            QString::fromUtf8(tool.action) + FieldSubject(tool.field);
    for (const auto& unlabelled : kUnlabelled)
        text(QString::fromUtf8(unlabelled.control)).name = QString::fromUtf8(unlabelled.name);

    // The preview view is made at the first preview, after these texts are given.
    for (const AccessibleText& hint : HintDescriptions(kHintMainWindow)) {
        if (hint.control != QLatin1String("Ie"))
            text(hint.control).description = hint.description;
    }
    for (const auto& sample : kSamples)
        text(QString::fromUtf8(sample.board)).description = QString::fromUtf8(sample.shows);

    std::vector<AccessibleText> texts;
    texts.reserve(byControl.size());
    for (auto& [control, entry] : byControl)
        texts.push_back(std::move(entry));
    return texts;
}

QStringList ApplyAccessibleTexts(QWidget* root, const std::vector<AccessibleText>& texts)
{
    QStringList missing;
    for (const AccessibleText& text : texts) {
        auto* control = root->findChild<QWidget*>(text.control);
        if (control == nullptr) {
            missing.append(text.control);
            continue;
        }
        if (!text.name.isEmpty())
            control->setAccessibleName(text.name);
        if (!text.description.isEmpty())
            control->setAccessibleDescription(text.description);
    }
    return missing;
}

QStringList TieFieldLabels(QWidget* mainWindow)
{
    QStringList missing;
    for (const FieldInfo& info : AllFields()) {
        const QString name = Utf8(info.name);
        auto* field = mainWindow->findChild<QWidget*>(name);
        QWidget* box = field ? field->parentWidget() : nullptr;
        if (box == nullptr) {
            missing.append(name);
            continue;
        }
        // Several rows may show the same caption: the label is the one on the field's row,
        // to its left.
        const QString caption = Utf8(info.label);
        const int row = field->geometry().center().y();
        QLabel* best = nullptr;
        int bestDistance = 0;
        for (QLabel* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text() != caption || label->geometry().left() >= field->geometry().left())
                continue;
            const int distance = std::abs(label->geometry().center().y() - row);
            if (distance <= field->height() / 2 && (best == nullptr || distance < bestDistance)) {
                best = label;
                bestDistance = distance;
            }
        }
        if (best == nullptr)
            missing.append(name);
        else
            best->setBuddy(field);
    }
    return missing;
}

void MakeMainWindowAccessible(QWidget* mainWindow)
{
    QStringList missing = ApplyAccessibleTexts(mainWindow, MainWindowAccessibleTexts());
    for (const QString& field : TieFieldLabels(mainWindow))
        missing.append(field + QStringLiteral(" (label)"));
    for (const auto& sample : kSamples) {
        // A drawing shows; it takes no input from the keyboard.
        if (auto* board = mainWindow->findChild<QWidget*>(QString::fromUtf8(sample.board)))
            board->setFocusPolicy(Qt::NoFocus);
    }
    auto* state = mainWindow->findChild<StatusBar*>(QStringLiteral("state"));
    if (state == nullptr) {
        missing.append(QStringLiteral("state"));
    } else {
        // A label without a name of its own tells a screen reader of every new text; the
        // marquee's panel would be read out five times a second.
        QLabel* marquee = state->Panel(1);
        marquee->setAccessibleName(marquee->toolTip());
    }
    if (!missing.isEmpty())
        qFatal("Accessible texts name controls the main window lacks: %s",
               qPrintable(missing.join(QStringLiteral(", "))));
}

} // namespace lumetrix
