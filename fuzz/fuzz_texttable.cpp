// A text table of the editor folder (Medals.txt, Ranks.txt, ...), loaded from a file, checked
// against a plain list that applies the same rules line by line.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/texttable.h"

#include <QList>
#include <QStringList>

namespace {

struct Entry
{
    QString key;
    QString foldedKey; // folded once: the plain list compares it with every line's key
    QString text;
};

QString withoutControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin).toString();
}

// The table's rules, applied the slow way: a search through the list for every line.
QList<Entry> expectedEntries(QByteArray raw)
{
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    const QString content = vz::decodeText(raw);

    QList<QStringView> lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << QStringView(content).sliced(begin, i - begin);
        if (c == u'\r' && i + 1 < content.size() && content.at(i + 1) == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < content.size())
        lines << QStringView(content).sliced(begin);

    QList<Entry> entries;
    for (const QStringView line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        const QString key = tab >= 0 ? line.left(tab).toString() : QString();
        const QString foldedKey = key.toCaseFolded();
        const QString text = withoutControls(tab >= 0 ? line.sliced(tab + 1) : line);
        qsizetype found = -1;
        for (qsizetype i = 0; i < entries.size() && found < 0; ++i) {
            if (entries.at(i).foldedKey == foldedKey)
                found = i;
        }
        if (text.isEmpty()) {
            if (found >= 0)
                entries.removeAt(found);
        } else if (found >= 0) {
            entries[found] = Entry{key, foldedKey, text};
        } else {
            entries.append(Entry{key, foldedKey, text});
        }
    }
    return entries;
}

QString expectedLookup(const QList<Entry> &entries, qint32 code)
{
    const QString key = vz::TTextData::keyFor(code).toCaseFolded();
    for (const Entry &entry : entries) {
        if (entry.foldedKey == key)
            return entry.text;
    }
    return QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw = vz::fuzz::input(data, size);

    vz::TTextData table;
    table.LoadFromBytes(raw);
    // At most one entry per line.
    FUZZ_CHECK(table.count() <= raw.count('\n') + raw.count('\r') + 1);
    const int loaded = table.count();

    // The codes looked up: a few fixed ones, every key of the table, the input's first words.
    QList<qint32> codes{0, 1, -1, 0x101, 0x7FFFFFFF, qint32(0x80000000)};
    for (size_t i = 0; i + 4 <= size && i < 16; i += 4)
        codes << qint32(quint32(data[i]) | quint32(data[i + 1]) << 8 | quint32(data[i + 2]) << 16
                        | quint32(data[i + 3]) << 24);
    // The plain list is quadratic; long tables are left to the checks of the counts.
    const bool small = raw.count('\n') + raw.count('\r') <= 400;
    QList<Entry> entries;
    if (small) {
        entries = expectedEntries(raw);
        FUZZ_CHECK(table.count() == entries.size());
        for (const Entry &entry : entries) {
            bool ok = false;
            const quint32 code = entry.key.toUInt(&ok, 16);
            if (ok)
                codes << qint32(code);
        }
    }
    QStringList found;
    for (const qint32 code : codes) {
        found << table.LookupCode(code);
        if (small)
            FUZZ_CHECK(found.last() == expectedLookup(entries, code));
    }

    // Loading again replaces the content rather than adding to it; now and then the file is read
    // by path, which must give the same table.
    if (vz::fuzz::throughFile(raw)) {
        const QString path = vz::fuzz::scratchPath(QStringLiteral("Medals.txt"));
        vz::fuzz::writeScratch(path, raw);
        try {
            table.LoadFromFile(path);
        } catch (const vz::Error &) {
            FUZZ_CHECK(!"a readable table file was refused");
        }
    } else {
        table.LoadFromBytes(raw);
    }
    FUZZ_CHECK(table.count() == loaded);
    for (qsizetype i = 0; i < codes.size(); ++i)
        FUZZ_CHECK(table.LookupCode(codes.at(i)) == found.at(i));
    return 0;
}
