#include "campaign/readfile.h"

#include "campaign/error.h"
#include "campaign/platform.h"

namespace vz {

platform::FileHandle openRegularFile(const QString &path, bool forWriting)
{
    platform::Failure why = platform::Failure::None;
    const platform::FileHandle fd = platform::openRegular(path, forWriting, &why);
    if (fd == platform::NoFile)
        throw Error(why == platform::Failure::InUse ? inUseMessage(path) : msg::cannotOpen(path));
    return fd;
}

namespace {
// The whole of an open regular file from its start, at most cap bytes.
QByteArray readWhole(platform::FileHandle fd, const QString &path, qint64 cap)
{
    // The size is not asked first (a system call more for every small table): the loop stops at
    // cap + 1 bytes, whatever the file claims, and a longer file is refused then. The bytes go
    // straight into the array, in reads that double from 4 KB: a table fits in the first, and a
    // buffer of 64 KB on the stack cost fresh stack pages on every table read.
    QByteArray data;
    qint64 at = 0;
    qint64 chunk = 4 * 1024;
    constexpr qint64 LargestChunk = 1024 * 1024;
    while (at <= cap) {
        const qint64 wanted = qMin(chunk, cap + 1 - at);
        data.resize(at + wanted);
        const qint64 got = platform::readAt(fd, data.data() + at, wanted, at);
        if (got < 0)
            throw Error(msg::cannotOpen(path));
        at += got;
        // A regular file reads short only at its end: no read more to learn that.
        if (got < wanted)
            break;
        chunk = qMin(2 * chunk, LargestChunk);
    }
    if (at > cap)
        throw TooLarge(tooLargeMessage(path));
    data.resize(at);
    return data;
}

} // namespace

QByteArray readRegularFile(const QString &path, qint64 cap)
{
    const platform::FileHandle fd = openRegularFile(path, false);
    struct Closer
    {
        platform::FileHandle fd;
        ~Closer() { platform::close(fd); }
    } closer{fd};
    return readWhole(fd, path, cap);
}

QDateTime modifiedTime(platform::FileHandle fd, const QString &path)
{
    platform::FileFacts st;
    if (!platform::facts(fd, &st))
        throw Error(msg::cannotOpen(path));
    return st.modified;
}

QString inUseMessage(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core",
                                      "Le fichier %1 est ouvert par un autre programme, qui en interdit "
                                      "l'accès : fermez-le et réessayez. Rien n'a été écrit."))
        .arg(path);
}

QString tooLargeMessage(const QString &path)
{
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Fichier trop volumineux pour être un fichier du jeu : %1"))
        .arg(path);
}

} // namespace vz
