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

} // namespace vz
