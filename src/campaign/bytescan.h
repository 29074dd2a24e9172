#pragma once

#include <QByteArrayView>
#include <QtEndian>
#include <QtGlobal>

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#  include <emmintrin.h>
#endif
// AVX2 where the processor has it, checked when first used; GCC and Clang build those functions
// for it alone. Not on Windows, where GCC puts 32-byte values on a stack aligned to 16.
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__)) \
    && !defined(_WIN32)
#  include <immintrin.h>
#  define VZ_SCAN_AVX2 1
#endif

// Searches for two bytes a fixed distance apart, many places at a time: where a file repeats the
// first byte of what is sought every few bytes (near misses of the record marker, a '*' every
// name), a search that stops at each one runs far below the speed of memory. SSE2 (every x86-64,
// on both systems) takes sixteen places a step, AVX2 sixty-four; elsewhere a 64-bit word takes eight.
namespace vz::scan {

// How wide the steps of a search or a tally are: the widest the processor runs, or, for tests
// of the narrower code, SSE2 (every x86-64) and the word steps at most.
enum class Width { Widest, Narrow };

namespace detail {
constexpr quint64 Ones = 0x0101010101010101ull;
constexpr quint64 Highs = 0x8080808080808080ull;

inline quint64 word(const char *p)
{
    return qFromLittleEndian<quint64>(p);
}

// The high bit of each byte of v that is zero; a bit above a zero byte may be set too, so every
// place found is checked again.
inline quint64 zeroBytes(quint64 v)
{
    return (v - Ones) & ~v & Highs;
}

#if defined(__SSE2__)
// Bit i set when p[i] == a and p[i + gap] == b, for i in [0, 16).
inline unsigned pairMask(const char *p, __m128i a, qsizetype gap, __m128i b)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + gap));
    return unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(y, b))));
}
#endif

#if defined(VZ_SCAN_AVX2)
// Asked once a process: the answer is kept.
inline bool hasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

[[gnu::target("avx2")]] inline unsigned pairMask32(const char *p, __m256i a, qsizetype gap, __m256i b)
{
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + gap));
    return unsigned(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x, a), _mm256_cmpeq_epi8(y, b))));
}

// firstPair's places from p sixty-four a step, while 64 are left before last; returns the
// place, or nullptr with p moved to the first place left.
[[gnu::target("avx2")]] inline const char *firstPairAvx2(const char *&p, const char *last, char a, qsizetype gap,
                                                         char b)
{
    const __m256i va = _mm256_set1_epi8(a);
    const __m256i vb = _mm256_set1_epi8(b);
    for (; last - p >= 63; p += 64) {
        const quint64 both = quint64(pairMask32(p, va, gap, vb)) | quint64(pairMask32(p + 32, va, gap, vb)) << 32;
        if (both != 0)
            return p + std::countr_zero(both);
    }
    return nullptr;
}

// lastPair's places of [first, first + end) sixty-four a step, from the top; end is lowered to
// the places left when none is found.
[[gnu::target("avx2")]] inline const char *lastPairAvx2(const char *first, qsizetype &end, char a, qsizetype gap,
                                                        char b)
{
    const __m256i va = _mm256_set1_epi8(a);
    const __m256i vb = _mm256_set1_epi8(b);
    for (; end >= 64; end -= 64) {
        const char *p = first + end - 64;
        const quint64 both =
            quint64(pairMask32(p - gap, va, gap, vb)) | quint64(pairMask32(p + 32 - gap, va, gap, vb)) << 32;
        if (both != 0)
            return p + 63 - std::countl_zero(both);
    }
    return nullptr;
}
#endif
} // namespace detail

