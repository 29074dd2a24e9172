#include "campaign/texttable.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/readfile.h"

#include <QSet>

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

// The code whose keyFor is key, in either case: four hexadecimal digits, or five to eight
// without a leading zero. A Windows-1252 character folds to no ASCII digit or letter, so no other
// key folds to the key of a code.
bool codeOfKey(QStringView key, quint32 *code)
{
    if (key.size() < 4 || key.size() > 8 || (key.size() > 4 && key.front() == u'0'))
        return false;
    quint32 value = 0;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        quint32 digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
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
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    // One byte is one character in Windows-1252, so line ends and TABs stay where they were.
    const QString content = decodeText(raw);
    raw.clear();

    // Built aside, so that a failure above leaves the table as it was.
    QHash<quint32, QString> texts;
    QSet<QString> otherKeys;
    forEachLine(content, [&](QStringView line) {
        const qsizetype tab = line.indexOf(u'\t');
        const QStringView key = tab >= 0 ? line.left(tab) : QStringView();
        const QStringView text = trimControls(tab >= 0 ? line.sliced(tab + 1) : line);
        quint32 code;
        if (codeOfKey(key, &code)) {
            if (text.isEmpty())
                texts.remove(code);
            else
                texts.insert(code, text.toString());
        } else if (text.isEmpty()) {
            otherKeys.remove(key.toString().toCaseFolded());
        } else {
            otherKeys.insert(key.toString().toCaseFolded());
        }
    });

    m_count = int(texts.size() + otherKeys.size());
    m_texts = std::move(texts);
}

QString TTextData::LookupCode(qint32 code) const
{
    return m_texts.value(quint32(code));
}

} // namespace vz
