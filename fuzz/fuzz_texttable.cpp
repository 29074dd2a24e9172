// A text table of the editor folder (Medals.txt, Ranks.txt, ...), loaded from a file, checked
// against a plain list that applies the same rules line by line.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/texttable.h"

#include <QList>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Key and text are views of the decoded content, the folded key a view of the same place in the
// folded content, which the caller keeps.
struct Entry
{
    QStringView key;
    QStringView foldedKey; // the plain list compares it with every line's key
    size_t hash;           // of foldedKey: most keys are told apart without comparing the texts
    QStringView text;
};

// Every character of Windows-1252 folds to one character, whatever surrounds it: the folded content
// has each line's folded key where the content has the key, so no key is folded on its own.
// The characters of the 256 bytes, as the core decodes them.
const QString &windows1252()
{
    static const QString characters = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        return vz::decodeText(all);
    }();
    return characters;
}

// The same as vz::decodeText, a character a byte, by the harness's own loop: the core's loop is
// traced for the fuzzer, and the load already runs it on the same bytes.
QString decodedText(QByteArrayView raw)
{
    const QChar *const characters = windows1252().constData();
    QString text(raw.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : raw)
        *out++ = characters[uchar(c)];
    return text;
}

bool foldKeepsPlaces()
{
    const QString &decoded = windows1252();
    QString oneByOne;
    for (const QChar c : decoded) {
        const QString folded = QString(c).toCaseFolded();
        if (folded.size() != 1)
            return false;
        oneByOne += folded;
    }
    return decoded.toCaseFolded() == oneByOne;
}

QStringView withoutControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

// The entry of that folded key, -1 when none: a search through the whole list.
qsizetype indexOf(const QList<Entry> &entries, QStringView foldedKey, size_t hash)
{
    const Entry *const first = entries.constData();
    for (const Entry *entry = first; entry != first + entries.size(); ++entry) {
        if (entry->hash == hash && entry->foldedKey == foldedKey)
            return entry - first;
    }
    return -1;
}

// The table's rules, applied the slow way: a search through the list for every line. *decoded and
// *folded hold the decoded text and its case folding, which the entries point into.
QList<Entry> expectedEntries(QByteArrayView raw, QString *decoded, QString *folded)
{
    static const bool placesKept = foldKeepsPlaces();
    FUZZ_CHECK(placesKept);
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    *decoded = decodedText(raw);
    *folded = decoded->toCaseFolded();
    const QString &content = *decoded;

    QList<Entry> entries;
    const auto apply = [&](QStringView line) {
        const qsizetype tab = line.indexOf(u'\t');
        const QStringView key = tab >= 0 ? line.left(tab) : QStringView();
        const QStringView foldedKey =
            tab >= 0 ? QStringView(*folded).sliced(line.data() - content.data(), tab) : QStringView();
        const size_t hash = qHash(foldedKey);
        const QStringView text = withoutControls(tab >= 0 ? line.sliced(tab + 1) : line);
        const qsizetype found = indexOf(entries, foldedKey, hash);
        if (text.isEmpty()) {
            if (found >= 0)
                entries.removeAt(found);
        } else if (found >= 0) {
            entries[found] = Entry{key, foldedKey, hash, text};
        } else {
            entries.append(Entry{key, foldedKey, hash, text});
        }
    };
    qsizetype begin = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        apply(QStringView(content).sliced(begin, i - begin));
        if (c == u'\r' && i + 1 < content.size() && content.at(i + 1) == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < content.size())
        apply(QStringView(content).sliced(begin));
    return entries;
}

// The key LookupCode looks for, folded: the code in hexadecimal, at least four digits, in lower
// case (upper-case digits fold to them), made here rather than by keyFor, which is checked
// against it.
struct FoldedKey
{
    explicit FoldedKey(qint32 code)
    {
        char16_t digits[8];
        quint32 v = quint32(code);
        do {
            digits[size++] = u"0123456789abcdef"[v & 0xF];
            v >>= 4;
        } while (v != 0);
        while (size < 4)
            digits[size++] = u'0';
        std::reverse_copy(digits, digits + size, text);
    }
    QStringView view() const { return QStringView(text, size); }
    char16_t text[8];
    qsizetype size = 0;
};

