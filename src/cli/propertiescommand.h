#pragma once

#include "cli.h"

#include <QString>
#include <QStringList>

namespace vz::cli {

// vazavod-cli properties [--game-folder DIR] [--set KEY=VALUE ...]: the game properties
// dialog's ten settings as JSON; with --set, the given values written as its OK button does.
// args are the command's arguments, without the command name. Returns the exit code.
int propertiesCommand(const QStringList &args, const Streams &streams, const QString &editorFolder);

} // namespace vz::cli
