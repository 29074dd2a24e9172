#pragma once

#include <QImage>
#include <QString>

namespace vz::pictures {

// Writes a 24-bit bitmap, the only kind the game reads; transparent parts become button-face
// grey. Returns false when the file cannot be written.
bool saveBmp(const QImage &img, const QString &path);

// Reads a picture of the game or of the editor's defaults: a bitmap by Qt's own reader alone, so
// that no image format plugin is loaded for it, and any other file as Qt reads it, by its content.
// A null image when the file holds no picture Qt reads.
QImage readPicture(const QString &path);

} // namespace vz::pictures
