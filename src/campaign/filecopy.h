#pragma once

#include "campaign/bytes.h"
#include "campaign/contenthash.h"
#include "campaign/platform.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace vz {

// Writes a new file from pieces of an open one, at the speed of the disk: the system copies the
// ranges itself where it can (platform::copyRange), else they go through one small buffer.
class FileCopy
{
public:
    // target names the file written in the messages; the copied file's name when empty.
    FileCopy(const Bytes &from, QFileDevice &to, const QString &target = {});

    // Copies [begin, end) of the open file; "Ne peut ouvrir le fichier" when it was cut short.
    // With digest, the bytes copied are added to it on their way (through the buffer).
    void range(qint64 begin, qint64 end, ContentHash *digest = nullptr);
    void bytes(QByteArrayView data);

private:
    void sendAhead();

    const Bytes &m_from;
    QFileDevice &m_to;
    QString m_target;
    platform::FileHandle m_in;
    platform::FileHandle m_out;
    qint64 m_written = 0;
    qint64 m_sent = 0; // what platform::sendAhead was given
};

} // namespace vz
