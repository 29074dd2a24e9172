#include "campaign/texttable.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/readfile.h"

namespace vz {

namespace {

// Drops every character with a code of 32 or less, blanks and control characters alike.
QStringView trimControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

// Each line to f, split on CR LF, lone CR or lone LF; a line end at the very end makes no extra
// empty line.
template<typename F>
void forEachLine(QStringView text, F &&f)
{
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            f(text.sliced(start, i - start));
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < size)
        f(text.sliced(start));
}

QString folded(const QString &key)
{
    return key.toCaseFolded();
}

// Hexadecimal of the 32-bit value, at least four digits, written digit by digit: a lookup runs
// for every line a sheet shows, and QString::arg then a case change cost more than the lookup.
int hexDigits(qint32 code, const char *digitsOf, char16_t (&key)[8])
{
    char digits[8];
    int n = 0;
    quint32 v = static_cast<quint32>(code);
    do {
        digits[n++] = digitsOf[v & 0xF];
        v >>= 4;
    } while (v != 0);
    while (n < 4)
        digits[n++] = '0';
    for (int i = 0; i < n; ++i)
        key[i] = char16_t(digits[n - 1 - i]);
    return n;
}

QString hexKey(qint32 code, const char *digitsOf)
{
    char16_t key[8];
    const int n = hexDigits(code, digitsOf, key);
    return QString(reinterpret_cast<const QChar *>(key), n);
}

} // namespace

QString TTextData::keyFor(qint32 code)
{
    return hexKey(code, "0123456789ABCDEF");
}

void TTextData::LoadFromFile(const QString &path)
{
    LoadFromBytes(readRegularFile(path, caps::TextTable));
}

void TTextData::LoadFromBytes(QByteArray raw)
{
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    // One byte is one character in Windows-1252, so line ends and TABs stay where they were.
    const QString content = decodeText(raw);
    raw.clear();

    // Built aside, so that a failure above leaves the table as it was. A removed entry is
    // only marked (empty text) while loading, and dropped at the end.
    QList<Entry> entries;
    QHash<QString, qsizetype> index;
    bool removed = false;
    forEachLine(content, [&](QStringView line) {
        const qsizetype tab = line.indexOf(u'\t');
        const QString key = tab >= 0 ? line.left(tab).toString() : QString();
        const QStringView text = trimControls(tab >= 0 ? line.sliced(tab + 1) : line);

        const QString foldedKey = folded(key);
        const auto existing = index.constFind(foldedKey);
        if (text.isEmpty()) {
            if (existing != index.constEnd()) {
                entries[*existing].text.clear();
                // By key: erase() would walk the buckets to the next entry, which nobody needs.
                index.remove(foldedKey);
                removed = true;
            }
        } else if (existing != index.constEnd()) {
            entries[*existing] = Entry{key, text.toString()};
        } else {
            index.insert(foldedKey, entries.size());
            entries.append(Entry{key, text.toString()});
        }
    });

    // Only a removal moves the entries after it: the index is built again then alone.
    if (removed) {
        entries.removeIf([](const Entry &entry) { return entry.text.isEmpty(); });
        index.clear();
        for (qsizetype i = 0; i < entries.size(); ++i)
            index.insert(folded(entries.at(i).key), i);
    }

    m_entries = std::move(entries);
    m_index = std::move(index);
}

QString TTextData::LookupCode(qint32 code) const
{
    // The index keeps its keys folded: lower-case digits, looked up in place without a string of
    // their own.
    char16_t key[8];
    const int n = hexDigits(code, "0123456789abcdef", key);
    const qsizetype at = m_index.value(QString::fromRawData(reinterpret_cast<const QChar *>(key), n), -1);
    return at >= 0 ? m_entries.at(at).text : QString();
}

} // namespace vz
