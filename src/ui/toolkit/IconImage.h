#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace lumetrix {

// One of our icon pictures (an SVG or a raster file, usually a ":/icons" resource) as an image
// of exactly `size`, transparent where the picture is. Rendering a vector picture at the size
// it is drawn keeps small icons sharp. A picture that cannot be read gives a null image.
QImage IconImage(const QString& path, QSize size);

} // namespace lumetrix
