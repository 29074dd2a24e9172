// Writes the demo game folder: vazavod-makedemo DOSSIER
#include "builder/demo.h"
#include "campaign/error.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

namespace {

// The same line as the editor's: --help and --version answer, an unknown option or a missing or
// second folder is refused with the usage and exit code 2. A folder is never made from an option.
int run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Écrit le dossier de jeu de démonstration de l'éditeur."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Affiche cette aide et quitte."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Affiche la version du programme et quitte."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(QStringLiteral("dossier"),
                                 QStringLiteral("Dossier à créer, qui reçoit le dossier de jeu de démonstration."));
    const QString helpText = QStringLiteral("Utilisation : vazavod-makedemo [options] dossier\n")
        + parser.helpText().section(QLatin1Char('\n'), 1, -1, QString::SectionIncludeTrailingSep);
    const QString program = arguments.value(0, QStringLiteral("vazavod-makedemo"));
    const auto malformed = [&](const QString &why) {
        std::fprintf(stderr, "%s", qPrintable(QStringLiteral("%1 : %2\n\n%3").arg(program, why, helpText)));
        return 2;
    };
    if (!parser.parse(arguments))
        return malformed(parser.errorText());
    if (parser.isSet(help)) {
        std::fprintf(stdout, "%s", qPrintable(helpText));
        return 0;
    }
    if (parser.isSet(version)) {
        std::fprintf(stdout, "vazavod-makedemo %s\n", VAZAVOD_VERSION);
        return 0;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() != 1)
        return malformed(folders.isEmpty() ? QStringLiteral("le dossier à créer manque.")
                                           : QStringLiteral("un seul dossier à la fois."));
    try {
        vz::demo::makeDemoGameFolder(folders.first());
    } catch (const vz::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The portraits and insignias are painted with text, which needs the GUI side of Qt, but no
    // window is shown: no screen is needed, for the help as for the folder.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Qt's own messages (an unknown option) in French, as the editor's.
    QTranslator translator;
    // (The Windows build carries the catalogue, as the editor does.)
    if (translator.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator.load(QStringLiteral("qtbase_fr"), QStringLiteral(":/qt-i18n")))
        QCoreApplication::installTranslator(&translator);
    return run(app.arguments());
}
