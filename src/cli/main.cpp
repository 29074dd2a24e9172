/*
 * Builds the core application, then passes the arguments, without the program name, to the drawing
 * helper or to the ordinary command runner.
 */
#include "cli/cli.h"
#include "campaign/regionalformat.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vz::useFrenchFormatsWithoutRegionalSettings();
    const QStringList arguments = app.arguments().mid(1);
    if (vz::cli::isDrawingCommand(arguments))
        return vz::cli::runDrawingHelper(arguments, vz::cli::Streams::standard());
    return vz::cli::run(arguments, vz::cli::Streams::standard());
}
