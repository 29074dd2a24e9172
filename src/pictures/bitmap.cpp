// Writing pictures as the bitmaps the game reads.
#include "pictures/bitmap.h"
#include "pictures/painting.h"

namespace vz::pictures {

bool saveBmp(const QImage &img, const QString &path)
{
    if (img.isNull())
        return false;
    QImage flat(img.size(), QImage::Format_RGB32);
    flat.fill(buttonFace);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, img);
    }
    return flat.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace vz::pictures
