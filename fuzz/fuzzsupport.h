#pragma once

#include "campaign/error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// What every harness shares: a check that stays on in release builds, the French regional
// formats, and a scratch folder for the readers that take a path (and, now and then, for the
// checks that reading by path agrees with reading from memory).

// A broken invariant is a finding: print it and abort, so that libFuzzer (or our own driver)
// keeps the input that led there.
#define FUZZ_CHECK(condition)                                                                \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                          \
    }                                                                                        \
  } while (false)

namespace vz::fuzz {

inline QByteArray input(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input where libFuzzer holds it, valid for this run only: no copy, and the buffer is exactly
// the input's size, so that a read one byte past it is reported (a copy's terminator hides it).
inline QByteArray inPlace(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The windows' formats depend on the default locale; the harnesses pin French, as the tests do.
inline void pinFrenchLocale()
{
    static const bool pinned = [] {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        return true;
    }();
    (void)pinned;
}

// One folder per process, in memory when the machine has /dev/shm: the INI writer syncs its
// file on every save, which would make a disk-backed folder the bottleneck.
inline QString scratchBase()
{
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

inline QString scratchPath(const QString &name)
{
    static QTemporaryDir dir(scratchBase() + QStringLiteral("/vazavod-fuzz-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        std::abort();
    }
    return dir.filePath(name);
}

// Whether this input also goes through a scratch file, to check that reading by path gives what
// reading the buffer gave: one input in oneIn, picked by its bytes so that a finding replays.
// A file per input would cost more than most harness bodies.
inline bool throughFile(const QByteArray &bytes, uint oneIn = 32)
{
    return qHash(QByteArrayView(bytes), 0) % oneIn == 0;
}

// Replaces the file's content by the input; the readers open it by path afterwards.
inline void writeScratch(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// The French message of the vz::Error the action throws; empty when it throws none.
template<typename F>
QString errorOf(F &&action)
{
    try {
        action();
    } catch (const vz::Error &e) {
        return e.message();
    }
    return {};
}

// The size caps lie far past any input libFuzzer makes, so an input may stand for a large file:
// "VZTAIL", a fill byte, a length choice, then the file's start. The file is that start followed
// by a tail of the fill byte: up to the cap exactly (choice 0), one byte past it (1), or choice
// times 64 KB, never past cap + 1. Any other input is the file itself.
inline constexpr char TailTag[] = "VZTAIL";
inline constexpr qsizetype TailHeader = 8;

inline QByteArray fileOf(const QByteArray &input, qint64 cap)
{
    if (!input.startsWith(TailTag) || input.size() < TailHeader)
        return input;
    const char fill = input.at(6);
    const quint8 choice = quint8(input.at(7));
    QByteArray file = input.mid(TailHeader);
    const qint64 target = choice == 0 ? cap
        : choice == 1                 ? cap + 1
                                      : qMin<qint64>(cap + 1, file.size() + choice * 65536ll);
    if (target > file.size())
        file.append(QByteArray(qsizetype(target - file.size()), fill));
    return file;
}

inline QByteArray tailInput(char fill, quint8 choice, const QByteArray &start)
{
    return QByteArray(TailTag) + fill + char(choice) + start;
}

// Once an input with a tail header is in the corpus, libFuzzer's own mutations keep the header, and
// most runs would be files of megabytes. A mutation keeps it one time in oneIn: inputs at the caps
// stay rare. The file's bytes begin at offset at of the input. Returns the new size.
inline size_t keepTailsRare(uint8_t *data, size_t size, unsigned int seed, size_t at = 0, unsigned int oneIn = 32)
{
    if (at > size)
        return size;
    const QByteArrayView file(data + at, qsizetype(size - at));
    if (!file.startsWith(QByteArrayView(TailTag)) || file.size() < TailHeader || seed % oneIn == 0)
        return size;
    std::memmove(data + at, data + at + TailHeader, size - at - size_t(TailHeader));
    return size - size_t(TailHeader);
}

inline QByteArray readScratch(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::abort();
    }
    return file.readAll();
}

} // namespace vz::fuzz
