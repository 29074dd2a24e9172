#include "campaign/contenthash.h"

#include "campaign/error.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace vz {

namespace {

constexpr quint64 Prime1 = 0x9E3779B185EBCA87ull;
constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4Full;
constexpr quint64 Prime3 = 0x165667B19E3779F9ull;
constexpr quint64 Prime4 = 0x85EBCA77C2B2AE63ull;
constexpr quint64 Prime5 = 0x27D4EB2F165667C5ull;

quint64 rotl(quint64 x, int r)
{
    return (x << r) | (x >> (64 - r));
}

quint64 round(quint64 lane, quint64 input)
{
    return rotl(lane + input * Prime2, 31) * Prime1;
}

quint64 merge(quint64 hash, quint64 lane)
{
    return (hash ^ round(0, lane)) * Prime1 + Prime4;
}

quint64 load64(const char *p)
{
    return qFromLittleEndian<quint64>(p);
}

constexpr qint64 Chunk = 1024 * 1024;

} // namespace

void ContentHash::consume(const char *stripe)
{
    for (int i = 0; i < 4; ++i)
        m_lanes[i] = round(m_lanes[i], load64(stripe + 8 * i));
}

void ContentHash::add(QByteArrayView bytes)
{
    const char *p = bytes.data();
    qint64 left = bytes.size();
    m_total += quint64(left);
    if (m_pendingSize > 0) {
        const qint64 take = std::min<qint64>(32 - m_pendingSize, left);
        std::memcpy(m_pending + m_pendingSize, p, size_t(take));
        m_pendingSize += int(take);
        p += take;
        left -= take;
        if (m_pendingSize < 32)
            return;
        consume(m_pending);
        m_pendingSize = 0;
    }
    // The lanes in locals: stores through the char pointer could alias the members, which would
    // then go through memory at every stripe.
    quint64 a = m_lanes[0], b = m_lanes[1], c = m_lanes[2], d = m_lanes[3];
    for (; left >= 32; p += 32, left -= 32) {
        a = round(a, load64(p));
        b = round(b, load64(p + 8));
        c = round(c, load64(p + 16));
        d = round(d, load64(p + 24));
    }
    m_lanes[0] = a;
    m_lanes[1] = b;
    m_lanes[2] = c;
    m_lanes[3] = d;
    std::memcpy(m_pending, p, size_t(left));
    m_pendingSize = int(left);
}

quint64 ContentHash::result() const
{
    quint64 h = m_total >= 32 ? rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18)
                              : Prime5; // the lanes' seed is 0
    if (m_total >= 32) {
        for (const quint64 lane : m_lanes)
            h = merge(h, lane);
    }
    h += m_total;
    const char *p = m_pending;
    int left = m_pendingSize;
    for (; left >= 8; p += 8, left -= 8)
        h = rotl(h ^ round(0, load64(p)), 27) * Prime1 + Prime4;
    if (left >= 4) {
        h = rotl(h ^ (quint64(qFromLittleEndian<quint32>(p)) * Prime1), 23) * Prime2 + Prime3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left)
        h = rotl(h ^ (quint64(quint8(*p)) * Prime5), 11) * Prime1;
    h ^= h >> 33;
    h *= Prime2;
    h ^= h >> 29;
    h *= Prime3;
    h ^= h >> 32;
    return h;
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
