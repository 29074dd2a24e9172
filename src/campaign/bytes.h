#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vz {

// The bytes of one game file, read in one go, with every access checked against its size.
class Bytes
{
public:
    Bytes() = default;
    Bytes(QByteArray data, QString path, QDateTime modified = {});

    const QByteArray &data() const { return m_data; }
    const QString &path() const { return m_path; }
    // When the file was last changed, as it was when it was read.
    const QDateTime &modified() const { return m_modified; }
    qint64 size() const { return m_data.size(); }
    bool has(qint64 offset, qint64 length) const;

    // These throw vz::Error (a French "file too short" text) when the field is not wholly inside the file.
    qint32 int32At(qint64 offset) const;
    qint16 int16At(qint64 offset) const;
    quint8 byteAt(qint64 offset) const;
    float float32At(qint64 offset) const;
    QByteArray rawAt(qint64 offset, qint64 length) const;

private:
    void require(qint64 offset, qint64 length) const;

    QByteArray m_data;
    QString m_path;
    QDateTime m_modified;
};

// Reads a whole game file (campaign, Squadron.dat, Filelist.dat) under the rule of readfile.h;
// "Ne peut ouvrir le fichier %s" when it cannot be opened or read.
Bytes readFileBytes(const QString &path);

// Star-terminated text: the bytes before the first '*' or NUL, at most limit + 1 of them,
// cut short by the end of the file. Decoded as Windows-1252.
QString ReadString(const Bytes &bytes, qint64 offset, int limit);

// The game stores texts as Windows-1252, one byte a character.
QString decodeText(const QByteArray &raw);
// Returns false (and leaves out unchanged) when a character has no Windows-1252 byte.
bool encodeText(const QString &text, QByteArray *out);

// French text telling that a field lies past the end of the file.
QString truncatedMessage(const QString &path, qint64 offset, qint64 size);

} // namespace vz
