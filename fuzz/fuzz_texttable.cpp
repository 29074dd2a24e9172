// A text table of the editor folder (Medals.txt, Ranks.txt, ...), loaded from a file, checked
// against a plain list that applies the same rules line by line.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/texttable.h"

#include <QList>
#include <QStringList>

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
bool foldKeepsPlaces()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString decoded = vz::decodeText(all);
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
QList<Entry> expectedEntries(QByteArray raw, QString *decoded, QString *folded)
{
    static const bool placesKept = foldKeepsPlaces();
    FUZZ_CHECK(placesKept);
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    *decoded = vz::decodeText(raw);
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

QStringView expectedLookup(const QList<Entry> &entries, qint32 code)
{
    const QString key = vz::TTextData::keyFor(code).toCaseFolded(); // folded in place
    const qsizetype found = indexOf(entries, key, qHash(key));
    return found >= 0 ? entries.at(found).text : QStringView();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw = vz::fuzz::input(data, size);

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
    FUZZ_CHECK(table.count() <= raw.count('\n') + raw.count('\r') + 1);
    const int loaded = table.count();

    // The codes looked up: a few fixed ones, every key of the table, the input's first words.
    QList<qint32> codes{0, 1, -1, 0x101, 0xABCD, 0x7FFFFFFF, qint32(0x80000000)};
    for (size_t i = 0; i + 4 <= size && i < 16; i += 4)
        codes << qint32(quint32(data[i]) | quint32(data[i + 1]) << 8 | quint32(data[i + 2]) << 16
                        | quint32(data[i + 3]) << 24);
    // The plain list is quadratic; long tables are compared with a fresh load instead (below).
    const bool small = raw.count('\n') + raw.count('\r') <= 400;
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
                codes << qint32(code);
        }
    }
    QStringList found;
    found.reserve(codes.size());
    for (const qint32 code : codes) {
        found << table.LookupCode(code);
        if (small)
            FUZZ_CHECK(found.last() == expectedLookup(entries, code));
    }

    // For a long table the plain list is not made: the content must still be the input's alone,
    // as a fresh table loads it.
    if (!small) {
        vz::TTextData fresh;
        fresh.LoadFromBytes(raw);
        FUZZ_CHECK(fresh.count() == loaded);
        for (qsizetype i = 0; i < codes.size(); ++i)
            FUZZ_CHECK(fresh.LookupCode(codes.at(i)) == found.at(i));
    }

    // Now and then the file is read by path, which must give the same table, again in place of
    // what the table holds.
    if (!vz::fuzz::throughFile(raw))
        return 0;
    const QString path = vz::fuzz::scratchPath(QStringLiteral("Medals.txt"));
    vz::fuzz::writeScratch(path, raw);
    table = before;
    try {
        table.LoadFromFile(path);
    } catch (const vz::Error &) {
        FUZZ_CHECK(!"a readable table file was refused");
    }
    FUZZ_CHECK(table.count() == loaded);
    for (qsizetype i = 0; i < codes.size(); ++i)
        FUZZ_CHECK(table.LookupCode(codes.at(i)) == found.at(i));
    return 0;
}
