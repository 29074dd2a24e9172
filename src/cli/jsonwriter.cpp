#include "cli/jsonwriter.h"

#include <QIODevice>
#include <QtEndian>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#  include <emmintrin.h>
#endif

namespace vz::cli {

namespace {
constexpr qsizetype FlushAt = 64 * 1024;

char hexDigit(unsigned v)
{
    return char(v < 10 ? '0' + v : 'a' + v - 10);
}
} // namespace

void JsonWriter::grow(qsizetype n)
{
    // Reserved to the size asked for: resize alone rounds it up to a power of two, which put the
    // first 64 KB in a mapping of its own, made and unmade by system calls.
    const qsizetype size = std::max(2 * m_buffer.size(), m_used + n + FlushAt);
    m_buffer.reserve(size);
    m_buffer.resize(size);
    m_data = m_buffer.data();
}

void JsonWriter::put(QByteArrayView bytes)
{
    std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
    m_used += bytes.size();
}

void JsonWriter::beforeListedValue()
{
    if (m_empty.empty())
        return;
    const qsizetype depth = qsizetype(4 * m_empty.size());
    char *out = room(2 + depth + SpaceRun);
    if (!m_empty.back()) {
        *out++ = ',';
        *out++ = '\n';
    }
    m_empty.back() = false;
    m_used = spaces(out, depth) - m_data;
}

char *JsonWriter::keyStart(qsizetype nameSize)
{
    // Most of an answer is keys: written with one look at the room left.
    const qsizetype depth = qsizetype(4 * m_empty.size());
    char *out = room(2 + depth + SpaceRun + nameSize + 4);
    if (!m_empty.back()) {
        *out++ = ',';
        *out++ = '\n';
    }
    m_empty.back() = false;
    out = spaces(out, depth);
    *out++ = '"';
    return out;
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    char *const out = room(2);
    out[0] = bracket;
    out[1] = '\n';
    m_used += 2;
    m_empty.push_back(true);
}

void JsonWriter::close(char bracket)
{
    const bool written = !m_empty.back();
    m_empty.pop_back();
    const qsizetype depth = qsizetype(4 * m_empty.size());
    char *out = room(1 + depth + SpaceRun + 2);
    if (written)
        *out++ = '\n';
    out = spaces(out, depth);
    *out++ = bracket;
    if (m_empty.empty())
        *out++ = '\n';
    m_used = out - m_data;
}

void JsonWriter::beginObject()
{
    open('{');
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray()
{
    open('[');
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::value(const QString &text)
{
    beforeValue();
    escaped(text);
}

void JsonWriter::value(QLatin1StringView text)
{
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c >= 0x20 && c != '"' && c != '\\'; // a char past ASCII is negative
    });
    if (!plain) {
        value(QString(text));
        return;
    }
    beforeValue();
    char *out = room(text.size() + 2);
    *out++ = '"';
    std::memcpy(out, text.data(), size_t(text.size()));
    out += text.size();
    *out++ = '"';
    m_used = out - m_data;
}

void JsonWriter::value(qint64 number)
{
    beforeValue();
    m_used = JsonWriter::number(room(24), number) - m_data;
}

void JsonWriter::value(double number)
{
    beforeValue();
    if (!std::isfinite(number)) {
        put("null");
    } else if (number != std::trunc(number)) {
        const double magnitude = std::fabs(number);
        const double hundredths = std::round(number * 100);
        if (magnitude >= 0.01 && magnitude < 0x1p40 && hundredths / 100 == number) {
            // The double nearest a number of hundredths, a score or a flying time mostly: no
            // other decimal of two places or fewer lies within a unit in the last place of it
            // (below 2^40), so those hundredths are its shortest digits.
            writeHundredths(qint64(hundredths));
        } else if (magnitude >= 0.01 && magnitude < 0x1p53) {
            // Qt writes these in decimal form with the shortest digits that read back as the
            // number, as to_chars' fixed form does (a flying time, a score).
            char *const at = room(32);
            m_used = std::to_chars(at, at + 32, number, std::chars_format::fixed).ptr - m_data;
        } else {
            put(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
        }
    } else if (std::abs(number) < 0x1p52 && !std::signbit(number)) {
        // A whole double goes into a QJsonValue as an integer.
        char *const at = room(24);
        m_used = std::to_chars(at, at + 24, qint64(number)).ptr - m_data;
    } else {
        // Negative whole numbers and big ones: QJsonValue's own rules (negative zero, the
        // precision kept) decide, so let it write this one.
        const QByteArray one = QJsonDocument(QJsonArray{number}).toJson(QJsonDocument::Compact);
        put(one.mid(1, one.size() - 2));
    }
}

void JsonWriter::writeHundredths(qint64 hundredths)
{
    char *out = room(32);
    if (hundredths < 0) {
        *out++ = '-';
        hundredths = -hundredths;
    }
    out = std::to_chars(out, out + 24, hundredths / 100).ptr;
    const int fraction = int(hundredths % 100);
    *out++ = '.';
    *out++ = char('0' + fraction / 10);
    if (fraction % 10 != 0)
        *out++ = char('0' + fraction % 10);
    m_used = out - m_data;
}

void JsonWriter::null()
{
    beforeValue();
    put("null");
}

// Between quotes, as QJsonDocument escapes: the quote, the backslash and the control characters;
// the rest in UTF-8, a lone surrogate as \uXXXX. Written through a pointer: a call per byte cost
// more than the rest of the answer.
void JsonWriter::escaped(QStringView text)
{
    // The longest a UTF-16 unit becomes, and the quotes.
    m_used = escapeTo(room(6 * text.size() + 2), text) - m_data;
}

QByteArray JsonWriter::escapedText(QStringView text)
{
    QByteArray bytes(6 * text.size(), Qt::Uninitialized);
    bytes.truncate(escapeUnquotedTo(bytes.data(), text) - bytes.constData());
    return bytes;
}

char *JsonWriter::escapeUnquotedTo(char *out, QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end) {
#ifdef __SSE2__
        // Eight units at a time where the processor has SSE2 (every x86-64): the same test in
        // eight 16-bit lanes. Units from 0x8000 compare as negative, below 0x20.
        while (end - p >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i escapedOrWide = _mm_or_si128(
                _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x20)), _mm_cmpgt_epi16(v, _mm_set1_epi16(0x7F))),
                _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\\'))));
            if (_mm_movemask_epi8(escapedOrWide) != 0)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(v, v));
            out += 8;
            p += 8;
        }
