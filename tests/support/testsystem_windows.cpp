// The file-system helpers of testsupport.h that differ per system, on Windows.
#include "testsupport.h"

#include <QDir>

#include <cstdlib>

namespace vz::test {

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

bool hasFifosAndDevices()
{
    return false;
}

bool makeFifo(const QString &)
{
    return false;
}

bool openFilesCanBeReplaced()
{
    return false;
}

bool namesMayHoldLineBreaks()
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
