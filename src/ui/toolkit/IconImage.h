#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace lumetrix {

// One of our icon pictures (an SVG or a raster file, usually a ":/icons" resource) as an image
// of `size` board pixels, transparent where the picture is not. It is rendered at the size it
// is drawn and at the highest pixel ratio of the screens (the image carries that ratio), so
// small icons stay sharp on scaled screens too. A picture that cannot be read gives a null
// image.
QImage IconImage(const QString& path, QSize size);

} // namespace lumetrix
