#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace vz::test {

// Pins the French regional formats for the whole test program.
void pinFrenchLocale();

// How many runs a long test makes: the environment variable when set (the long scripts), else fallback.
int runsFromEnvironment(const char *variable, int fallback);

// Writes bytes to a file inside dir and returns its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
// Writes bytes to path, making its folders first.
void writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Every entry of a folder, hidden ones included, by name: what a failed write must not leave behind.
QStringList entriesOf(const QString &folder);

// The French message of the vz::Error the action throws; empty when it throws none.
QString errorOf(const std::function<void()> &action);

// One run of vazavod-cli, its two streams caught.
struct CliResult
{
    int code = 0;
    QString out;
    QString err;
    QJsonObject json() const;
};

CliResult runCli(const QStringList &args, const QString &editorFolder);

// Caps the size of any file this process writes, as a full disk would: writing past the cap
// fails with EFBIG, even for root.
class FileSizeCap
{
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();
    FileSizeCap(const FileSizeCap &) = delete;
    FileSizeCap &operator=(const FileSizeCap &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace vz::test
