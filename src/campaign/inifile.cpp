#include "campaign/inifile.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/readfile.h"
#include "campaign/safefile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringConverter>

// The game and its players edit these files by hand. QSettings and the usual INI libraries
// rewrite the whole file on save (line ends, blank lines, spacing, comments), so we patch the
// one line that changes and copy every other byte through.

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>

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

// The parse walks the bytes with pointers: it runs over every byte of every read.
struct Range
{
    const char *first;
    const char *last;
};

Range trimmed(const char *first, const char *last)
{
    while (first != last && isBlank(*first))
        ++first;
    while (last != first && isBlank(last[-1]))
        --last;
    return {first, last};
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
    Span name;                // section or key name, without the blanks around it
    Span value;               // Key: the value, without the blanks around it
    qsizetype valueStart = 0; // Key: first byte after '=' and the blanks that follow it
    bool utf8 = false;        // how the line's bytes are read as text
};

// The first c of the range, null when none: a search that stops at the end of the line keeps
// reading a large file linear.
const char *find(const Range &range, char c)
{
    return static_cast<const char *>(std::memchr(range.first, c, size_t(range.last - range.first)));
}

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// How the bytes of one line are read as text: the game's files are Windows-1252; the editor's own
// settings file is UTF-8, line by line, so that a line an older editor wrote in Windows-1252, or
// one stray byte, leaves every other line as it reads.
bool readsAsUtf8(QByteArrayView raw, bool editorFile)
{
    if (!editorFile)
        return false;
    // What QString::fromUtf8 gives back byte for byte: valid UTF-8 that does not start with a byte
    // order mark (which it drops). Checked without decoding: this runs on every line of every read.
    return raw.isValidUtf8() && !raw.startsWith(Utf8Bom);
}

QString decodeField(QByteArrayView raw, bool utf8)
{
    return utf8 ? QString::fromUtf8(raw) : decodeText(raw);
}

// The next CR or LF at or after a position (the end when none): each is searched with memchr and
// searched again only once passed, so a file is scanned once whichever line ends it has.
struct LineEnds
{
    const char *end;
    const char *cr;
    const char *lf;

    LineEnds(const char *begin, const char *end) : end(end), cr(find('\r', begin)), lf(find('\n', begin)) { }

    const char *next(const char *from)
    {
        if (cr < from)
            cr = find('\r', from);
        if (lf < from)
            lf = find('\n', from);
        return std::min(cr, lf);
    }
    const char *find(char c, const char *from) const
    {
        const void *found = std::memchr(from, c, size_t(end - from));
        return found ? static_cast<const char *>(found) : end;
    }
};

// start: where the text begins, after a UTF-8 byte order mark (Windows Notepad writes one), which
// stays where it is.
QList<Line> parseLines(const QByteArray &raw, bool editorFile, qsizetype start = 0)
{
    QList<Line> lines;
    // One allocation for a file of many lines, rather than a copy of them all at each growth.
    lines.reserve(raw.count('\n') + raw.count('\r') + 1);
    const char *const data = raw.constData();
    const char *const end = data + raw.size();
    const auto spanOf = [data](const Range &range) { return Span{range.first - data, range.last - data}; };
    LineEnds ends(data + start, end);
    for (const char *at = data + start; at < end;) {
        // Made in place: a file of many short lines would cost a copy of each.
        Line &line = lines.emplace_back();
        const char *const contentEnd = ends.next(at);
        const char *next = contentEnd;
        if (next != end)
            next += (*next == '\r' && next + 1 != end && next[1] == '\n') ? 2 : 1;
        line.begin = at - data;
        line.contentEnd = contentEnd - data;
        line.end = next - data;
        line.utf8 = readsAsUtf8(QByteArrayView(at, contentEnd), editorFile);

        const Range text = trimmed(at, contentEnd);
        const char *close = nullptr;
        const char *equals = nullptr;
        if (text.first == text.last) {
            line.kind = Line::Blank;
        } else if (*text.first == ';' || *text.first == '#') {
            line.kind = Line::Comment;
        } else if (*text.first == '[' && (close = find(text, ']'))) {
            line.kind = Line::Section;
            line.name = spanOf(trimmed(text.first + 1, close));
        } else if ((equals = find(text, '='))) {
            line.kind = Line::Key;
            line.name = spanOf(trimmed(text.first, equals));
            line.value = spanOf(trimmed(equals + 1, contentEnd));
            line.valueStart = line.value.begin;
        }
        at = next;
    }
    return lines;
}

