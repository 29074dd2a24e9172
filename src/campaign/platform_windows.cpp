// The file-system calls of platform.h on Windows: wide-character Win32 calls on the handles
// behind C runtime descriptors (which QFile opens), paths from QString.
#include "campaign/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>

namespace vz::platform {

namespace {

// What the system makes of a path: absolute, with backslashes, and in the long form (\\?\) once
// it passes what the short form allows, so that any depth of folders works.
QString nativePath(const QString &path)
{
    const QString given = QDir::toNativeSeparators(path);
    if (given.startsWith(QLatin1String("\\\\?\\")) || given.startsWith(QLatin1String("\\\\.\\")))
        return given;
    const QString full = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // CreateDirectory stops 12 characters short of MAX_PATH; files take the same margin.
    if (full.size() < MAX_PATH - 12)
        return full;
    if (full.startsWith(QLatin1String("\\\\")))
        return QStringLiteral("\\\\?\\UNC\\") + full.mid(2);
    return QStringLiteral("\\\\?\\") + full;
}

// Kept alive by the caller for as long as the call uses the pointer.
struct Wide
{
    QString text;
    explicit Wide(const QString &path) : text(nativePath(path)) { }
    operator LPCWSTR() const { return reinterpret_cast<LPCWSTR>(text.utf16()); }
};

// The device namespace and the names that open a device in any folder (CON, NUL, COM1, LPT1,
// "nul.txt" too): refused by name, since opening some of them (a serial port, a printer) has
// effects of its own, and waits.
bool isDeviceName(const QString &path)
{
    const QString slashed = QDir::fromNativeSeparators(path);
    if (slashed.startsWith(QLatin1String("//./"))
        || slashed.startsWith(QLatin1String("//?/GLOBALROOT"), Qt::CaseInsensitive))
        return true;
    QString name = slashed.section(QLatin1Char('/'), -1);
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    static const QStringList reserved = {
        QStringLiteral("CON"),    QStringLiteral("PRN"),     QStringLiteral("AUX"),    QStringLiteral("NUL"),
        QStringLiteral("CONIN$"), QStringLiteral("CONOUT$"), QStringLiteral("CLOCK$"),
    };
    if (reserved.contains(name, Qt::CaseInsensitive))
        return true;
    if (name.size() != 4
        || !(name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)
             || name.startsWith(QLatin1String("LPT"), Qt::CaseInsensitive)))
        return false;
    const char16_t digit = name.at(3).unicode();
    return (digit >= u'0' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3';
}

Failure failureOf(DWORD error)
{
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Failure::InUse;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return Failure::Denied;
    default:
        return Failure::Other;
    }
}

void tell(Failure *why, Failure failure)
{
    if (why)
        *why = failure;
}

HANDLE handleOf(FileHandle file)
{
    return HANDLE(_get_osfhandle(file));
}

// Every sharing allowed, as on Linux: the game may read or write the file while we hold it, and a
// rename may replace it.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileHandle descriptorOf(HANDLE handle, bool forWriting)
{
    const int fd = _open_osfhandle(intptr_t(handle), forWriting ? 0 : _O_RDONLY);
    if (fd < 0)
        CloseHandle(handle);
    return fd < 0 ? NoFile : fd;
}

bool isRegular(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info)
        && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

QDateTime fromFileTime(const FILETIME &time)
{
    // 100 ns steps since 1601-01-01, cut to the millisecond as Qt's own file times are.
    const qint64 ticks = (qint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    constexpr qint64 EpochIn1601Ms = 11644473600000LL;
    return QDateTime::fromMSecsSinceEpoch(ticks / 10000 - EpochIn1601Ms, Qt::UTC);
}

OVERLAPPED at(qint64 offset)
{
    OVERLAPPED o{};
    o.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    o.OffsetHigh = DWORD(quint64(offset) >> 32);
    return o;
}

// The byte our lock covers: far past the end of any file, so that the lock, which Windows
// enforces on the bytes it covers, never stops a read or a write of the file by anyone.
constexpr qint64 LockedByte = 0x7FFFFFFF00000000LL;

QString knownFolder(const char *variable, REFKNOWNFOLDERID id)
{
    // The environment first: Windows sets it in every session, and a test sets a folder of its own.
    const QString set = qEnvironmentVariable(variable);
    if (!set.isEmpty())
        return QDir::fromNativeSeparators(set);
    PWSTR path = nullptr;
    QString found;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        found = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return found;
}

} // namespace

bool mayWrite(const QString &path);

FileHandle openRegular(const QString &path, bool forWriting, Failure *why)
{
    if (isDeviceName(path)) {
        tell(why, Failure::Other);
        return NoFile;
    }
    const HANDLE handle = CreateFileW(Wide(path), GENERIC_READ | (forWriting ? GENERIC_WRITE : 0), ShareAll, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        tell(why, failureOf(GetLastError()));
        return NoFile;
    }
    // A pipe or a device that its name did not give away, checked on the open handle.
    if (!isRegular(handle)) {
        CloseHandle(handle);
        tell(why, Failure::Other);
        return NoFile;
    }
    // The system refuses to write a read-only file, except to an administrator's process on some
    // file systems (and under Wine run as root): refused here for everyone.
    if (forWriting && !mayWrite(path)) {
        CloseHandle(handle);
        tell(why, Failure::Denied);
        return NoFile;
    }
    tell(why, Failure::None);
    return descriptorOf(handle, forWriting);
}

FileHandle openTruncated(const QString &path)
{
    if (isDeviceName(path))
        return NoFile;
    const HANDLE handle =
        CreateFileW(Wide(path), GENERIC_WRITE, ShareAll, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return NoFile;
    if (!isRegular(handle)) {
        CloseHandle(handle);
        return NoFile;
    }
    return descriptorOf(handle, true);
}

bool close(FileHandle file)
{
    return _close(file) == 0;
}

bool facts(FileHandle file, FileFacts *out)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handleOf(file), &info))
        return false;
    out->size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    out->modified = fromFileTime(info.ftLastWriteTime);
    out->names = info.nNumberOfLinks;
    return true;
}

