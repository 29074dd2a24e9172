// libFuzzer comes with clang only: the g++ build drives the harnesses with this small mutator.
// Usage: fuzz_NAME [--seconds S] [--runs N] [--seed N] [--timeout T] PATH...
// Runs every file of each PATH (a folder or a file; a missing one is skipped), then random
// mutations of them until S seconds (default 5) or N runs have passed. The same seed gives the
// same inputs in the same order. An input that crashes or runs longer than T seconds (default 10)
// is written to crash-NAME in the current folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <random>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// A harness may bring a mutator that knows its format, as libFuzzer allows; it calls
// LLVMFuzzerMutate for the plain mutations, which this driver provides below.
extern "C" __attribute__((weak)) size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize,
                                                                unsigned int seed);

namespace {

// What a crash handler needs, set before every run: only plain memory is touched from a signal.
const char *g_current = nullptr;
size_t g_currentSize = 0;
char g_crashPath[512] = "crash-input";

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size);
        if (done <= 0)
            return;
        data += done;
        size -= size_t(done);
    }
}

void saveCurrentInput()
{
    if (!g_current)
        return;
    const int fd = ::open(g_crashPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        writeAll(fd, g_current, g_currentSize);
        ::close(fd);
    }
    const char note[] = "\n== the input that failed is in ";
    writeAll(2, note, sizeof note - 1);
    writeAll(2, g_crashPath, std::strlen(g_crashPath));
    writeAll(2, "\n", 1);
}

void onTimeout(int)
{
    const char note[] = "\n== one input ran past the time limit\n";
    writeAll(2, note, sizeof note - 1);
    saveCurrentInput();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

void onSignal(int signal)
{
    saveCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onTerminate()
{
    if (const std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "uncaught exception: %s\n", error.what());
        } catch (...) {
            std::fprintf(stderr, "uncaught exception of an unknown type\n");
        }
    }
    std::abort();
}

unsigned g_timeout = 10;

void run(const QByteArray &input)
{
    g_current = input.constData();
    g_currentSize = size_t(input.size());
    ::alarm(g_timeout);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    ::alarm(0);
    g_current = nullptr;
}

QList<QByteArray> loadInputs(const QString &path)
{
    QList<QByteArray> inputs;
    const QFileInfo info(path);
    QStringList files;
    if (info.isDir()) {
        const QDir dir(path);
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            files << dir.filePath(name);
    } else if (info.isFile()) {
        files << path;
    }
    for (const QString &file : files) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            inputs << f.readAll();
    }
    return inputs;
}

// The mutations: those that find faults in readers of counts, offsets and star-ended names.
class Mutator
{
public:
    Mutator(quint64 seed, const QList<QByteArray> &pool, qsizetype maxSize)
        : m_random(seed), m_pool(pool), m_maxSize(maxSize)
    {
    }

    QByteArray next()
    {
        QByteArray input = m_pool.isEmpty() ? QByteArray() : m_pool.at(below(m_pool.size()));
        // Half the time the harness's own mutator, when it has one.
        if (LLVMFuzzerCustomMutator && below(2) == 0) {
            const qsizetype size = input.size();
            input.resize(qMax(size, m_maxSize));
            const size_t made = LLVMFuzzerCustomMutator(reinterpret_cast<uint8_t *>(input.data()), size_t(size),
                                                        size_t(input.size()), unsigned(m_random()));
            input.truncate(qsizetype(made));
            return input;
        }
        const int steps = 1 + int(below(4));
        for (int i = 0; i < steps; ++i)
            mutate(input);
        if (input.size() > m_maxSize)
            input.truncate(m_maxSize);
        return input;
    }

private:
    qsizetype below(qsizetype n) { return n <= 0 ? 0 : qsizetype(m_random() % quint64(n)); }

