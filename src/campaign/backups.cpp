#include "campaign/backups.h"

#include "campaign/appfolders.h"
#include "campaign/bytes.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/filecopy.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/platform.h"
#include "campaign/readfile.h"
#include "campaign/regionalformat.h"
#include "campaign/safefile.h"
#include "campaign/squadronpanel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <set>

namespace vz::backups {

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd'T'HH-mm-ss");
const QString TimePattern = QStringLiteral("(\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d)(?:-(\\d{1,4}))?\\.dat$");
const QString Section = QStringLiteral("Sauvegardes");
constexpr qint64 Chunk = 1024 * 1024;

// The file that path names, links followed: two names of one campaign share its backups.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// What earlier versions named backups after: the campaign's folder and file name alone.
QString sharedPrefixOf(const QString &realCampaign)
{
    const QFileInfo info(realCampaign);
    return info.absoluteDir().dirName() + QLatin1Char('-') + info.completeBaseName() + QLatin1Char('-');
}

// The campaign's own mark: eight hexadecimal digits of a hash of its full path, the same in every
// run and every version of Qt.
QString prefixOf(const QString &realCampaign)
{
    const QByteArray hash = QCryptographicHash::hash(realCampaign.toUtf8(), QCryptographicHash::Sha1);
    return sharedPrefixOf(realCampaign) + QString::fromLatin1(hash.toHex().left(8)) + QLatin1Char('-');
}

struct Found
{
    QString path;
    QString name;
    QDateTime made;
    int sequence = 0;
    bool shared = false; // an earlier version's name
};

// The backups of one campaign in folder, newest first (a second backup of the same second after
// the first one). Only regular files: a link or a device under a backup's name is no copy of ours.
QVector<Found> backupsOf(const QString &realCampaign, const QString &folder)
{
    const QRegularExpression own(QLatin1Char('^') + QRegularExpression::escape(prefixOf(realCampaign)) + TimePattern);
    const QRegularExpression shared(QLatin1Char('^') + QRegularExpression::escape(sharedPrefixOf(realCampaign))
                                    + TimePattern);
    QVector<Found> found;
    const QDir dir(folder);
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (info.isSymLink() || !info.isFile())
            continue;
        const QString name = info.fileName();
        QRegularExpressionMatch match = own.match(name);
        const bool isShared = !match.hasMatch();
        if (isShared)
            match = shared.match(name);
        if (!match.hasMatch())
            continue;
        const QDateTime made = QDateTime::fromString(match.captured(1), TimeFormat);
        if (!made.isValid())
            continue;
        found.append({dir.filePath(name), name, made, match.captured(2).toInt(), isShared});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.made != b.made ? a.made > b.made : a.sequence > b.sequence;
    });
    return found;
}

// The backups this campaign's backups are compared with and pruned among: the ones of its own name,
// made no later than now. One an earlier version named, or one dated in the future, would otherwise
// stand for the campaign's newest state for ever.
QVector<Found> countedBackups(const QString &realCampaign, const QString &folder, const QDateTime &now)
{
    QVector<Found> counted;
    for (const Found &found : backupsOf(realCampaign, folder)) {
        if (!found.shared && found.made <= now)
            counted.append(found);
    }
    return counted;
}

QString noSquadronRecords(const Bytes &bytes)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core",
                                      "Les fiches des pilotes de l'escadrille sont introuvables : %1 ne se lit pas "
                                      "comme une campagne."))
        .arg(bytes.path());
}

// Why a campaign's model does not make it a campaign: a player's record that cannot be read whole,
// or no squadron records (no record marker). Empty for a campaign, damaged further on or not.
QString problemOf(const Bytes &bytes, const CampaignModel &model)
{
    recordCounts(bytes, layout::PlayerPilot);
    return model.pilotCountOffset < 0 ? noSquadronRecords(bytes) : QString();
}

// Why bytes do not read as a campaign: too short for the header and the player's record, or the
// problems of problemOf.
QString campaignProblem(const Bytes &bytes)
{
    try {
        return problemOf(bytes, buildCampaignModel(bytes, TTextData(), RegionalFormat()));
    } catch (const Error &e) {
        return e.message();
    } catch (const std::bad_alloc &) {
        return outOfMemoryMessage();
    }
}

