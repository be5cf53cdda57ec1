#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

namespace lumetrix {

// The HTML view `Ie` as the program sees it. The engine module implements it; this header is
// all the two share, so the program links no part of the engine.
class PreviewSurface {
public:
    using TextHandler = std::function<void(const QString&)>;
    using LoadHandler = std::function<void(bool ok)>;
    using UrlHandler = std::function<void(const QUrl&)>;

    virtual ~PreviewSurface() = default;

    // The view widget; deleting it ends the surface.
    virtual QWidget* Widget() = 0;
    // What the page lays out: the view, or the frame that holds it.
    virtual QWidget* Frame() = 0;

    // Shows the local file: loads it, or reloads it when it is already shown, so that new
    // content at an unchanged address appears. Nothing but this file may load.
    virtual void ShowFile(const QString& path) = 0;

    // Whether the file is what the view shows now, loaded to its end: not loading, not left
    // for another address, not being brought back.
    virtual bool ShowsFile(const QString& path) const = 0;

    // The script of the application's own world that runs at every load of the page, once the
    // document is parsed (the program's style sheet, the vision filter).
    virtual void SetLoadScript(const QString& script) = 0;
    // Runs a script of the application's own world in the page shown now; done gets its
    // value (an invalid one when the page went before it ran).
    virtual void RunScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // The status text when nothing loads: the address under the pointer, or empty.
    virtual QString IdleStatus() const = 0;

    // Keys that belong to the window even while the page holds the keyboard (the page keys).
    virtual void SetWindowKeys(std::function<bool(int key, Qt::KeyboardModifiers)> isWindowKey) = 0;

    // The view's status text: the address under the pointer, loading, empty when done.
    virtual void SetStatusHandler(TextHandler handler) = 0;
    // Each load that ran to its end (not one cut short by the next).
    virtual void SetLoadHandler(LoadHandler handler) = 0;
    // Every link the user clicks in the view comes here; the view itself never follows one.
    virtual void SetLinkOpener(UrlHandler opener) = 0;
    // Every request the view refused.
    virtual void SetBlockedRequestHandler(UrlHandler handler) = 0;

protected:
    PreviewSurface() = default;
    PreviewSurface(const PreviewSurface&) = default;
    PreviewSurface& operator=(const PreviewSurface&) = default;
};

// The engine module's one entry point.
using CreatePreviewSurfaceFn = PreviewSurface* (*)(QWidget* parent);
inline constexpr char kCreatePreviewSurfaceSymbol[] = "lumetrix_create_preview_surface_v2";

} // namespace lumetrix
