#include "cli/jsonwriter.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>

#include <charconv>
#include <cmath>
#include <cstring>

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
    m_buffer.resize(std::max(2 * m_buffer.size(), m_used + n + FlushAt));
    m_data = m_buffer.data();
}

void JsonWriter::put(QByteArrayView bytes)
{
    std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
    m_used += bytes.size();
}

void JsonWriter::indent()
{
    const qsizetype n = qsizetype(4 * m_empty.size());
    std::memset(room(n), ' ', size_t(n));
    m_used += n;
}

void JsonWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_empty.empty())
        return;
    if (!m_empty.back())
        put(",\n");
    m_empty.back() = false;
    indent();
}

void JsonWriter::key(QLatin1StringView name)
{
    // Most of an answer is keys: written with one look at the room left.
    const qsizetype depth = qsizetype(4 * m_empty.size());
    char *out = room(2 + depth + name.size() + 4);
    if (!m_empty.back()) {
        *out++ = ',';
        *out++ = '\n';
    }
    m_empty.back() = false;
    std::memset(out, ' ', size_t(depth));
    out += depth;
    // Keys are ours, plain ASCII: nothing to escape.
    *out++ = '"';
    std::memcpy(out, name.data(), size_t(name.size()));
    out += name.size();
    *out++ = '"';
    *out++ = ':';
    *out++ = ' ';
    m_used = out - m_data;
    m_afterKey = true;
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    put(bracket);
    put('\n');
    m_empty.push_back(true);
}

void JsonWriter::close(char bracket)
{
    if (!m_empty.back())
        put('\n');
    m_empty.pop_back();
    indent();
    put(bracket);
    if (m_empty.empty())
        put('\n');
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

void JsonWriter::value(qint64 number)
{
    beforeValue();
    char *const at = room(24);
    m_used = std::to_chars(at, at + 24, number).ptr - m_data;
}

void JsonWriter::value(double number)
{
    beforeValue();
    if (!std::isfinite(number)) {
        put("null");
    } else if (number != std::trunc(number)) {
        put(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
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
    char *out = room(6 * text.size() + 2); // the longest a UTF-16 unit becomes, and the quotes
    *out++ = '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p != end) {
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
    *out++ = '"';
    m_used = out - m_data;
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
