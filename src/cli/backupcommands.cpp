#include "cli/backupcommands.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gameproperties.h"
#include "campaign/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace vz::cli {

namespace {

const QString NoBackup = QStringLiteral("--no-backup");

QJsonObject toJson(const backups::BackupInfo &info)
{
    return {
        {QStringLiteral("name"), info.name},
        {QStringLiteral("path"), info.path},
        {QStringLiteral("made"), info.made.toString(Qt::ISODate)},
        {QStringLiteral("size"), info.size},
        {QStringLiteral("pilot"), info.pilotName},
        {QStringLiteral("campaign_date"), info.campaignDate},
        {QStringLiteral("differences"), QJsonArray::fromStringList(info.differences)},
        {QStringLiteral("problem"), info.problem.isEmpty() ? QJsonValue() : QJsonValue(info.problem)},
        {QStringLiteral("restorable"), info.restorable()},
    };
}

} // namespace

backups::Store backupStore(const Context &context)
{
    return {backups::defaultBackupFolder(), backups::keptCount(editorSettings(withSeparator(context.settingsFolder)))};
}

void backupsCommand(const Invocation &args, const Context &context)
{
    const QString campaign = args.positional.at(0);
    const QString folder = backupStore(context).folder;
    QJsonArray list;
    for (const backups::BackupInfo &info : backups::listBackups(campaign, folder))
        list.append(toJson(info));
    printJson(context.streams,
              {{QStringLiteral("campaign"), campaign},
               {QStringLiteral("folder"), folder},
               {QStringLiteral("backups"), list}});
}

void restoreCommand(const Invocation &args, const Context &context)
{
    const QString campaign = args.positional.at(0);
    const backups::Store store = backupStore(context);
    // A bare name, as the list gives it, is looked for in the backups' folder.
    QString backup = args.positional.at(1);
    if (!backup.contains(QLatin1Char('/')) && !QFileInfo::exists(backup))
        backup = QDir(store.folder).filePath(backup);
    QString savedBefore;
    try {
        savedBefore = backups::restoreBackup(campaign, backup, store, args.has(QStringLiteral("--split-links")));
    } catch (const HasOtherNames &e) {
        throw Error(e.message() + QStringLiteral(" Ajoutez --split-links pour restaurer quand même."));
    }
    printJson(context.streams,
              {{QStringLiteral("restored"), backup},
               {QStringLiteral("saved_before"), savedBefore.isEmpty() ? QJsonValue() : QJsonValue(savedBefore)}});
}

std::vector<CliCommand> backingUp(std::vector<CliCommand> commands, const QStringList &editCommands)
{
    for (CliCommand &command : commands) {
        if (!editCommands.contains(command.name))
            continue;
        command.synopsis = QStringLiteral("[--no-backup] ") + command.synopsis;
        command.options.push_back({NoBackup, QString()});
        command.run = [run = command.run](const Invocation &args, const Context &context) {
            if (!args.has(NoBackup)) {
                try {
                    backups::backUpOncePerRun(args.positional.at(0), backupStore(context));
                } catch (const Error &e) {
                    throw Error(e.message()
                                + QStringLiteral("\nLa campagne n'a pas pu être sauvegardée : rien n'a été écrit. "
                                                 "Ajoutez --no-backup pour la modifier sans sauvegarde."));
                }
            }
            run(args, context);
        };
    }
    return commands;
}

} // namespace vz::cli
