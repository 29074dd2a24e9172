#include "campaign/contenthash.h"

#include "campaign/error.h"

// The header alone, all of it inline: the Windows build needs no xxHash library then.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cstring>

namespace vz {

namespace {

XXH64_state_t *state(unsigned char *storage)
{
    return reinterpret_cast<XXH64_state_t *>(storage);
}

constexpr qint64 Chunk = 1024 * 1024;

} // namespace

ContentHash::ContentHash()
{
    static_assert(sizeof(XXH64_state_t) <= sizeof(m_state) && alignof(XXH64_state_t) <= 8);
    XXH64_reset(state(m_state), 0);
}

void ContentHash::add(QByteArrayView bytes)
{
    XXH64_update(state(m_state), bytes.data(), size_t(bytes.size()));
}

quint64 ContentHash::result() const
{
    return XXH64_digest(reinterpret_cast<const XXH64_state_t *>(m_state));
}

quint64 hashOf(const Bytes &bytes, qint64 offset, qint64 length)
{
    if (!bytes.has(offset, length))
        throw Error(truncatedMessage(bytes.path(), offset, bytes.size()));
    ContentHash hash;
    for (qint64 at = offset; at < offset + length; at += Chunk) {
        const qint64 n = std::min(Chunk, offset + length - at);
        const QByteArrayView view = bytes.viewAt(at, n);
        if (view.size() != n) // the file was cut short under us
            throw Error(msg::cannotOpen(bytes.path()));
        hash.add(view);
    }
    return hash.result();
}

} // namespace vz
