#include "campaign/texttable.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/readfile.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vz {

namespace {

// Drops every byte of 32 or less: in Windows-1252 those are exactly the characters of 32 or less,
// blanks and control characters alike.
QByteArrayView trimControls(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && quint8(text[begin]) <= 32)
        ++begin;
    while (end > begin && quint8(text[end - 1]) <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

// Each line to f with the place of its first TAB (-1: none), split on CR LF, lone CR or lone LF;
// a line end at the very end makes no extra empty line. One byte is one character in
// Windows-1252, so the lines are cut in the bytes, by memchr rather than a test per byte. The
// next CR and the next LF are each searched for again only once passed: a file of lone CRs
// would otherwise be searched to its end for an LF at every line.
template<typename F>
void forEachLine(QByteArrayView text, F &&f)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    const auto find = [end](const char *from, char c) {
        // An empty text may have no bytes at all, and memchr wants a pointer even for none.
        if (from == end)
            return end;
        const void *hit = std::memchr(from, c, size_t(end - from));
        return hit ? static_cast<const char *>(hit) : end;
    };
    const char *nextCr = find(p, '\r');
    const char *nextLf = find(p, '\n');
    while (p != end) {
        if (nextCr < p)
            nextCr = find(p, '\r');
        if (nextLf < p)
            nextLf = find(p, '\n');
        const char *const eol = std::min(nextCr, nextLf);
        const void *const tab = std::memchr(p, '\t', size_t(eol - p));
        f(QByteArrayView(p, eol - p), tab ? static_cast<const char *>(tab) - p : -1);
        if (eol == end)
            break;
        p = eol + 1;
        if (*eol == '\r' && p != end && *p == '\n')
            ++p;
    }
}

// The code whose keyFor is key, in either case: four hexadecimal digits, or five to eight
// without a leading zero. A Windows-1252 character folds to no ASCII digit or letter, so no other
// key folds to the key of a code.
bool codeOfKey(QByteArrayView key, quint32 *code)
{
    if (key.size() < 4 || key.size() > 8 || (key.size() > 4 && key.front() == '0'))
        return false;
    quint32 value = 0;
    for (const char u : key) {
        quint32 digit;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        else
            return false;
        value = value << 4 | digit;
    }
    *code = value;
    return true;
}

// For each byte, the first byte whose Windows-1252 character folds to the same character: two keys
// fold to the same text exactly when their bytes map to the same bytes, since every character of
// the code page folds to one character. Keys are compared without a folded copy of each.
const std::array<uchar, 256> &foldClasses()
{
    static const std::array<uchar, 256> classes = [] {
        std::array<uchar, 256> table{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = decodeText(all);
        std::array<QString, 256> folded;
        for (int b = 0; b < 256; ++b) {
            folded[b] = QString(decoded.at(b)).toCaseFolded();
            int first = 0;
            while (folded[first] != folded[b])
                ++first;
            table[b] = uchar(first);
        }
        return table;
    }();
    return classes;
}

// The keys that are no code's, each with whether its last line so far has a text: only how many
// of them remain is kept. An open-addressing table of views of the file's bytes: no string, no
// node a key.
class OtherKeys
{
public:
    void apply(QByteArrayView key, bool hasText)
    {
        if (2 * (m_used + 1) > m_slots.size())
            grow();
        const quint32 hash = hashOf(key);
        Slot *slot = find(key, hash);
        if (!slot->used) {
            *slot = {key, hash, true, false};
            ++m_used;
        }
        m_remaining += int(hasText) - int(slot->hasText);
        slot->hasText = hasText;
    }

    int remaining() const { return m_remaining; }

private:
    struct Slot
    {
        QByteArrayView key;
        quint32 hash = 0;
        bool used = false;
        bool hasText = false;
    };

    static quint32 hashOf(QByteArrayView key)
    {
        const std::array<uchar, 256> &classes = foldClasses();
        quint32 hash = 2166136261u; // FNV-1a over the fold classes
        for (const char c : key)
            hash = (hash ^ classes[uchar(c)]) * 16777619u;
        return hash;
    }

    static bool sameKey(QByteArrayView a, QByteArrayView b)
    {
        if (a.size() != b.size())
            return false;
        const std::array<uchar, 256> &classes = foldClasses();
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (classes[uchar(a[i])] != classes[uchar(b[i])])
                return false;
        }
        return true;
    }

    // The key's slot, or the free one where it goes.
    Slot *find(QByteArrayView key, quint32 hash)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (!slot.used || (slot.hash == hash && sameKey(slot.key, key)))
                return &slot;
        }
    }

    void grow()
    {
        std::vector<Slot> old(std::max<std::size_t>(16, 2 * m_slots.size()));
        old.swap(m_slots);
        for (const Slot &slot : old) {
            if (slot.used)
                *find(slot.key, slot.hash) = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    int m_remaining = 0;
};

// Hexadecimal of the 32-bit value in upper case, at least four digits.
QString hexKey(qint32 code)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    char digits[8];
    int n = 0;
    quint32 v = static_cast<quint32>(code);
    do {
        digits[n++] = Digits[v & 0xF];
        v >>= 4;
    } while (v != 0);
    while (n < 4)
        digits[n++] = '0';
    QString key(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        key[i] = QLatin1Char(digits[n - 1 - i]);
    return key;
}

} // namespace