// The first p in [first, last] with p[0] == a and p[gap] == b, nullptr when none; the bytes up
// to last + gap must be readable.
inline const char *firstPair(const char *first, const char *last, char a, qsizetype gap, char b,
                             [[maybe_unused]] Width width = Width::Widest)
{
    using namespace detail;
    const char *p = first;
#if defined(VZ_SCAN_AVX2)
    if (width == Width::Widest && hasAvx2()) {
        if (const char *at = firstPairAvx2(p, last, a, gap, b))
            return at;
    }
#endif
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    for (; last - p >= 31; p += 32) {
        const unsigned low = pairMask(p, va, gap, vb);
        const unsigned high = pairMask(p + 16, va, gap, vb);
        if ((low | high) != 0)
            return p + std::countr_zero(low | high << 16);
    }
#endif
    const quint64 wantA = Ones * quint8(a);
    const quint64 wantB = Ones * quint8(b);
    for (; last - p >= 7; p += 8) {
        quint64 hits = zeroBytes(word(p) ^ wantA) & zeroBytes(word(p + gap) ^ wantB);
        for (; hits != 0; hits &= hits - 1) {
            const char *at = p + std::countr_zero(hits) / 8;
            if (at[0] == a && at[gap] == b)
                return at;
        }
    }
    for (; p <= last; ++p) {
        if (p[0] == a && p[gap] == b)
            return p;
    }
    return nullptr;
}

// The last p in [first, last] with p[0] == b and p[-gap] == a, nullptr when none; the bytes from
// first - gap on must be readable.
inline const char *lastPair(const char *first, const char *last, char a, qsizetype gap, char b,
                            [[maybe_unused]] Width width = Width::Widest)
{
    using namespace detail;
    // The places [first, first + end) are left to search; no pointer is made before the buffer.
    qsizetype end = last - first + 1;
#if defined(VZ_SCAN_AVX2)
    if (width == Width::Widest && hasAvx2()) {
        if (const char *at = lastPairAvx2(first, end, a, gap, b))
            return at;
    }
#endif
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    for (; end >= 32; end -= 32) {
        const char *p = first + end - 32;
        const unsigned both = pairMask(p - gap, va, gap, vb) | pairMask(p + 16 - gap, va, gap, vb) << 16;
        if (both != 0)
            return p + 31 - std::countl_zero(both);
    }
#endif
    const quint64 wantA = Ones * quint8(a);
    const quint64 wantB = Ones * quint8(b);
    for (; end >= 8; end -= 8) {
        const char *p = first + end - 8;
        quint64 hits = zeroBytes(word(p) ^ wantB) & zeroBytes(word(p - gap) ^ wantA);
        // From the highest place down; a false place is checked and passed over.
        while (hits != 0) {
            const int bit = 63 - std::countl_zero(hits);
            const char *at = p + bit / 8;
            if (at[0] == b && at[-gap] == a)
                return at;
            hits &= ~(quint64(1) << bit);
        }
    }
    for (qsizetype j = end - 1; j >= 0; --j) {
        if (first[j] == b && first[j - gap] == a)
            return first + j;
    }
    return nullptr;
}

// memchr runs at the speed of memory, but a call per place where the first byte recurs costs
// more than a scan: after this many such places in a row, a stretch is scanned for the first and
// last bytes together, many places at a time.
constexpr int MissesBeforeScan = 16;
constexpr qsizetype ScanStretch = 64 * 1024;

// The first match of needle (not empty) starting in [p, last], nullptr when none; the bytes up to
// last + needle.size() - 1 must be readable.
inline const char *find(const char *p, const char *last, QByteArrayView needle)
{
    const char first = needle.front();
    const char final = needle.back();
    const qsizetype gap = needle.size() - 1;
    const auto whole = [&](const char *at) { return std::memcmp(at, needle.data(), size_t(needle.size())) == 0; };
    int misses = 0;
    while (p <= last) {
        if (misses < MissesBeforeScan) {
            p = static_cast<const char *>(std::memchr(p, first, size_t(last - p + 1)));
            if (!p)
                return nullptr;
            if (p[gap] == final && whole(p))
                return p;
            ++p;
            ++misses;
            continue;
        }
        const char *const stop = last - p > ScanStretch ? p + ScanStretch : last;
        for (const char *at; (at = firstPair(p, stop, first, gap, final)); p = at + 1) {
            if (whole(at))
                return at;
        }
        p = stop + 1;
        misses = 0;
    }
    return nullptr;
}

