#include "ui/main/editing/EditingSession.h"

#include "scheme/RecoveryText.h"
#include "scheme/SchemeFile.h"
#include "ui/main/editing/RecoveryFile.h"
#include "ui/main/editing/SchemeFileButtons.h"
#include "ui/main/editing/SchemeStatus.h"
#include "ui/main/editing/UndoHistory.h"
#include "ui/toolkit/Dialogs.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>

namespace lumetrix {

EditingSession::EditingSession(const Window& window, StyleDocument& document, Dialogs& dialogs,
                               SchemeFileButtons& schemes, const QRect& statusPlace)
    : QObject(window.widget), m_window(window), m_document(document), m_dialogs(dialogs),
      m_schemes(schemes), m_history(new UndoHistory(this, document, window.replayed)),
      m_status(new SchemeStatus(window.client, statusPlace))
{
    m_status->SetRecent(m_recent.List());
    for (const FieldInfo& info : AllFields()) {
        const Field field = info.field;
        connect(m_window.textField(field), &QLineEdit::textEdited, this,
                [this, field] { m_history->NoteTyping(field); });
    }
    m_document.ObserveEdits([this](const StyleDocument::Edit&) { WorkChanged(); });
    connect(m_history, &UndoHistory::ModifiedChanged, this, &EditingSession::WorkChanged);

    m_schemes.SetBeforeOpen([this] { return Settle(); });
    m_schemes.SetDone([this](SchemeAction, const QString& path, std::optional<SchemeKind> kind) {
        FileDone(path, kind);
    });
    connect(m_status, &SchemeStatus::OpenRequested, this, &EditingSession::OpenAsked);

    // A scheme file dropped anywhere on the window, fields included.
    m_window.widget->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

EditingSession::~EditingSession()
{
    qApp->removeEventFilter(this);
}

void EditingSession::FileDone(const QString& path, std::optional<SchemeKind> kind)
{
    m_file = QFileInfo(path).absoluteFilePath();
    m_fileKind = kind;
    m_status->SetFile(m_file);
    m_recent.Add(m_file);
    m_status->SetRecent(m_recent.List());
    m_history->MarkSaved();
    WorkChanged();
}

void EditingSession::WorkChanged()
{
    const bool modified = m_history->IsModified();
    m_status->SetModified(modified);
    if (m_recovery != nullptr)
        m_recovery->Changed(modified);
}

bool EditingSession::Settle()
{
    if (!m_history->IsModified())
        return true;
    const QString text = m_file.isEmpty()
                             ? QString::fromUtf8(kUnsavedUnnamed)
                             : QString::fromUtf8(kUnsavedNamed).arg(QFileInfo(m_file).fileName());
    switch (m_dialogs.AskUnsaved(m_window.widget, text)) {
    case UnsavedAnswer::Save:
        // Only an "all" file holds every field: saving one section would lose the others.
        if (SavesInPlace())
            return SaveInPlace() == SchemeOutcome::Done;
        return m_schemes.Run(SchemeButtonFor(SchemeAction::Save, SchemeKind::All)) ==
               SchemeOutcome::Done;
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

bool EditingSession::MayClose()
{
    if (m_ending)
        return true;
    if (!Settle())
        return false;
    if (m_recovery != nullptr)
        m_recovery->Remove();
    return true;
}

void EditingSession::EndUnasked()
{
    m_ending = true;
    if (m_recovery != nullptr)
        m_recovery->WriteNow();
}

bool EditingSession::SavesInPlace() const
{
    return !m_file.isEmpty() && m_fileKind == SchemeKind::All;
}

SchemeOutcome EditingSession::SaveInPlace()
{
    return m_schemes.SaveTo(m_file, SchemeKind::All);
}

void EditingSession::Save()
{
    if (SavesInPlace())
        SaveInPlace();
    else
        m_window.saveShownPage();
}

void EditingSession::OpenAsked(const QString& path)
{
    if (Settle())
        m_schemes.OpenFile(path);
}

void EditingSession::Open()
{
    m_schemes.Run(SchemeButtonFor(SchemeAction::Open, SchemeKind::All));
}

void EditingSession::KeepRecovery()
{
    if (m_recovery != nullptr)
        return;
    m_recovery = new RecoveryFile(this, [this] {
        return RecoveredWork{m_document.Settings(), QFile::encodeName(m_file).toStdString()};
    });
    WorkChanged();
}

void EditingSession::OfferRecovery()
{
    const std::vector<RecoveryFile::LeftOver> leftOvers = RecoveryFile::FindLeftOvers();
    const auto count = static_cast<int>(leftOvers.size());
    for (int i = 0; i < count && !m_ending; ++i) {
        const RecoveryFile::LeftOver& leftOver = leftOvers[static_cast<std::size_t>(i)];
        const QString file = QFile::decodeName(QByteArray::fromStdString(leftOver.work.schemePath));
        const QString named =
            file.isEmpty() ? QString::fromUtf8(SchemeStatus::kUnnamed) : QFileInfo(file).fileName();
        const QString text =
            count == 1 ? QString::fromUtf8(kRestoreText).arg(named)
                       : QString::fromUtf8(kRestoreOneOfText).arg(count).arg(i + 1).arg(named);
        if (!m_dialogs.AskRestore(m_window.widget, text)) {
            QFile::remove(leftOver.path);
            continue;
        }
        // Work restored a moment ago is saved or knowingly given up before the next comes
        // in; cancelled, this file and the ones after it wait for the next start, as they
        // do when the program is ended meanwhile with work of its own.
        if ((m_ending && m_history->IsModified()) || !Settle())
            break;
        Restore(leftOver.work);
        // The work is on disk or in this run's own recovery file before the old file goes.
        if (m_recovery == nullptr || m_recovery->WriteNow())
            QFile::remove(leftOver.path);
    }
    WorkChanged();
}

void EditingSession::Restore(const RecoveredWork& work)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(work.schemePath));
    m_history->Seal();
    // Before the work comes what it was made from: the file's texts as opening it gives
    // them (a step of its own), so that undoing the restore comes back to them.
    std::optional<SchemeKind> kind;
    bool onDisk = false;
    if (!file.isEmpty()) {
        const SchemeReadResult read = SchemeFile::Read(work.schemePath);
        if (read.file && read.contents.kind != SchemeFileKind::Err) {
            m_document.SetMany(SchemeFile::OpenedTexts(read.contents));
            kind = LoadedKind(read.contents.kind);
            onDisk = true;
        }
    }
    // The saved mark follows the disk: the file's texts are saved; a file that is gone (or
    // work that leaves another file behind) has no saved state until the next save.
    if (onDisk)
        m_history->MarkSaved();
    else if (!file.isEmpty() || !m_file.isEmpty())
        m_history->MarkUnsaved();
    m_file = file;
    m_fileKind = kind;
    m_status->SetFile(m_file);

    std::vector<std::pair<Field, std::string>> texts;
    for (const FieldInfo& info : AllFields())
        texts.emplace_back(info.field, work.settings.Text(info.field));
    // One step, whatever the work changed.
    m_history->Seal();
    m_document.SetMany(texts);
    m_history->Seal();
    WorkChanged();
}

QString EditingSession::DroppedScheme(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".qvn"), Qt::CaseInsensitive))
            return url.toLocalFile();
    }
    return {};
}

