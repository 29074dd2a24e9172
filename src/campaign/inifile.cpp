#include "campaign/inifile.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/readfile.h"
#include "campaign/safefile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>

// The game and its players edit these files by hand. QSettings and the usual INI libraries
// rewrite the whole file on save (line ends, blank lines, spacing, comments), so we patch the
// one line that changes and copy every other byte through.

#include <algorithm>
#include <memory>

namespace vz {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

struct Span
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

Span trimmedSpan(const QByteArray &raw, qsizetype begin, qsizetype end)
{
    while (begin < end && isBlank(raw.at(begin)))
        ++begin;
    while (end > begin && isBlank(raw.at(end - 1)))
        --end;
    return {begin, end};
}

// One line of the file: its text runs from begin to contentEnd, its line end (CR LF, LF,
// CR, or nothing on a last line) from contentEnd to end.
struct Line
{
    enum Kind { Blank, Comment, Section, Key, Other };

    qsizetype begin = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
    Kind kind = Other;
    QString name;             // section or key name, without the blanks around it
    Span value;               // Key: the value, without the blanks around it
    qsizetype valueStart = 0; // Key: first byte after '=' and the blanks that follow it
};

// The first c inside the span, -1 when none: a search that stops at the end of the line keeps
// reading a large file linear.
qsizetype indexInSpan(const QByteArray &raw, char c, const Span &span)
{
    const auto begin = raw.cbegin() + span.begin;
    const auto end = raw.cbegin() + span.end;
    const auto found = std::find(begin, end, c);
    return found == end ? -1 : found - raw.cbegin();
}

// How the bytes of one file are read as text: the game's files are Windows-1252; the editor's
// own settings file is UTF-8, or Windows-1252 when an older editor wrote it.
bool readsAsUtf8(const QByteArray &raw, IniFile::Encoding encoding)
{
    // Valid UTF-8 survives the round trip; anything else comes back with replacement characters.
    return encoding == IniFile::Encoding::Utf8 && QString::fromUtf8(raw).toUtf8() == raw;
}

QString decodeField(const QByteArray &raw, bool utf8)
{
    return utf8 ? QString::fromUtf8(raw) : decodeText(raw);
}

QList<Line> parseLines(const QByteArray &raw, bool utf8)
{
    QList<Line> lines;
    // One allocation for a file of many lines, rather than a copy of them all at each growth.
    lines.reserve(raw.count('\n') + raw.count('\r') + 1);
    const qsizetype size = raw.size();
    qsizetype start = 0;
    while (start < size) {
        Line line;
        line.begin = start;
        qsizetype i = start;
        while (i < size && raw.at(i) != '\r' && raw.at(i) != '\n')
            ++i;
        line.contentEnd = i;
        if (i < size)
            i += (raw.at(i) == '\r' && i + 1 < size && raw.at(i + 1) == '\n') ? 2 : 1;
        line.end = i;
        start = i;

        const Span text = trimmedSpan(raw, line.begin, line.contentEnd);
        if (text.begin == text.end) {
            line.kind = Line::Blank;
        } else if (raw.at(text.begin) == ';' || raw.at(text.begin) == '#') {
            line.kind = Line::Comment;
        } else if (const qsizetype close = indexInSpan(raw, ']', text); raw.at(text.begin) == '[' && close >= 0) {
            line.kind = Line::Section;
            const Span name = trimmedSpan(raw, text.begin + 1, close);
            line.name = decodeField(raw.mid(name.begin, name.end - name.begin), utf8);
        } else if (const qsizetype equals = indexInSpan(raw, '=', text); equals >= 0) {
            line.kind = Line::Key;
            const Span name = trimmedSpan(raw, text.begin, equals);
            line.name = decodeField(raw.mid(name.begin, name.end - name.begin), utf8);
            line.value = trimmedSpan(raw, equals + 1, line.contentEnd);
            line.valueStart = line.value.begin;
        }
        lines.append(line);
    }
    return lines;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key lives: the first section of that name, and the first key of that name in it.
struct Location
{
    qsizetype section = -1;    // index of the section line
    qsizetype sectionEnd = -1; // index of the line after the section's last line
    qsizetype key = -1;        // index of the key line
};

Location locate(const QList<Line> &lines, const QString &section, const QString &key)
{
    Location where;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).kind == Line::Section && sameName(lines.at(i).name, section)) {
            where.section = i;
            break;
        }
    }
    if (where.section < 0)
        return where;
    qsizetype i = where.section + 1;
    for (; i < lines.size() && lines.at(i).kind != Line::Section; ++i) {
        if (where.key < 0 && lines.at(i).kind == Line::Key && sameName(lines.at(i).name, key))
            where.key = i;
    }
    where.sectionEnd = i;
    return where;
}

QByteArray lineEndingOf(const QByteArray &raw)
{
    if (raw.contains("\r\n"))
        return QByteArrayLiteral("\r\n");
    if (raw.contains('\n'))
        return QByteArrayLiteral("\n");
    if (raw.contains('\r'))
        return QByteArrayLiteral("\r");
    // A new file: the game is a Windows program.
    return QByteArrayLiteral("\r\n");
}

// Encodes a name or value for the file; refuses what the file cannot hold on one line.
QByteArray encodeField(const QString &text, const QString &path, bool utf8)
{
    QByteArray raw;
    if (utf8)
        raw = text.toUtf8();
    if ((!utf8 && !encodeText(text, &raw)) || raw.contains('\r') || raw.contains('\n') || raw.contains('\0'))
        throw Error(msg::cannotWrite(path));
    return raw;
}

