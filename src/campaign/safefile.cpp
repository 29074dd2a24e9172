#include "safefile.h"

#include "bytes.h"
#include "error.h"

#include <QFile>
#include <QSaveFile>

namespace vz {

namespace io {
namespace {
FaultHook &hook()
{
    static FaultHook installed;
    return installed;
}
} // namespace

void setFaultHook(FaultHook h)
{
    hook() = std::move(h);
}
} // namespace io

namespace {
bool fails(io::Step step)
{
    return io::hook() && io::hook()(step);
}
} // namespace

void writeFileAtomically(const QString &path, const QByteArray &content, const WriteCheck &check)
{
    QSaveFile file(path);
    // Writing straight into the old file would lose it on a failure half-way.
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered QSaveFile can lose the tail of a short write (disk full, size limit)
    // and still commit; written straight through, write() reports the shortfall.
    if (fails(io::Step::Open) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // QSaveFile reports a write error when the target itself (read-only, a folder) cannot be
        // replaced; any other failure is the temporary file's.
        if (file.error() == QFileDevice::WriteError)
            throw Error(msg::cannotWrite(path));
        throw Error(msg::cannotCreate(path));
    }

    // QSaveFile gives the temporary file the old file's permissions, so the rename keeps them.
    if (fails(io::Step::Write) || file.write(content) != content.size()) {
        file.cancelWriting();
        throw Error(msg::cannotWrite(path));
    }
    if (check) {
        try {
            check(readFileBytes(path));
        } catch (...) {
            file.cancelWriting();
            throw;
        }
    }
    // commit() syncs to disk and renames; on failure it removes the temporary file.
    if (fails(io::Step::Commit)) {
        file.cancelWriting();
        throw Error(msg::cannotWrite(path));
    }
    if (!file.commit())
        throw Error(msg::cannotWrite(path));
}

void writeFileAtomically(const QString &path, const ContentWriter &write, const WriteCheck &check)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (fails(io::Step::Open) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (file.error() == QFileDevice::WriteError)
            throw Error(msg::cannotWrite(path));
        throw Error(msg::cannotCreate(path));
    }
    try {
        if (fails(io::Step::Write))
            throw Error(msg::cannotWrite(path));
        write(file);
        if (check)
            check(readFileBytes(path));
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (fails(io::Step::Commit)) {
        file.cancelWriting();
        throw Error(msg::cannotWrite(path));
    }
    if (!file.commit())
        throw Error(msg::cannotWrite(path));
}

void patchFile(const QString &path, qint64 offset, const QByteArray &bytes, const WriteCheck &check)
{
    QFile file(path);
    // ExistingOnly: a patch never creates the file. Unbuffered, so that write() reports what really went out.
    if (fails(io::Step::Open) || !file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        throw Error(msg::cannotOpen(path));

    const qint64 size = file.size();
    if (offset < 0 || offset > size)
        throw Error(truncatedMessage(path, offset, size));
    // Names the patch's last byte, the one that lies past the end.
    if (bytes.size() > size - offset)
        throw Error(truncatedMessage(path, offset + bytes.size() - 1, size));

    if (check) {
        // The file as it is now, through this very handle: no other file can take its place
        // between the check and the write.
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        if (fails(io::Step::Read))
            throw Error(msg::cannotOpen(path));
        // Only what the check looks at is read.
        check(readOpenFile(file.handle(), path, modified));
    }
    if (fails(io::Step::Seek) || !file.seek(offset))
        throw Error(msg::cannotWrite(path));
    if (fails(io::Step::Write) || file.write(bytes) != bytes.size())
        throw Error(msg::cannotWrite(path));
    if (fails(io::Step::Flush) || !file.flush())
        throw Error(msg::cannotWrite(path));
    file.close();
    if (fails(io::Step::Close) || file.error() != QFileDevice::NoError)
        throw Error(msg::cannotWrite(path));
}

} // namespace vz