bool EditingSession::HandleKey(QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int k = key->key();
    if (modifiers == Qt::ControlModifier && k == Qt::Key_Z) {
        m_history->Undo();
        return true;
    }
    if ((modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && k == Qt::Key_Z) ||
        (modifiers == Qt::ControlModifier && k == Qt::Key_Y)) {
        m_history->Redo();
        return true;
    }
    if (modifiers == Qt::ControlModifier && k == Qt::Key_S) {
        Save();
        return true;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && k == Qt::Key_S) {
        m_window.saveShownPage();
        return true;
    }
    if (modifiers == Qt::ControlModifier && k == Qt::Key_O) {
        Open();
        return true;
    }
    return false;
}

bool EditingSession::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::DragEnter &&
        type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Only the main window's own widgets: dialogs keep their keys. Keys that the preview
    // page's view holds are handed to it before they reach any widget here.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_window.widget)
        return false;
    switch (type) {
    case QEvent::ShortcutOverride: {
        // A line edit claims Ctrl+Z for its own undo; the window's undo takes it.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const int k = key->key();
        if ((modifiers & Qt::ControlModifier) &&
            (k == Qt::Key_Z || k == Qt::Key_Y || k == Qt::Key_S || k == Qt::Key_O)) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return HandleKey(static_cast<QKeyEvent*>(event));
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedScheme(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedScheme(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // After the drop has ended, so that the source is not held by the question.
        QTimer::singleShot(0, this, [this, path] { OpenAsked(path); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace lumetrix
