// The INI access: reads, then one write on a copy of the file, as a game file and as the editor's
// own settings file (line by line UTF-8 or Windows-1252, a byte order mark, UTF-16, quoted values).
// Input: SECTION NUL KEY NUL VALUE NUL, then the file's bytes. With fewer than three NULs the
// whole input is the file and a fixed key is used.

#include "fuzzsupport.h"

#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/inifile.h"
#include "campaign/readfile.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString withoutBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Qt's conversion stops at a NUL, so only printable ASCII is compared.
bool isPrintableAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

// Whether a Windows-1252 line can hold the text: every character is one that some byte decodes
// to, and none is a line end or a NUL. (Told by the decoding, without encoding the text.)
bool storable(const QString &text)
{
    static const std::array<bool, 65536> decodable = [] {
        std::array<bool, 65536> table{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        for (const QChar c : vz::decodeText(all))
            table[c.unicode()] = true;
        table[u'\r'] = table[u'\n'] = table[u'\0'] = false;
        return table;
    }();
    return std::all_of(text.begin(), text.end(), [](QChar c) { return decodable[c.unicode()]; });
}

// Names that read back as written: a section name that the ']' does not cut, a key that cannot
// be taken for a comment, a section or a key of another name.
bool roundTrips(const QString &section, const QString &key)
{
    if (section.contains(u']') || withoutBlanks(section) != section || withoutBlanks(key) != key)
        return false;
    if (key.contains(u'='))
        return false;
    return !key.startsWith(u';') && !key.startsWith(u'#') && !key.startsWith(u'[');
}

// The integer reader against Qt's own, for the plain ASCII forms both accept.
void checkInteger(const QString &text)
{
    const std::optional<qint32> parsed = vz::parseIniInteger(text);
    const QString t = text.trimmed();
    if (!isPrintableAscii(t) || t.isEmpty())
        return;
    std::optional<qint32> expected;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || t.startsWith(u'$')) {
        const QString digits = t.mid(t.startsWith(u'$') ? 1 : 2);
        bool onlyHex = !digits.isEmpty();
        for (const QChar c : digits)
            onlyHex = onlyHex && QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!onlyHex) {
            FUZZ_CHECK(!parsed);
            return;
        }
        bool ok = false;
        const qulonglong value = digits.toULongLong(&ok, 16);
        if (ok && value <= 0xFFFFFFFFull)
            expected = qint32(quint32(value));
    } else {
        bool ok = false;
        const qlonglong value = t.toLongLong(&ok, 10);
        if (ok && value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max())
            expected = qint32(value);
    }
    FUZZ_CHECK(parsed == expected);
}

qsizetype lineEnds(QByteArrayView bytes)
{
    return bytes.count('\r') + bytes.count('\n');
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(u'\0');
}

// What may be taken for UTF-16, which is written back whole: a mark, or NUL bytes at its start.
bool mayBeUtf16(const QByteArray &content)
{
    return content.startsWith("\xFF\xFE") || content.startsWith("\xFE\xFF")
        || QByteArrayView(content).first(qMin<qsizetype>(content.size(), 8)).contains('\0');
}

// Reads and writes run in memory, through the code that the file's own reads and writes go
// through (IniFile::snapshotOf, IniFile::bytesAfterWrite from the snapshot, as writeString does):
// a file is parsed once for its reads and its write. One input in 256, and every large file,
// also goes through the file on disk, which must give the same values, the same refusals and the
// same bytes. A run on disk (two or three atomic replaces) costs about ten in memory, and what the
// file adds depends on the bytes only through their size.
class Probe
{
public:
    // A file's bytes and what a read makes of them: a snapshot, or the read's message.
    struct File
    {
        QByteArray bytes;
        std::optional<vz::IniSnapshot> snapshot;
        QString error;
    };

    Probe(const QString &path, vz::IniFile::Encoding encoding, bool onDisk)
        : m_ini(path, encoding), m_onDisk(onDisk) { }

    QString path() const { return m_ini.path(); }
    bool onDisk() const { return m_onDisk; }

    File open(const QByteArray &bytes) const
    {
        File file{bytes, std::nullopt, {}};
        file.error = vz::fuzz::errorOf([&] { file.snapshot = m_ini.snapshotOf(bytes); });
        FUZZ_CHECK(file.snapshot.has_value() == file.error.isEmpty());
        return file;
    }

    // The value the file gives; empty when its read is refused (its message is file.error).
    QString read(const File &file, const QString &section, const QString &key, const QString &defaultValue = {}) const
    {
        const QString value = file.snapshot ? file.snapshot->readString(section, key, defaultValue) : QString();
        if (m_onDisk) {
            put(file.bytes);
            QString fromFile;
            FUZZ_CHECK(vz::fuzz::errorOf([&] { fromFile = m_ini.readString(section, key, defaultValue); })
                       == file.error);
            FUZZ_CHECK(fromFile == value);
        }
        return value;
    }

