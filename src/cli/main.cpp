/*
 * Sets the regional format fallback before run() receives the arguments, then returns run()'s
 * result.
 */
#include "cli/cli.h"
#include "campaign/regionalformat.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vz::useFrenchFormatsWithoutRegionalSettings();
    return vz::cli::run(app.arguments().mid(1), vz::cli::Streams::standard());
}
