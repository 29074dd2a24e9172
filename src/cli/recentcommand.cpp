/*
 * Prints the recently opened campaigns as one JSON object with a single list. The settings of the
 * editor folder give the recent paths, describeRecent adds what is known of each, and the entries
 * keep the order in which it returns them.
 */
#include "cli/recentcommand.h"

#include "campaign/gameproperties.h"
#include "campaign/recentcampaigns.h"
#include "cli/clisupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace vz::cli {

void recentCommand(const Invocation &args, const Context &context)
{
    const IniFile settings = editorSettings(args.editorFolder(context.settingsFolder));
    QJsonArray list;
    for (const recent::CampaignEntry &entry : recent::describeRecent(recent::readRecent(settings))) {
        // File name and folder are worked out from the path alone, so an entry whose file is gone
        // still has both.
        const QFileInfo info(entry.path);
        list.append(QJsonObject{{QStringLiteral("path"), entry.path},
                                {QStringLiteral("file"), info.fileName()},
                                {QStringLiteral("folder"), info.absolutePath()},
                                {QStringLiteral("squadron"), entry.squadron},
                                {QStringLiteral("exists"), entry.exists}});
    }
    printJson(context.streams, QJsonObject{{QStringLiteral("recent"), list}});
}

} // namespace vz::cli
