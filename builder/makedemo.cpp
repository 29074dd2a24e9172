// Writes the demo game folder: vazavod-makedemo OUTDIR
#include "builder/demo.h"
#include "campaign/error.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The portraits and insignias are painted with text, which needs the GUI side of Qt.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Usage : vazavod-makedemo DOSSIER\n");
        return 2;
    }
    try {
        vz::demo::makeDemoGameFolder(args.at(1));
    } catch (const vz::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
