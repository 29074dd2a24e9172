#pragma once

#include "campaign/bytes.h"

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

namespace vz {

// Writes a new file from pieces of an open one, at the speed of the disk: the kernel copies the
// ranges itself where it can (copy_file_range), else they go through one small buffer.
class FileCopy
{
public:
    // target names the file written in the messages; the copied file's name when empty.
    FileCopy(const Bytes &from, QFileDevice &to, const QString &target = {});

    // Copies [begin, end) of the open file; "Ne peut ouvrir le fichier" when it was cut short.
    void range(qint64 begin, qint64 end);
    void bytes(QByteArrayView data);

private:
    const Bytes &m_from;
    QFileDevice &m_to;
    QString m_target;
    int m_in;
    int m_out;
    qint64 m_written = 0;
};

} // namespace vz
