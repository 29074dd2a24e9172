/*
 * Draws a service record from a campaign and hooks that handler into the command table. The
 * handler checks the tab number and the kind of application before loading anything, then adds the
 * portrait and the status name to the record before it is written.
 */
#include "cli/servicerecordcommand.h"

#include "campaign/campaignview.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "cli/clisupport.h"
#include "cli/commandtable.h"
#include "cli/drawingcommands.h"
#include "reports/servicerecord.h"

#include <QGuiApplication>

namespace vz::cli {

namespace {

int tabArgument(const QString &text)
{
    // toInt gives 0 on failure, so ok is what tells a typed "0" from text that is no number.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw Error(msg::notInteger(text));
    return value;
}

void serviceRecord(const Invocation &args, const Context &context)
{
    const QStringList &a = args.positional;
    const int tab = tabArgument(a[1]);
    // The cast gives null under a plain QCoreApplication, so the command stops here before
    // anything is loaded or drawn.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw Error(QStringLiteral("La fiche de service a besoin des polices de l'interface graphique."));
    const QString editorFolder = args.editorFolder(context.editorFolder);
    EditorTables tables;
    // Problems in the tables go to the error stream, one a line, and do not stop the record.
    for (const QString &problem : loadEditorTables(editorFolder, &tables))
        *context.streams.err << problem << Qt::endl;
    const CampaignView view = loadCampaignView(a[0], tables, RegionalFormat());
    reports::ServiceRecord record = reports::ServiceRecord::of(view, tab);
    record.portrait = reports::portraitImage(
        reports::portraitFile(args.gameFolder(context.settingsFolder), editorFolder, record.sheet.portrait));
    if (record.sheet.status) {
        // Without the status table the record still says whose pilot it is.
        try {
            TTextData statuses;
            statuses.LoadFromFile(editorFolder + QStringLiteral("Status.txt"));
            record.statusName = statuses.LookupCode(record.sheet.status->code);
        } catch (const Error &) {
        }
    }
    reports::writeServiceRecord(record, a[0], a[2]);
}

} // namespace

void installDrawingCommands()
{
    installServiceRecord(serviceRecord);
}

} // namespace vz::cli
