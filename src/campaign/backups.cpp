#include "campaign/backups.h"

#include "campaign/appfolders.h"
#include "campaign/bytes.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/filecopy.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/readfile.h"
#include "campaign/regionalformat.h"
#include "campaign/safefile.h"
#include "campaign/squadronpanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace vz::backups {

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd'T'HH-mm-ss");
const QString Section = QStringLiteral("Sauvegardes");
constexpr qint64 Chunk = 1024 * 1024;

// The file that path names, links followed: two names of one campaign share its backups.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString prefixOf(const QString &realCampaign)
{
    const QFileInfo info(realCampaign);
    return info.absoluteDir().dirName() + QLatin1Char('-') + info.completeBaseName() + QLatin1Char('-');
}

struct Found
{
    QString path;
    QString name;
    QDateTime made;
    int sequence = 0;
};

// The backups of one campaign in folder, newest first (a second backup of the same second after
// the first one).
QVector<Found> backupsOf(const QString &realCampaign, const QString &folder)
{
    const QRegularExpression pattern(
        QLatin1Char('^') + QRegularExpression::escape(prefixOf(realCampaign))
        + QStringLiteral("(\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d)(?:-(\\d{1,4}))?\\.dat$"));
    QVector<Found> found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QDateTime made = QDateTime::fromString(match.captured(1), TimeFormat);
        if (!made.isValid())
            continue;
        found.append({dir.filePath(name), name, made, match.captured(2).toInt()});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.made != b.made ? a.made > b.made : a.sequence > b.sequence;
    });
    return found;
}

bool isWithin(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(withSeparator(folder));
}

