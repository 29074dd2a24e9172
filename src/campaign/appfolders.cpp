/*
 * Chooses the folders for the tables and the settings: decideAppFolders() applies the rule to the
 * paths it is given, and appFolders() feeds it those of the running program. The folders are
 * worked out afresh at each call.
 */
#include "campaign/appfolders.h"

#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/platform.h"

#include <QDir>
#include <QFileInfo>

namespace vz {

namespace {

bool holdsPortableMarker(const QString &folder)
{
    return QFileInfo(QDir(folder).filePath(platform::portableMarker())).isFile();
}

} // namespace

AppFolders decideAppFolders(const QString &executableFolder, const QString &installedData, const QString &userConfig)
{
    const QString beside = withSeparator(QDir::cleanPath(executableFolder));
    if (holdsPortableMarker(beside))
        return {beside, beside, true};
    // cleanPath() resolves the "..": from /usr/bin/, "../share/vazavod" gives /usr/share/vazavod/.
    const QString data = withSeparator(QDir::cleanPath(QDir(beside).filePath(installedData)));
    return {data, withSeparator(userConfig), false};
}

AppFolders appFolders()
{
    return decideAppFolders(defaultEditorFolder(), platform::installedDataFromExecutable(), userConfigFolder());
}

AppFolders oneFolder(const QString &folder)
{
    const QString f = withSeparator(folder);
    return {f, f, true};
}

QString userConfigFolder()
{
    return platform::installedSettingsFolder();
}

void makeSettingsFolder(const QString &settingsFolder)
{
    // mkpath() also succeeds when the folder already exists, so this can be called before any
    // write.
    if (!QDir().mkpath(settingsFolder))
        throw Error(msg::cannotCreate(withSeparator(settingsFolder) + QStringLiteral("VEVoduro.ini")));
}

} // namespace vz
