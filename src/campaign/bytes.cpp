#include "bytes.h"

#include "error.h"
#include "readfile.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <cstring>

namespace vz {

Bytes::Bytes(QByteArray data, QString path, QDateTime modified)
    : m_data(std::move(data))
    , m_path(std::move(path))
    , m_modified(std::move(modified))
{
}

bool Bytes::has(qint64 offset, qint64 length) const
{
    return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
}

void Bytes::require(qint64 offset, qint64 length) const
{
    if (!has(offset, length))
        throw Error(truncatedMessage(m_path, offset, size()));
}

qint32 Bytes::int32At(qint64 offset) const
{
    require(offset, 4);
    return qFromLittleEndian<qint32>(m_data.constData() + offset);
}

qint16 Bytes::int16At(qint64 offset) const
{
    require(offset, 2);
    return qFromLittleEndian<qint16>(m_data.constData() + offset);
}

quint8 Bytes::byteAt(qint64 offset) const
{
    require(offset, 1);
    return static_cast<quint8>(m_data.at(offset));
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
    return m_data.mid(offset, length);
}

Bytes readFileBytes(const QString &path)
{
    QDateTime modified;
    QByteArray data = readRegularFile(path, caps::GameFile, &modified);
    return Bytes(std::move(data), path, modified);
}

QString ReadString(const Bytes &bytes, qint64 offset, int limit)
{
    QByteArray raw;
    if (offset < 0)
        return {};
    for (qint64 i = 0; i <= limit && offset + i < bytes.size(); ++i) {
        const char c = bytes.data().at(offset + i);
        if (c == '*' || c == '\0')
            break;
        raw.append(c);
    }
    return decodeText(raw);
}

QString decodeText(const QByteArray &raw)
{
    QStringDecoder decoder("windows-1252");
    QString text = decoder.decode(raw);
    return text;
}

bool encodeText(const QString &text, QByteArray *out)
{
    QStringEncoder encoder("windows-1252");
    QByteArray raw = encoder.encode(text);
    if (encoder.hasError() || raw.size() != text.size())
        return false;
    // ICU maps some characters to a substitute '?' without flagging an error.
    if (decodeText(raw) != text)
        return false;
    *out = raw;
    return true;
}

QString truncatedMessage(const QString &path, qint64 offset, qint64 size)
{
    return QStringLiteral("Le fichier %1 est plus court que prévu : la position %2 est au-delà de sa fin (%3 octets)")
        .arg(path)
        .arg(offset)
        .arg(size);
}

} // namespace vz
