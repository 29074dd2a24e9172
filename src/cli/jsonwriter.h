#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QTextStream>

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
