#pragma once

#include "scheme/RecoveryText.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QTimer;

namespace lumetrix {

// Keeps unsaved work in a file of the user's cache folder ($XDG_CACHE_HOME/lumetrix, or
// ~/.cache/lumetrix), so that an end nobody asked (a crash, a kill, a logout) loses nothing.
// While the work is unsaved it is written through SafeFile at most once a second; the file
// goes once the work is saved or discarded. Each running program has its own file, named
// after its process; a file whose process is gone is left-over work for the next start.
class RecoveryFile final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecoveryFile)

public:
    static constexpr int kIntervalMs = 1000;

    // `work` gives the work as it stands now.
    RecoveryFile(QObject* owner, std::function<RecoveredWork()> work);
    ~RecoveryFile() override;

    // The folder the files go to; empty when there is none.
    static QString Folder();
    QString Path() const { return m_path; }

    // The work changed: `unsaved` whether it now differs from the last file saved or opened.
    void Changed(bool unsaved);
    // Writes at once if the work is unsaved (the program is about to end unasked, or takes
    // over work another file kept). False when unsaved work could not be written.
    bool WriteNow();
    void Remove();

    struct LeftOver {
        QString path;
        RecoveredWork work;
    };
    // The files left by programs that are no longer running, newest first; a file that cannot
    // be read as recovery text is skipped.
    static std::vector<LeftOver> FindLeftOvers();

private:
    bool Write();

    std::function<RecoveredWork()> m_work;
    QString m_path;
    QTimer* m_timer;
    QElapsedTimer m_sinceWrite;
    bool m_unsaved = false;
};

} // namespace lumetrix