// Names are nearly always ASCII, which reads the same in every encoding of these files: only the
// others are decoded, when compared, rather than one string per line of every read (a line stays
// small: a file at the cap holds hundreds of thousands).
bool hasName(const QByteArray &raw, const Line &line, const QString &name)
{
    const QByteArrayView bytes = QByteArrayView(raw).sliced(line.name.begin, line.name.end - line.name.begin);
    if (!std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return decodeField(bytes, line.utf8).compare(name, Qt::CaseInsensitive) == 0;
    return name.compare(QLatin1StringView(bytes.data(), bytes.size()), Qt::CaseInsensitive) == 0;
}

// Where a key lives: the first section of that name, and the first key of that name in it.
struct Location
{
    qsizetype section = -1;    // index of the section line
    qsizetype sectionEnd = -1; // index of the line after the section's last line
    qsizetype key = -1;        // index of the key line
};

Location locate(const QByteArray &raw, const QList<Line> &lines, const QString &section, const QString &key)
{
    Location where;
    const Line *const first = lines.constData();
    const Line *const end = first + lines.size();
    const Line *at = first;
    while (at != end && !(at->kind == Line::Section && hasName(raw, *at, section)))
        ++at;
    if (at == end)
        return where;
    where.section = at - first;
    for (++at; at != end && at->kind != Line::Section; ++at) {
        if (where.key < 0 && at->kind == Line::Key && hasName(raw, *at, key))
            where.key = at - first;
    }
    where.sectionEnd = at - first;
    return where;
}

QByteArrayView lineEndingOf(const QByteArray &raw)
{
    if (raw.contains("\r\n"))
        return "\r\n";
    if (raw.contains('\n'))
        return "\n";
    if (raw.contains('\r'))
        return "\r";
    // A new file: the game is a Windows program.
    return "\r\n";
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

// The parts one after the other, in one allocation.
QByteArray joined(std::initializer_list<QByteArrayView> parts)
{
    qsizetype size = 0;
    for (const QByteArrayView part : parts)
        size += part.size();
    QByteArray out;
    out.reserve(size);
    for (const QByteArrayView part : parts)
        out.append(part);
    return out;
}

// raw's lines as parseLines found them from start.
QByteArray patched(const QByteArray &raw, qsizetype start, const QList<Line> &lines, const QByteArray &section,
                   const QByteArray &key, const QByteArray &value, const QString &sectionName, const QString &keyName,
                   bool editorFile)
{
    const Location where = locate(raw, lines, sectionName, keyName);
    const QByteArrayView eol = lineEndingOf(raw);
    const QByteArrayView all(raw);

    if (where.key >= 0) {
        const Line &line = lines.at(where.key);
        const QByteArrayView head = all.sliced(line.begin, line.valueStart - line.begin);
        const QByteArrayView rest = all.sliced(line.contentEnd);
        // A Windows-1252 line of the editor's file becomes UTF-8 as a whole, as its new value is.
        if (editorFile && !line.utf8)
            return joined({all.first(line.begin), decodeText(head).toUtf8(), value, rest});
        return joined({all.first(line.begin), head, value, rest});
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
            return joined({all, eol, key, "=", value});
        return joined({all.first(line.end), key, "=", value, eol, all.sliced(line.end)});
    }

    if (lines.isEmpty())
        return joined({all.first(start), "[", section, "]", eol, key, "=", value, eol});
    const Line &last = lines.last();
    if (last.end == last.contentEnd)
        return joined({all, eol, eol, "[", section, "]", eol, key, "=", value});
    if (last.kind == Line::Blank)
        return joined({all, "[", section, "]", eol, key, "=", value, eol});
    return joined({all, eol, "[", section, "]", eol, key, "=", value, eol});
}

// The editor's own file as text to parse and patch. Its bytes as they are, after a UTF-8 byte order
// mark if it has one; a UTF-16 file (what Windows Notepad calls "Unicode") is turned into UTF-8 to be
// read, and back into UTF-16, byte order mark included, to be written: every line the write does not
// change comes back as it was.
struct EditorText
{
    QByteArray text;
    qsizetype start = 0;                             // where the lines begin
    std::optional<QStringConverter::Encoding> utf16; // the file is UTF-16
    QByteArray utf16Mark;                            // its byte order mark, when it has one
};

std::optional<QStringConverter::Encoding> utf16Of(const QByteArray &raw, QByteArray *mark)
{
    if (raw.startsWith("\xFF\xFE")) {
        *mark = raw.left(2);
        return QStringConverter::Utf16LE;
    }
    if (raw.startsWith("\xFE\xFF")) {
        *mark = raw.left(2);
        return QStringConverter::Utf16BE;
    }
    // Without a mark: its first characters each with a NUL byte on the same side, as ASCII text in
    // UTF-16 has them, and no text in UTF-8 or Windows-1252.
    const qsizetype start = std::min<qsizetype>(raw.size(), 8) & ~qsizetype(1);
    bool little = start >= 2;
    bool big = start >= 2;
    for (qsizetype i = 0; i < start; i += 2) {
        little = little && raw.at(i) != '\0' && raw.at(i + 1) == '\0';
        big = big && raw.at(i) == '\0' && raw.at(i + 1) != '\0';
    }
    if (little)
        return QStringConverter::Utf16LE;
    if (big)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

EditorText editorText(const QByteArray &raw, const QString &path)
{
    EditorText text;
    text.utf16 = utf16Of(raw, &text.utf16Mark);
    if (!text.utf16) {
        text.text = raw;
        text.start = raw.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
        return text;
    }
    const QByteArray body = raw.mid(text.utf16Mark.size());
    QStringDecoder decoder(*text.utf16, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decoder.decode(body);
    text.text = decoded.toUtf8();
    QStringEncoder encoder(*text.utf16, QStringConverter::Flag::Stateless);
    const QByteArray back = encoder.encode(QString::fromUtf8(text.text));
    // Only a file that comes back byte for byte may be written: anything else would be changed.
    if (decoder.hasError() || encoder.hasError() || back != body)
        throw Error(coreText(QT_TRANSLATE_NOOP(
                                 "vz::Core",
                                 "Le fichier de réglages %1 semble écrit en UTF-16, mais ne se lit pas comme tel : "
                                 "enregistrez-le en UTF-8."))
                        .arg(path));
    return text;
}

QByteArray editorBytes(const EditorText &text, const QByteArray &content)
{
    if (!text.utf16)
        return content;
    QStringEncoder encoder(*text.utf16, QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder.encode(QString::fromUtf8(content));
    if (!text.utf16Mark.isEmpty())
        return text.utf16Mark + encoded;
    // A file without a mark is known by its first characters, which a write can reach when the file
    // is short (a section added after one empty line, the value of a short first line): one that
    // would no longer be known as the same UTF-16 gets the mark, as Notepad writes it, rather than
    // be read back as other text in which the value just written is missing.
    QByteArray mark;
    if (utf16Of(encoded, &mark) == text.utf16)
        return encoded;
    return (*text.utf16 == QStringConverter::Utf16LE ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) + encoded;
}

// A value of the editor's file that one line cannot hold as it is (a folder whose name holds a line
// break, or begins or ends with a blank) is written between double quotes, with C escapes inside.
bool needsQuotes(const QString &value)
{
    if (value.isEmpty())
        return false;
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    if (blank(value.front()) || blank(value.back()) || value.front() == u'"')
        return true;
    return std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QString quoted(const QString &value)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The value a quoted text stands for; a text that is not exactly such a quoted value (one typed by
// hand, "C:\Jeu\" for instance) is taken as it is.
QString unquoted(const QString &text)
{
    if (text.size() < 2 || text.front() != u'"' || text.back() != u'"')
        return text;
    QString out;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            return text;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= text.size() - 1)
            return text;
        switch (text.at(i).unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u'"':
            out += u'"';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'x': {
            // Two hexadecimal digits, both inside the quotes.
            if (i + 2 >= text.size() - 1)
                return text;
            const int high = hexDigit(text.at(i + 1));
            const int low = hexDigit(text.at(i + 2));
            if (high < 0 || low < 0)
                return text;
            out += QChar(char16_t(high * 16 + low));
            i += 2;
            break;
        }
        default:
            return text;
        }
    }
    return out;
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

// What a write needs of the file too: its bytes as read, and how its text was decoded.
struct IniSnapshot::Parsed
{
    QByteArray raw;
    EditorText text; // a game file's: its bytes, from the start
    bool editorFile = false;
    QList<Line> lines;
};

QString IniSnapshot::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (!m_parsed)
        return defaultValue;
    const QByteArray &text = m_parsed->text.text;
    const Location where = locate(text, m_parsed->lines, section, key);
    if (where.key < 0)
        return defaultValue;
    const Line &line = m_parsed->lines.at(where.key);
    const QString value =
        decodeField(QByteArrayView(text).sliced(line.value.begin, line.value.end - line.value.begin), line.utf8);
    return m_parsed->editorFile ? unquoted(value) : value;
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
    try {
        return readRegularFile(m_path, caps::IniFile);
    } catch (const TooLarge &) {
        refuseTooLarge();
    }
}

void IniFile::refuseTooLarge() const
{
    if (!isEditorFile())
        throw TooLarge(tooLargeMessage(m_path));
    // The editor's own file is no file of the game.
    throw TooLarge(coreText(QT_TRANSLATE_NOOP(
                                "vz::Core", "Le fichier de réglages de l'éditeur %1 dépasse %2 Mo : il n'est pas lu."))
                       .arg(m_path)
                       .arg(caps::IniFile / (1024 * 1024)));
}

IniSnapshot IniFile::read() const
{
    std::optional<QByteArray> raw = readRaw();
    if (!raw)
        return IniSnapshot();
    return snapshotOf(*raw);
}

IniSnapshot IniFile::snapshotOf(const QByteArray &raw) const
{
    if (raw.size() > caps::IniFile)
        refuseTooLarge();
    auto parsed = std::make_shared<IniSnapshot::Parsed>();
    parsed->raw = raw;
    parsed->editorFile = isEditorFile();
    if (parsed->editorFile)
        parsed->text = editorText(raw, m_path);
    else
        parsed->text.text = raw;
    parsed->lines = parseLines(parsed->text.text, parsed->editorFile, parsed->text.start);
    IniSnapshot snapshot;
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
    IniSnapshot snapshot;
    try {
        snapshot = read();
    } catch (const Error &) {
        throw Error(msg::cannotWrite(m_path));
    }
    const QByteArray content = bytesAfterWrite(snapshot, section, key, value);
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

QByteArray IniFile::bytesAfterWrite(const QByteArray &raw, const QString &section, const QString &key,
                                    const QString &value) const
{
    // A file that cannot be read is not written: refused with the write's own message.
    IniSnapshot snapshot;
    try {
        snapshot = snapshotOf(raw);
    } catch (const Error &) {
        throw Error(msg::cannotWrite(m_path));
    }
    return bytesAfterWrite(snapshot, section, key, value);
}

QByteArray IniFile::bytesAfterWrite(const IniSnapshot &snapshot, const QString &section, const QString &key,
                                    const QString &value) const
{
    const bool editorFile = isEditorFile();
    // A snapshot read with the other encoding is read again as this file reads it.
    if (snapshot.m_parsed && snapshot.m_parsed->editorFile != editorFile)
        return bytesAfterWrite(snapshot.m_parsed->raw, section, key, value);

    // Only the line of the key is written, in UTF-8 in the editor's file; every other line keeps
    // its bytes, whatever they are.
    const QByteArray rawSection = encodeField(section, m_path, editorFile);
    const QByteArray rawKey = encodeField(key, m_path, editorFile);
    const QByteArray rawValue =
        encodeField(editorFile && needsQuotes(value) ? quoted(value) : value, m_path, editorFile);
    if (!snapshot.m_parsed)
        return patched({}, 0, {}, rawSection, rawKey, rawValue, section, key, editorFile);
    const IniSnapshot::Parsed &parsed = *snapshot.m_parsed;
    return editorBytes(parsed.text,
                       patched(parsed.text.text, parsed.text.start, parsed.lines, rawSection, rawKey, rawValue, section,
                               key, editorFile));
}

} // namespace vz