    // What the file holds after the write; nothing when the write is refused, with its message in
    // *error. A file that its read refuses is refused by the write too, with the write's message.
    std::optional<QByteArray> write(const File &file, const QString &section, const QString &key, const QString &value,
                                    QString *error = nullptr)
    {
        std::optional<QByteArray> after;
        const QString message = vz::fuzz::errorOf([&] {
            after = file.snapshot ? m_ini.bytesAfterWrite(*file.snapshot, section, key, value)
                                  : m_ini.bytesAfterWrite(file.bytes, section, key, value);
        });
        FUZZ_CHECK(after.has_value() == message.isEmpty());
        if (!file.snapshot)
            FUZZ_CHECK(message == vz::msg::cannotWrite(path()));
        if (m_onDisk) {
            put(file.bytes);
            FUZZ_CHECK(vz::fuzz::errorOf([&] { m_ini.writeString(section, key, value); }) == message);
            m_onFile = vz::fuzz::readScratch(path());
            FUZZ_CHECK(*m_onFile == after.value_or(file.bytes));
        }
        if (error)
            *error = message;
        return after;
    }

private:
    // The scratch file holds the bytes afterwards. A run on disk reads and writes the same bytes
    // several times over (the write reads the file its read saw, the next read the file the write
    // left): each is written once.
    void put(const QByteArray &bytes) const
    {
        if (m_onFile && *m_onFile == bytes)
            return;
        vz::fuzz::writeScratch(path(), bytes);
        m_onFile = bytes;
    }

    vz::IniFile m_ini;
    bool m_onDisk;
    mutable std::optional<QByteArray> m_onFile; // what the scratch file holds, when known
};

