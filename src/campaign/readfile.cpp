#include "campaign/readfile.h"

#include "campaign/error.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz {

int openRegularFile(const QString &path, bool forWriting)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever. The type
    // is checked on the open descriptor, so nothing can be swapped in between a check and the open.
    const int fd = ::open(name.constData(), (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Error(msg::cannotOpen(path));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Error(msg::cannotOpen(path));
    }
    // Reads of a regular file never wait; the flag is cleared so that writes are whole.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

namespace {
// The whole of an open regular file from its start, at most cap bytes.
QByteArray readWhole(int fd, const QString &path, qint64 cap)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        throw Error(msg::cannotOpen(path));
    if (st.st_size > cap)
        throw TooLarge(tooLargeMessage(path));
    // The size is a hint only (the file may grow while it is read): the loop stops at cap + 1.
    QByteArray data;
    data.reserve(qsizetype(st.st_size) + 1);
    qint64 at = 0;
    constexpr qint64 Chunk = 64 * 1024;
    char buffer[Chunk];
    while (at <= cap) {
        const ssize_t got = ::pread(fd, buffer, size_t(qMin(Chunk, cap + 1 - at)), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Error(msg::cannotOpen(path));
        if (got == 0)
            break;
        data.append(buffer, got);
        at += got;
    }
    if (at > cap)
        throw TooLarge(tooLargeMessage(path));
    return data;
}

} // namespace

QByteArray readRegularFile(const QString &path, qint64 cap)
{
    const int fd = openRegularFile(path, false);
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    return readWhole(fd, path, cap);
}

QDateTime modifiedTime(int fd, const QString &path)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        throw Error(msg::cannotOpen(path));
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000, Qt::UTC);
}

QString tooLargeMessage(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Fichier trop volumineux pour être un fichier du jeu : %1"))
        .arg(path);
}

} // namespace vz