QString TTextData::keyFor(qint32 code)
{
    return hexKey(code);
}

void TTextData::LoadFromFile(const QString &path)
{
    LoadFromBytes(readRegularFile(path, caps::TextTable));
}

void TTextData::LoadFromBytes(QByteArray raw)
{
    QByteArrayView bytes(raw);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // One byte is one character in Windows-1252: the texts are kept as places in one decoded copy,
    // rather than one string each, and a line's place in the bytes is its place in the copy.
    QString content = decodeText(bytes);

    // Each code's lines in the file's order; the last one decides (an empty text removes).
    // Built aside, so that a failure leaves the table as it was.
    std::vector<Entry> entries;
    // The shipped tables' lines are some twenty bytes long: enough for them without a regrowth.
    entries.reserve(size_t(bytes.size() / 16 + 1));
    bool sorted = true;
    OtherKeys otherKeys;
    forEachLine(bytes, [&](QByteArrayView line, qsizetype tab) {
        const QByteArrayView key = tab >= 0 ? line.first(tab) : QByteArrayView();
        const QByteArrayView text = trimControls(tab >= 0 ? line.sliced(tab + 1) : line);
        quint32 code;
        if (codeOfKey(key, &code)) {
            sorted = sorted && (entries.empty() || entries.back().code < code) && !text.isEmpty();
            entries.push_back({code, text.data() - bytes.data(), text.size()});
        } else {
            otherKeys.apply(key, !text.isEmpty());
        }
    });
    // The shipped tables list each code once, in order: nothing to sort out.
    if (!sorted) {
        // A line's place in the file breaks the ties: the order of stable_sort, without its buffer.
        std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
            return a.code != b.code ? a.code < b.code : a.begin < b.begin;
        });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + 1 < entries.size() && entries[i + 1].code == entries[i].code)
                continue;
            if (entries[i].size > 0)
                entries[kept++] = entries[i];
        }
        entries.resize(kept);
    }

    m_count = int(entries.size()) + otherKeys.remaining();
    m_texts = std::move(entries);
    m_content = std::move(content);
}

const TTextData::Entry *TTextData::entryOf(qint32 code) const
{
    const auto it = std::lower_bound(m_texts.begin(), m_texts.end(), quint32(code),
                                     [](const Entry &e, quint32 c) { return e.code < c; });
    return it == m_texts.end() || it->code != quint32(code) ? nullptr : &*it;
}

QString TTextData::LookupCode(qint32 code) const
{
    const Entry *entry = entryOf(code);
    return entry ? QString(m_content.constData() + entry->begin, entry->size) : QString();
}

QStringView TTextData::textOf(qint32 code) const
{
    const Entry *entry = entryOf(code);
    return entry ? QStringView(m_content.constData() + entry->begin, entry->size) : QStringView();
}

} // namespace vz
