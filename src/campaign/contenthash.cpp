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

} // namespace vz
