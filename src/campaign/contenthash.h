#pragma once

#include "campaign/bytes.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace vz {

// A 64-bit digest of bytes given in pieces of any size (the XXH64 function): a record can be
// checked for change without being held, at the speed of memory. Not for secrets: it only tells
// bytes that changed from bytes that did not.
class ContentHash
{
public:
    void add(QByteArrayView bytes);
    quint64 result() const;

private:
    void consume(const char *stripe);

    quint64 m_lanes[4] = {0x9E3779B185EBCA87ull + 0xC2B2AE3D27D4EB4Full, 0xC2B2AE3D27D4EB4Full, 0,
                          0 - 0x9E3779B185EBCA87ull};
    quint64 m_total = 0;
    char m_pending[32] = {};
    int m_pendingSize = 0;
};

// The digest of [offset, offset + length) of bytes, read a chunk at a time; throws the "file too
// short" text when the range is not wholly inside the file.
quint64 hashOf(const Bytes &bytes, qint64 offset, qint64 length);

} // namespace vz
