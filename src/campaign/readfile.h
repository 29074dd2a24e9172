#pragma once

#include "campaign/error.h"
#include "campaign/platform.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vz {

// How much each kind of outside file may hold. A read takes at most its cap plus one byte,
// whatever the file claims to be, so a wrong pick never fills the memory.
namespace caps {
// Campaigns, Squadron.dat and Filelist.dat: a few hundred kilobytes in the game. They are read
// in windows, never whole, so the cap only keeps a wrong pick (a video, a disk image) from
// being scanned; it leaves room for campaigns far larger than the game writes.
inline constexpr qint64 GameFile = 256ll * 1024 * 1024;
// The INI files: a few kilobytes in the game. Each line costs a parsed entry, so the cap also
// bounds the memory of a file of empty lines.
inline constexpr qint64 IniFile = 2ll * 1024 * 1024;
// The text tables: a few kilobytes shipped; hand-made ones may be larger.
inline constexpr qint64 TextTable = 8ll * 1024 * 1024;
} // namespace caps

// A file longer than its cap; the message is tooLargeMessage's.
class TooLarge : public Error
{
public:
    using Error::Error;
};

// The one rule for opening an outside file for reading: only a regular file (after links) is
// read; a FIFO, a device or a folder gets "Ne peut ouvrir le fichier %s" at once, never a wait.
// Reads at most cap bytes; a longer file is refused with TooLarge.
QByteArray readRegularFile(const QString &path, qint64 cap);

// Opens path for reading or for reading and writing under the same rule, without blocking;
// returns the handle (the caller closes it with platform::close). Throws "Ne peut ouvrir le
// fichier %s", or inUseMessage's text when another program holds the file and shares it with no
// one (only Windows lets a program do that).
platform::FileHandle openRegularFile(const QString &path, bool forWriting);

// When the open file was last changed.
QDateTime modifiedTime(platform::FileHandle fd, const QString &path);

// French text for a file that another program holds open and shares with no one.
QString inUseMessage(const QString &path);

// French text for a file longer than its cap.
QString tooLargeMessage(const QString &path);

} // namespace vz
