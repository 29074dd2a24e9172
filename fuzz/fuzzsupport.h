#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What every harness shares: a check that stays on in release builds, the French regional
// formats, and a scratch folder for the readers that take a path.

// A broken invariant is a finding: print it and abort, so that libFuzzer (or our own driver)
// keeps the input that led there.
#define FUZZ_CHECK(condition)                                                                         \
    do {                                                                                              \
        if (!(condition)) {                                                                           \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);   \
            std::abort();                                                                             \
        }                                                                                             \
    } while (false)

namespace vz::fuzz {

inline QByteArray input(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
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

// Replaces the file's content by the input; the readers open it by path afterwards.
inline void writeScratch(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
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
