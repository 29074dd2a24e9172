#include "campaign/appfolders.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vz {

namespace {

// The table that marks a folder as holding the editor's files (the first one the window loads).
const QString MarkerTable = QStringLiteral("Medals.txt");

bool holdsTables(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(MarkerTable)).isFile();
}

} // namespace

AppFolders decideAppFolders(const QString &executableFolder, const QString &installedData, const QString &userConfig)
{
    const QString beside = withSeparator(QDir::cleanPath(executableFolder));
    if (holdsTables(beside))
        return {beside, beside, true};
    const QString data = withSeparator(QDir::cleanPath(QDir(beside).filePath(installedData)));
    return {data, withSeparator(userConfig), false};
}

AppFolders appFolders()
{
    return decideAppFolders(defaultEditorFolder(), QStringLiteral(VAZAVOD_INSTALLED_DATA), userConfigFolder());
}

AppFolders oneFolder(const QString &folder)
{
    const QString f = withSeparator(folder);
    return {f, f, true};
}

QString userConfigFolder()
{
    // The generic folder plus our own name, rather than AppConfigLocation: that one is named after
    // the running application ("Vazavod RA3D" for the window, "vazavod-cli"), and both programs
    // must share one settings file, since vazavod-cli reads the game folder the editor recorded.
    // This is the folder AppConfigLocation gives a program named vazavod.
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        + QStringLiteral("vazavod/");
}

void makeSettingsFolder(const QString &settingsFolder)
{
    if (!QDir().mkpath(settingsFolder))
        throw Error(msg::cannotCreate(withSeparator(settingsFolder) + QStringLiteral("VEVoduro.ini")));
}

} // namespace vz