QByteArray patched(const QByteArray &raw, const QByteArray &section, const QByteArray &key, const QByteArray &value,
                   const QString &sectionName, const QString &keyName, bool utf8)
{
    const QList<Line> lines = parseLines(raw, utf8);
    const Location where = locate(lines, sectionName, keyName);
    const QByteArray eol = lineEndingOf(raw);
    const QByteArray keyLine = key + '=' + value;

    if (where.key >= 0) {
        const Line &line = lines.at(where.key);
        return raw.left(line.valueStart) + value + raw.mid(line.contentEnd);
    }

    // A file that ends without a line end keeps ending without one: the text we add is joined
    // to the last line by a line end in front of it, rather than followed by one.
    if (where.section >= 0) {
        qsizetype after = where.section;
        for (qsizetype i = where.section + 1; i < where.sectionEnd; ++i) {
            if (lines.at(i).kind == Line::Key)
                after = i;
        }
        const Line &line = lines.at(after);
        if (line.end == line.contentEnd)
            return raw + eol + keyLine;
        return raw.left(line.end) + keyLine + eol + raw.mid(line.end);
    }

    const QByteArray newSection = '[' + section + ']' + eol + keyLine;
    if (lines.isEmpty())
        return raw + newSection + eol;
    const Line &last = lines.last();
    if (last.end == last.contentEnd)
        return raw + eol + eol + newSection;
    if (last.kind == Line::Blank)
        return raw + newSection + eol;
    return raw + eol + newSection + eol;
}

} // namespace

std::optional<qint32> parseIniInteger(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;

    qsizetype digitsAt = 0;
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digitsAt = 2;
    } else if (t.startsWith(u'$')) {
        base = 16;
        digitsAt = 1;
    }

    bool negative = false;
    if (base == 10 && (t.at(0) == u'-' || t.at(0) == u'+')) {
        negative = t.at(0) == u'-';
        digitsAt = 1;
    }
    if (digitsAt >= t.size())
        return std::nullopt;

    // Fits every 32-bit value with room to spare, so overflow is seen before it happens.
    quint64 magnitude = 0;
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (qsizetype i = digitsAt; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }

    if (base == 16)
        return static_cast<qint32>(static_cast<quint32>(magnitude));
    return negative ? static_cast<qint32>(-static_cast<qint64>(magnitude)) : static_cast<qint32>(magnitude);
}

struct IniSnapshot::Parsed
{
    QByteArray raw;
    bool utf8 = false;
    QList<Line> lines;
};

QString IniSnapshot::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (!m_parsed)
        return defaultValue;
    const Location where = locate(m_parsed->lines, section, key);
    if (where.key < 0)
        return defaultValue;
    const Span value = m_parsed->lines.at(where.key).value;
    return decodeField(m_parsed->raw.mid(value.begin, value.end - value.begin), m_parsed->utf8);
}

qint32 IniSnapshot::readInteger(const QString &section, const QString &key, qint32 fallback) const
{
    return parseIniInteger(readString(section, key)).value_or(fallback);
}

IniFile::IniFile(QString path, Encoding encoding) : m_path(std::move(path)), m_encoding(encoding) { }

std::optional<QByteArray> IniFile::readRaw() const
{
    // A missing file holds no key, nor does a folder in its place (no read of it can wait or
    // flood; the write then reports it). Anything else that cannot be read as a regular file
    // within the cap is told to the user.
    const QFileInfo info(m_path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return readRegularFile(m_path, caps::IniFile);
}

IniSnapshot IniFile::read() const
{
    IniSnapshot snapshot;
    std::optional<QByteArray> raw = readRaw();
    if (!raw)
        return snapshot;
    auto parsed = std::make_shared<IniSnapshot::Parsed>();
    parsed->utf8 = readsAsUtf8(*raw, m_encoding);
    parsed->lines = parseLines(*raw, parsed->utf8);
    parsed->raw = std::move(*raw);
    snapshot.m_parsed = std::move(parsed);
    return snapshot;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return read().readString(section, key, defaultValue);
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 fallback) const
{
    return read().readInteger(section, key, fallback);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QByteArray raw;
    try {
        raw = readRaw().value_or(QByteArray());
    } catch (const Error &) {
        throw Error(msg::cannotWrite(m_path));
    }
    const bool utf8 = m_encoding == Encoding::Utf8;
    // An older editor's Windows-1252 settings file becomes UTF-8 as a whole: every text in it
    // stays the same, and one file never mixes two encodings.
    if (utf8 && !readsAsUtf8(raw, m_encoding))
        raw = decodeText(raw).toUtf8();

    const QByteArray rawSection = encodeField(section, m_path, utf8);
    const QByteArray rawKey = encodeField(key, m_path, utf8);
    const QByteArray rawValue = encodeField(value, m_path, utf8);

    const QByteArray content = patched(raw, rawSection, rawKey, rawValue, section, key, utf8);
    try {
        ReplaceOptions options;
        // A small file that its folder does not let us replace is written over in place.
        options.directWriteFallback = true;
        writeFileAtomically(m_path, content, options);
    } catch (const Error &) {
        // The user asked to write a setting, not to create a file: one message for every failure.
        throw Error(msg::cannotWrite(m_path));
    }
}

} // namespace vz
