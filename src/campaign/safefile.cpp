#include "safefile.h"

#include "bytes.h"
#include "error.h"

#include <QFile>
#include <QSaveFile>

namespace vz {

void writeFileAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Writing straight into the old file would lose it on a failure half-way.
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered QSaveFile can lose the tail of a short write (disk full, size limit)
    // and still commit; written straight through, write() reports the shortfall.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // QSaveFile reports a write error when the target itself (read-only, a folder) cannot be
        // replaced; any other failure is the temporary file's.
        if (file.error() == QFileDevice::WriteError)
            throw Error(msg::cannotWrite(path));
        throw Error(msg::cannotCreate(path));
    }

    // QSaveFile gives the temporary file the old file's permissions, so the rename keeps them.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        throw Error(msg::cannotWrite(path));
    }
    // commit() syncs to disk and renames; on failure it removes the temporary file.
    if (!file.commit())
        throw Error(msg::cannotWrite(path));
}

void patchFile(const QString &path, qint64 offset, const QByteArray &bytes)
{
    patchFile(path, QVector<FilePatch>{{offset, bytes}});
}

void patchFile(const QString &path, const QVector<FilePatch> &patches)
{
    QFile file(path);
    // ExistingOnly: a patch never creates the file. Unbuffered, so that write() reports what really went out.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        throw Error(msg::cannotOpen(path));

    // Every region is checked before the first byte is written.
    const qint64 size = file.size();
    for (const FilePatch &patch : patches) {
        if (patch.offset < 0 || patch.offset > size)
            throw Error(truncatedMessage(path, patch.offset, size));
        // Names the patch's last byte, the one that lies past the end.
        if (patch.bytes.size() > size - patch.offset)
            throw Error(truncatedMessage(path, patch.offset + patch.bytes.size() - 1, size));
    }
    for (const FilePatch &patch : patches) {
        if (!file.seek(patch.offset) || file.write(patch.bytes) != patch.bytes.size())
            throw Error(msg::cannotWrite(path));
    }
    if (!file.flush())
        throw Error(msg::cannotWrite(path));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw Error(msg::cannotWrite(path));
}

} // namespace vz
