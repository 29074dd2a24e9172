#include "campaign/platform.h"
#include "campaign/regionalformat.h"
#include "cli/cli.h"
#include "cli/servicerecordcommand.h"

#include <QGuiApplication>

// vazavod-cli hands it the commands that draw text; without a platform set it draws on one that
// needs no display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !vz::platform::drawingPlatform().isEmpty())
        qputenv("QT_QPA_PLATFORM", vz::platform::drawingPlatform());
    QGuiApplication app(argc, argv);
    vz::useFrenchFormatsWithoutRegionalSettings();
    vz::cli::installDrawingCommands();
    return vz::cli::run(app.arguments().mid(1), vz::cli::Streams::standard());
}