bool readsAsCampaign(const QString &path)
{
    try {
        return campaignProblem(readFileBytes(path)).isEmpty();
    } catch (const Error &) {
        return false;
    }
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

// Backups stay out of the campaign's own folder, which the game lists for its saves (and out of
// the folders below it). Anywhere else in the game's folder is the player's choice: many keep
// their small tools there. A campaign kept in the home folder itself has no folder of its own.
void checkOutsideCampaignFolder(const QString &folder, const QString &realCampaign)
{
    const QString home = QDir(QDir::homePath()).canonicalPath();
    const QString campaignFolder = QFileInfo(realCampaign).absolutePath();
    if (!home.isEmpty() && isWithin(home, campaignFolder))
        return;
    const QString resolved = resolvedFolder(folder);
    if (isWithin(resolved, campaignFolder))
        throw BackupFailed(
            coreText(QT_TRANSLATE_NOOP("vz::Core",
                                       "Le dossier des sauvegardes %1 est dans le dossier de la campagne %2, que "
                                       "le jeu parcourt : aucune sauvegarde n'y est faite."))
                .arg(resolved, campaignFolder));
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

// The complete copy, closed, under its temporary name: removed unless it was published.
struct ClosedTemporary
{
    QString path;
    bool published = false;
    ~ClosedTemporary()
    {
        if (!published)
            QFile::remove(path);
    }
};

// Gives the complete temporary file the first free backup name. Never replaces a file: two
// programs backing up the same campaign in the same second each get a name of their own.
// A backup of a second that already has some comes after them, even where an older one of that
// second was removed: the names keep the order in which the backups were made.
QString publish(ClosedTemporary &temporary, const QString &folder, const QString &realCampaign, const QDateTime &when,
                const QVector<Found> &existing)
{
    const QString from = temporary.path;
    const QString second = when.toString(TimeFormat);
    int first = 0;
    for (const Found &found : existing) {
        if (found.made.toString(TimeFormat) == second)
            first = std::max(first, found.sequence + 1);
    }
    for (int sequence = first; sequence < 10000; ++sequence) {
        const QString target = folder + QLatin1Char('/') + backupName(realCampaign, when, sequence);
        const platform::Rename renamed = platform::renameNoReplace(from, target);
        if (renamed == platform::Rename::Done) {
            temporary.published = true;
            return target;
        }
        if (renamed == platform::Rename::Exists)
            continue;
        if (renamed != platform::Rename::Unsupported)
            throw BackupFailed(msg::cannotWrite(target));
        // A file system without that rename: a new link never replaces a file either.
        const platform::Rename linked = platform::linkNoReplace(from, target);
        if (linked == platform::Rename::Done)
            return target; // the temporary name goes with the ClosedTemporary
        if (linked == platform::Rename::Exists)
            continue;
        // Neither (a FAT disk): the name is checked first, the one race left is two programs
        // backing up the same campaign in the same second on such a disk.
        if (QFileInfo::exists(target))
            continue;
        if (platform::rename(from, target)) {
            temporary.published = true;
            return target;
        }
        throw BackupFailed(msg::cannotWrite(target));
    }
    throw BackupFailed(msg::cannotCreate(folder + QLatin1Char('/') + backupName(realCampaign, when)));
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

// Removes the oldest backups of the campaign past kept, never one of those named in spare. A
// backup that does not read as a campaign (damaged on disk, or a copy of a file that was none)
// never pushes a good one out: the newest `kept` good backups stay, and a bad one stays only
// among the newest `kept` of all.
void prune(const QString &realCampaign, const QString &folder, int kept, const QStringList &spare, const QDateTime &now)
{
    removeLeftovers(folder);
    kept = std::max(kept, 1);
    const QVector<Found> counted = countedBackups(realCampaign, folder, now);
    // Within the count, none goes whatever it holds: no backup is read (each is a campaign's size).
    if (counted.size() <= kept)
        return;
    int goodKept = 0;
    int allKept = 0;
    for (const Found &found : counted) {
        const bool good = readsAsCampaign(found.path);
        if (!spare.contains(found.path) && (good ? goodKept >= kept : allKept >= kept)) {
            QFile::remove(found.path); // one that cannot be removed stays: nothing is lost
            continue;
        }
        goodKept += good ? 1 : 0;
        ++allKept;
    }
}

// Copies current, the campaign as its write's lock holds it, into the store. Every failure is a
// BackupFailed, so that the write that asked for the copy writes nothing.
QString backUp(const Bytes &current, const QString &realCampaign, const Store &store, const QDateTime &now,
               const QStringList &spare = {})
{
    try {
        if (store.folder.isEmpty())
            throw BackupFailed(
                coreText(QT_TRANSLATE_NOOP("vz::Core", "Aucun dossier ne peut recevoir les sauvegardes de %1."))
                    .arg(realCampaign));
        checkOutsideCampaignFolder(store.folder, realCampaign);
        if (!QDir().mkpath(store.folder))
            throw BackupFailed(msg::cannotCreate(store.folder));
        const QString folder = resolvedFolder(store.folder);
        const QVector<Found> existing = countedBackups(realCampaign, folder, now);
        if (!existing.isEmpty()) {
            try {
                if (sameBytes(current, readFileBytes(existing.first().path)))
                    return {};
            } catch (const Error &) {
                // A newest backup that cannot be read holds nothing to compare with.
            }
        }
        const QString name = folder + QLatin1Char('/') + backupName(realCampaign, now);
        ClosedTemporary closed;
        {
            QTemporaryFile temporary(folder + QLatin1Char('/') + TemporaryPrefix + QStringLiteral("XXXXXX"));
            if (!temporary.open())
                throw BackupFailed(msg::cannotCreate(name));
            FileCopy(current, temporary, name).range(0, current.size());
            if (!temporary.flush())
                throw BackupFailed(msg::cannotWrite(name));
            // Closed before it is named: Windows refuses to rename a file still open, and
            // QTemporaryFile::close() keeps it open; only its destructor closes it.
            temporary.setAutoRemove(false);
            closed.path = temporary.fileName();
        }
        // To the disk through a handle of ours: the one Qt gives of its own file is no handle the
        // system flushes on Windows. Any handle on the file flushes its data, on both systems.
        const platform::FileHandle written = platform::openRegular(closed.path, true);
        const bool flushed = written != platform::NoFile && platform::flushToDisk(written);
        if (written != platform::NoFile)
            platform::close(written);
        if (!flushed)
            throw BackupFailed(msg::cannotWrite(name));
        const QString made = publish(closed, folder, realCampaign, now, existing);
        platform::flushFolder(folder);
        prune(realCampaign, folder, store.kept, QStringList(spare) << made, now);
        return made;
    } catch (const BackupFailed &) {
        throw;
    } catch (const Error &e) {
        throw BackupFailed(e.message());
    } catch (const std::bad_alloc &) {
        throw BackupFailed(outOfMemoryMessage());
    }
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
    QString squadron;
    QString pilotName;
    QString date;
    QVector<PilotFacts> pilots; // the player's pilot first
};

// One roster discovery: a campaign's model tells both whether it is one and what it holds.
Facts factsOf(const Bytes &bytes)
{
    Facts facts;
    try {
        const RegionalFormat format;
        const CampaignModel model = buildCampaignModel(bytes, TTextData(), format);
        facts.problem = problemOf(bytes, model);
        if (!facts.problem.isEmpty())
            return facts;
        facts.squadron = model.squadron.name;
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
        *out << coreText(QT_TRANSLATE_NOOP("vz::Core", "Score de %1 : %2 → %3"))
                    .arg(now.lastName, then.score, now.score);
    if (then.victories != now.victories)
        *out << coreText(QT_TRANSLATE_NOOP("vz::Core", "Victoires de %1 : %2 → %3"))
                    .arg(now.lastName)
                    .arg(then.victories)
                    .arg(now.victories);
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
        out << coreText(QT_TRANSLATE_NOOP("vz::Core", "Votre pilote : %1 → %2"))
                   .arg(fullName(playerThen), fullName(playerNow));
    compareCounts(playerThen, playerNow, &out);

    QVector<bool> matched(now.pilots.size(), false);
    for (qsizetype i = 1; i < then.pilots.size(); ++i) {
        const PilotFacts &pilot = then.pilots.at(i);
        qsizetype j = 1;
        while (j < now.pilots.size() && (matched.at(j) || fullName(now.pilots.at(j)) != fullName(pilot)))
            ++j;
        if (j == now.pilots.size()) {
            out << coreText(QT_TRANSLATE_NOOP("vz::Core", "Pilote absent du fichier actuel : %1")).arg(fullName(pilot));
            continue;
        }
        matched[j] = true;
        compareCounts(pilot, now.pilots.at(j), &out);
    }
    for (qsizetype j = 1; j < now.pilots.size(); ++j) {
        if (!matched.at(j))
            out << coreText(QT_TRANSLATE_NOOP("vz::Core", "Pilote absent de la sauvegarde : %1"))
                       .arg(fullName(now.pilots.at(j)));
    }
    return out;
}

// Ends a message as a sentence, so that another one can follow it.
QString sentence(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

QString otherCampaignOf(const Facts &now, const QString &campaign, const Facts &backup, const QString &backupPath)
{
    if (!now.problem.isEmpty())
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "La campagne %1 ne se lit pas comme une campagne : %2"))
            .arg(campaign, sentence(now.problem));
    if (now.squadron == backup.squadron && now.pilotName == backup.pilotName)
        return {};
    return coreText(QT_TRANSLATE_NOOP(
                        "vz::Core",
                        "La sauvegarde %1 est celle d'une autre campagne (escadrille « %2 », pilote « %3 ») que %4 "
                        "(escadrille « %5 », pilote « %6 »)."))
        .arg(backupPath, backup.squadron, backup.pilotName, campaign, now.squadron, now.pilotName);
}

} // namespace

QString backupFolder(bool portable)
{
    if (portable)
        return QCoreApplication::applicationDirPath() + QStringLiteral("/sauvegardes");
    return platform::installedBackupFolder();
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
    const QString real = realPath(campaign);
    QString made;
    readLocked(real, [&](const Bytes &current) { made = backUp(current, real, store, now); });
    return made;
}

BackupOnWrite::BackupOnWrite(const QString &campaign, const Store &store, When when, const QString &spare)
    : m_hook(campaign, [this, real = realPath(campaign), store, when, spare](const Bytes &current) {
          if (when == When::FirstChangeOfRun && backedUpThisRun().count(real))
              return;
          const QStringList spared = spare.isEmpty() ? QStringList() : QStringList{realPath(spare)};
          const QString made = backUp(current, real, store, QDateTime::currentDateTime(), spared);
          if (!made.isEmpty())
              m_made = made;
          backedUpThisRun().insert(real);
      })
{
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
        info.sharedName = found.shared;
        if (then.problem.isEmpty()) {
            if (!now.problem.isEmpty())
                info.differences << coreText(
                                        QT_TRANSLATE_NOOP("vz::Core", "Le fichier actuel ne peut pas être lu : %1"))
                                        .arg(now.problem);
            else
                info.differences = differences(then, now);
        }
        list.append(info);
    }
    return list;
}

QString otherCampaign(const QString &campaign, const QString &backup)
{
    return otherCampaignOf(factsOf(campaign), campaign, factsOf(backup), backup);
}

void restoreBackup(const QString &campaign, const QString &backup, const RestoreOptions &options)
{
    // Read first and held open: the backup of the campaign made before the write may prune this very file.
    Bytes content;
    Facts facts;
    try {
        content = readFileBytes(backup);
        facts = factsOf(content);
    } catch (const Error &e) {
        facts.problem = e.message();
    }
    if (!facts.problem.isEmpty())
        throw Error(coreText(QT_TRANSLATE_NOOP("vz::Core",
                                               "La sauvegarde %1 ne peut pas être restaurée : %2 Rien n'a été écrit."))
                        .arg(backup, sentence(facts.problem)));

    // A typo never creates a file, and a file that is no campaign is never written over.
    const QFileInfo target(campaign);
    if (!target.exists() && !options.force)
        throw OtherCampaign(
            coreText(QT_TRANSLATE_NOOP("vz::Core", "La campagne %1 n'existe pas : rien n'a été écrit.")).arg(campaign));
    ReplaceOptions replace;
    replace.splitLinks = options.splitLinks;
    if (!options.force) {
        replace.check = [&](const Bytes &current) {
            const QString other = otherCampaignOf(factsOf(current), campaign, facts, backup);
            if (!other.isEmpty())
                throw OtherCampaign(other + coreText(QT_TRANSLATE_NOOP("vz::Core", " Rien n'a été écrit.")));
        };
    }
    writeFileAtomically(
        campaign,
        [&](QFileDevice &temporary, const Bytes &) { FileCopy(content, temporary, campaign).range(0, content.size()); },
        replace);
    // The campaign now holds a backup's bytes: the next edit of this run needs no copy of it.
    backedUpThisRun().insert(realPath(campaign));
}

QString restoreBackup(const QString &campaign, const QString &backup, const Store &store, const RestoreOptions &options)
{
    const BackupOnWrite backupFirst(campaign, store, When::EveryWrite, backup);
    restoreBackup(campaign, backup, options);
    return backupFirst.made();
}

} // namespace vz::backups
