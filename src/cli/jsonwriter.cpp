#include "cli/jsonwriter.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace vz::cli {

namespace {
constexpr qsizetype FlushAt = 64 * 1024;

char hexDigit(unsigned v)
{
    return char(v < 10 ? '0' + v : 'a' + v - 10);
}
} // namespace

void JsonWriter::indent()
{
    m_buffer.append(qsizetype(4 * m_empty.size()), ' ');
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
        m_buffer += ",\n";
    m_empty.back() = false;
    indent();
}

void JsonWriter::key(QLatin1StringView name)
{
    if (!m_empty.back())
        m_buffer += ",\n";
    m_empty.back() = false;
    indent();
    // Keys are ours, plain ASCII: nothing to escape.
    m_buffer += '"';
    m_buffer.append(name.data(), name.size());
    m_buffer += "\": ";
    m_afterKey = true;
}

void JsonWriter::open(char bracket)
{
    beforeValue();
    m_buffer += bracket;
    m_buffer += '\n';
    m_empty.push_back(true);
}

void JsonWriter::close(char bracket)
{
    if (!m_empty.back())
        m_buffer += '\n';
    m_empty.pop_back();
    indent();
    m_buffer += bracket;
    if (m_empty.empty())
        m_buffer += '\n';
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
    m_buffer += '"';
    escaped(text);
    m_buffer += '"';
}

void JsonWriter::value(qint64 number)
{
    beforeValue();
    m_buffer += QByteArray::number(number);
}

void JsonWriter::value(double number)
{
    beforeValue();
    if (!std::isfinite(number)) {
        m_buffer += "null";
    } else if (number != std::trunc(number)) {
        m_buffer += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    } else if (std::abs(number) < 0x1p52 && !std::signbit(number)) {
        // A whole double goes into a QJsonValue as an integer.
        m_buffer += QByteArray::number(qint64(number));
    } else {
        // Negative whole numbers and big ones: QJsonValue's own rules (negative zero, the
        // precision kept) decide, so let it write this one.
        const QByteArray one = QJsonDocument(QJsonArray{number}).toJson(QJsonDocument::Compact);
        m_buffer += one.mid(1, one.size() - 2);
    }
}

void JsonWriter::null()
{
    beforeValue();
    m_buffer += "null";
}

// As QJsonDocument escapes: the quote, the backslash and the control characters; the rest in
// UTF-8, a lone surrogate as \uXXXX. Written through a pointer: a call per byte cost more than
// the rest of the answer.
void JsonWriter::escaped(QStringView text)
{
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + 6 * text.size()); // the longest a UTF-16 unit becomes
    char *out = m_buffer.data() + old;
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
    m_buffer.resize(out - m_buffer.constData());
}

void JsonWriter::flushIfFull()
{
    if (m_buffer.size() < FlushAt)
        return;
    // Standard output takes the UTF-8 as it is; a stream on a string (the tests) decodes it.
    if (QIODevice *device = m_out->device()) {
        m_out->flush();
        device->write(m_buffer);
    } else {
        *m_out << QString::fromUtf8(m_buffer);
    }
    m_buffer.clear();
}

void JsonWriter::finish()
{
    if (QIODevice *device = m_out->device()) {
        m_out->flush();
        device->write(m_buffer);
    } else {
        *m_out << QString::fromUtf8(m_buffer);
    }
    m_buffer.clear();
    m_out->flush();
}

} // namespace vz::cli
