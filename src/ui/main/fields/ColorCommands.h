#pragma once

#include "model/ColorValue.h"
#include "model/Fields.h"
#include "ui/main/fields/RecentColors.h"
#include "ui/main/fields/WindowPickerHost.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QWidget;

namespace lumetrix {

class ColorSamples;
struct SampleParts;
class Dialogs;
class PictureButton;
class StyleDocument;

// Shows the negative-colour notice over the window: a message box with no icon and the
// default title, waited for.
ColorValue::NoticeFn NegativeColorNotice(QWidget& window, Dialogs& dialogs);

// The colour fields' commands: the select button (the colour dialog) and the get button (the
// screen picker) beside each colour field, and the window's picking state that the pickers
// and the sample drawings share. The chosen colours go to the document.
class ColorCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorCommands)

public:
    // `window` is the dialogs' and pickers' parent and the owner of this part.
    // `rebuildPreview` runs when a preview colour is chosen.
    ColorCommands(QWidget& window, StyleDocument& document, Dialogs& dialogs,
                  std::function<void()> rebuildPreview);
    ~ColorCommands() override;

    // The page builders hand over the two buttons beside each colour field.
    void AddButtons(Field field, PictureButton* select, PictureButton* get);
    // Connects the buttons. A colour field without both buttons throws std::logic_error
    // naming it, so that a page builder that forgets one fails at start, not at a click.
    void Connect();

    // Start-up: the sample drawings, once every page exists; they follow the document.
    void DrawSamples(const SampleParts& parts);

    // The select button: the colour dialog's answer goes into the field.
    void ChooseColorFor(Field field);
    // The get button: the screen picker for the field.
    void OpenPicker(Field field);
    // The colour dialog's 导入调色板: a GIMP palette or a design-token file chosen over
    // `dialog` becomes the custom colours, kept as the recent colours are. Returns them; a
    // file that is no palette is named in a message and changes nothing.
    std::optional<QList<QColor>> ImportPalette(QWidget* dialog);

    // What the import asks and says.
    static constexpr std::string_view kImportTitle = "导入调色板....";

    PickerHost& AsPickerHost() { return *m_pickerHost; }
    ColorSamples* Samples() const { return m_samples; } // nullptr before DrawSamples()

    const RecentColors& Recent() const { return m_recent; }

private:
    void RememberColor(const QString& text);

    struct Buttons {
        PictureButton* select = nullptr;
        PictureButton* get = nullptr;
    };

    QWidget& m_window;
    StyleDocument& m_document;
    Dialogs& m_dialogs;
    std::function<void()> m_rebuildPreview;
    std::unique_ptr<WindowPickerHost> m_pickerHost;
    ColorSamples* m_samples = nullptr;
    RecentColors m_recent;
    std::array<Buttons, kFieldCount> m_buttons{};
};

} // namespace lumetrix
