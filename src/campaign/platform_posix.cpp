// The file-system calls of platform.h on Linux (and other POSIX systems).
#include "campaign/platform.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz::platform {

namespace {
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

Failure failureOf(int error)
{
    return error == EACCES || error == EPERM ? Failure::Denied : Failure::Other;
}

void tell(Failure *why, Failure failure)
{
    if (why)
        *why = failure;
}
} // namespace

FileHandle openRegular(const QString &path, bool forWriting, Failure *why)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    const int fd = ::open(native(path).constData(), (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        tell(why, failureOf(errno));
        return NoFile;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        tell(why, Failure::Other);
        return NoFile;
    }
    // Reads of a regular file never wait; the flag is cleared so that writes are whole (a handle
    // that only reads keeps it: two system calls less for every table and campaign read).
    if (forWriting)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    tell(why, Failure::None);
    return fd;
}

FileHandle openTruncated(const QString &path)
{
    return ::open(native(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
}

bool close(FileHandle file)
{
    return ::close(file) == 0;
}

bool facts(FileHandle file, FileFacts *out)
{
    struct stat st;
    if (::fstat(file, &st) != 0)
        return false;
    out->size = st.st_size;
    out->modified =
        QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, Qt::UTC);
    out->names = qint64(st.st_nlink);
    return true;
}

bool namesFile(const QString &path, FileHandle file)
{
    struct stat byPath;
    struct stat byHandle;
    return ::stat(native(path).constData(), &byPath) == 0 && ::fstat(file, &byHandle) == 0
        && byPath.st_dev == byHandle.st_dev && byPath.st_ino == byHandle.st_ino;
}

Lock tryLock(FileHandle file)
{
    // flock on the file itself rather than a lock file beside it: the kernel drops the lock when
    // the process dies, and an in-place edit needs no right to create files in the folder.
    for (;;) {
        if (::flock(file, LOCK_EX | LOCK_NB) == 0)
            return Lock::Taken;
        if (errno == EINTR)
            continue;
        // A file system without locks (some network shares).
        return errno == EWOULDBLOCK ? Lock::Busy : Lock::Unsupported;
    }
}

qint64 readAt(FileHandle file, char *data, qint64 length, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(file, data, size_t(length), offset);
        if (got < 0 && errno == EINTR)
            continue;
        return got;
    }
}

bool writeAt(FileHandle file, const char *data, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(file, data + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

qint64 copyRange(FileHandle in, qint64 inOffset, FileHandle out, qint64 outOffset, qint64 length, bool *unsupported)
{
    loff_t from = inOffset;
    loff_t to = outOffset;
    const ssize_t n = ::copy_file_range(in, &from, out, &to, size_t(length), 0);
    *unsupported = n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL);
    return n;
}

void sendAhead(FileHandle file, qint64 offset, qint64 length)
{
#ifdef SYNC_FILE_RANGE_WRITE
    // Started, not waited for: waiting for the earlier pages held the copy to the disk's pace and
    // cost more than it saved at the end.
    ::sync_file_range(file, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    (void)file;
    (void)offset;
    (void)length;
#endif
}

bool flushToDisk(FileHandle file)
{
    // The data and what reads it back (size, blocks), not the times: the rename that follows is
    // what must not outrun the content, and the folder's own sync makes the rename last.
    return ::fdatasync(file) == 0;
}

void flushFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool mayWrite(const QString &path)
{
    return ::access(native(path).constData(), W_OK) == 0;
}

FileHandle createTemporary(QString *pattern, Failure *why)
{
    QByteArray name = native(*pattern);
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        *why = failureOf(errno);
        return NoFile;
    }
    *why = Failure::None;
    *pattern = QFile::decodeName(name);
    return fd;
}

void keepAttributes(FileHandle made, FileHandle old)
{
    struct stat st;
    if (::fstat(old, &st) != 0)
        return;
    // The game's user must still be able to read its save: owner and group where the system
    // permits (the group alone otherwise), permissions always.
    if (::fchown(made, st.st_uid, st.st_gid) != 0)
        (void)::fchown(made, uid_t(-1), st.st_gid);
    ::fchmod(made, st.st_mode & 07777);
}

void giveNewFileAttributes(FileHandle made)
{
    // umask can only be read by setting it; one thread does file work.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(made, 0666 & ~mask);
}

Replace replaceFile(const QString &from, const QString &to)
{
    // rename(2) replaces a file that is open, whoever holds it.
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? Replace::Done : Replace::Failed;
}

Rename renameNoReplace(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0)
        return Rename::Done;
    if (errno == EEXIST)
        return Rename::Exists;
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ? Rename::Unsupported : Rename::Failed;
}

Rename linkNoReplace(const QString &from, const QString &to)
{
    if (::link(native(from).constData(), native(to).constData()) == 0)
        return Rename::Done;
    return errno == EEXIST ? Rename::Exists : Rename::Unsupported;
}

bool rename(const QString &from, const QString &to)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

QString installedSettingsFolder()
{
    // The generic folder plus our own name, rather than AppConfigLocation: that one is named after
    // the running application ("Vazavod RA3D" for the window, "vazavod-cli"), and both programs
    // must share one settings file, since vazavod-cli reads the game folder the editor recorded.
    // This is the folder AppConfigLocation gives a program named vazavod.
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty() && !config.endsWith(QLatin1Char('/')))
        config += QLatin1Char('/');
    return config + QStringLiteral("vazavod/");
}

QString installedBackupFolder()
{
    // The data folder of the program by its own name, not by the executable's: the editor and
    // vazavod-cli share their backups.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/vazavod/sauvegardes");
}

QString portableMarker()
{
    // The first table the window loads: a copy with its tables beside it (the build tree, a USB
    // stick) is portable; an installed one finds them under share/.
    return QStringLiteral("Medals.txt");
}

QString installedDataFromExecutable()
{
    return QStringLiteral(VAZAVOD_INSTALLED_DATA);
}

QByteArray drawingPlatform()
{
    return QByteArrayLiteral("offscreen");
}

} // namespace vz::platform
