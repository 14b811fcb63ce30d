// Picture files as the windows draw them: every format Qt's image readers know (PNG, JPEG,
// BMP, GIF, ...), and enhanced metafiles (EMF, the report diagram pictures), drawn through
// SVG.
#pragma once

#include <QPixmap>
#include <QSize>

#include <string>

namespace facetrix::qt {

// The picture of the file; null when it cannot be read, with the reason in *why. A
// metafile is drawn at `size` when one is given (a picture stretched to its control), else
// at its own; another picture at its own size. An empty path gives a null picture and no
// reason.
QPixmap readPicture(const std::string& path, QSize size = {}, std::string* why = nullptr);

}  // namespace facetrix::qt
