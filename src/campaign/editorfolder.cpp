/*
 * Works out the folders the editor uses and finds the game's files in them whatever the case of
 * their stored names. Folder texts pass through withSeparator, so callers can append a file name
 * directly. The file search and the folder search share one walk, which takes a relative path part
 * by part and gives up with an empty text at the first part it cannot find. The table loader turns
 * a thrown Error into a returned message.
 */
#include "campaign/editorfolder.h"

#include "campaign/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vz {

QString defaultEditorFolder()
{
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString withSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString gameFolderFromCampaign(const QString &campaignPath)
{
    const QDir campaignFolder = QFileInfo(campaignPath).absoluteDir();
    QDir parent = campaignFolder;
    // cdUp fails when there is no parent to go to, and the campaign's own folder is then used.
    // Otherwise /g/Camp/a.txt gives /g/.
    if (!parent.cdUp())
        return withSeparator(campaignFolder.absolutePath());
    return withSeparator(parent.absolutePath());
}

static QString findGameEntry(const QString &folder, const QString &relativePath, bool wantFolder)
{
    if (folder.isEmpty())
        return {};
    QString current = QDir(folder).absolutePath();
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (!isPlainFileName(part))
            return {};
        const bool last = i == parts.size() - 1 && !wantFolder;
        const QString exact = current + QLatin1Char('/') + part;
        const QFileInfo exactInfo(exact);
        // The exact spelling is tried first: it saves listing the folder and wins over names that
        // differ only in case. The kind must match too, so a folder with the wanted file's name is
        // passed over.
        if (exactInfo.exists() && (last ? exactInfo.isFile() : exactInfo.isDir())) {
            current = exact;
            continue;
        }
        const QDir dir(current);
        // Sorted by name, so that among several spellings of one name the choice does not depend
        // on the order in which the disk lists them.
        const QStringList names = dir.entryList(
            last ? QDir::Files | QDir::Hidden : QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        QString found;
        for (const QString &name : names) {
            if (name.compare(part, Qt::CaseInsensitive) == 0) {
                found = name;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        current += QLatin1Char('/') + found;
    }
    return current;
}

QString findGameFile(const QString &folder, const QString &relativePath)
{
    return findGameEntry(folder, relativePath, false);
}

QString findGameFolder(const QString &folder, const QString &relativePath)
{
    return findGameEntry(folder, relativePath, true);
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

QStringList loadEditorTables(const QString &editorFolder, EditorTables *tables)
{
    const std::pair<TTextData *, const char *> order[] = {
        {&tables->medals, "Medals.txt"},
        {&tables->ranks, "Ranks.txt"},
        {&tables->shortRanks, "Short Ranks.txt"},
    };
    for (const auto &[table, name] : order) {
        try {
            table->LoadFromFile(editorFolder + QLatin1String(name));
        } catch (const Error &e) {
            // The list then holds this one message; an empty list means that all three tables were
            // loaded.
            return {e.message()};
        }
    }
    return {};
}

} // namespace vz
