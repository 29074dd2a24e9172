#pragma once

#include "cli/cli.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// What every command shares: how a fault ends it and how its answer is printed.
namespace vz::cli {

// A malformed command line: exit code 2, the text when there is one, then the command's usage.
struct UsageError
{
    QString text;
};

// The usage faults that every command words alike.
UsageError unknownOption(const QString &option);
UsageError missingValue(const QString &option);
UsageError wrongArgumentCount();

// Runs one command and returns its exit code: 0 when it returns, 1 after a vz::Error's
// French message on err, 2 after a UsageError and usage on err.
int guardedCommand(const Streams &streams, const QString &usage, const std::function<void()> &command);
// The same with the usage made only when it is printed.
int guardedCommand(const Streams &streams, const std::function<QString()> &usage, const std::function<void()> &command);

// The answer of a command, as indented JSON on out.
void printJson(const Streams &streams, const QJsonObject &object);

} // namespace vz::cli
