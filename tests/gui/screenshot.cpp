// Saves what an X display shows as a PNG: the smoke test and scripts/run use it to look at the
// real program in a real window. Prints how many colours the picture holds, so a blank
// screen can be told apart.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 6) {
        QTextStream(stderr) << "usage: vazavod-screenshot OUT.png [x y w h]\n";
        return 2;
    }
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (args.size() == 6)
        shot = shot.copy(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    if (!shot.save(args[1]))
        return 1;
    const QImage image = shot.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    QTextStream(stdout) << colours.size() << Qt::endl;
    return 0;
}
