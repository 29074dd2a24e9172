#pragma once

#include "campaign/platform.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace vz {

// The bytes of one game file, with every access checked against its size. A file is read in
// small windows, only where a reader looks, so its size never sets the memory used; bytes given
// in memory (tests, fuzzing) are read in place.
class Bytes
{
public:
    Bytes() = default;
    Bytes(QByteArray data, QString path, QDateTime modified = {});

    // The whole file in one buffer, read on first use: for tests and checks, never for the readers.
    const QByteArray &data() const;
    const QString &path() const { return m_path; }
    // When the file was last changed, as it was when it was read.
    const QDateTime &modified() const { return m_modified; }
    qint64 size() const { return m_size; }
    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }

    // These throw vz::Error (a French "file too short" text) when the field is not wholly inside the file.
    qint32 int32At(qint64 offset) const;
    qint16 int16At(qint64 offset) const;
    quint8 byteAt(qint64 offset) const;
    float float32At(qint64 offset) const;
    QByteArray rawAt(qint64 offset, qint64 length) const;

    // The bytes from offset on, at most length of them, cut by the end of the file (empty past
    // it). Valid until the next read through any copy of this object. The last two reads are
    // kept: a reader can take a record's head from one and fields far past it from the other.
    QByteArrayView viewAt(qint64 offset, qint64 length) const;
    // A view this long or shorter costs one read of the file at most, and no more memory than a
    // window: a reader that walks many fields takes them a view at a time.
    static constexpr qint64 ViewLength = 60 * 1024;
    // The same, at least length bytes (cut by the end of the file), and past them whatever the
    // last read already holds: a walk over many short records takes them several at a time
    // without reading more than it would one at a time.
    QByteArrayView viewFrom(qint64 offset, qint64 length) const;
    // As viewFrom, but a read it needs is of these bytes alone, with nothing ahead: a walk that
    // jumps over what it does not use copies only what it does. At most ViewLength bytes.
    QByteArrayView spanFrom(qint64 offset, qint64 length) const;

    // The first offset at or after from where needle lies wholly inside the file, -1 when none.
    // Scans the file in chunks of ScanChunk bytes, each overlapping the next by the needle's length
    // less one; a chunk starts with what the last reads hold from there (scanFrom).
    qint64 indexOf(QByteArrayView needle, qint64 from) const;
    // A window as long as a forward walk's longest (bytes.cpp): the search reads the copy while
    // it is still in the processor's cache, at few read calls.
    static constexpr qint64 ScanChunk = 256 * 1024;
    // The bytes from offset on for a search, at most length of them: what the last reads hold
    // from there when that is at least least bytes, else length bytes read (cut by the end of
    // the file). A search that starts where a read has just been made does not read it again.
    QByteArrayView scanFrom(qint64 offset, qint64 length, qint64 least) const;

    // Called with every range read from the file from now on, and at once with the range the last
    // read holds, until another watcher (or none) replaces it: a digest of bytes that a search
    // reads anyway then costs no read of its own. Bytes in memory are never read, so never watched.
    using ReadWatcher = std::function<void(qint64 offset, QByteArrayView bytes)>;
    void watchReads(ReadWatcher watcher) const;

    // The open file's handle, for a writer that copies from it; platform::NoFile for bytes in memory.
    platform::FileHandle fileHandle() const;

    // Where the bytes come from: defined in bytes.cpp alone.
    struct Source;

private:
    friend Bytes readFileBytes(const QString &path);

    friend Bytes readOpenFile(platform::FileHandle handle, const QString &path, const QDateTime &modified);
    void require(qint64 offset, qint64 length) const;
    const char *fetch(qint64 offset, qint64 length) const;
    // keep: the window read last becomes the previous one.
    const char *readWindow(qint64 start, qint64 count, qint64 offset, bool keep) const;
    // The last two reads' bytes holding [offset, offset + length), or nullptr; end: where they end.
    const char *held(qint64 offset, qint64 length, const char **end) const;

    std::shared_ptr<Source> m_source;
    QString m_path;
    QDateTime m_modified;
    qint64 m_size = 0;
};

// Opens a file for bounded reads; "Ne peut ouvrir le fichier %s" when it cannot be opened or
// read. The file stays open while a copy of the returned object lives: one operation.
Bytes readFileBytes(const QString &path);

// Closes every reading of the file that path names that this process holds open (readFileBytes),
// for a system that cannot replace a file that is open. A reading closed this way keeps what it
// has read; a read of anything else throws.
void closeReadersOf(const QString &path);

// The same through a file its caller holds open (handle stays the caller's, who keeps it open
// while the returned object is used).
Bytes readOpenFile(platform::FileHandle handle, const QString &path, const QDateTime &modified);

// Star-terminated text: the bytes before the first '*' or NUL, at most limit + 1 of them,
// cut short by the end of the file. Decoded as Windows-1252.
QString ReadString(const Bytes &bytes, qint64 offset, int limit);
// The same of a field at hand: the bytes before its first '*' or NUL.
QString starText(QByteArrayView field);

// The game stores texts as Windows-1252, one byte a character.
QString decodeText(QByteArrayView raw);
// Returns false (and leaves out unchanged) when a character has no Windows-1252 byte.
bool encodeText(const QString &text, QByteArray *out);

// French text telling that a field lies past the end of the file.
QString truncatedMessage(const QString &path, qint64 offset, qint64 size);

} // namespace vz
