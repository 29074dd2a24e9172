// Writing pictures as the bitmaps the game reads.
#include "pictures/bitmap.h"
#include "pictures/painting.h"

#include <QImageReader>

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

QImage readPicture(const QString &path)
{
    QImageReader bitmap(path, "bmp");
    // Otherwise the reader loads every image format plugin to ask them about the file first.
    bitmap.setAutoDetectImageFormat(false);
    QImage image = bitmap.read();
    if (image.isNull())
        image.load(path);
    return image;
}

} // namespace vz::pictures
