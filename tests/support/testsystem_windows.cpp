// The file-system helpers of testsupport.h that differ per system, on Windows.
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace vz::test {

namespace {

// Wine sets APPDATA and LOCALAPPDATA to its prefix's own folders, shared by every test: each test
// takes the folders CTest gives it instead, as XDG_CONFIG_HOME and XDG_DATA_HOME do on Linux. Set
// before main, so the whole test and the vazavod-cli processes it starts see them.
bool takeFolder(const char *from, const char *to)
{
    const QString folder = qEnvironmentVariable(from);
    if (folder.isEmpty())
        return false;
    // A Unix path from CTest: made absolute on the current drive, which Wine maps to "/".
    return qputenv(to, QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()).toLocal8Bit());
}

[[maybe_unused]] const bool configFolderTaken = takeFolder("XDG_CONFIG_HOME", "APPDATA");
[[maybe_unused]] const bool dataFolderTaken = takeFolder("XDG_DATA_HOME", "LOCALAPPDATA");

} // namespace

struct FileSizeCap::Saved
{
};

// No per-process cap on the size of files here: the cases that need one skip.
FileSizeCap::FileSizeCap(qint64) { }

FileSizeCap::~FileSizeCap() = default;

bool hasUnixPermissions()
{
    return false;
}

bool unixPermissionsBind()
{
    return false;
}

bool readOnlyBinds()
{
    return true;
}

bool openFilesMayBlockReplacement()
{
    return true;
}

bool makeSymlink(const QString &, const QString &)
{
    return false;
}

Qt::CaseSensitivity fileNameCase()
{
    return Qt::CaseInsensitive;
}

bool namesHoldLineBreaksAndEndBlanks()
{
    return false;
}

const char *configFolderVariable()
{
    return "APPDATA";
}

QString programConfigFolder()
{
    return QStringLiteral("Vazavod/");
}

bool hasFifosAndDevices()
{
    return false;
}

bool makeFifo(const QString &)
{
    return false;
}

void setUserDataFolder(const QString &folder)
{
    // The wide call: the variable holds any name the user's folders may have, and reaches both the C
    // runtime, where the program reads it, and the processes a test starts.
    const QString native = QDir::toNativeSeparators(folder);
    _wputenv_s(L"LOCALAPPDATA", reinterpret_cast<const wchar_t *>(native.utf16()));
}

QString backupFolderIn(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Vazavod/sauvegardes");
}

} // namespace vz::test
