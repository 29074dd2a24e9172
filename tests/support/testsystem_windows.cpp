// The file-system helpers of testsupport.h that differ per system, on Windows.
#include "testsupport.h"

#include <QDir>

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

void setUserDataFolder(const QString &folder)
{
    qputenv("LOCALAPPDATA", QDir::toNativeSeparators(folder).toLocal8Bit());
}

QString backupFolderIn(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Vazavod/sauvegardes");
}

} // namespace vz::test
