#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vz::cli {

struct Streams
{
    QTextStream *out;
    QTextStream *err;
    static Streams standard();
};

// The commands that draw text (service-record) run in vazavod-cli-draw, beside vazavod-cli:
// only it links Qt Gui, so that every other command starts without loading it.
bool isDrawingCommand(const QStringList &arguments);
// Runs vazavod-cli-draw with the arguments, its streams those of this process; its exit code.
int runDrawingHelper(const QStringList &arguments, const Streams &streams);

// The names of the commands, in the order of the usage.
QStringList commandNames();

// Runs one command; returns the process exit code (0 done, 1 a French error on err, 2 usage).
// editorFolder holds the tables and the settings file; empty: the folders of appFolders().
int run(const QStringList &arguments, const Streams &streams, const QString &editorFolder = {});

} // namespace vz::cli