// The editor's own file: any value is written (a value one line cannot hold goes between quotes)
// and reads back exactly; only the names decide whether a write can be made; a file that is not
// UTF-16 keeps every byte outside one line.
void checkEditorFile(const QByteArray &content, const QString &section, const QString &key, const QString &value,
                     bool onDisk)
{
    static const QString path = vz::fuzz::scratchPath(QStringLiteral("VEVoduro.ini"));
    Probe ini(path, vz::IniFile::Encoding::Utf8, onDisk);
    const Probe::File file = ini.open(content);
    ini.read(file, section, key);
    QString writeError;
    if (content.size() > vz::caps::IniFile) {
        FUZZ_CHECK(!file.error.isEmpty());
        FUZZ_CHECK(!ini.write(file, section, key, value, &writeError));
        FUZZ_CHECK(writeError == vz::msg::cannotWrite(ini.path()));
        return;
    }
    const std::optional<QByteArray> written = ini.write(file, section, key, value);
    // A file that cannot be read (UTF-16 that does not come back as it was) is never written.
    FUZZ_CHECK(written.has_value() == (file.error.isEmpty() && !hasLineBreak(section) && !hasLineBreak(key)));
    if (!written)
        return;
    const QByteArray &after = *written;
    if (!mayBeUtf16(content)) {
        qsizetype prefix = 0;
        const qsizetype shorter = qMin(content.size(), after.size());
        while (prefix < shorter && content.at(prefix) == after.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && content.at(content.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
            ++suffix;
        FUZZ_CHECK(lineEnds(QByteArrayView(content).sliced(prefix, content.size() - prefix - suffix)) == 0);
        FUZZ_CHECK(lineEnds(QByteArrayView(after).sliced(prefix, after.size() - prefix - suffix)) <= 6);
    }
    if (after.size() > vz::caps::IniFile)
        return;
    if (roundTrips(section, key))
        FUZZ_CHECK(ini.read(ini.open(after), section, key, QStringLiteral("<absent>")) == value);
}

} // namespace

namespace {
// Where the file starts: after the section, key and value when the input names them.
qsizetype contentStart(QByteArrayView raw)
{
    qsizetype at = -1;
    for (int i = 0; i < 3; ++i) {
        at = raw.indexOf('\0', at + 1);
        if (at < 0)
            return 0;
    }
    return at + 1;
}
} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

// libFuzzer's own mutations, but an input at the caps seldom stays one: one mutation in 256. A file
// at the cap (2 MB, as many lines as bytes when its fill is a line end) costs about as much as
// five thousand other runs (200 ms), so one in 32 took a tenth to a third of the harness's time,
// depending on how many such inputs the run had kept.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    const qsizetype at = contentStart(QByteArrayView(data, qsizetype(size)));
    return vz::fuzz::keepTailsRare(data, size, seed, size_t(at), 256);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw = vz::fuzz::inPlace(data, size);
    QString section = QStringLiteral("Options");
    QString key = QStringLiteral("Campaign");
    QString value = QStringLiteral("3");
    QByteArray content = raw;
    const qsizetype first = raw.indexOf('\0');
    const qsizetype second = first >= 0 ? raw.indexOf('\0', first + 1) : -1;
    const qsizetype third = second >= 0 ? raw.indexOf('\0', second + 1) : -1;
    if (third >= 0) {
        const QByteArrayView names(raw);
        section = vz::decodeText(names.first(first));
        key = vz::decodeText(names.sliced(first + 1, second - first - 1));
        value = vz::decodeText(names.sliced(second + 1, third - second - 1));
        content = QByteArray::fromRawData(raw.constData() + third + 1, raw.size() - third - 1);
    }
    content = vz::fuzz::fileOf(content, vz::caps::IniFile);
    // Files at the cap (rare: a tail header) go to disk too, where a read stops one byte past it.
    // Picked by the whole input: many inputs hold the same file (an empty one), and a pick by the
    // file sent one run in five to disk.
    const bool onDisk = content.size() > 64 * 1024 || vz::fuzz::throughFile(raw, 256);
    checkEditorFile(content, section, key, value, onDisk);

    static const QString path = vz::fuzz::scratchPath(QStringLiteral("Da2Sim.ini"));
    Probe ini(path, vz::IniFile::Encoding::Windows1252, onDisk);
    QString error;
    const Probe::File file = ini.open(content);

    // Past the cap the file is refused, by reads and writes alike, and left as it was.
    if (content.size() > vz::caps::IniFile) {
        ini.read(file, section, key);
        FUZZ_CHECK(!file.error.isEmpty());
        FUZZ_CHECK(!ini.write(file, section, key, value, &error));
        FUZZ_CHECK(error == vz::msg::cannotWrite(ini.path()));
        return 0;
    }

    // One read of the file for every check before the write, and for the write itself.
    FUZZ_CHECK(file.snapshot);
    const vz::IniSnapshot &snapshot = *file.snapshot;
    const QString before = snapshot.readString(section, key, QStringLiteral("<absent>"));
    FUZZ_CHECK(before.size() <= content.size() || before == QLatin1String("<absent>"));
    checkInteger(before);
    checkInteger(value);
    // A file of hundreds of thousands of lines costs a parse per read: the large ones (those at the
    // cap) take one read before and one after the write, not every check.
    const bool large = content.size() > 64 * 1024;
    if (!large) {
        const std::optional<qint32> parsed = vz::parseIniInteger(snapshot.readString(section, key));
        FUZZ_CHECK(snapshot.readInteger(section, key, 12345) == parsed.value_or(12345));
        FUZZ_CHECK(snapshot.readInteger(section, key, -7) == parsed.value_or(-7));
    }
    if (ini.onDisk())
        FUZZ_CHECK(ini.read(file, section, key, QStringLiteral("<absent>")) == before);

    const std::optional<QByteArray> written = ini.write(file, section, key, value);
    // The write refuses only what the file cannot hold on one line.
    FUZZ_CHECK(written.has_value() == (storable(section) && storable(key) && storable(value)));
    if (!written)
        return 0;
    const QByteArray &after = *written;

    // Every byte outside one line stays as it was: what differs between the common start and the
    // common end of the two files holds no line end of the old file, and the new text is at most a
    // section header and a key line with their line ends.
    qsizetype prefix = 0;
    const qsizetype shorter = qMin(content.size(), after.size());
    while (prefix < shorter && content.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && content.at(content.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    const QByteArrayView removed = QByteArrayView(content).sliced(prefix, content.size() - prefix - suffix);
    const QByteArrayView added = QByteArrayView(after).sliced(prefix, after.size() - prefix - suffix);
    FUZZ_CHECK(lineEnds(removed) == 0);
    FUZZ_CHECK(lineEnds(added) <= 6);
    FUZZ_CHECK(after.size() <= content.size() + section.size() + key.size() + value.size() + 12);

    // A write may take a file at the cap past it: it is then refused by the reads, never misread.
    if (after.size() > vz::caps::IniFile) {
        const Probe::File refused = ini.open(after);
        ini.read(refused, section, key);
        FUZZ_CHECK(!refused.error.isEmpty());
        return 0;
    }
    if (roundTrips(section, key)) {
        // The file as written, read once for the value and the second write.
        const Probe::File again = ini.open(after);
        FUZZ_CHECK(ini.read(again, section, key, QStringLiteral("<absent>")) == withoutBlanks(value));
        // Writing the same value again changes nothing (blanks in front of a value are kept
        // after the ones the line has, so only a value without them is the same twice).
        if (withoutBlanks(value) == value && !large)
            FUZZ_CHECK(ini.write(again, section, key, value) == after);
    }
    return 0;
}
