// The colour fields of the pages: their select and get buttons, the sample drawings at
// start-up and the change handling of the section colours.
#include "ui/main/fields/ColorCommands.h"

#include "model/Contrast.h"
#include "model/CssColor.h"
#include "model/PaletteReader.h"
#include "model/StyleDocument.h"
#include "ui/main/fields/PaletteRefusalText.h"
#include "ui/main/samples/ColorSamples.h"
#include "ui/picker/PickerWindow.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/Dialogs.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/Utf8.h"

#include <QFile>
#include <stdexcept>
#include <string>

namespace lumetrix {

namespace {

// The field's enum value is its position in m_buttons, which holds kFieldCount entries.
std::size_t Index(Field field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

ColorValue::NoticeFn NegativeColorNotice(QWidget& window, Dialogs& dialogs)
{
    // The notice holds the window and dialogs by reference, so it must not outlive them; it shows
    // the text with no title given and no icon.
    return [&window, &dialogs](std::string_view text) {
        dialogs.Message(&window, Utf8(text), {}, MessageIcon::None);
    };
}

ColorCommands::ColorCommands(QWidget& window, StyleDocument& document, Dialogs& dialogs,
                             std::function<void()> rebuildPreview)
    : QObject(&window), m_window(window), m_document(document), m_dialogs(dialogs),
      m_rebuildPreview(std::move(rebuildPreview))
{
    // The picker host reports through four actions: a picked text is written to its field and
    // joins the recent colours, a picked value redraws that field's sample, the preview is
    // rebuilt, and the negative-colour notice is shown.
    m_pickerHost = std::make_unique<WindowPickerHost>(
        window,
        PickedColorActions{[this](Field field, const QString& text) {
                               m_document.Set(field, text.toStdString());
                               RememberColor(text);
                           },
                           [this](Field field, std::int32_t value) {
                               // Before DrawSamples there are no samples, so a value picked then
                               // redraws nothing.
                               if (m_samples != nullptr)
                                   m_samples->Redraw(field, value);
                           },
                           [this] { m_rebuildPreview(); }, NegativeColorNotice(window, dialogs)});
}

ColorCommands::~ColorCommands() = default;

void ColorCommands::AddButtons(Field field, PictureButton* select, PictureButton* get)
{
    // Handing over the same field again replaces its earlier pair.
    m_buttons[Index(field)] = {select, get};
}

void ColorCommands::Connect()
{
    // Only colour fields are checked; the first one lacking a button throws, and the fields before
    // it in AllFields stay connected.
    for (const FieldInfo& info : AllFields()) {
        if (info.kind != FieldKind::Colour)
            continue;
        const Buttons& buttons = m_buttons[Index(info.field)];
        if (buttons.select == nullptr || buttons.get == nullptr)
            throw std::logic_error(std::string("colour fields: no select and get buttons for ") +
                                   std::string(info.name));
        const Field field = info.field;
        connect(buttons.select, &PictureButton::clicked, this,
                [this, field] { ChooseColorFor(field); });
        connect(buttons.get, &PictureButton::clicked, this, [this, field] { OpenPicker(field); });
    }
}

// Start-up steps 5-6: the arrow colour starts black, then the button, text-box and scrollbar
// samples are drawn.
void ColorCommands::DrawSamples(const SampleParts& parts)
{
    // The samples share the picker host's current section, the picking state the pickers change.
    m_samples = new ColorSamples(this, parts, m_document, m_pickerHost->Picking().currentSection);
}

void ColorCommands::ChooseColorFor(Field field)
{
    // The dialog starts with the recent colours and the palette import; a readable field colour is
    // rounded to whole channels, so a red of 12.6 starts it at 13.
    ColorDialogStart start{std::nullopt, m_recent.List(), [this](QWidget* dialog) {
                               return ImportPalette(dialog);
                           }};
    // "transparent" is a colour of no hue: nothing to start from.
    if (const auto shown = CssColor::Read(m_document.Text(field)); shown && shown->a > 0)
        start.initial = QColor(qRound(shown->r), qRound(shown->g), qRound(shown->b));
    const std::int32_t chosen = m_dialogs.ChooseColor(&m_window, start);
    // -1 from the dialog means it was cancelled, and the field keeps its text.
    if (chosen == -1)
        return;
    m_recent.Add(ToQColor(chosen));
    // Turning the answer into text may show the negative-colour notice before anything is written.
    const QString text = QString::fromStdString(
        ColorValue::ToText(chosen, NegativeColorNotice(m_window, m_dialogs)));
    // The views follow the write; the element is painted here as well, since an unchanged
    // text tells nobody.
    m_document.Set(field, text.toStdString());
    // A preview colour has no sample of its own, so the preview is rebuilt instead.
    if (Info(field).section == Section::Preview) {
        m_rebuildPreview();
        return;
    }
    // What the field now says: for a negative answer that is its absolute value.
    if (m_samples != nullptr)
        m_samples->Painter().Paint(field, ColorValue::FromText(text.toStdString()));
}

void ColorCommands::RememberColor(const QString& text)
{
    // Only a text readable as a CSS colour is kept, and only its rounded red, green and blue; its
    // alpha is dropped.
    if (const auto picked = CssColor::Read(text.toStdString()))
        m_recent.Add(QColor(qRound(picked->r), qRound(picked->g), qRound(picked->b)));
}

std::optional<QList<QColor>> ColorCommands::ImportPalette(QWidget* dialog)
{
    const std::optional<QString> path = m_dialogs.OpenFile(
        dialog, {Utf8(kImportTitle),
                 QStringLiteral("调色板 (*.gpl *.GPL *.json *.JSON);;所有文件 (*)"),
                 {},
                 FileFolderKind::Palettes});
    // A cancelled file dialog returns nothing and the custom colours stay as they were.
    if (!path)
        return std::nullopt;
    const PaletteRead read = PaletteReader::ReadFile(QFile::encodeName(*path).toStdString());
    // A refused file is named with the reason from PaletteRefusalText, and the recent colours are
    // left untouched.
    if (!read.Ok()) {
        m_dialogs.Message(
            dialog,
            QStringLiteral("文件:\"") + *path + QStringLiteral("\"不是可以导入的调色板（") +
                PaletteRefusalText(read.refusal) + QStringLiteral("）。\n自定义颜色没有改变。"),
            Utf8(kImportTitle), MessageIcon::Warning);
        return std::nullopt;
    }
    QList<QColor> colors;
    for (const PaletteColor& color : read.colors)
        colors.append(QColor(color.r, color.g, color.b));
    // The recent colours are replaced by the palette's and handed back as RecentColors now lists
    // them.
    m_recent.Replace(colors);
    return m_recent.List();
}

void ColorCommands::OpenPicker(Field field)
{
    // The picker works on the shared host, so its picks reach the document through the actions set
    // in the constructor.
    PickerWindow::Open(*m_pickerHost, field);
}

} // namespace lumetrix
