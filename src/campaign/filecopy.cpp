#include "campaign/filecopy.h"

#include "campaign/error.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace vz {

FileCopy::FileCopy(const Bytes &from, QFileDevice &to, const QString &target)
    : m_from(from),
      m_to(to),
      m_target(target.isEmpty() ? from.path() : target),
      m_in(from.fileHandle()),
      m_out(to.handle())
{
}

void FileCopy::range(qint64 begin, qint64 end)
{
    qint64 in = begin;
    while (m_in >= 0 && m_out >= 0 && in < end) {
        loff_t inOffset = in;
        loff_t outOffset = m_written;
        const ssize_t n = copy_file_range(m_in, &inOffset, m_out, &outOffset, size_t(end - in), 0);
        if (n < 0 && in == begin && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL))
            break;  // this pair of files cannot: copy through the buffer
        if (n <= 0) // 0: the file was cut short under us
            throw Error(n == 0 ? msg::cannotOpen(m_from.path()) : msg::cannotWrite(m_target));
        in += n;
        m_written += n;
    }
    constexpr qint64 Chunk = 1024 * 1024;
    for (; in < end; in += Chunk) {
        const qint64 length = std::min(Chunk, end - in);
        const QByteArrayView view = m_from.viewAt(in, length);
        if (view.size() != length) // the file was cut short under us
            throw Error(msg::cannotOpen(m_from.path()));
        bytes(view);
    }
}

void FileCopy::bytes(QByteArrayView data)
{
    if (m_out < 0) {
        if (m_to.write(data.data(), data.size()) != data.size())
            throw Error(msg::cannotWrite(m_target));
        return;
    }
    // Written at an explicit offset: copy_file_range moves no file position.
    for (qint64 done = 0; done < data.size();) {
        const ssize_t n = pwrite(m_out, data.data() + done, size_t(data.size() - done), m_written);
        if (n <= 0)
            throw Error(msg::cannotWrite(m_target));
        done += n;
        m_written += n;
    }
}

} // namespace vz
