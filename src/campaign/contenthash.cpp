#include "campaign/contenthash.h"

#include "campaign/error.h"

// The header alone, all of it inline: the Windows build needs no xxHash library then.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cstring>

namespace vz {

namespace {

XXH3_state_t *state(unsigned char *storage)
{
    return reinterpret_cast<XXH3_state_t *>(storage);
}

constexpr qint64 Chunk = 1024 * 1024;

// Adds [from, end) of bytes to hash, a chunk at a time.
void addRange(ContentHash &hash, const Bytes &bytes, qint64 from, qint64 end)
{
    for (qint64 at = from; at < end; at += Chunk) {
        const qint64 n = std::min(Chunk, end - at);
        const QByteArrayView view = bytes.viewAt(at, n);
        if (view.size() != n) // the file was cut short under us
            throw Error(msg::cannotOpen(bytes.path()));
        hash.add(view);
    }
}

} // namespace

ContentHash::ContentHash()
{
    static_assert(sizeof(XXH3_state_t) <= sizeof(m_state) && alignof(XXH3_state_t) <= alignof(ContentHash));
    XXH3_INITSTATE(state(m_state));
    XXH3_64bits_reset(state(m_state));
}

void ContentHash::add(QByteArrayView bytes)
{
    XXH3_64bits_update(state(m_state), bytes.data(), size_t(bytes.size()));
}

quint64 ContentHash::result() const
{
    return XXH3_64bits_digest(reinterpret_cast<const XXH3_state_t *>(m_state));
}

quint64 hashOf(const Bytes &bytes, qint64 offset, qint64 length)
{
    if (!bytes.has(offset, length))
        throw Error(truncatedMessage(bytes.path(), offset, bytes.size()));
    ContentHash hash;
    addRange(hash, bytes, offset, offset + length);
    return hash.result();
}

RangeDigest::RangeDigest(const Bytes &bytes, qint64 offset, qint64 length)
    : m_bytes(bytes), m_offset(offset), m_end(offset + length), m_next(offset)
{
    if (bytes.has(offset, length))
        m_bytes.watchReads([this](qint64 at, QByteArrayView read) { seen(at, read); });
}

RangeDigest::~RangeDigest()
{
    m_bytes.watchReads({});
}

void RangeDigest::seen(qint64 at, QByteArrayView read)
{
    // Only a read that holds the next byte counts: one that starts past it leaves a hole, which
    // result() reads.
    if (at > m_next || at + read.size() <= m_next || m_next >= m_end)
        return;
    const qint64 until = std::min(m_end, at + read.size());
    m_hash.add(read.sliced(m_next - at, until - m_next));
    m_next = until;
}

quint64 RangeDigest::result()
{
    m_bytes.watchReads({});
    if (!m_bytes.has(m_offset, m_end - m_offset))
        throw Error(truncatedMessage(m_bytes.path(), m_offset, m_bytes.size()));
    addRange(m_hash, m_bytes, m_next, m_end);
    m_next = m_end;
    return m_hash.result();
}

} // namespace vz
