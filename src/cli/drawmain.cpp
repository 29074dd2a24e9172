#include "campaign/platform.h"
#include "campaign/regionalformat.h"
#include "cli/cli.h"
#include "cli/servicerecordcommand.h"

#include <QGuiApplication>

namespace {

QtMessageHandler qtHandler = nullptr;

// Our messages go to the command's own streams. What Qt logs here are the drawing platform's
// notes (a runtime folder it defaults, a DPI setting that Wine refuses), which would read as errors
// of the command: only Qt's critical and fatal messages are let through.
void platformNotesDropped(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, text);
}

} // namespace

// vazavod-cli hands it the commands that draw text; without a platform set it draws on one that
// needs no display.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !vz::platform::drawingPlatform().isEmpty())
        qputenv("QT_QPA_PLATFORM", vz::platform::drawingPlatform());
    qtHandler = qInstallMessageHandler(platformNotesDropped);
    QGuiApplication app(argc, argv);
    vz::useFrenchFormatsWithoutRegionalSettings();
    vz::cli::installDrawingCommands();
    return vz::cli::run(app.arguments().mid(1), vz::cli::Streams::standard());
}
