#include "campaign/texttable.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/readfile.h"

#include <QSet>

#include <algorithm>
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
    QSet<QString> otherKeys;
    forEachLine(bytes, [&](QByteArrayView line, qsizetype tab) {
        const QByteArrayView key = tab >= 0 ? line.first(tab) : QByteArrayView();
        const QByteArrayView text = trimControls(tab >= 0 ? line.sliced(tab + 1) : line);
        quint32 code;
        if (codeOfKey(key, &code)) {
            sorted = sorted && (entries.empty() || entries.back().code < code) && !text.isEmpty();
            entries.push_back({code, text.data() - bytes.data(), text.size()});
        } else if (text.isEmpty()) {
            otherKeys.remove(decodeText(key).toCaseFolded());
        } else {
            otherKeys.insert(decodeText(key).toCaseFolded());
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

    m_count = int(entries.size() + otherKeys.size());
    m_texts = std::move(entries);
    m_content = std::move(content);
}

QString TTextData::LookupCode(qint32 code) const
{
    return LookupCodeView(code).toString();
}

QStringView TTextData::LookupCodeView(qint32 code) const
{
    const auto it = std::lower_bound(m_texts.begin(), m_texts.end(), quint32(code),
                                     [](const Entry &e, quint32 c) { return e.code < c; });
    if (it == m_texts.end() || it->code != quint32(code))
        return {};
    return QStringView(m_content.constData() + it->begin, it->size);
}

} // namespace vz
