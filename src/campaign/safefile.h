#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace vz {

// Replaces a whole file in one step: the content goes to a temporary file in the same folder,
// which is renamed over the old file only once fully written, so a failure leaves the old file
// as it was. The old file's permissions are kept.
// Throws vz::Error: "Ne peut créer le fichier %s" when the temporary file cannot be made,
// "Ne peut écrire dans %s" when the old file cannot be replaced or writing or renaming fails.
void writeFileAtomically(const QString &path, const QByteArray &content);

// Overwrites bytes.size() bytes of an existing file at offset, in place; the file is never
// created, truncated or grown. Throws vz::Error: "Ne peut ouvrir le fichier %s" when it cannot
// be opened for writing, a "file too short" text when the bytes would not lie wholly inside it,
// "Ne peut écrire dans %s" when seeking, writing or flushing fails.
void patchFile(const QString &path, qint64 offset, const QByteArray &bytes);

// Several regions of one file in one opening; none is written unless all lie inside the file.
struct FilePatch
{
    qint64 offset = 0;
    QByteArray bytes;
};
void patchFile(const QString &path, const QVector<FilePatch> &patches);

} // namespace vz
