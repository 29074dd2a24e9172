/*
 * Helpers that let tests put files on disk, read them back and run the command line inside the
 * test process. Setup that fails ends the program, while reads and parses that fail give empty
 * values for the test's own checks to catch.
 */
#include "testsupport.h"

#include "cli/cli.h"
#include "campaign/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QTest>
#include <QTextStream>

namespace vz::test {

int runsFromEnvironment(const char *variable, int fallback)
{
    // Unset or non-numeric text reads as 0, so it takes the fallback, as 0 and negatives do.
    const int runs = qEnvironmentVariableIntValue(variable);
    return runs > 0 ? runs : fallback;
}

void pinFrenchLocale()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    writeBytes(path, bytes);
    return path;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList entriesOf(const QString &folder)
{
    // Without System, Qt leaves out FIFOs and dangling links.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        // Exceptions of other types pass through to the caller.
        return error.message();
    }
    return {};
}

QJsonObject CliResult::json() const
{
    // Output that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

CliResult runCli(const QStringList &args, const QString &editorFolder)
{
    CliResult r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    r.code = cli::run(args, {&out, &err}, editorFolder);
    out.flush();
    err.flush();
    return r;
}

} // namespace vz::test
