/*
 * Reverts or reapplies one recorded edit by swapping the bytes on one side of it for those on the
 * other. Both directions share one routine, which first checks that the file still has the size
 * and the bytes the edit left there, and throws otherwise.
 */
#include "campaign/undo.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/filecopy.h"
#include "campaign/safefile.h"

#include <QFileDevice>

#include <algorithm>

namespace vz::edit {

namespace {

ChangedOnDisk changedSinceEdit(const QString &path)
{
    return ChangedOnDisk(
        coreText(QT_TRANSLATE_NOOP("vz::Core",
                                   "La campagne %1 ne contient plus ce que cette modification y a écrit (elle a "
                                   "changé sur le disque) : rien n'a été écrit. Elle est relue."))
            .arg(path));
}

void checkHolds(const Bytes &now, qint64 size, qint64 offset, const QByteArray &expected)
{
    // The order matters: has() confirms the range lies in the file before rawAt() reads it.
    if (now.size() != size || !now.has(offset, expected.size()) || now.rawAt(offset, expected.size()) != expected)
        throw changedSinceEdit(now.path());
}

// Puts `to` where `from` lies, in a file of `size` bytes.
void replaceRange(const QString &path, qint64 size, qint64 offset, const QByteArray &from, const QByteArray &to)
{
    if (from.size() == to.size()) {
        patchFile(path, offset, to, [&](const Bytes &now) { checkHolds(now, size, offset, from); });
        return;
    }
    writeFileAtomically(path, [&](QFileDevice &out, const Bytes &now) {
        checkHolds(now, size, offset, from);
        FileCopy copy(now, out, path);
        copy.range(0, offset);
        copy.bytes(to);
        // Resumes after the replaced bytes, not after the new ones: with offset 40 and a 4-byte
        // `from`, copying goes on at 44 whatever the length of `to`.
        copy.range(offset + from.size(), size);
    });
}

} // namespace

void undoEdit(const QString &path, const WrittenEdit &edit)
{
    replaceRange(path, edit.sizeAfter, edit.offset, edit.after, edit.before);
}

void redoEdit(const QString &path, const WrittenEdit &edit)
{
    replaceRange(path, edit.sizeBefore(), edit.offset, edit.before, edit.after);
}

} // namespace vz::edit
