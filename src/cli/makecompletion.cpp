// vazavod-makecompletion FILE: writes the bash completion of vazavod-cli into FILE.
#include "cli/completion.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // The list starts with the program's own name, so a size of two means exactly one FILE.
    if (args.size() != 2) {
        err << "usage: vazavod-makecompletion FILE\n";
        return 2;
    }
    QFile file(args.at(1));
    // QFile buffers what it is given, so a full disk may only show at flush(); without that test
    // the program could return 0 for an incomplete file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(vz::cli::bashCompletion().toUtf8()) < 0
        || !file.flush()) {
        err << "cannot write " << file.fileName() << '\n';
        return 1;
    }
    return 0;
}
