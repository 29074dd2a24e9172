#pragma once

#include <QString>

#include <vector>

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
    // The same text as a view of the table, valid until the table is loaded again or destroyed.
    QStringView textOf(qint32 code) const;

    int count() const { return m_count; }

    // Builds the key that LookupCode looks for.
    static QString keyFor(qint32 code);

private:
    // Keys differ case-insensitively after loading. Only a key written as keyFor writes a code
    // (in either case) can ever be looked up, so those are kept by their code, with no text of the
    // key to fold, hash and hold; any other key only counts.
    // Sorted by code, each text a place in m_content: a table holds a few dozen entries, looked
    // up a few times a sheet.
    struct Entry
    {
        quint32 code;
        qsizetype begin;
        qsizetype size;
    };
    const Entry *entryOf(qint32 code) const;

    std::vector<Entry> m_texts;
    QString m_content;
    int m_count = 0;
};

} // namespace vz
