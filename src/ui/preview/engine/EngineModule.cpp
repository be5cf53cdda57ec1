#include "PreviewView.h"

// The only symbol the module exports; the program finds it by name after loading.
extern "C" Q_DECL_EXPORT lumetrix::PreviewSurface*
lumetrix_create_preview_surface_v1(QWidget* parent)
{
    return new lumetrix::PreviewView(parent);
}
