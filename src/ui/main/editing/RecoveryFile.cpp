/*
 * Writes unsaved work to a file named after the running process, and finds files left by processes
 * that have ended. Changed starts a single-shot timer, so writes come at most once every
 * kIntervalMs. When the timer fires it runs Write, which takes the work from the callback and
 * writes it through SafeFile. WriteNow stops the timer and writes at once, and Remove stops it and
 * deletes the file. The static FindLeftOvers looks in the folder from Folder() and reads each file
 * whose process no longer runs.
 */
#include "ui/main/editing/RecoveryFile.h"

#include "scheme/SafeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>

namespace lumetrix {

namespace {

const QString kPrefix = QStringLiteral("recovery-");
const QString kSuffix = QStringLiteral(".txt");
constexpr std::size_t kReadLimit = 1 << 20;

bool ProcessRuns(qint64 pid)
{
    // A name whose number cannot be read gives 0. Signal 0 to pid 0 or below would reach a process
    // group, so these count as not running.
    if (pid <= 0)
        return false;
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to someone
    // else, so it still counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

RecoveryFile::RecoveryFile(QObject* owner, std::function<RecoveredWork()> work)
    : QObject(owner), m_work(std::move(work)), m_timer(new QTimer(this))
{
    const QString folder = Folder();
    // With no folder the path stays empty, and Write then always returns false.
    if (!folder.isEmpty())
        m_path = folder + QLatin1Char('/') + kPrefix +
                 QString::number(QCoreApplication::applicationPid()) + kSuffix;
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &RecoveryFile::Write);
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::Folder()
{
    // The folder SafeFile keeps its backups in first: the user's cache folder (made when the
    // first file is written, not at every start).
    const std::vector<std::string> folders = SafeFile::BackupFolders();
    if (folders.empty())
        return {};
    QString cache = QString::fromStdString(folders.front());
    if (!cache.endsWith(QStringLiteral("/lumetrix"))) {
        // Not our cache folder (only $TMPDIR or /tmp were left): a name there is anyone's.
        return {};
    }
    return cache;
}

void RecoveryFile::Changed(bool unsaved)
{
    m_unsaved = unsaved;
    if (!unsaved) {
        Remove();
        return;
    }
    if (m_timer->isActive())
        return;
    // The delay counts from the last write. For example, 300 ms after it the timer gets 700 ms.
    // With no write yet, or more than a second since the last one, the delay is 0.
    const qint64 since = m_sinceWrite.isValid() ? m_sinceWrite.elapsed() : kIntervalMs;
    m_timer->start(static_cast<int>(std::max<qint64>(0, kIntervalMs - since)));
}

bool RecoveryFile::WriteNow()
{
    m_timer->stop();
    // Nothing unsaved counts as success, so callers may delete older files.
    return !m_unsaved || Write();
}

bool RecoveryFile::Write()
{
    if (m_path.isEmpty() || !m_unsaved)
        return false;
    // The interval counts from this attempt, whether it succeeds or fails.
    m_sinceWrite.start();
    const QString folder = QFileInfo(m_path).absolutePath();
    // Permissions are set for the owner only, and only on a folder this call created.
    if (!QDir(folder).exists() && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A failed write keeps the last good file; the next change tries again.
    return SafeFile::Write(QFile::encodeName(m_path).toStdString(), RecoveryText::Write(m_work()))
        .Ok();
}

void RecoveryFile::Remove()
{
    m_timer->stop();
    m_unsaved = false;
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

std::vector<RecoveryFile::LeftOver> RecoveryFile::FindLeftOvers()
{
    std::vector<LeftOver> found;
    const QString folder = Folder();
    if (folder.isEmpty() || !QDir(folder).exists())
        return found;
    // QDir::Time sorts by modification time, newest first.
    const QFileInfoList files = QDir(folder).entryInfoList(
        {kPrefix + QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        const qint64 pid =
            name.mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()).toLongLong();
        // The files of running processes are skipped, and this process's own file is one of them.
        if (ProcessRuns(pid))
            continue;
        const FileBytes bytes =
            SafeFile::Read(QFile::encodeName(file.absoluteFilePath()).toStdString(), kReadLimit);
        // A file that fails to read is skipped and left on disk.
        if (!bytes.result)
            continue;
        if (auto work = RecoveryText::Read(bytes.bytes))
            found.push_back({file.absoluteFilePath(), std::move(*work)});
    }
    return found;
}

} // namespace lumetrix
