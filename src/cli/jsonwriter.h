#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QTextStream>

#include <charconv>
#include <cstring>
#include <vector>

namespace vz::cli {

// Writes JSON as it goes, in the very bytes of QJsonDocument::Indented (four-space indents,
// `"key": value`), so that an answer too big for a QJsonObject tree reads the same as the small
// ones. The caller gives an object's keys in sorted order, as QJsonObject keeps them.
class JsonWriter
{
public:
    explicit JsonWriter(QTextStream *out) : m_out(out) { }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value, inside an object. Keys are ours, plain ASCII: nothing to
    // escape. Inline, so that each key's copy has the size of its literal.
    void key(QLatin1StringView name)
    {
        char *out = keyStart(name.size());
        std::memcpy(out, name.data(), size_t(name.size()));
        out += name.size();
        out[0] = '"';
        out[1] = ':';
        out[2] = ' ';
        m_used = out + 3 - m_data;
        m_afterKey = true;
    }

    void value(const QString &text);
    void value(QLatin1StringView text);
    void value(qint64 number);
    void value(int number) { value(qint64(number)); }
    void value(double number);
    void null();

    template<typename T>
    void field(QLatin1StringView name, const T &v)
    {
        key(name);
        value(v);
    }

    // The fields of object(): a key and a whole number, or a key and a text.
    struct Number
    {
        QLatin1StringView name;
        qint64 value;
        qsizetype most() const { return name.size() + 24; }
        Q_ALWAYS_INLINE char *write(char *out) const { return number(out, value); }
    };
    struct Text
    {
        QLatin1StringView name;
        QStringView value;
        qsizetype most() const { return name.size() + 6 * value.size() + 2; }
        char *write(char *out) const { return escapeTo(out, value); }
    };
    // A key and a text given as two parts: head, plain ASCII with nothing to escape (a line's
    // date), then tail, already escaped (escapedText): a sheet's line without a string made for
    // it, and a name that thousands of lines repeat escaped once.
    struct TwoPartText
    {
        QLatin1StringView name;
        QLatin1StringView head;
        QByteArrayView tail;
        qsizetype most() const { return name.size() + head.size() + tail.size() + 2; }
        char *write(char *out) const
        {
            *out++ = '"';
            std::memcpy(out, head.data(), size_t(head.size()));
            out += head.size();
            std::memcpy(out, tail.data(), size_t(tail.size()));
            out += tail.size();
            *out++ = '"';
            return out;
        }
    };
    // text as a value writes it, without the quotes.
    static QByteArray escapedText(QStringView text);
    // A whole object of these fields, in the bytes that beginObject, a field() each and endObject
    // write, with one look at the room left: the short objects of an answer's long lists (a
    // strip's medals, a sheet's lines). Inline, so that each key's copy has the size of its literal.
    template<typename... Fields>
    Q_ALWAYS_INLINE void object(const Fields &...fields)
    {
        beforeValue();
        const qsizetype depth = qsizetype(4 * m_empty.size()) + 4;
        const qsizetype perField = 2 + depth + SpaceRun + 4;
        char *out = room((... + (perField + fields.most())) + 4 + depth + SpaceRun);
        *out++ = '{';
        *out++ = '\n';
        bool first = true;
        ((out = objectField(out, depth, &first, fields)), ...);
        *out++ = '\n';
        out = spaces(out, depth - 4);
        *out++ = '}';
        if (m_empty.empty())
            *out++ = '\n';
        m_used = out - m_data;
    }

    // Hands what is written so far to the stream once it is long enough; between two values only.
    void flushIfFull();
    // Hands everything to the stream and flushes it.
    void finish();

private:
    // A value right after its key needs nothing more: checked inline, as most values are.
    void beforeValue()
    {
        if (m_afterKey)
            m_afterKey = false;
        else
            beforeListedValue();
    }
    void beforeListedValue();
    // The comma, the indent and the opening quote of a key; where its name goes.
    char *keyStart(qsizetype nameSize);
    void open(char bracket);
    void close(char bracket);
    void escaped(QStringView text);
    // text between quotes, escaped as QJsonDocument does, at out (room for 6 bytes a unit and the
    // quotes); returns the end.
    static char *escapeTo(char *out, QStringView text)
    {
        *out++ = '"';
        out = escapeUnquotedTo(out, text);
        *out++ = '"';
        return out;
    }
    static char *escapeUnquotedTo(char *out, QStringView text);
    // A whole number's digits at out (room for 24 bytes), as to_chars writes them; those below
    // 10,000 (most of an answer's) without its call.
    Q_ALWAYS_INLINE static char *number(char *out, qint64 v)
    {
        if (v < 0 || v >= 10000)
            return std::to_chars(out, out + 24, v).ptr;
        const int n = v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : 4;
        for (int i = n - 1; i >= 0; --i, v /= 10)
            out[i] = char('0' + v % 10);
        return out + n;
    }
    // A field of object(), after the opening or a field before it.
    template<typename Field>
    Q_ALWAYS_INLINE static char *objectField(char *out, qsizetype depth, bool *first, const Field &f)
    {
        if (!*first) {
            out[0] = ',';
            out[1] = '\n';
            out += 2;
        }
        *first = false;
        out = spaces(out, depth);
        *out++ = '"';
        std::memcpy(out, f.name.data(), size_t(f.name.size()));
        out += f.name.size();
        out[0] = '"';
        out[1] = ':';
        out[2] = ' ';
        return f.write(out + 3);
    }
    // Indents are short: copied as a fixed run of spaces, past the end of the indent (the room
    // asked for covers it), rather than a call to memset for each of the answer's lines.
    static constexpr qsizetype SpaceRun = 32;
    Q_ALWAYS_INLINE static char *spaces(char *out, qsizetype n)
    {
        static constexpr char Spaces[SpaceRun + 1] = "                                ";
        if (n <= SpaceRun)
            std::memcpy(out, Spaces, SpaceRun);
        else
            std::memset(out, ' ', size_t(n));
        return out + n;
    }
    void writeHundredths(qint64 hundredths); // not a multiple of 100
    // Room for n more bytes at the end of what is written: a call per byte or per number cost
    // more than the rest of the answer, so the buffer is written through a pointer.
    char *room(qsizetype n)
    {
        if (m_used + n > m_buffer.size())
            grow(n);
        return m_data + m_used;
    }
    void grow(qsizetype n);
    void put(char c) { *room(1) = c, ++m_used; }
    void put(QByteArrayView bytes);
    void hand();

    QTextStream *m_out;
    QByteArray m_buffer;    // its first m_used bytes are written
    char *m_data = nullptr; // m_buffer's, not shared
    qsizetype m_used = 0;
    std::vector<char> m_empty; // per open container: nothing written in it yet
    bool m_afterKey = false;
};

} // namespace vz::cli
