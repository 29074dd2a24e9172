#pragma once

#include <QString>

namespace vz {

// Where the editor and vazavod-cli find their own files.
//
// Portable mode: the executable's folder holds the system's marker file (platform::portableMarker):
// on Linux the text table Medals.txt, on Windows a file named ".portable" (an installer puts the
// tables beside vazavod.exe too, so they cannot tell the two apart there; the zip ships the
// marker). Then everything sits beside the executable, as on the game's own system: the text
// tables, Defaults/, the settings file VEVoduro.ini and the backups (sauvegardes/). The build
// tree (build/bin) is portable, and so is a copy of the program on a USB stick; each keeps its
// own settings.
//
// Installed: otherwise. The tables and Defaults/ are read from the data folder of the
// installation, found from the executable's folder (on Linux bin/../share/vazavod, so a copy
// installed under /usr, /usr/local or a DESTDIR finds its own; on Windows the executable's folder
// itself). The settings file lives in the user's configuration folder (~/.config/vazavod/, on
// Windows %APPDATA%\Vazavod\): the executable's folder of an installed copy belongs to the
// administrator and is shared by every user.
struct AppFolders
{
    QString tables;   // the text tables and Defaults/, ending in a separator
    QString settings; // the folder of VEVoduro.ini, ending in a separator
    bool portable = false;

    bool operator==(const AppFolders &) const = default;
};

// The rule above. executableFolder: the running executable's folder; installedData: the
// installation's data folder relative to it; userConfig: the user's configuration folder of the
// program. When neither folder holds the tables, they are looked for in the installation's data
// folder, so that the message of the missing table names where it belongs.
AppFolders decideAppFolders(const QString &executableFolder, const QString &installedData, const QString &userConfig);

// The rule for the running program.
AppFolders appFolders();

// One folder for everything, as a test or vazavod-cli's --editor-folder names it.
AppFolders oneFolder(const QString &folder);

// The user's configuration folder of the program, ending in a separator: the XDG configuration
// folder + "vazavod/" (~/.config/vazavod/, or under $XDG_CONFIG_HOME); %APPDATA%\Vazavod\ on
// Windows.
QString userConfigFolder();

// Creates the settings folder when it is missing, before the settings file is first written;
// "Ne peut créer le fichier %s" (the settings file) when it cannot be made.
void makeSettingsFolder(const QString &settingsFolder);

} // namespace vz
