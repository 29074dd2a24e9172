#include "campaign/filecopy.h"

#include "campaign/error.h"
#include "campaign/platform.h"

#include <algorithm>

namespace vz {

namespace {
// The disk writes one step while the next is copied: the flush at the end then waits for one step
// rather than for the whole file.
constexpr qint64 SendStep = 8 * 1024 * 1024;
} // namespace

FileCopy::FileCopy(const Bytes &from, QFileDevice &to, const QString &target)
    : m_from(from),
      m_to(to),
      m_target(target.isEmpty() ? from.path() : target),
      m_in(from.fileHandle()),
      m_out(to.handle())
{
}

void FileCopy::range(qint64 begin, qint64 end, ContentHash *digest)
{
    qint64 in = begin;
    // The system copies fast only where the blocks of both files line up; a range shifted inside a
    // block (what follows a cut entry) goes page by page, slower than our buffer, and its flush is
    // slower too.
    constexpr qint64 Block = 4096;
    const bool linedUp = (begin - m_written) % Block == 0;
    while (!digest && linedUp && m_in != platform::NoFile && m_out != platform::NoFile && in < end) {
        bool unsupported = false;
        const qint64 n = platform::copyRange(m_in, in, m_out, m_written, std::min(end - in, SendStep), &unsupported);
        if (n < 0 && in == begin && unsupported)
            break;  // this pair of files cannot: copy through the buffer
        if (n <= 0) // 0: the file was cut short under us
            throw Error(n == 0 ? msg::cannotOpen(m_from.path()) : msg::cannotWrite(m_target));
        in += n;
        m_written += n;
        sendAhead();
    }
    constexpr qint64 Chunk = 1024 * 1024;
    for (; in < end; in += Chunk) {
        const qint64 length = std::min(Chunk, end - in);
        const QByteArrayView view = m_from.viewAt(in, length);
        if (view.size() != length) // the file was cut short under us
            throw Error(msg::cannotOpen(m_from.path()));
        if (digest)
            digest->add(view);
        bytes(view);
    }
}

void FileCopy::bytes(QByteArrayView data)
{
    if (m_out == platform::NoFile) {
        if (m_to.write(data.data(), data.size()) != data.size())
            throw Error(msg::cannotWrite(m_target));
        return;
    }
    // Written at an explicit offset: a copy inside the system moves no file position.
    if (!platform::writeAt(m_out, data.data(), data.size(), m_written))
        throw Error(msg::cannotWrite(m_target));
    m_written += data.size();
    sendAhead();
}

void FileCopy::sendAhead()
{
    if (m_written - m_sent < SendStep)
        return;
    platform::sendAhead(m_out, m_sent, m_written - m_sent);
    m_sent = m_written;
}

} // namespace vz
