#pragma once

#include "campaign/inifile.h"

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
// without extension and the time, "SAVES-campgn01-2026-12-16T10-42-07.dat"; a sequence above 0
// is added for a second backup in the same second ("…T10-42-07-2.dat").
QString backupName(const QString &campaign, const QDateTime &when, int sequence = 0);

// Copies campaign, as it is on disk, into the store: written atomically under a name no other
// file has, never over another file. Nothing is written when the newest backup of this campaign
// holds the same bytes. Once the copy is safely written, the oldest backups of the campaign past
// the store's count are removed. Returns the backup written, empty when none was needed.
// Throws vz::Error (French) when the store lies inside the game's folder or the copy fails.
QString makeBackup(const QString &campaign, const Store &store, const QDateTime &now = QDateTime::currentDateTime());

// The first change of a campaign in one run of the program backs it up; later ones do not.
// A campaign that is no regular file is not backed up (the write that follows says why).
// Returns the backup written, empty when none was.
QString backUpOncePerRun(const QString &campaign, const Store &store);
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
    // Why the backup cannot be read; such a backup cannot be restored.
    QString problem;
    bool restorable() const { return problem.isEmpty(); }
};

// The backups of campaign found in folder, newest first.
QVector<BackupInfo> listBackups(const QString &campaign, const QString &folder);

// Replaces campaign by the backup, atomically, after backing up the campaign as it is now (the
// store's rules apply). A backup that cannot be read is refused with its problem, nothing
// written. Returns the backup made of the campaign before (empty when none was needed). A
// campaign with other names (hard links) throws HasOtherNames unless splitLinks.
QString restoreBackup(const QString &campaign, const QString &backup, const Store &store, bool splitLinks = false);

} // namespace vz::backups
