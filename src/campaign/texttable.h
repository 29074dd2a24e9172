#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace vz {

// One of the editor folder's text tables (medals, ranks, short ranks, statuses): lines of
// "KEY<TAB>text" that name the numeric codes stored in a campaign file.
class TTextData
{
public:
    TTextData() = default;

    // Replaces the content with the entries of the file (Windows-1252, CR LF, CR or LF line ends,
    // text ends at the first NUL byte). A later line with the same key replaces the text, a line
    // with an empty text removes the entry. Throws vz::Error "Ne peut ouvrir le fichier %s" when
    // the file cannot be read; the table then keeps what it held.
    void LoadFromFile(const QString &path);
    // The same from the file's bytes, whatever their size (in memory for the fuzzing harness).
    void LoadFromBytes(QByteArray raw);

    // The text of the first entry whose key is the code in upper-case hexadecimal, at least four
    // digits (negative codes as their eight-digit two's complement); empty text when none.
    QString LookupCode(qint32 code) const;

    int count() const { return int(m_entries.size()); }

    // Builds the key that LookupCode looks for.
    static QString keyFor(qint32 code);

private:
    struct Entry
    {
        QString key;
        QString text;
    };

    // Keys differ case-insensitively after loading, so a hash on the case-folded key finds the
    // same entry as a search in order would, without making a large file quadratic to load.
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};

} // namespace vz
