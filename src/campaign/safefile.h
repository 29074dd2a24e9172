#pragma once

#include "bytes.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>

namespace vz {

// Checks the file as it is at the moment of the write (read through the handle that writes);
// throws to write nothing.
using WriteCheck = std::function<void(const Bytes &current)>;

// Replaces the whole file through a temporary file in the same folder and a rename: the file on
// disk is always wholly old or wholly new. "Ne peut créer le fichier %s" when the temporary file
// cannot be made, "Ne peut écrire dans %s" when the write or the rename fails. check, when given,
// sees the file as it is just before the rename.
void writeFileAtomically(const QString &path, const QByteArray &content, const WriteCheck &check = {});

// The same replacement for content too large to hold in memory: write puts it into the open
// temporary file and throws vz::Error when it cannot.
using ContentWriter = std::function<void(QFileDevice &temporary)>;
void writeFileAtomically(const QString &path, const ContentWriter &write, const WriteCheck &check = {});

// Writes bytes at offset of an existing file, in place, in one write: never creates the file,
// never changes its length. check, when given, sees the file through the same open handle first.
void patchFile(const QString &path, qint64 offset, const QByteArray &bytes, const WriteCheck &check = {});

// The steps of a write, each of which can fail; tests make them fail on purpose.
namespace io {
enum class Step { Open, Read, Seek, Write, Flush, Close, Commit };
// Called before each step; returning true makes that step fail as the system would.
using FaultHook = std::function<bool(Step)>;
void setFaultHook(FaultHook hook);
} // namespace io

} // namespace vz
