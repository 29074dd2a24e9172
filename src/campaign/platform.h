#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The few file-system calls that differ between Linux and Windows, one file per system
// (platform_posix.cpp, platform_windows.cpp; CMake picks one). The readers and writers call these
// and read the same on both systems; no other file tests the system it runs on.
namespace vz::platform {

// An open file. A descriptor on Linux; on Windows a C runtime descriptor over the Win32 handle, so
// that QFile can open it on both systems.
using FileHandle = int;
constexpr FileHandle NoFile = -1;

// Why a file could not be opened or made.
enum class Failure {
    None,
    Denied, // no right to it (to create a file: no right in its folder)
    InUse,  // another program holds it open and shares it with no one (Windows only)
    Other,
};

// Opens path for reading, or for reading and writing, only when it is a regular file (links
// followed): a FIFO, a device, a folder or a reserved device name is refused at once, never
// waited on. The type is checked on the open handle, so nothing can be swapped in between a
// check and the open. Returns NoFile when refused or when it cannot be opened; why, in *why.
FileHandle openRegular(const QString &path, bool forWriting, Failure *why = nullptr);

// Opens an existing file for writing and empties it; NoFile when it cannot.
FileHandle openTruncated(const QString &path);

// Closes a handle; false when the system reports a failure (a write that did not reach the file).
bool close(FileHandle file);

// What the system says of an open file.
struct FileFacts
{
    qint64 size = 0;
    QDateTime modified; // UTC, to the millisecond
    qint64 names = 1;   // hard links
};
bool facts(FileHandle file, FileFacts *out);

// Does path name the very file that is open (after links)? False when path names nothing.
bool namesFile(const QString &path, FileHandle file);

// A lock on the whole file for our own edits: held until the handle is closed, dropped by the
// system when the process dies. Readers of the file are never blocked by it.
enum class Lock { Taken, Busy, Unsupported };
Lock tryLock(FileHandle file);

// At most length bytes at offset; the count read (0 at the end), -1 on an error.
qint64 readAt(FileHandle file, char *data, qint64 length, qint64 offset);
// All of length bytes at offset, or false.
bool writeAt(FileHandle file, const char *data, qint64 length, qint64 offset);

// Copies length bytes at inOffset of one open file to outOffset of another inside the system, with
// no copy through our memory. Returns the count copied (0: the source ended), -1 on an error; sets
// *unsupported when this pair of files cannot be copied that way, to copy through a buffer instead.
qint64 copyRange(FileHandle in, qint64 inOffset, FileHandle out, qint64 outOffset, qint64 length, bool *unsupported);

// Starts sending [offset, offset + length) of a file being written to the disk, without waiting:
// a long copy then overlaps the disk's writing and leaves little for flushToDisk. Only a head
// start: flushToDisk is still what makes the content last.
void sendAhead(FileHandle file, qint64 offset, qint64 length);
// Sends the file's content to the disk.
bool flushToDisk(FileHandle file);
// Sends a folder's entries (a rename in it) to the disk, where the system needs that.
void flushFolder(const QString &folder);

// May the user write over path (permissions, a read-only attribute)?
bool mayWrite(const QString &path);

// Creates a new hidden file from pattern, whose last six characters "XXXXXX" are replaced to make
// a name no file has; *pattern then names the file made. NoFile when it cannot be made.
FileHandle createTemporary(QString *pattern, Failure *why);

// Gives a new file made to replace old (open) the permissions, owner and attributes of old, as
// far as the system permits.
void keepAttributes(FileHandle made, FileHandle old);
// Gives a new file the permissions a new file of the user gets.
void giveNewFileAttributes(FileHandle made);

// Renames from to the file to, which it replaces in one step. TargetOpen: this system cannot
// replace a file that is open, here or in another program, and to is; once every handle of ours
// on it is closed, the same call can succeed.
enum class Replace { Done, TargetOpen, Failed };
Replace replaceFile(const QString &from, const QString &to);

// Renames from to to, never replacing a file already there.
enum class Rename { Done, Exists, Unsupported, Failed };
Rename renameNoReplace(const QString &from, const QString &to);
// A second name for from that never replaces a file; from keeps its own.
Rename linkNoReplace(const QString &from, const QString &to);
// A plain rename (which may replace to), where the other two cannot.
bool rename(const QString &from, const QString &to);

// Where an installed copy keeps its settings file (ending in a separator) and its backups (empty
// when the system names no data folder).
QString installedSettingsFolder();
QString installedBackupFolder();
// The file beside the executable that makes a copy portable (see appfolders.h).
QString portableMarker();
// The installation's data folder (the tables and Defaults/), relative to the executable's folder.
QString installedDataFromExecutable();

// The Qt platform a program that draws text without showing a window starts on when none is set:
// "offscreen" where a display may be missing; empty where the system's own plugin always works
// (and the only one shipped).
QByteArray drawingPlatform();

} // namespace vz::platform
