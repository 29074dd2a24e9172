#include "campaign/undo.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/safefile.h"

#include <QFileDevice>

#include <algorithm>

namespace vz::edit {

namespace {

ChangedOnDisk changedSinceEdit(const QString &path)
{
    return ChangedOnDisk(QStringLiteral("La campagne %1 ne contient plus ce que cette modification y a écrit (elle a "
                                        "changé sur le disque) : rien n'a été écrit. Elle est relue.")
                             .arg(path));
}

void checkHolds(const Bytes &now, qint64 size, qint64 offset, const QByteArray &expected)
{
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
        // Copied through one small buffer: an undo is rare, and the file is read in windows anyway.
        const auto copy = [&](qint64 begin, qint64 end) {
            constexpr qint64 Chunk = 1024 * 1024;
            for (qint64 at = begin; at < end; at += Chunk) {
                const QByteArrayView piece = now.viewAt(at, std::min(Chunk, end - at));
                if (out.write(piece.data(), piece.size()) != piece.size())
                    throw Error(msg::cannotWrite(path));
            }
        };
        copy(0, offset);
        if (out.write(to) != to.size())
            throw Error(msg::cannotWrite(path));
        copy(offset + from.size(), size);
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