// A folder as the file system resolves it, whether it exists yet or not: its nearest existing
// ancestor with links followed, then the rest of the path.
QString resolvedFolder(const QString &folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList rest;
    while (!QFileInfo::exists(path)) {
        const QFileInfo info(path);
        if (info.absolutePath() == path)
            break;
        rest.prepend(info.fileName());
        path = info.absolutePath();
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QStringList parts{canonical.isEmpty() ? path : canonical};
    parts += rest;
    return QDir::cleanPath(parts.join(QLatin1Char('/')));
}

// The folder backups must stay out of: the game's folder, the one above the campaign's folder.
// A campaign kept in the home folder, or in a folder right under it, has no game folder of its
// own: its folder counts then, or nothing when that is the home folder itself.
QString gameFolderOf(const QString &realCampaign)
{
    const QString home = QDir(QDir::homePath()).canonicalPath();
    const QString campaignFolder = QFileInfo(realCampaign).absolutePath();
    for (const QString &candidate : {QDir::cleanPath(gameFolderFromCampaign(realCampaign)), campaignFolder}) {
        if (home.isEmpty() || !isWithin(home, candidate))
            return candidate;
    }
    return {};
}

void checkOutsideGame(const QString &folder, const QString &realCampaign)
{
    const QString game = gameFolderOf(realCampaign);
    const QString resolved = resolvedFolder(folder);
    if (!game.isEmpty() && isWithin(resolved, game))
        throw Error(QStringLiteral("Le dossier des sauvegardes %1 est dans le dossier du jeu %2 : aucune sauvegarde "
                                   "n'y est faite.")
                        .arg(resolved, game));
}

bool sameBytes(const Bytes &a, const Bytes &b)
{
    if (a.size() != b.size())
        return false;
    for (qint64 at = 0; at < a.size(); at += Chunk) {
        const qint64 length = std::min(Chunk, a.size() - at);
        // Each view is valid until its own object reads again.
        const QByteArrayView left = a.viewAt(at, length);
        const QByteArrayView right = b.viewAt(at, length);
        if (left.size() != length || right.size() != length || std::memcmp(left.data(), right.data(), length) != 0)
            return false;
    }
    return true;
}

// Gives the complete temporary file the first free backup name. Never replaces a file: two
// programs backing up the same campaign in the same second each get a name of their own.
// A backup of a second that already has some comes after them, even where an older one of that
// second was removed: the names keep the order in which the backups were made.
QString publish(QTemporaryFile &temporary, const QString &folder, const QString &realCampaign, const QDateTime &when,
                const QVector<Found> &existing)
{
    const QByteArray from = QFile::encodeName(temporary.fileName());
    const QString second = when.toString(TimeFormat);
    int first = 0;
    for (const Found &found : existing) {
        if (found.made.toString(TimeFormat) == second)
            first = std::max(first, found.sequence + 1);
    }
    for (int sequence = first; sequence < 10000; ++sequence) {
        const QString target = folder + QLatin1Char('/') + backupName(realCampaign, when, sequence);
        const QByteArray to = QFile::encodeName(target);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
            temporary.setAutoRemove(false);
            return target;
        }
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            throw Error(msg::cannotWrite(target));
        // A file system without that rename: a new link never replaces a file either.
        if (::link(from.constData(), to.constData()) == 0)
            return target; // the temporary name goes with the QTemporaryFile
        if (errno == EEXIST)
            continue;
        // Neither (a FAT disk): the name is checked first, the one race left is two programs
        // backing up the same campaign in the same second on such a disk.
        if (QFileInfo::exists(target))
            continue;
        if (::rename(from.constData(), to.constData()) == 0) {
            temporary.setAutoRemove(false);
            return target;
        }
        throw Error(msg::cannotWrite(target));
    }
    throw Error(msg::cannotCreate(folder + QLatin1Char('/') + backupName(realCampaign, when)));
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

const QString TemporaryPrefix = QStringLiteral(".vazavod-backup-");

// Removes the temporary files that a run killed while it copied left behind. A copy takes
// moments: one an hour old belongs to no live run.
void removeLeftovers(const QString &folder)
{
    const QDir dir(folder);
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QFileInfo &info : dir.entryInfoList({TemporaryPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        if (info.lastModified() < anHourAgo)
            QFile::remove(info.absoluteFilePath());
    }
}

// Removes the oldest backups of the campaign past kept, never one of those named in spare.
void prune(const QString &realCampaign, const QString &folder, int kept, const QStringList &spare)
{
    removeLeftovers(folder);
    const QVector<Found> found = backupsOf(realCampaign, folder);
    for (qsizetype i = std::max(kept, 1); i < found.size(); ++i) {
        if (!spare.contains(found.at(i).path))
            QFile::remove(found.at(i).path); // one that cannot be removed stays: nothing is lost
    }
}

// A backup made, or found already made, with the state of the campaign it copied.
struct Copied
{
    QString path; // empty when the newest backup held the same bytes
    qint64 size = -1;
    QDateTime modified;
};

Copied backUp(const QString &realCampaign, const Store &store, const QDateTime &now, const QStringList &spare = {})
{
    if (store.folder.isEmpty())
        throw Error(QStringLiteral("Aucun dossier ne peut recevoir les sauvegardes de %1.").arg(realCampaign));
    checkOutsideGame(store.folder, realCampaign);
    if (!QDir().mkpath(store.folder))
        throw Error(msg::cannotCreate(store.folder));
    const QString folder = resolvedFolder(store.folder);
    const QVector<Found> existing = backupsOf(realCampaign, folder);
    Copied copied;
    readLocked(realCampaign, [&](const Bytes &current) {
        copied.size = current.size();
        copied.modified = current.modified();
        if (!existing.isEmpty()) {
            try {
                if (sameBytes(current, readFileBytes(existing.first().path)))
                    return;
            } catch (const Error &) {
                // A newest backup that cannot be read holds nothing to compare with.
            }
        }
        const QString name = folder + QLatin1Char('/') + backupName(realCampaign, now);
        QTemporaryFile temporary(folder + QLatin1Char('/') + TemporaryPrefix + QStringLiteral("XXXXXX"));
        if (!temporary.open())
            throw Error(msg::cannotCreate(name));
        FileCopy(current, temporary, name).range(0, current.size());
        if (!temporary.flush() || ::fsync(temporary.handle()) != 0)
            throw Error(msg::cannotWrite(name));
        copied.path = publish(temporary, folder, realCampaign, now, existing);
    });
    if (!copied.path.isEmpty()) {
        syncFolder(folder);
        prune(realCampaign, folder, store.kept, QStringList(spare) << copied.path);
    }
    return copied;
}

std::set<QString> &backedUpThisRun()
{
    static std::set<QString> campaigns;
    return campaigns;
}

// What a campaign file tells of itself for the list: the player's pilot, the date, and each
// pilot's score and victories.
struct PilotFacts
{
    QString lastName;
    QString firstName;
    QString score;
    qint32 victories = 0;
};

struct Facts
{
    QString problem;
    QString pilotName;
    QString date;
    QVector<PilotFacts> pilots; // the player's pilot first
};

Facts factsOf(const Bytes &bytes)
{
    Facts facts;
    try {
        const RegionalFormat format;
        const CampaignModel model = buildCampaignModel(bytes, TTextData(), format);
        facts.date = model.squadron.currentDate.shown;
        for (const RosterEntry &entry : model.roster) {
            const PilotSheet sheet = buildPilotSheet(bytes, entry.offset, TTextData(), TTextData(), format);
            facts.pilots.append({sheet.lastName, sheet.firstName, sheet.scoreShown, sheet.victoryCount});
        }
        if (!facts.pilots.isEmpty())
            facts.pilotName =
                (facts.pilots.first().firstName + QLatin1Char(' ') + facts.pilots.first().lastName).trimmed();
    } catch (const Error &e) {
        facts.problem = e.message();
    } catch (const std::bad_alloc &) {
        facts.problem = outOfMemoryMessage();
    }
    return facts;
}

Facts factsOf(const QString &path)
{
    try {
        return factsOf(readFileBytes(path));
    } catch (const Error &e) {
        Facts facts;
        facts.problem = e.message();
        return facts;
    }
}

QString fullName(const PilotFacts &p)
{
    return (p.firstName + QLatin1Char(' ') + p.lastName).trimmed();
}

void compareCounts(const PilotFacts &then, const PilotFacts &now, QStringList *out)
{
    if (then.score != now.score)
        *out << QStringLiteral("Score de %1 : %2 → %3").arg(now.lastName, then.score, now.score);
    if (then.victories != now.victories)
        *out << QStringLiteral("Victoires de %1 : %2 → %3").arg(now.lastName).arg(then.victories).arg(now.victories);
}

// What differs between a backup and the campaign now, backup → now. The player's pilot is the
// first record of both; the others are matched by their names.
QStringList differences(const Facts &then, const Facts &now)
{
    QStringList out;
    if (then.pilots.isEmpty() || now.pilots.isEmpty())
        return out;
    const PilotFacts &playerThen = then.pilots.first();
    const PilotFacts &playerNow = now.pilots.first();
    if (fullName(playerThen) != fullName(playerNow))
        out << QStringLiteral("Votre pilote : %1 → %2").arg(fullName(playerThen), fullName(playerNow));
    compareCounts(playerThen, playerNow, &out);

    QVector<bool> matched(now.pilots.size(), false);
    for (qsizetype i = 1; i < then.pilots.size(); ++i) {
        const PilotFacts &pilot = then.pilots.at(i);
        qsizetype j = 1;
        while (j < now.pilots.size() && (matched.at(j) || fullName(now.pilots.at(j)) != fullName(pilot)))
            ++j;
        if (j == now.pilots.size()) {
            out << QStringLiteral("Pilote absent du fichier actuel : %1").arg(fullName(pilot));
            continue;
        }
        matched[j] = true;
        compareCounts(pilot, now.pilots.at(j), &out);
    }
    for (qsizetype j = 1; j < now.pilots.size(); ++j) {
        if (!matched.at(j))
            out << QStringLiteral("Pilote absent de la sauvegarde : %1").arg(fullName(now.pilots.at(j)));
    }
    return out;
}

} // namespace

QString backupFolder(bool portable)
{
    if (portable)
        return QCoreApplication::applicationDirPath() + QStringLiteral("/sauvegardes");
    // The data folder of the program by its own name, not by the executable's: the editor and
    // vazavod-cli share their backups.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/vazavod/sauvegardes");
}

QString defaultBackupFolder()
{
    return backupFolder(appFolders().portable);
}

int keptCount(const IniFile &settings)
{
    try {
        const qint32 kept = settings.readInteger(Section, QStringLiteral("Nombre"), DefaultKept);
        return kept >= 1 ? kept : DefaultKept;
    } catch (const Error &) {
        // A settings file that cannot be read must not stop an edit.
        return DefaultKept;
    }
}

QString backupName(const QString &campaign, const QDateTime &when, int sequence)
{
    QString name = prefixOf(realPath(campaign)) + when.toString(TimeFormat);
    if (sequence > 0)
        name += QLatin1Char('-') + QString::number(sequence);
    return name + QStringLiteral(".dat");
}

QString makeBackup(const QString &campaign, const Store &store, const QDateTime &now)
{
    return backUp(realPath(campaign), store, now).path;
}

QString backUpOncePerRun(const QString &campaign, const Store &store)
{
    const QString real = realPath(campaign);
    if (!QFileInfo(real).isFile() || backedUpThisRun().count(real))
        return {};
    const QString made = backUp(real, store, QDateTime::currentDateTime()).path;
    backedUpThisRun().insert(real);
    return made;
}

void forgetThisRun()
{
    backedUpThisRun().clear();
}

QVector<BackupInfo> listBackups(const QString &campaign, const QString &folder)
{
    const QString real = realPath(campaign);
    const Facts now = factsOf(real);
    QVector<BackupInfo> list;
    for (const Found &found : backupsOf(real, folder)) {
        const Facts then = factsOf(found.path);
        BackupInfo info;
        info.path = found.path;
        info.name = found.name;
        info.made = found.made;
        info.size = QFileInfo(found.path).size();
        info.pilotName = then.pilotName;
        info.campaignDate = then.date;
        info.problem = then.problem;
        if (then.problem.isEmpty()) {
            if (!now.problem.isEmpty())
                info.differences << QStringLiteral("Le fichier actuel ne peut pas être lu : %1").arg(now.problem);
            else
                info.differences = differences(then, now);
        }
        list.append(info);
    }
    return list;
}

QString restoreBackup(const QString &campaign, const QString &backup, const Store &store, bool splitLinks)
{
    // Opened first: the backup made of the campaign below may prune this very file.
    const Bytes content = readFileBytes(backup);
    const Facts facts = factsOf(content);
    if (!facts.problem.isEmpty())
        throw Error(QStringLiteral("La sauvegarde %1 ne peut pas être restaurée : %2").arg(backup, facts.problem));

    const QString real = realPath(campaign);
    const bool exists = QFileInfo::exists(real);
    Copied before;
    if (exists)
        before = backUp(real, store, QDateTime::currentDateTime(), {realPath(backup)});

    ReplaceOptions options;
    options.splitLinks = splitLinks;
    if (exists) {
        // The campaign must still be the one just backed up, else its last state would be lost.
        options.check = [&](const Bytes &current) {
            if (current.size() != before.size || current.modified() != before.modified)
                throw ChangedOnDisk(QStringLiteral("La campagne %1 a changé sur le disque pendant la restauration (le "
                                                   "jeu l'a peut-être enregistrée) : rien n'a été écrit.")
                                        .arg(campaign));
        };
    }
    writeFileAtomically(
        campaign,
        [&](QFileDevice &temporary, const Bytes &) { FileCopy(content, temporary, campaign).range(0, content.size()); },
        options);
    backedUpThisRun().insert(real);
    return before.path;
}

} // namespace vz::backups