bool namesFile(const QString &path, FileHandle file)
{
    // No access asked: enough to read what identifies the file, whoever holds it.
    const HANDLE byPath =
        CreateFileW(Wide(path), 0, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (byPath == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    const bool same = GetFileInformationByHandle(byPath, &a) && GetFileInformationByHandle(handleOf(file), &b)
        && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
        && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(byPath);
    return same;
}

Lock tryLock(FileHandle file)
{
    // LockFileEx on the open handle: the system releases it when the handle closes or the process
    // dies, as flock does on Linux.
    OVERLAPPED o = at(LockedByte);
    if (LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &o))
        return Lock::Taken;
    const DWORD error = GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Lock::Busy : Lock::Unsupported;
}

qint64 readAt(FileHandle file, char *data, qint64 length, qint64 offset)
{
    OVERLAPPED o = at(offset);
    DWORD got = 0;
    const DWORD asked = DWORD(std::min<qint64>(length, 1 << 30));
    if (ReadFile(handleOf(file), data, asked, &got, &o))
        return got;
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

bool writeAt(FileHandle file, const char *data, qint64 length, qint64 offset)
{
    const HANDLE handle = handleOf(file);
    qint64 done = 0;
    while (done < length) {
        OVERLAPPED o = at(offset + done);
        DWORD wrote = 0;
        const DWORD asked = DWORD(std::min<qint64>(length - done, 1 << 30));
        if (!WriteFile(handle, data + done, asked, &wrote, &o) || wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

qint64 copyRange(FileHandle, qint64, FileHandle, qint64, qint64, bool *unsupported)
{
    // No call copies a range between two open files: the buffer does.
    *unsupported = true;
    return -1;
}

void sendAhead(FileHandle, qint64, qint64)
{
    // No call starts a range's writing without waiting for it; FlushFileBuffers does it all at the end.
}

bool flushToDisk(FileHandle file)
{
    return FlushFileBuffers(handleOf(file));
}

void flushFolder(const QString &)
{
    // The renames ask to be written through (MOVEFILE_WRITE_THROUGH); NTFS journals its folders.
}

bool mayWrite(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_READONLY);
}

FileHandle createTemporary(QString *pattern, Failure *why)
{
    static const char Letters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString stem = pattern->left(pattern->size() - 6);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = stem;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
        // Hidden, since a leading dot hides nothing here; DELETE so that it can be renamed.
        const HANDLE handle = CreateFileW(Wide(name), GENERIC_READ | GENERIC_WRITE | DELETE, ShareAll, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
                continue;
            *why = failureOf(error);
            return NoFile;
        }
        const FileHandle fd = descriptorOf(handle, true);
        *why = fd == NoFile ? Failure::Other : Failure::None;
        if (fd != NoFile)
            *pattern = name;
        return fd;
    }
    *why = Failure::Other;
    return NoFile;
}

namespace {
// The attributes a file may be given; the others the system keeps for itself. Read-only is left
// out: such a file is never replaced.
constexpr DWORD Settable = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE
    | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_OFFLINE;

void setAttributes(FileHandle file, DWORD attributes)
{
    FILE_BASIC_INFO info{};
    // Zero times are left as they are; zero attributes too, hence NORMAL for none.
    info.FileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
    SetFileInformationByHandle(handleOf(file), FileBasicInfo, &info, sizeof info);
}
} // namespace

void keepAttributes(FileHandle made, FileHandle old)
{
    // The permissions are the folder's, inherited by the new file as by any file made there.
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(handleOf(old), &info))
        setAttributes(made, info.dwFileAttributes & Settable);
}

void giveNewFileAttributes(FileHandle made)
{
    setAttributes(made, FILE_ATTRIBUTE_ARCHIVE);
}

namespace {
// Windows 10 replaces a file that is open (with FILE_SHARE_DELETE) when asked for the POSIX
// semantics; our lock then holds through the rename, as on Linux. Older systems, FAT disks and
// Wine refuse, and MoveFileExW takes over.
bool renameHoldingLock(const QString &from, const QString &to)
{
    const HANDLE source = CreateFileW(Wide(from), DELETE | SYNCHRONIZE, ShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (source == INVALID_HANDLE_VALUE)
        return false;
    const QString target = nativePath(to);
    // FILE_RENAME_INFO with its flags, as Windows 10 lays it out; older headers lack the flags.
    struct RenameInfo
    {
        DWORD flags;
        HANDLE rootDirectory;
        DWORD fileNameLength;
        WCHAR fileName[1];
    };
    constexpr DWORD ReplaceIfExists = 0x1;
    constexpr DWORD PosixSemantics = 0x2;
    constexpr auto FileRenameInfoEx = FILE_INFO_BY_HANDLE_CLASS(22);
    const qsizetype bytes = qsizetype(offsetof(RenameInfo, fileName)) + (target.size() + 1) * qsizetype(sizeof(WCHAR));
    QByteArray buffer(bytes, '\0');
    auto *info = reinterpret_cast<RenameInfo *>(buffer.data());
    info->flags = ReplaceIfExists | PosixSemantics;
    info->fileNameLength = DWORD(target.size() * sizeof(WCHAR));
    std::copy_n(reinterpret_cast<const WCHAR *>(target.utf16()), target.size(), info->fileName);
    const bool done = SetFileInformationByHandle(source, FileRenameInfoEx, info, DWORD(bytes));
    CloseHandle(source);
    return done;
}
} // namespace

Replace replaceFile(const QString &from, const QString &to)
{
    if (renameHoldingLock(from, to))
        return Replace::Done;
    // Without POSIX renames (before Windows 10, FAT disks, Wine) a file that is open cannot be
    // replaced, even shared for deletion. ReplaceFileW would seem to, but moves the old file out
    // of the way first: killed between its two renames, it leaves no campaign at all.
    constexpr DWORD Flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    if (MoveFileExW(Wide(from), Wide(to), Flags))
        return Replace::Done;
    const DWORD error = GetLastError();
    const bool exists = GetFileAttributesW(Wide(to)) != INVALID_FILE_ATTRIBUTES;
    return exists && (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) ? Replace::TargetOpen
                                                                                        : Replace::Failed;
}

Rename renameNoReplace(const QString &from, const QString &to)
{
    // Without MOVEFILE_REPLACE_EXISTING, MoveFileExW never replaces a file.
    if (MoveFileExW(Wide(from), Wide(to), MOVEFILE_WRITE_THROUGH))
        return Rename::Done;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Rename::Exists : Rename::Failed;
}

Rename linkNoReplace(const QString &from, const QString &to)
{
    if (CreateHardLinkW(Wide(to), Wide(from), nullptr))
        return Rename::Done;
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Rename::Exists : Rename::Unsupported;
}

bool rename(const QString &from, const QString &to)
{
    return MoveFileExW(Wide(from), Wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

QString installedSettingsFolder()
{
    // Roaming: the settings follow the user from one machine to the next.
    const QString roaming = knownFolder("APPDATA", FOLDERID_RoamingAppData);
    return roaming.isEmpty() ? QString() : roaming + QStringLiteral("/Vazavod/");
}

QString installedBackupFolder()
{
    // Local: copies of campaigns are too large to roam.
    const QString local = knownFolder("LOCALAPPDATA", FOLDERID_LocalAppData);
    return local.isEmpty() ? QString() : local + QStringLiteral("/Vazavod/sauvegardes");
}

QString portableMarker()
{
    // The installer puts the tables beside vazavod.exe too, so they cannot mark the portable
    // copy here: the zip carries this file beside the executable, the installer never does.
    return QStringLiteral(".portable");
}

QString installedDataFromExecutable()
{
    return QStringLiteral(".");
}

QByteArray drawingPlatform()
{
    return QByteArray();
}

} // namespace vz::platform
