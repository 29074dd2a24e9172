// The file-system helpers of testsupport.h that differ per system, on Linux.
#include "testsupport.h"

#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz::test {

// Answers questions about Linux file handling with fixed values, or by user id where root differs,
// and makes links, FIFOs and environment settings. FileSizeCap lowers a process-wide limit until
// its destructor restores what Saved holds. Overlapping caps must therefore end in reverse order.
struct FileSizeCap::Saved
{
    rlimit limit{};
    void (*handler)(int) = nullptr;
};

FileSizeCap::FileSizeCap(qint64 bytes) : m_saved(std::make_unique<Saved>())
{
    getrlimit(RLIMIT_FSIZE, &m_saved->limit);
    // Ignored, the signal no longer kills the process: a write past the cap fails with EFBIG.
    m_saved->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = m_saved->limit;
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again.
    capped.rlim_cur = rlim_t(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &capped) == 0;
}

FileSizeCap::~FileSizeCap()
{
    // Limit first, so the cap never applies with the earlier handler back.
    setrlimit(RLIMIT_FSIZE, &m_saved->limit);
    std::signal(SIGXFSZ, m_saved->handler);
}

bool hasUnixPermissions()
{
    return true;
}

bool unixPermissionsBind()
{
    // Root bypasses permission bits.
    return geteuid() != 0;
}

bool readOnlyBinds()
{
    return geteuid() != 0;
}

bool openFilesMayBlockReplacement()
{
    return false;
}

bool makeSymlink(const QString &target, const QString &link)
{
    return QFile::link(target, link);
}

Qt::CaseSensitivity fileNameCase()
{
    return Qt::CaseSensitive;
}

bool namesHoldLineBreaksAndEndBlanks()
{
    return true;
}

const char *configFolderVariable()
{
    return "XDG_CONFIG_HOME";
}

QString programConfigFolder()
{
    return QStringLiteral("vazavod/");
}

bool hasFifosAndDevices()
{
    return true;
}

bool makeFifo(const QString &path)
{
    // Fails if the path already exists; the umask may narrow 0644.
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

void setUserDataFolder(const QString &folder)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
}

QString backupFolderIn(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/vazavod/sauvegardes");
}

} // namespace vz::test
