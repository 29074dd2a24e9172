#pragma once

#include <QImage>
#include <QString>

namespace vz::pictures {

// Writes a 24-bit bitmap, the only kind the game reads; transparent parts become button-face
// grey. Returns false when the file cannot be written.
bool saveBmp(const QImage &img, const QString &path);

} // namespace vz::pictures