#endif
        // Four units at a time while they are plain ASCII, most of an answer's text: tested and
        // narrowed to bytes as four 16-bit lanes of one word.
        constexpr quint64 Lanes = 0x0001000100010001;
        constexpr quint64 Low = 0x0080 * Lanes;
        while (end - p >= 4) {
            const quint64 v = qFromLittleEndian<quint64>(p);
            // With every lane below 0x80, none of these sums carries into the next lane.
            const quint64 plain =
                (v + 0x0060 * Lanes) & ((v ^ ('"' * Lanes)) + 0x007F * Lanes) & ((v ^ ('\\' * Lanes)) + 0x007F * Lanes);
            if ((v & (0xFF80 * Lanes)) != 0 || (plain & Low) != Low)
                break;
            quint64 bytes = (v | (v >> 8)) & 0x0000FFFF0000FFFF;
            bytes = (bytes | (bytes >> 16)) & 0xFFFFFFFF;
            qToLittleEndian<quint32>(quint32(bytes), out);
            out += 4;
            p += 4;
        }
        if (p == end)
            break;
        const char16_t u = *p++;
        if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\') {
            *out++ = char(u);
        } else if (u < 0x80) {
            *out++ = '\\';
            switch (u) {
            case '"':
                *out++ = '"';
                break;
            case '\\':
                *out++ = '\\';
                break;
            case '\b':
                *out++ = 'b';
                break;
            case '\f':
                *out++ = 'f';
                break;
            case '\n':
                *out++ = 'n';
                break;
            case '\r':
                *out++ = 'r';
                break;
            case '\t':
                *out++ = 't';
                break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = hexDigit(u >> 4);
                *out++ = hexDigit(u & 0xF);
            }
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && p != end && QChar::isLowSurrogate(*p)) {
            const char32_t c = QChar::surrogateToUcs4(u, *p++);
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            *out++ = '\\';
            *out++ = 'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                *out++ = hexDigit((u >> shift) & 0xF);
        } else {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

void JsonWriter::hand()
{
    const QByteArrayView written(m_buffer.constData(), m_used);
    // Standard output takes the UTF-8 as it is; a stream on a string (the tests) decodes it.
    if (QIODevice *device = m_out->device()) {
        m_out->flush();
        device->write(written.data(), written.size());
    } else {
        *m_out << QString::fromUtf8(written);
    }
    m_used = 0;
}

void JsonWriter::flushIfFull()
{
    if (m_used >= FlushAt)
        hand();
}

void JsonWriter::finish()
{
    hand();
    m_out->flush();
}

} // namespace vz::cli
