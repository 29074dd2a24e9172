#pragma once

#include "cli.h"

#include <QString>
#include <QStringList>

namespace vz::cli {

// The viewers and the date converter without windows. args are the command's arguments,
// without the command name; each returns the exit code (0 done, 1 a French error, 2 usage).

// vazavod-cli squadrons [--game-folder DIR]: the 190 squadron records as the viewer shows them.
int squadronsCommand(const QStringList &args, const Streams &streams, const QString &editorFolder);

// vazavod-cli filelist [--game-folder DIR]: the bitmap names and their decoding.
int filelistCommand(const QStringList &args, const Streams &streams, const QString &editorFolder);

// vazavod-cli date DATE | --number N | --hex H: the converter's two directions.
int dateCommand(const QStringList &args, const Streams &streams);

} // namespace vz::cli
