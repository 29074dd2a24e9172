#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vz::test {

// Pins the French regional formats for the whole test program.
void pinFrenchLocale();

// How many runs a long test makes: the environment variable when set (the long scripts), else fallback.
int runsFromEnvironment(const char *variable, int fallback);

// Writes bytes to a file inside dir and returns its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
// Writes bytes to path, making its folders first.
void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Every entry of a folder, hidden ones included, by name: what a failed write must not leave behind.
QStringList entriesOf(const QString &folder);

// The French message of the vz::Error the action throws; empty when it throws none.
QString errorOf(const std::function<void()> &action);

// One run of vazavod-cli, its two streams caught.
struct CliResult
{
    int code = 0;
    QString out;
    QString err;
    QJsonObject json() const;
};

CliResult runCli(const QStringList &args, const QString &editorFolder);

// Caps the size of any file this process writes, as a full disk would: writing past the cap
// fails with EFBIG, even for root. Linux only: inactive elsewhere, and the test skips.
class FileSizeCap
{
public:
    explicit FileSizeCap(qint64 bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap &) = delete;
    FileSizeCap &operator=(const FileSizeCap &) = delete;

    bool active() const { return m_active; }

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
    bool m_active = false;
};

// What a test does to the file system that differs per system (testsystem_posix.cpp,
// testsystem_windows.cpp). A case that needs what a system lacks skips there.

// Does a file have Unix permission bits (a mode such as 0640) that a replacement must keep?
bool hasUnixPermissions();
// Do Unix permissions bind this process (a folder without write permission, odd permission bits)?
// Not for root, who writes anywhere; not on Windows, where QFile::setPermissions only sets the
// read-only attribute.
bool unixPermissionsBind();
// Does a file made read-only (QFile::setPermissions(path, ReadOwner)) refuse writes? Not for root.
bool readOnlyBinds();
// Can a file that is open (another edit waiting for its lock) stop a rename from replacing it?
// Not on Linux; on Windows without POSIX renames (Wine, FAT disks, before Windows 10).
bool openFilesMayBlockReplacement();
// Makes link a symbolic link to target; false where the test cannot (on Windows they need an
// administrator or the developer mode, Wine makes none, and QFile::link makes a shortcut).
bool makeSymlink(const QString &target, const QString &link);
// Do file names tell cases apart? Linux yes; Windows no.
Qt::CaseSensitivity fileNameCase();
// May a file name hold a line break, or end in a blank? Linux yes; Windows no.
bool namesHoldLineBreaksAndEndBlanks();
// The variable naming the user's configuration folder, and the program's folder under it.
const char *configFolderVariable();
QString programConfigFolder();
// FIFOs and the devices of /dev (/dev/zero, /dev/urandom): Linux only.
bool hasFifosAndDevices();
bool makeFifo(const QString &path);
// Points the program's own data folder, where its backups go, at folder for this process and the
// programs it starts: XDG_DATA_HOME on Linux, LOCALAPPDATA on Windows.
void setUserDataFolder(const QString &folder);
// The backups folder the program keeps inside that data folder.
QString backupFolderIn(const QString &dataFolder);

} // namespace vz::test