    void putInt32(QByteArray &input, qint32 value, bool aligned)
    {
        if (input.size() < 4)
            return;
        qsizetype at = below(input.size() - 3);
        if (aligned)
            at &= ~qsizetype(3);
        const quint32 bits = quint32(value);
        for (int b = 0; b < 4; ++b)
            input[at + b] = char((bits >> (8 * b)) & 0xFF);
    }

public:
    void mutate(QByteArray &input)
    {
        static const qint32 interesting32[] = {0,   -1,  1,   0x7FFFFFFF, INT_MIN, 64,     65, 0x3F0B0FD0, 172,
                                               189, 190, 255, 256,        0x7FFF,  -32768, 16, 0x100000,   -2};
        static const char interestingBytes[] = {'*', '\0', '\r', '\n', '\t',       '=',
                                                '[', ']',  ';',  '$',  char(0xFF), char(0x80)};
        const qsizetype size = input.size();
        switch (below(11)) {
        case 0: // bit flip
            if (size > 0)
                input[below(size)] ^= char(1 << below(8));
            break;
        case 1: // random byte
            if (size > 0)
                input[below(size)] = char(below(256));
            break;
        case 2: { // insert random bytes
            QByteArray bytes;
            for (qsizetype n = 1 + below(16); n > 0; --n)
                bytes += char(below(256));
            input.insert(below(size + 1), bytes);
            break;
        }
        case 3: // delete a range
            if (size > 0) {
                const qsizetype at = below(size);
                input.remove(at, 1 + below(qMin<qsizetype>(64, size - at)));
            }
            break;
        case 4: // truncate
            input.truncate(below(size + 1));
            break;
        case 5: // splice: the start of this input, the end of another
            if (!m_pool.isEmpty()) {
                const QByteArray &other = m_pool.at(below(m_pool.size()));
                input = input.left(below(size + 1)) + other.mid(below(other.size() + 1));
            }
            break;
        case 6: // interesting value at a 4-byte boundary
            putInt32(input, interesting32[below(std::size(interesting32))], true);
            break;
        case 7: // interesting value anywhere: the record fields are not aligned
            putInt32(input, interesting32[below(std::size(interesting32))], false);
            break;
        case 8: // '*' and the other bytes readers stop at
            if (size > 0) {
                const char c = interestingBytes[below(std::size(interestingBytes))];
                const qsizetype at = below(size);
                for (qsizetype n = 1 + below(4); n > 0 && at + n - 1 < size; --n)
                    input[at + n - 1] = c;
            }
            break;
        case 9: // copy a chunk elsewhere, as a repeated record would be
            if (size > 1) {
                const qsizetype from = below(size);
                const QByteArray chunk = input.mid(from, 1 + below(qMin<qsizetype>(256, size - from)));
                input.insert(below(size + 1), chunk);
            }
            break;
        default: // add a small number to a 32-bit field
            if (size >= 4) {
                const qsizetype at = below(size - 3);
                quint32 bits = 0;
                for (int b = 0; b < 4; ++b)
                    bits |= quint32(quint8(input.at(at + b))) << (8 * b);
                bits += quint32(qint32(below(33)) - 16);
                for (int b = 0; b < 4; ++b)
                    input[at + b] = char((bits >> (8 * b)) & 0xFF);
            }
            break;
        }
    }

private:
    std::mt19937_64 m_random;
    const QList<QByteArray> &m_pool;
    qsizetype m_maxSize;
};

Mutator *g_mutator = nullptr;

} // namespace

// libFuzzer's plain mutation, for the harnesses' own mutators: one of ours.
extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize)
{
    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (g_mutator)
        g_mutator->mutate(input);
    const size_t made = qMin(size_t(input.size()), maxSize);
    std::memcpy(data, input.constData(), made);
    return made;
}

int main(int argc, char **argv)
{
    double seconds = 5;
    long long maxRuns = 1000000;
    quint64 seed = 20240917;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if ((arg == "--seconds" || arg == "--runs" || arg == "--seed" || arg == "--timeout") && i + 1 < argc) {
            const QByteArray value = argv[++i];
            if (arg == "--seconds")
                seconds = value.toDouble();
            else if (arg == "--runs")
                maxRuns = value.toLongLong();
            else if (arg == "--seed")
                seed = value.toULongLong();
            else
                g_timeout = value.toUInt();
        } else {
            paths << QString::fromLocal8Bit(arg);
        }
    }

    const QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    std::snprintf(g_crashPath, sizeof g_crashPath, "crash-%s", name.constData());
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onSignal);
    std::signal(SIGALRM, onTimeout);
    std::set_terminate(onTerminate);

    QList<QByteArray> pool;
    for (const QString &path : paths)
        pool += loadInputs(path);

    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long long executions = 0;
    for (const QByteArray &input : pool) {
        run(input);
        ++executions;
    }
    const long long replayed = executions;

    qsizetype largest = 0;
    for (const QByteArray &input : pool)
        largest = qMax(largest, input.size());
    Mutator mutator(seed, pool, qMax<qsizetype>(4096, 2 * largest));
    g_mutator = &mutator;
    while (executions < maxRuns && elapsed() < seconds) {
        // The clock is read once every 64 runs: cheap inputs run in microseconds.
        for (int i = 0; i < 64 && executions < maxRuns; ++i) {
            run(mutator.next());
            ++executions;
        }
    }

    const double took = elapsed();
    std::printf("inputs replayed: %lld\n", replayed);
    std::printf("executions: %lld\n", executions);
    std::printf("exec/s: %.0f\n", took > 0 ? double(executions) / took : 0.0);
    return 0;
}
