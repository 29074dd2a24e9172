#include "campaign/recentcampaigns.h"

#include "campaign/bytes.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/layout.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vz::recent {

namespace {
const QString Section = QStringLiteral("Recent");

QString key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

// The keys are compared with one read of the file: a write changes only its own key.
void writeList(IniFile &settings, const IniSnapshot &stored, const QStringList &paths)
{
    for (int i = 0; i < MaxRecent; ++i) {
        const QString value = paths.value(i);
        // An empty key is left as it is, so that a list that was never longer writes nothing more.
        if (value != stored.readString(Section, key(i)))
            settings.writeString(Section, key(i), value);
    }
}

QStringList recentIn(const IniSnapshot &stored)
{
    QStringList paths;
    for (int i = 0; i < MaxRecent; ++i) {
        // The blanks around a value are the file's, already gone; blanks kept between quotes are the path's.
        const QString path = stored.readString(Section, key(i));
        if (!path.isEmpty() && !paths.contains(path))
            paths << path;
    }
    return paths;
}
} // namespace

QStringList readRecent(const IniFile &settings)
{
    return recentIn(settings.read());
}

void recordRecent(IniFile &settings, const QString &path)
{
    const IniSnapshot stored = settings.read();
    QStringList paths{path};
    for (const QString &old : recentIn(stored))
        if (old != path && QFileInfo(old).isFile())
            paths << old;
    writeList(settings, stored, paths.mid(0, MaxRecent));
}

void clearRecent(IniFile &settings)
{
    writeList(settings, settings.read(), {});
}

// A file below 3208 + 172 = 3380 bytes, or one whose reading throws an Error, still gets an entry
// with its date but no squadron name.
CampaignEntry describeCampaign(const QString &path)
{
    CampaignEntry entry;
    entry.path = path;
    const QFileInfo info(path);
    entry.exists = info.isFile();
    if (!entry.exists)
        return entry;
    entry.saved = info.lastModified();
    try {
        const Bytes bytes = readFileBytes(path);
        if (bytes.size() >= layout::MinimumFileSize)
            entry.squadron = ReadString(bytes, layout::SquadronName, layout::SquadronNameLimit).trimmed();
    } catch (const Error &) {
        // Listed without a name: opening it tells what is wrong.
    }
    return entry;
}

QVector<CampaignEntry> describeRecent(const QStringList &paths)
{
    QVector<CampaignEntry> entries;
    for (const QString &path : paths)
        entries << describeCampaign(path);
    return entries;
}

QVector<CampaignEntry> gameCampaigns(const QString &gameFolder)
{
    QVector<CampaignEntry> entries;
    if (gameFolder.isEmpty())
        return entries;
    const QString saves = findGameFolder(gameFolder, QStringLiteral("SAVES"));
    if (saves.isEmpty())
        return entries;
    // Without QDir::CaseSensitive the pattern takes CAMPGN01.DAT too.
    const QFileInfoList files = QDir(saves).entryInfoList({QStringLiteral("campgn*.dat")}, QDir::Files);
    for (const QFileInfo &file : files)
        entries << describeCampaign(file.absoluteFilePath());
    // Newest first; files saved at the same moment come in no fixed order.
    std::sort(entries.begin(), entries.end(),
              [](const CampaignEntry &a, const CampaignEntry &b) { return a.saved > b.saved; });
    return entries;
}

QString singleLocalFile(const QList<QUrl> &urls)
{
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace vz::recent
