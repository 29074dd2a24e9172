#pragma once

#include "campaign/backups.h"
#include "cli/commandtable.h"

#include <vector>

namespace vz::cli {

// The backups of a campaign without windows.

// Where this run puts its backups, and how many of each campaign it keeps (the editor's settings).
backups::Store backupStore(const Context &context);

// backups CAMPAGNE: the backups of the campaign, newest first, as JSON.
void backupsCommand(const Invocation &args, const Context &context);

// restore [--no-backup] [--split-links] [--force] CAMPAGNE SAUVEGARDE: puts a backup back in place of
// the campaign, after backing it up as it is.
void restoreCommand(const Invocation &args, const Context &context);

// The commands that change a campaign (their first argument) back it up before they run,
// unless --no-backup is given: the option is added to each of them here.
std::vector<CliCommand> backingUp(std::vector<CliCommand> commands, const QStringList &editCommands);

} // namespace vz::cli
