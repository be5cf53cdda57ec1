#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

class QWidget;

namespace lumetrix {

class PreviewSurface;

// Everything the web engine needs from the process, in one place. Nothing here runs before
// the preview is first shown, so a run that never shows it never loads the engine.
namespace WebEngineSetup {

// The engine refuses to start its sandbox as root; it is switched off for root only.
bool SandboxMustBeOff(uid_t effectiveUser);

// Readies the process: the sandbox switch (root only) and the shared graphics context the
// engine composes through. Must run before the engine's library is loaded; runs once.
void Prepare();

// Where the engine module may be: beside the installed program, or (for a program inside
// the build tree) the module built with it.
QStringList ModuleCandidates();

// Loads the engine module and creates the view in parent. Returns nullptr, with the reason
// in error, when the engine cannot be loaded.
PreviewSurface* CreateSurface(QWidget* parent, QString* error = nullptr);

} // namespace WebEngineSetup
} // namespace lumetrix
