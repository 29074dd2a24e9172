/*
 * Lists and restores campaign backups for the command line, and wraps the editing commands so that
 * a backup goes with their write. Both writing paths work alike: a BackupOnWrite object is made
 * before the write, unless --no-backup was given, and stays in scope while it runs. Refusals are
 * rethrown as an Error whose message names the option that would let the command through. The
 * answers are printed as JSON.
 */
#include "cli/backupcommands.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gameproperties.h"
#include "campaign/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace vz::cli {

namespace {

// restoreCommand and the wrapper made by backingUp both look for this text. The row of restore in
// the command table spells it and --force again, so a change here has to be made there too.
const QString NoBackup = QStringLiteral("--no-backup");
const QString Force = QStringLiteral("--force");

// An empty problem is written as JSON null, not as an empty string, so a reader can test for it
// directly.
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
        {QStringLiteral("shared_name"), info.sharedName},
    };
}

} // namespace

// Only the kept count depends on the context: it is read again from the settings folder at each
// call, while the folder is the default one.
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
    // A bare name, as the list gives it, always names a file of the backups' folder, never one of
    // the current folder.
    QString backup = args.positional.at(1);
    // For example, "old.bak" becomes old.bak inside store.folder, while "./old.bak" holds a slash
    // and is used as typed.
    if (!backup.contains(QLatin1Char('/')))
        backup = QDir(store.folder).filePath(backup);
    backups::RestoreOptions options;
    options.splitLinks = args.has(QStringLiteral("--split-links"));
    options.force = args.has(Force);
    QString savedBefore;
    // savedBefore is declared outside the try because backupFirst ends with that block, and the
    // answer is printed after it.
    try {
        std::optional<backups::BackupOnWrite> backupFirst;
        if (!args.has(NoBackup))
            backupFirst.emplace(campaign, store, backups::When::EveryWrite, backup);
        backups::restoreBackup(campaign, backup, options);
        // The name is asked for only once the restore has returned, as the backup is made during
        // the write. Under --no-backup it stays empty and is printed as null.
        if (backupFirst)
            savedBefore = backupFirst->made();
    } catch (const HasOtherNames &e) {
        // The three named refusals are caught ahead of the general Error, so each gets its own
        // hint.
        throw Error(e.message() + QStringLiteral(" Ajoutez --split-links pour restaurer quand même."));
    } catch (const backups::OtherCampaign &e) {
        throw Error(e.message() + QStringLiteral(" Ajoutez --force pour restaurer quand même."));
    } catch (const backups::BackupFailed &e) {
        throw Error(e.message()
                    + QStringLiteral("\nLa campagne n'a pas pu être sauvegardée : rien n'a été écrit. Ajoutez "
                                     "--no-backup pour la restaurer sans sauvegarde."));
    } catch (const Error &e) {
        // The campaign is replaced whole or not at all: a refusal leaves it as it was.
        if (e.message().contains(QStringLiteral("rien n'a été écrit"), Qt::CaseInsensitive))
            throw;
        // Reached only when the message doesn't already say that nothing was written, so the
        // sentence never appears twice.
        throw Error(e.message() + QStringLiteral(" Rien n'a été écrit."));
    }
    printJson(context.streams,
              {{QStringLiteral("restored"), backup},
               {QStringLiteral("saved_before"), savedBefore.isEmpty() ? QJsonValue() : QJsonValue(savedBefore)}});
}

// Rows not named in editCommands come back unchanged. A row must pass through here only once: a
// second pass would add the option again and wrap the wrapper.
std::vector<CliCommand> backingUp(std::vector<CliCommand> commands, const QStringList &editCommands)
{
    for (CliCommand &command : commands) {
        if (!editCommands.contains(command.name))
            continue;
        command.synopsis = QStringLiteral("[--no-backup] ") + command.synopsis;
        command.options.push_back({NoBackup, QString()});
        // The capture copies the command's own function before the assignment replaces it; reading
        // command.run at call time instead would make the wrapper call itself.
        command.run = [run = command.run](const Invocation &args, const Context &context) {
            // The backup rides on the command's write: a command refused before it backs up nothing.
            std::optional<backups::BackupOnWrite> backupFirst;
            if (!args.has(NoBackup))
                backupFirst.emplace(args.positional.at(0), backupStore(context));
            try {
                run(args, context);
            } catch (const backups::BackupFailed &e) {
                // Only a failed backup is reworded here; other exceptions go on to the caller as
                // they are.
                throw Error(e.message()
                            + QStringLiteral("\nLa campagne n'a pas pu être sauvegardée : rien n'a été écrit. "
                                             "Ajoutez --no-backup pour la modifier sans sauvegarde."));
            }
        };
    }
    return commands;
}

} // namespace vz::cli
