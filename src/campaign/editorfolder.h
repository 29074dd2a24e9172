#pragma once

#include "campaign/texttable.h"

#include <QString>
#include <QStringList>

namespace vz {

// The editor folder: the executable's folder, ending in a separator.
QString defaultEditorFolder();

// Adds the final separator a folder text may lack ("" stays "").
QString withSeparator(const QString &folder);

// The game folder of a campaign: the parent of the campaign's folder, ending in a separator
// (a campaign in the root folder gives that root).
QString gameFolderFromCampaign(const QString &campaignPath);

// A game file below folder, found without regard to the case of each folder and file name
// (the game's files may be stored in any case). Empty when there is none.
QString findGameFile(const QString &folder, const QString &relativePath);

// The same for a folder.
QString findGameFolder(const QString &folder, const QString &relativePath);

// A name read from a campaign file that may be used as a file name inside a game folder:
// not empty, no separator, not "." or "..".
bool isPlainFileName(const QString &name);

// The three tables the main window keeps for the whole run.
struct EditorTables
{
    TTextData medals;
    TTextData ranks;
    TTextData shortRanks;
};

// Loads Medals.txt, Ranks.txt and Short Ranks.txt in that order. A table that cannot be opened
// stops the loading (as the window's start-up does): its message is returned, and the tables
// not yet loaded stay empty.
QStringList loadEditorTables(const QString &editorFolder, EditorTables *tables);

} // namespace vz
