#pragma once

#include "campaign/error.h"
#include "campaign/inifile.h"
#include "campaign/safefile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// Copies of a campaign as it was on disk, kept outside the game's folder, so that an edit or a
// restore can always be taken back.
namespace vz::backups {

// How many backups of each campaign are kept when the settings say nothing.
constexpr int DefaultKept = 20;

// The folder of the backups: "sauvegardes" in the user's data folder, or beside the executable
// in portable mode.
QString backupFolder(bool portable);
// The folder used now; the one place that decides between the two.
QString defaultBackupFolder();

// How many backups of each campaign to keep: Nombre in the section [Sauvegardes] of the editor's
// settings file. A missing value, or one that is not a whole number of at least 1, keeps DefaultKept.
int keptCount(const IniFile &settings);

// Where backups go and how many of each campaign are kept.
struct Store
{
    QString folder;
    int kept = DefaultKept;
};

// The file name of a backup of campaign made at `when`: the campaign's folder, its file name
// without extension, a short stable mark of its full path (links followed) and the time,
// "SAVES-campgn01-1a2b3c4d-2026-12-16T10-42-07.dat"; a sequence above 0 is added for a second
// backup in the same second ("…T10-42-07-2.dat"). Two campaigns of the same folder and file name
// (every install has SAVES/campgn01.dat) thus never share their backups.
QString backupName(const QString &campaign, const QDateTime &when, int sequence = 0);

// Thrown by a write when the backup that goes before it cannot be made: nothing was written.
class BackupFailed : public Error
{
public:
    using Error::Error;
};

// Copies campaign, as it is on disk, into the store: written atomically under a name no other
// file has, never over another file. Nothing is written when the newest backup of this campaign
// holds the same bytes. Once the copy is safely written, the oldest backups of the campaign past
// the store's count are removed, never the last ones that read as a campaign. Returns the backup
// written, empty when none was needed. Throws BackupFailed (French) when the store lies in the
// campaign's own folder or the copy fails.
QString makeBackup(const QString &campaign, const Store &store, const QDateTime &now = QDateTime::currentDateTime());

// When the writes of one action back the campaign up.
enum class When {
    FirstChangeOfRun, // an edit: before the first change of the campaign in this run of the program
    EveryWrite,       // a restore, which replaces every edit made so far
};

// Backs the campaign up as part of the writes made while the object lives: under the write's own
// lock, once its input is converted and the file checked, right before the first byte changes. A
// refused write thus backs up nothing, and a backup that cannot be made (BackupFailed) stops the
// write before it changes anything. The faces open one around each action that changes a
// campaign, unless the user chose to go on without a backup. spare: a backup never removed by
// this one's pruning (the one a restore puts back).
class BackupOnWrite
{
public:
    BackupOnWrite(const QString &campaign, const Store &store, When when = When::FirstChangeOfRun,
                  const QString &spare = {});
    BackupOnWrite(const BackupOnWrite &) = delete;
    BackupOnWrite &operator=(const BackupOnWrite &) = delete;

    // The backup made, empty when none was (not needed, or no write reached the file).
    QString made() const { return m_made; }

private:
    QString m_made;
    BeforeChange m_hook;
};

// Forgets which campaigns this run backed up: for tests, which play several runs in one.
void forgetThisRun();

// One backup as the backups window and the command line list it.
struct BackupInfo
{
    QString path;
    QString name;
    QDateTime made; // from the name
    qint64 size = 0;
    QString pilotName;    // the player's pilot: last name, first name
    QString campaignDate; // the campaign's current date as shown
    // What differs from the campaign now, backup → now (pilots, scores, victories).
    QStringList differences;
    // Why the backup cannot be read as a campaign; such a backup cannot be restored.
    QString problem;
    // Named by an earlier version after the campaign's folder and file name alone: it may come
    // from another campaign of the same names. Listed, never removed by pruning.
    bool sharedName = false;
    bool restorable() const { return problem.isEmpty(); }
};

// The backups of campaign found in folder, newest first. Only regular files count: a link or a
// device under a backup's name is not listed.
QVector<BackupInfo> listBackups(const QString &campaign, const QString &folder);

// Thrown by a restore whose target is no campaign, or another one than the backup's (another
// squadron or another player's pilot): the user decides whether to go on (RestoreOptions::force).
class OtherCampaign : public Error
{
public:
    using Error::Error;
};

// Why backup looks like the copy of another campaign than the one at campaign (another squadron or
// player's pilot, or a campaign that does not read as one); empty when both hold the same.
QString otherCampaign(const QString &campaign, const QString &backup);

struct RestoreOptions
{
    // Replace even when the campaign has other names (hard links), which then keep the old file.
    bool splitLinks = false;
    // Restore into a target that is missing, does not read as a campaign or is another campaign.
    bool force = false;
};

// Replaces campaign by the backup, atomically. A backup that does not read as a campaign is
// refused with its problem; a target that is missing, not a campaign or another campaign throws
// OtherCampaign unless options.force; a campaign with other names throws HasOtherNames unless
// options.splitLinks. Every refusal writes nothing. Backs nothing up by itself: the caller's
// BackupOnWrite (When::EveryWrite, sparing the backup) does, under the same lock.
void restoreBackup(const QString &campaign, const QString &backup, const RestoreOptions &options = {});
// The same after backing up the campaign as it is now under the store's rules. Returns that
// backup, empty when none was needed.
QString restoreBackup(const QString &campaign, const QString &backup, const Store &store,
                      const RestoreOptions &options = {});

} // namespace vz::backups
