#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>

namespace vz::cli {

struct Streams
{
    QTextStream *out;
    QTextStream *err;
    static Streams standard();
};

// The application a run needs: a QGuiApplication for the commands that draw, else a QCoreApplication.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv);

// The names of the commands, in the order of the usage.
QStringList commandNames();

// Runs one command; returns the process exit code (0 done, 1 a French error on err, 2 usage).
// editorFolder holds the tables and the settings file; empty: the folders of appFolders().
int run(const QStringList &arguments, const Streams &streams, const QString &editorFolder = {});

} // namespace vz::cli
