// Saves what an X display shows as a PNG: the smoke test and the README pictures use it to
// look at the real program in a real window.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: vazavod-screenshot OUT.png [x y w h]\n";
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    QPixmap shot = screen->grabWindow(0);
    if (args.size() == 6)
        shot = shot.copy(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    return shot.save(args[1]) ? 0 : 1;
}
