#include "cli.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return vz::cli::run(app.arguments().mid(1), vz::cli::Streams::standard());
}