// Entries of 16 bytes with a little-endian int32 code in their last four bytes (victories and
// medals alike): how many hold each code below Codes, added to tally. A counter kept in memory
// and incremented per code costs a read and a write of it every entry; SSE2 compares sixteen
// codes at once against each code of the tally in registers, AVX2 thirty-two.
constexpr int TallyCodes = 16;
using CodeTally = std::array<int, TallyCodes>;

namespace detail {
inline void tallyOneByOne(const char *entry, qsizetype n, CodeTally &tally)
{
    for (qsizetype j = 0; j < n; ++j, entry += 16) {
        const qint32 code = qFromLittleEndian<qint32>(entry + 12);
        if (code >= 0 && code < TallyCodes)
            ++tally[code];
    }
}

#if defined(__SSE2__)
// The codes of sixteen entries as bytes; the packs saturate, so only codes 0 to 15 give 0 to 15.
inline __m128i codeBytes(const char *entry)
{
    const auto *v = reinterpret_cast<const __m128i *>(entry);
    const auto four = [v](int k) {
        const __m128i low = _mm_unpackhi_epi32(_mm_loadu_si128(v + k), _mm_loadu_si128(v + k + 1));
        const __m128i high = _mm_unpackhi_epi32(_mm_loadu_si128(v + k + 2), _mm_loadu_si128(v + k + 3));
        return _mm_unpackhi_epi64(low, high);
    };
    return _mm_packs_epi16(_mm_packs_epi32(four(0), four(4)), _mm_packs_epi32(four(8), four(12)));
}

// Codes first to first + 7 among n vectors of code bytes: eight byte counters a code, in registers.
inline void tallyEight(const __m128i *codes, qsizetype n, int first, CodeTally &tally)
{
    const __m128i one = _mm_set1_epi8(1);
    const __m128i c0 = _mm_set1_epi8(char(first));
    const __m128i c1 = _mm_add_epi8(c0, one), c2 = _mm_add_epi8(c1, one), c3 = _mm_add_epi8(c2, one);
    const __m128i c4 = _mm_add_epi8(c3, one), c5 = _mm_add_epi8(c4, one), c6 = _mm_add_epi8(c5, one);
    const __m128i c7 = _mm_add_epi8(c6, one);
    __m128i n0 = _mm_setzero_si128(), n1 = n0, n2 = n0, n3 = n0, n4 = n0, n5 = n0, n6 = n0, n7 = n0;
    for (qsizetype i = 0; i < n; ++i) {
        const __m128i w = _mm_load_si128(codes + i);
        n0 = _mm_sub_epi8(n0, _mm_cmpeq_epi8(w, c0));
        n1 = _mm_sub_epi8(n1, _mm_cmpeq_epi8(w, c1));
        n2 = _mm_sub_epi8(n2, _mm_cmpeq_epi8(w, c2));
        n3 = _mm_sub_epi8(n3, _mm_cmpeq_epi8(w, c3));
        n4 = _mm_sub_epi8(n4, _mm_cmpeq_epi8(w, c4));
        n5 = _mm_sub_epi8(n5, _mm_cmpeq_epi8(w, c5));
        n6 = _mm_sub_epi8(n6, _mm_cmpeq_epi8(w, c6));
        n7 = _mm_sub_epi8(n7, _mm_cmpeq_epi8(w, c7));
    }
    const __m128i counts[8] = {n0, n1, n2, n3, n4, n5, n6, n7};
    for (int c = 0; c < 8; ++c) {
        const __m128i sums = _mm_sad_epu8(counts[c], _mm_setzero_si128());
        tally[first + c] += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
    }
}
#endif

#if defined(VZ_SCAN_AVX2)
// Eight entries, two a vector: their codes, the lanes taken apart alike (in another order than
// the entries', which a tally does not mind).
[[gnu::target("avx2")]] inline __m256i codesOfEight(const char *entry)
{
    const auto *v = reinterpret_cast<const __m256i *>(entry);
    const __m256i low = _mm256_unpackhi_epi32(_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1));
    const __m256i high = _mm256_unpackhi_epi32(_mm256_loadu_si256(v + 2), _mm256_loadu_si256(v + 3));
    return _mm256_unpackhi_epi64(low, high);
}

