#pragma once

#include "campaign/bytes.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace vz {

// A 64-bit digest of bytes given in pieces of any size (xxHash's XXH3, 64 bits): a record can be
// checked for change without being held, faster than it is read. Not for secrets: it only tells
// bytes that changed from bytes that did not.
class ContentHash
{
public:
    ContentHash();
    void add(QByteArrayView bytes);
    quint64 result() const;

private:
    // xxHash's streaming state, kept opaque so that its header stays inside contenthash.cpp.
    alignas(64) unsigned char m_state[576];
};

// The digest of [offset, offset + length) of bytes, read a chunk at a time; throws the "file too
// short" text when the range is not wholly inside the file.
quint64 hashOf(const Bytes &bytes, qint64 offset, qint64 length);

// The same digest, taken from the reads of bytes that follow, as they pass over the range in order
// (a search running through a long record), and from the window already read; result() reads only
// what they left out. Watches the reads of bytes until result() or the end of this object.
class RangeDigest
{
public:
    RangeDigest(const Bytes &bytes, qint64 offset, qint64 length);
    ~RangeDigest();
    RangeDigest(const RangeDigest &) = delete;
    RangeDigest &operator=(const RangeDigest &) = delete;

    qint64 offset() const { return m_offset; }
    qint64 length() const { return m_end - m_offset; }
    // Throws as hashOf does; once only.
    quint64 result();

private:
    void seen(qint64 offset, QByteArrayView bytes);

    Bytes m_bytes;
    qint64 m_offset;
    qint64 m_end;
    qint64 m_next; // the first byte of the range not digested yet
    ContentHash m_hash;
};

} // namespace vz
