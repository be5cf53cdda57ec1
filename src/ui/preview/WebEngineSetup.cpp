#include "WebEngineSetup.h"

#include "PreviewSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <unistd.h>

// QtGui's global share context setter. The engine needs a context shared with it as it
// starts, even with the view drawing in software (without one it crashes); Qt creates one at
// start-up only when asked before the application object exists, which would load the
// graphics stack on every start. We create it on first use instead.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

#if defined(__SANITIZE_ADDRESS__)
// The engine's own code frees some objects through a type of another size, which
// AddressSanitizer reports as a new/delete type mismatch and aborts on. Every program that
// can start the engine carries this default; all other checks stay on.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

namespace lumetrix::WebEngineSetup {

bool SandboxMustBeOff(uid_t effectiveUser)
{
    return effectiveUser == 0;
}

void Prepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;

    if (SandboxMustBeOff(::geteuid()))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt 6.4 gives screen readers the page's content only when asked before the engine
    // starts; the preview is read like every other control.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");

    if (!QOpenGLContext::globalShareContext()) {
        // Lives as long as the process, as the one Qt would have made.
        auto* context = new QOpenGLContext(qApp);
        context->create();
        qt_gl_set_global_share_context(context);
    }
}

QStringList ModuleCandidates()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList candidates{QDir(programDir).filePath(QStringLiteral(LUMETRIX_ENGINE_INSTALLED))};
    const QString buildDir = QDir(QStringLiteral(LUMETRIX_BUILD_DIR)).canonicalPath();
    if (!buildDir.isEmpty() &&
        (programDir == buildDir || programDir.startsWith(buildDir + QLatin1Char('/'))))
        candidates << QStringLiteral(LUMETRIX_ENGINE_BUILT);
    return candidates;
}

PreviewSurface* CreateSurface(QWidget* parent, QString* error)
{
    QString reasons;
    for (const QString& path : ModuleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        Prepare();
        QLibrary library(path);
        // The engine cannot be unloaded once started; the module stays for the whole run.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        const auto create =
            reinterpret_cast<CreatePreviewSurfaceFn>(library.resolve(kCreatePreviewSurfaceSymbol));
        if (create)
            return create(parent);
        reasons += library.errorString() + QLatin1Char('\n');
    }
    if (error)
        *error = reasons.isEmpty() ? QStringLiteral("no web engine module found") : reasons;
    return nullptr;
}

} // namespace lumetrix::WebEngineSetup
