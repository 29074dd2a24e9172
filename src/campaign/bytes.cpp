#include "campaign/bytes.h"

#include "campaign/bytescan.h"
#include "campaign/error.h"
#include "campaign/platform.h"
#include "campaign/readfile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <vector>

namespace vz {

namespace {
// A window holds the header and a few records at once; the roster walk and a sheet read
// forward, so most reads land in the window already there.
constexpr qint64 WindowSize = 64 * 1024;
constexpr qint64 WindowAlign = 4096;
static_assert(Bytes::ViewLength <= WindowSize - WindowAlign);
// The longest window a forward walk grows to: the copy of a read is then still in the
// processor's second-level cache (512 KB on most) when the reader goes over it; windows of a
// megabyte took about a tenth longer on the searches over 100 MB.
constexpr qint64 StreamWindow = 256 * 1024;

// Bytes read from the file at start, in a buffer of their own.
struct Window
{
    // Copies between buffers that lie differently across cache lines run at a quarter of the
    // speed (measured, the kernel's copy of a read): the buffer lies as the file does.
    static constexpr qint64 LineAlign = 64;

    QByteArray storage; // grown in place, as a stream's windows grow
    char *data = nullptr;
    qint64 size = 0;
    qint64 start = 0;

    bool holds(qint64 offset, qint64 length) const { return offset >= start && offset + length <= start + size; }
    // Room for count bytes read from at; what was held is gone.
    void place(qint64 at, qint64 count)
    {
        if (storage.size() < count + LineAlign)
            storage.resize(count + LineAlign);
        const auto base = reinterpret_cast<quintptr>(storage.data());
        data = storage.data() + ((quintptr(at) - base) % LineAlign);
        size = count;
        start = at;
    }
    void clear()
    {
        storage = QByteArray();
        data = nullptr;
        size = 0;
    }
};
} // namespace

struct Bytes::Source
{
    QByteArray whole; // the bytes given in memory, or the whole file once data() asked for it
    bool inMemory = false;
    QFile file;
    Window window;
    Window previous; // the read before the window's
    Bytes::ReadWatcher watcher;
};

Bytes::Bytes(QByteArray data, QString path, QDateTime modified)
    : m_source(std::make_shared<Source>()),
      m_path(std::move(path)),
      m_modified(std::move(modified)),
      m_size(data.size())
{
    m_source->whole = std::move(data);
    m_source->inMemory = true;
}

const QByteArray &Bytes::data() const
{
    static const QByteArray none;
    if (!m_source)
        return none;
    Source &s = *m_source;
    if (!s.inMemory) {
        s.whole = QByteArray(fetch(0, m_size), m_size);
        s.inMemory = true;
        s.window.clear();
        s.previous.clear();
    }
    return s.whole;
}

platform::FileHandle Bytes::fileHandle() const
{
    return m_source && m_source->file.isOpen() ? m_source->file.handle() : -1;
}

void Bytes::require(qint64 offset, qint64 length) const
{
    if (!has(offset, length))
        throw Error(truncatedMessage(m_path, offset, size()));
}

const char *Bytes::held(qint64 offset, qint64 length, const char **end) const
{
    const Source &s = *m_source;
    if (s.inMemory) {
        *end = s.whole.constData() + m_size;
        return s.whole.constData() + offset;
    }
    for (const Window *w : {&s.window, &s.previous}) {
        if (w->holds(offset, length)) {
            *end = w->data + w->size;
            return w->data + (offset - w->start);
        }
    }
    return nullptr;
}

// The caller has checked that [offset, offset + length) lies inside the file.
const char *Bytes::fetch(qint64 offset, qint64 length) const
{
    Source &s = *m_source;
    if (s.inMemory)
        return s.whole.constData() + offset;
    if (s.window.holds(offset, length))
        return s.window.data + (offset - s.window.start);
    const char *end = nullptr;
    if (const char *at = held(offset, length, &end))
        return at;
    qint64 start = length <= WindowSize - WindowAlign ? offset - offset % WindowAlign : offset;
    // A read that goes on from the window takes a window twice as long, up to StreamWindow (a walk
    // over 600,000 records, a tally of millions of medals: fewer calls for the same copy); one
    // that jumps (the walk over long records, a sheet's fields) takes what it needs, rounded to a
    // page: thousands of full records are otherwise read whole for a few fields each.
    const bool goesOn = start >= s.window.start && start <= s.window.start + s.window.size;
    // It also holds the window's last page again: a reader that takes a field or an entry just
    // before the read's start (one that straddles the two) then finds it, rather than reading a
    // page that pushes out the window it goes on with.
    if (goesOn && length <= WindowSize - WindowAlign)
        start = std::max(s.window.start, std::min(start, s.window.start + s.window.size - WindowAlign));
    const qint64 least = goesOn ? std::clamp<qint64>(2 * s.window.size, WindowSize, StreamWindow) : WindowAlign;
    const qint64 count = std::min(std::max(least, offset + length - start), m_size - start);
    // A read that goes on replaces the window: the one before holds nothing the walk goes back to,
    // and one buffer for the stream stays in the cache.
    return readWindow(start, count, offset, !goesOn);
}

const char *Bytes::readWindow(qint64 start, qint64 count, qint64 offset, bool keep) const
{
    Source &s = *m_source;
    // Kept, the window read last becomes the previous one, and the buffer of the one before it
    // takes this read.
    if (keep)
        std::swap(s.previous, s.window);
    Window &w = s.window;
    w.place(start, count);
    // At an offset: one call a window, not a seek and a read. The file may have shrunk since it
    // was opened, or been closed (closeReadersOf): that is a failed read, not a short field.
    qint64 got = 0;
    while (s.file.isOpen() && got < count) {
        const qint64 n = platform::readAt(s.file.handle(), w.data + got, count - got, start + got);
        if (n <= 0)
            break;
        got += n;
    }
    if (got != count) {
        w.size = 0;
        throw Error(msg::cannotOpen(m_path));
    }
    if (s.watcher)
        s.watcher(start, QByteArrayView(w.data, w.size));
    return w.data + (offset - start);
}

void Bytes::watchReads(ReadWatcher watcher) const
{
    if (!m_source)
        return;
    Source &s = *m_source;
    s.watcher = s.inMemory ? ReadWatcher() : std::move(watcher);
    if (!s.watcher)
        return;
    for (const Window *w : {&s.previous, &s.window})
        if (w->size > 0)
            s.watcher(w->start, QByteArrayView(w->data, w->size));
}

qint32 Bytes::int32At(qint64 offset) const
{
    require(offset, 4);
    return qFromLittleEndian<qint32>(fetch(offset, 4));
}

qint16 Bytes::int16At(qint64 offset) const
{
    require(offset, 2);
    return qFromLittleEndian<qint16>(fetch(offset, 2));
}

quint8 Bytes::byteAt(qint64 offset) const
{
    require(offset, 1);
    return static_cast<quint8>(*fetch(offset, 1));
}

float Bytes::float32At(qint64 offset) const
{
    const quint32 bits = static_cast<quint32>(int32At(offset));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QByteArray Bytes::rawAt(qint64 offset, qint64 length) const
{
    require(offset, length);
    return QByteArray(fetch(offset, length), length);
}

QByteArrayView Bytes::viewAt(qint64 offset, qint64 length) const
{
    if (offset < 0 || offset >= m_size || length <= 0)
        return {};
    length = std::min(length, m_size - offset);
    return QByteArrayView(fetch(offset, length), length);
}

qint64 Bytes::indexOf(QByteArrayView needle, qint64 from) const
{
    const qint64 n = needle.size();
    if (n == 0 || from < 0)
        return -1;
    // Chunks overlap by n - 1 bytes so that a match across their boundary is seen.
    for (qint64 start = from; start + n <= m_size;) {
        const QByteArrayView chunk = scanFrom(start, std::max(ScanChunk, n), n);
        const char *const begin = chunk.data();
        if (const char *at = scan::find(begin, begin + chunk.size() - n, needle))
            return start + (at - begin);
        start += chunk.size() - (n - 1);
    }
    return -1;
}

QByteArrayView Bytes::scanFrom(qint64 offset, qint64 length, qint64 least) const
{
    if (offset < 0 || offset >= m_size || length <= 0)
        return {};
    length = std::min(length, m_size - offset);
    const char *end = nullptr;
    if (const char *at = held(offset, std::clamp<qint64>(least, 1, length), &end))
        return QByteArrayView(at, std::min<qint64>(end - at, length));
    return QByteArrayView(fetch(offset, length), length);
}

QByteArrayView Bytes::viewFrom(qint64 offset, qint64 length) const
{
    if (offset < 0 || offset >= m_size || length <= 0)
        return {};
    length = std::min(length, m_size - offset);
    fetch(offset, length);
    const char *end = nullptr;
    const char *const at = held(offset, length, &end);
    return QByteArrayView(at, end - at);
}

QByteArrayView Bytes::spanFrom(qint64 offset, qint64 length) const
{
    Q_ASSERT(length <= ViewLength);
    if (offset < 0 || offset >= m_size || length <= 0)
        return {};
    length = std::min(length, m_size - offset);
    const char *end = nullptr;
    const char *at = held(offset, length, &end);
    if (!at) {
        at = readWindow(offset, length, offset, true);
        end = at + length;
    }
    return QByteArrayView(at, end - at);
}

namespace {

// The readings of files this process holds open, for closeReadersOf.
struct OpenReadings
{
    std::mutex mutex;
    std::vector<std::weak_ptr<Bytes::Source>> sources;
};

OpenReadings &openReadings()
{
    static OpenReadings readings;
    return readings;
}

void registerReading(const std::shared_ptr<Bytes::Source> &source)
{
    OpenReadings &readings = openReadings();
    const std::lock_guard<std::mutex> guard(readings.mutex);
    std::erase_if(readings.sources, [](const std::weak_ptr<Bytes::Source> &s) { return s.expired(); });
    readings.sources.push_back(source);
}

} // namespace

void closeReadersOf(const QString &path)
{
    OpenReadings &readings = openReadings();
    const std::lock_guard<std::mutex> guard(readings.mutex);
    for (const std::weak_ptr<Bytes::Source> &weak : readings.sources) {
        const std::shared_ptr<Bytes::Source> source = weak.lock();
        if (source && source->file.isOpen() && platform::namesFile(path, source->file.handle()))
            source->file.close();
    }
}

Bytes readFileBytes(const QString &path)
{
    Bytes bytes;
    bytes.m_source = std::make_shared<Bytes::Source>();
    registerReading(bytes.m_source);
    QFile &file = bytes.m_source->file;
    const platform::FileHandle fd = openRegularFile(path, false);
    // Unbuffered: each window is one read into its own buffer, with no copy through Qt's.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        platform::close(fd);
        throw Error(msg::cannotOpen(path));
    }
    // Reads are windows, so the cap keeps a wrong pick (a video, a disk image) from being scanned.
    if (file.size() > caps::GameFile)
        throw Error(tooLargeMessage(path));
    bytes.m_path = path;
    bytes.m_modified = file.fileTime(QFileDevice::FileModificationTime);
    bytes.m_size = file.size();
    return bytes;
}

Bytes readOpenFile(platform::FileHandle handle, const QString &path, const QDateTime &modified)
{
    Bytes bytes;
    bytes.m_source = std::make_shared<Bytes::Source>();
    QFile &file = bytes.m_source->file;
    if (!file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        throw Error(msg::cannotOpen(path));
    bytes.m_path = path;
    bytes.m_modified = modified;
    bytes.m_size = file.size();
    return bytes;
}

QString ReadString(const Bytes &bytes, qint64 offset, int limit)
{
    if (offset < 0)
        return {};
    return starText(bytes.viewAt(offset, qint64(limit) + 1));
}

QString starText(QByteArrayView field)
{
    qsizetype end = 0;
    while (end < field.size() && field[end] != '*' && field[end] != '\0')
        ++end;
    return decodeText(field.first(end));
}

namespace {
// Windows-1252 is one fixed table: a lookup replaces a codec per call. The five bytes the code
// page leaves undefined decode to the control character of the same number, as Qt's codec does.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> windows1252 = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b);
    return table;
}();
} // namespace

QString decodeText(QByteArrayView raw)
{
    QString text(raw.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : raw)
        *out++ = QChar(windows1252[static_cast<unsigned char>(c)]);
    return text;
}

bool encodeText(const QString &text, QByteArray *out)
{
    QByteArray raw(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
            raw[i] = char(c);
            continue;
        }
        const auto hit = std::find(HighControls.begin(), HighControls.end(), c);
        if (hit == HighControls.end())
            return false;
        raw[i] = char(0x80 + (hit - HighControls.begin()));
    }
    *out = raw;
    return true;
}

QString truncatedMessage(const QString &path, qint64 offset, qint64 size)
{
    return coreText(QT_TRANSLATE_NOOP(
                        "vz::Core",
                        "Le fichier %1 est plus court que prévu : la position %2 est au-delà de sa fin (%3 octets)"))
        .arg(path)
        .arg(offset)
        .arg(size);
}

} // namespace vz
