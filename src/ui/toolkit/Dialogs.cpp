#include "Dialogs.h"

#include "Colors.h"
#include "FontChoice.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace lumetrix {

namespace {

// Enter and Return in the colour dialog press our 确定: without buttons of its own, the
// colour dialog would take the key and do nothing.
class ReturnPresses final : public QObject {
public:
    ReturnPresses(QObject* parent, QAbstractButton* button) : QObject(parent), m_button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool plain =
                key->modifiers() == Qt::NoModifier ||
                (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
            if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                m_button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* m_button;
};

// The recent colours first, the rest of the sixteen a plain grey.
void SetCustomColors(const QList<QColor>& custom)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < custom.size() ? custom[i] : QColor(0x30, 0x30, 0x30));
}

} // namespace

std::int32_t QtDialogs::ChooseColor(QWidget* parent, const ColorDialogStart& start)
{
    SetCustomColors(start.custom);
    // Qt's colour dialog without its buttons, inside a dialog of ours that adds the palette
    // import beside its answers.
    QDialog frame(parent);
    frame.setWindowModality(Qt::WindowModal);
    auto* colors = new QColorDialog(&frame);
    colors->setWindowFlags(Qt::Widget);
    // A desktop's own colour dialog may ignore the custom colours set above.
    colors->setOptions(QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons);
    if (start.initial)
        colors->setCurrentColor(*start.initial);
    frame.setWindowTitle(colors->windowTitle());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &frame);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8(kOkButton));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8(kCancelButton));
    QObject::connect(buttons, &QDialogButtonBox::accepted, colors, &QColorDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, colors, &QColorDialog::reject);
    QObject::connect(colors, &QColorDialog::accepted, &frame, &QDialog::accept);
    QObject::connect(colors, &QColorDialog::rejected, &frame, &QDialog::reject);
    colors->installEventFilter(new ReturnPresses(colors, buttons->button(QDialogButtonBox::Ok)));
    // The import stands apart from the answers, on the side of the custom colours.
    auto* row = new QHBoxLayout;
    if (start.importPalette) {
        auto* import = new QPushButton(QString::fromUtf8(kImportButton), &frame);
        import->setObjectName(QStringLiteral("ImportPalette"));
        import->setAutoDefault(false);
        import->setStatusTip(QString::fromUtf8(kImportHint));
        import->setToolTip(QString::fromUtf8(kImportHint));
        import->setAccessibleDescription(QString::fromUtf8(kImportHint));
        QObject::connect(import, &QPushButton::clicked, &frame, [&frame, &start, colors] {
            if (const auto custom = start.importPalette(&frame)) {
                SetCustomColors(*custom);
                colors->update(); // the custom colour wells show the new ones
            }
        });
        row->addWidget(import);
    }
    row->addStretch();
    row->addWidget(buttons);

    // The colour dialog keeps its own margins; the row below lines up with them.
    QMargins margins = colors->layout()->contentsMargins();
    margins.setTop(0);
    row->setContentsMargins(margins);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(colors);
    layout->addLayout(row);
    if (frame.exec() != QDialog::Accepted)
        return -1;
    return FromQColor(colors->currentColor());
}

std::optional<QString> QtDialogs::ChooseFont(QWidget* parent, const QString& fontList)
{
    QFontDialog dialog(parent);
    // Opened on a font of the field, so that OK without a choice adds nothing unexpected.
    if (const auto initial = FirstInstalledFont(fontList, QFontDatabase::families()))
        dialog.setCurrentFont(QFont(*initial));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog names a family of several foundries "C059 [UKWN]"; the page needs "C059".
    return FaceName(dialog.selectedFont().family());
}

namespace {

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (const QString folder = LastFolders::Of(request.folderKind); !folder.isEmpty())
        dialog.setDirectory(folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    LastFolders::Remember(request.folderKind, chosen);
    return chosen;
}

} // namespace

std::optional<QString> QtDialogs::OpenFile(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::SaveFile(QWidget* parent, const FileDialogRequest& request)
{
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

void QtDialogs::Message(QWidget* parent, const QString& text, const QString& title,
                        MessageIcon icon)
{
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                   QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(kIcons[static_cast<int>(icon)],
                    title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

UnsavedAnswer QtDialogs::AskUnsaved(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kUnsavedTitle), text,
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QString::fromUtf8(kSaveButton), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QString::fromUtf8(kDiscardButton), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QString::fromUtf8(kCancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedAnswer::Save;
    if (box.clickedButton() == discard)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

bool QtDialogs::AskRestore(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kRestoreTitle), text,
                    QMessageBox::NoButton, parent);
    QPushButton* restore =
        box.addButton(QString::fromUtf8(kRestoreButton), QMessageBox::AcceptRole);
    QPushButton* drop = box.addButton(QString::fromUtf8(kDropButton), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    // Closing the box keeps the file for the next start rather than deciding for the user;
    // Escape counts as restoring, which loses nothing.
    box.setEscapeButton(restore);
    box.exec();
    return box.clickedButton() != drop;
}

} // namespace lumetrix
