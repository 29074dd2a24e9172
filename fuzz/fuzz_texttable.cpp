// A text table of the editor folder (Medals.txt, Ranks.txt, ...), loaded from a file, checked
// against a plain list that applies the same rules line by line.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/texttable.h"

#include <QList>

namespace {

struct Entry
{
    QString key;
    QString text;
};

bool sameKey(const QString &a, const QString &b)
{
    return a.toCaseFolded() == b.toCaseFolded();
}

QString withoutControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

// The table's rules, applied the slow way: a search through the list for every line.
QList<Entry> expectedEntries(QByteArray raw)
{
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    const QString content = vz::decodeText(raw);

    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c != u'\r' && c != u'\n') {
            current += c;
            continue;
        }
        lines << current;
        current.clear();
        if (c == u'\r' && i + 1 < content.size() && content.at(i + 1) == u'\n')
            ++i;
    }
    if (!current.isEmpty())
        lines << current;

    QList<Entry> entries;
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        const QString key = tab >= 0 ? line.left(tab) : QString();
        const QString text = withoutControls(tab >= 0 ? line.mid(tab + 1) : line);
        qsizetype found = -1;
        for (qsizetype i = 0; i < entries.size() && found < 0; ++i) {
            if (sameKey(entries.at(i).key, key))
                found = i;
        }
        if (text.isEmpty()) {
            if (found >= 0)
                entries.removeAt(found);
        } else if (found >= 0) {
            entries[found] = Entry{key, text};
        } else {
            entries.append(Entry{key, text});
        }
    }
    return entries;
}

QString expectedLookup(const QList<Entry> &entries, qint32 code)
{
    const QString key = vz::TTextData::keyFor(code);
    for (const Entry &entry : entries) {
        if (sameKey(entry.key, key))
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

    // Loading again replaces the content rather than adding to it; now and then the file is read
    // by path, which must give the same table.
    vz::TTextData again;
    again.LoadFromBytes(raw);
    if (vz::fuzz::throughFile(raw)) {
        const QString path = vz::fuzz::scratchPath(QStringLiteral("Medals.txt"));
        vz::fuzz::writeScratch(path, raw);
        try {
            again.LoadFromFile(path);
        } catch (const vz::Error &) {
            FUZZ_CHECK(!"a readable table file was refused");
        }
    } else {
        again.LoadFromBytes(raw);
    }
    FUZZ_CHECK(again.count() == table.count());

    // The plain list is quadratic; long tables are left to the checks above.
    if (raw.count('\n') + raw.count('\r') > 400)
        return 0;
    const QList<Entry> entries = expectedEntries(raw);
    FUZZ_CHECK(table.count() == entries.size());

    QList<qint32> codes{0, 1, -1, 0x101, 0x7FFFFFFF, qint32(0x80000000)};
    for (const Entry &entry : entries) {
        bool ok = false;
        const quint32 code = entry.key.toUInt(&ok, 16);
        if (ok)
            codes << qint32(code);
    }
    for (size_t i = 0; i + 4 <= size && i < 16; i += 4)
        codes << qint32(quint32(data[i]) | quint32(data[i + 1]) << 8 | quint32(data[i + 2]) << 16
                        | quint32(data[i + 3]) << 24);
    for (const qint32 code : codes) {
        FUZZ_CHECK(table.LookupCode(code) == expectedLookup(entries, code));
        FUZZ_CHECK(again.LookupCode(code) == table.LookupCode(code));
    }
    return 0;
}