QStringView expectedLookup(const QList<Entry> &entries, qint32 code)
{
    const FoldedKey key(code);
    const qsizetype found = indexOf(entries, key.view(), qHash(key.view()));
    return found >= 0 ? entries.at(found).text : QStringView();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw = vz::fuzz::inPlace(data, size);

    // The table first holds other entries, which the input's load must replace. (Loading the same
    // bytes twice would not tell a load that adds to the content: it gives the same table again.)
    // A copy of a table loaded once: no load's counters in this run but the input's.
    static const vz::TTextData before = [] {
        vz::TTextData t;
        t.LoadFromBytes(QByteArrayLiteral("0000\tzero\r\n0001\tone\nABCD\tx\rother\ty\n"));
        FUZZ_CHECK(t.count() == 4 && t.LookupCode(0xABCD) == QLatin1String("x"));
        return t;
    }();
    vz::TTextData table = before;
    table.LoadFromBytes(raw);
    // At most one entry per line.
    const qsizetype lineEnds = raw.count('\n') + raw.count('\r');
    FUZZ_CHECK(table.count() <= lineEnds + 1);
    const int loaded = table.count();

    // The codes looked up: a few fixed ones, every key of the table, the input's first words.
    QVarLengthArray<qint32, 64> codes{0, 1, -1, 0x101, 0xABCD, 0x7FFFFFFF, qint32(0x80000000)};
    for (size_t i = 0; i + 4 <= size && i < 16; i += 4)
        codes.append(qint32(quint32(data[i]) | quint32(data[i + 1]) << 8 | quint32(data[i + 2]) << 16
                            | quint32(data[i + 3]) << 24));
    // The plain list is quadratic; long tables are compared with a fresh load instead (below).
    const bool small = lineEnds <= 400;
    QString content;
    QString folded;
    QList<Entry> entries;
    if (small) {
        entries = expectedEntries(raw, &content, &folded);
        FUZZ_CHECK(table.count() == entries.size());
        for (const Entry &entry : entries) {
            bool ok = false;
            const quint32 code = entry.key.toUInt(&ok, 16);
            if (ok)
                codes.append(qint32(code));
        }
    }
    // Texts as views of the table, which outlives them; one code a run, picked by the input, is
    // looked up as a string too, and its key made by keyFor.
    QVarLengthArray<QStringView, 64> found;
    for (const qint32 code : codes) {
        found.append(table.textOf(code));
        if (small)
            FUZZ_CHECK(found.last() == expectedLookup(entries, code));
    }
    const qsizetype picked = size > 0 ? data[size - 1] % codes.size() : 0;
    const QString text = table.LookupCode(codes.at(picked));
    FUZZ_CHECK(text == found.at(picked) && text.isNull() == found.at(picked).isEmpty());
    FUZZ_CHECK(vz::TTextData::keyFor(codes.at(picked)).toCaseFolded() == FoldedKey(codes.at(picked)).view());

    // For a long table the plain list is not made: the content must still be the input's alone,
    // as a fresh table loads it.
    if (!small) {
        vz::TTextData fresh;
        fresh.LoadFromBytes(raw);
        FUZZ_CHECK(fresh.count() == loaded);
        for (qsizetype i = 0; i < codes.size(); ++i)
            FUZZ_CHECK(fresh.textOf(codes.at(i)) == found.at(i));
    }

    // Now and then the file is read by path, which must give the same table, again in place of
    // what the table holds.
    if (!vz::fuzz::throughFile(raw))
        return 0;
    const QString path = vz::fuzz::scratchPath(QStringLiteral("Medals.txt"));
    vz::fuzz::writeScratch(path, raw);
    vz::TTextData fromFile = before;
    try {
        fromFile.LoadFromFile(path);
    } catch (const vz::Error &) {
        FUZZ_CHECK(!"a readable table file was refused");
    }
    FUZZ_CHECK(fromFile.count() == loaded);
    for (qsizetype i = 0; i < codes.size(); ++i)
        FUZZ_CHECK(fromFile.LookupCode(codes.at(i)) == found.at(i));
    return 0;
}
