#include "startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vz::ui::startEditor(app, app.arguments().mid(1));
    return app.exec();
}
