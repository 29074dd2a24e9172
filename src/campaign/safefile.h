#pragma once

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/platform.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>

namespace vz {

// Checks the file as it is at the moment of the write (read through the handle that writes);
// throws to write nothing.
using WriteCheck = std::function<void(const Bytes &current)>;

// Thrown when the file is no longer the one that was read, or was replaced while it was being
// written; the window then reads it again.
class ChangedOnDisk : public Error
{
public:
    using Error::Error;
};

// Thrown by a replacement of a file that has other names (hard links): they would keep the old
// bytes. The user decides whether to go on (ReplaceOptions::splitLinks).
class HasOtherNames : public Error
{
public:
    using Error::Error;
};

struct ReplaceOptions
{
    // Sees the file as it is just before the rename, under the lock.
    WriteCheck check;
    // Replace even when the file has other names, which then keep the old bytes.
    bool splitLinks = false;
    // When the folder does not allow a temporary file, write the file over in place. For the
    // small INI files only: a campaign cut short by a failure half-way would be lost.
    bool directWriteFallback = false;
};

// Replaces the whole file through a temporary file in the same folder and a rename: the file on
// disk is always wholly old or wholly new. The temporary file is hidden and named
// ".NAME.vazavod-XXXXXX"; leftovers of a killed run are removed by the next write of the file, of
// either kind, once its checks have passed. The
// file's owner, group and permissions are kept (the owner where the system permits).
// "Ne peut créer le fichier %s" when the temporary file cannot be made, "Ne peut écrire dans %s"
// when the write or the rename fails.
void writeFileAtomically(const QString &path, const QByteArray &content, const ReplaceOptions &options = {});

// The same replacement for content too large to hold in memory, or made from the file itself:
// write puts the content into the open temporary file, reading the file as it is now, under the
// lock (empty when there is no file yet); it throws vz::Error to write nothing.
using ContentWriter = std::function<void(QFileDevice &temporary, const Bytes &current)>;
void writeFileAtomically(const QString &path, const ContentWriter &write, const ReplaceOptions &options = {});

// Writes bytes at offset of an existing file, in place, in one write: never creates the file,
// never changes its length. check, when given, sees the file through the same open handle first.
// After the write the path must still name the file written, else ChangedOnDisk. Removes the
// leftovers of a killed replacement, as writeFileAtomically does.
void patchFile(const QString &path, qint64 offset, const QByteArray &bytes, const WriteCheck &check = {});

// Runs under the lock of each write of the file that path names (links followed), once the
// write's own check has passed and right before the file changes: after it, only the write itself
// can fail. Throwing there writes nothing. Active while the object lives; the newest one counts.
// How a campaign's backup rides on the write that changes it.
class BeforeChange
{
public:
    using Action = std::function<void(const Bytes &current)>;
    BeforeChange(const QString &path, Action action);
    ~BeforeChange();
    BeforeChange(const BeforeChange &) = delete;
    BeforeChange &operator=(const BeforeChange &) = delete;

    // For the writers above: runs the action when target names its file, through the locked handle.
    static void runFor(const QString &target, platform::FileHandle fd);

private:
    QString m_target;
    Action m_action;
    BeforeChange *m_previous;
};

// Reads the file under the lock that the writers above take, so that no edit of ours changes it
// while read looks at it: a copy is one state of the file, never two.
// "Ne peut ouvrir le fichier %s" when it cannot be opened.
void readLocked(const QString &path, const std::function<void(const Bytes &current)> &read);

// The hidden name pattern of our temporary files: does name (without folder) belong to target?
bool isTemporaryNameOf(const QString &name, const QString &targetName);

// The steps of a write, each of which can fail; tests make them fail on purpose.
namespace io {
enum class Step { Open, Read, Seek, Write, Flush, Close, Commit };
// Called before each step; returning true makes that step fail as the system would.
using FaultHook = std::function<bool(Step)>;
void setFaultHook(FaultHook hook);
} // namespace io

} // namespace vz
