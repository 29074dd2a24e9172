#pragma once

#include "cli/cli.h"
#include "cli/clisupport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// The commands of vazavod-cli as one table: what each takes, how its line is read, its usage.
namespace vz::cli {

struct CliCommand;

struct CliOption
{
    QString name;      // with its dashes: "--game-folder"
    QString valueName; // empty for an option without a value
    bool repeatable = false;
};

// One command line, read against its command's options.
class Invocation
{
public:
    QStringList positional;

    bool has(const QString &option) const { return m_values.count(option) > 0; }
    std::optional<QString> value(const QString &option) const;
    QStringList values(const QString &option) const;

    // The two folder options, each ending with its separator: the one typed, else the default.
    QString editorFolder(const QString &defaultFolder) const;
    // --game-folder as typed, else the game folder recorded in the editor's settings file.
    QString gameFolder(const QString &settingsFolder) const;

private:
    friend Invocation parseInvocation(const CliCommand &, const QStringList &);
    std::map<QString, QStringList> m_values;
};

// What a command is given besides its line.
struct Context
{
    Streams streams;
    QString editorFolder;   // the text tables
    QString settingsFolder; // VEVoduro.ini
};

struct CliCommand
{
    QString name;
    QString synopsis;  // what follows the name in the usage
    QString summary;   // French, one line
    QStringList notes; // further usage lines under the summary
    std::vector<CliOption> options;
    int minArguments = 0;
    int maxArguments = 0;
    std::function<void(const Invocation &, const Context &)> run;
};

// The commands of vazavod-cli, in the order of the usage.
const std::vector<CliCommand> &commandTable();

// Reads a command's arguments (without its name); a malformed line throws a UsageError.
Invocation parseInvocation(const CliCommand &command, const QStringList &args);

// The usage of one command, and of the whole program with its own two options.
QString commandUsage(const CliCommand &command);
QString programUsage(const std::vector<CliCommand> &commands);

// The message of an option given twice, the same for every command.
UsageError repeatedOption(const QString &option);

} // namespace vz::cli