// The codes of thirty-two entries as bytes, saturated as codeBytes does.
[[gnu::target("avx2")]] inline __m256i codeBytes32(const char *entry)
{
    return _mm256_packs_epi16(_mm256_packs_epi32(codesOfEight(entry), codesOfEight(entry + 128)),
                              _mm256_packs_epi32(codesOfEight(entry + 256), codesOfEight(entry + 384)));
}

// tallyEight over vectors of 32 code bytes, read unaligned from codes.
[[gnu::target("avx2")]] inline void tallyEight32(const char *codes, qsizetype n, int first, CodeTally &tally)
{
    const __m256i one = _mm256_set1_epi8(1);
    const __m256i c0 = _mm256_set1_epi8(char(first));
    const __m256i c1 = _mm256_add_epi8(c0, one), c2 = _mm256_add_epi8(c1, one), c3 = _mm256_add_epi8(c2, one);
    const __m256i c4 = _mm256_add_epi8(c3, one), c5 = _mm256_add_epi8(c4, one), c6 = _mm256_add_epi8(c5, one);
    const __m256i c7 = _mm256_add_epi8(c6, one);
    __m256i n0 = _mm256_setzero_si256(), n1 = n0, n2 = n0, n3 = n0, n4 = n0, n5 = n0, n6 = n0, n7 = n0;
    for (qsizetype i = 0; i < n; ++i) {
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(codes + 32 * i));
        n0 = _mm256_sub_epi8(n0, _mm256_cmpeq_epi8(w, c0));
        n1 = _mm256_sub_epi8(n1, _mm256_cmpeq_epi8(w, c1));
        n2 = _mm256_sub_epi8(n2, _mm256_cmpeq_epi8(w, c2));
        n3 = _mm256_sub_epi8(n3, _mm256_cmpeq_epi8(w, c3));
        n4 = _mm256_sub_epi8(n4, _mm256_cmpeq_epi8(w, c4));
        n5 = _mm256_sub_epi8(n5, _mm256_cmpeq_epi8(w, c5));
        n6 = _mm256_sub_epi8(n6, _mm256_cmpeq_epi8(w, c6));
        n7 = _mm256_sub_epi8(n7, _mm256_cmpeq_epi8(w, c7));
    }
    const __m256i counts[8] = {n0, n1, n2, n3, n4, n5, n6, n7};
    for (int c = 0; c < 8; ++c) {
        const __m256i sums = _mm256_sad_epu8(counts[c], _mm256_setzero_si256());
        const __m128i two = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
        tally[first + c] += _mm_cvtsi128_si32(two) + _mm_cvtsi128_si32(_mm_srli_si128(two, 8));
    }
}

// Thirty-two entries a step while that many are left; entry and n are moved past them.
[[gnu::target("avx2")]] inline void tallyCodesAvx2(const char *&entry, qsizetype &n, CodeTally &tally)
{
    constexpr qsizetype Vectors = 240;
    char codes[Vectors * 32];
    while (n >= 32) {
        qsizetype v = 0;
        for (; v < Vectors && n >= 32; ++v, n -= 32, entry += 32 * 16)
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(codes + 32 * v), codeBytes32(entry));
        tallyEight32(codes, v, 0, tally);
        tallyEight32(codes, v, 8, tally);
    }
}
#endif
} // namespace detail

inline void tallyCodes(const char *entry, qsizetype n, CodeTally &tally, [[maybe_unused]] Width width = Width::Widest)
{
#if defined(VZ_SCAN_AVX2)
    if (width == Width::Widest && detail::hasAvx2())
        detail::tallyCodesAvx2(entry, n, tally);
#endif
#if defined(__SSE2__)
    // A byte counter holds 255: each vector adds at most one to it.
    constexpr qsizetype Vectors = 240;
    __m128i codes[Vectors];
    while (n >= 16) {
        qsizetype v = 0;
        for (; v < Vectors && n >= 16; ++v, n -= 16, entry += 16 * 16)
            codes[v] = detail::codeBytes(entry);
        detail::tallyEight(codes, v, 0, tally);
        detail::tallyEight(codes, v, 8, tally);
    }
#endif
    detail::tallyOneByOne(entry, n, tally);
}

} // namespace vz::scan
