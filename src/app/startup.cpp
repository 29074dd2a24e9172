#include "app/startup.h"

#include "app/mainwindow.h"
#include "campaign/regionalformat.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

namespace vz::ui {

void installFrenchTranslations(QCoreApplication &app)
{
    // File dialogs, message boxes, standard buttons and the command line's help speak French
    // whatever the system language.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Vazavod RA3D"));
    QApplication::setApplicationVersion(QStringLiteral(VAZAVOD_VERSION));
    installFrenchTranslations(app);
    useFrenchFormatsWithoutRegionalSettings();
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Éditeur des campagnes de Korvane 3D."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("campagne"),
                                 QStringLiteral("Fichier de campagne à ouvrir (campgn*.dat)."),
                                 QStringLiteral("[campagne]"));
    CommandLine line;
    const QString program = arguments.value(0, QStringLiteral("vazavod"));
    auto malformed = [&](const QString &why) {
        line.exits = true;
        line.exitCode = 2;
        line.err = QStringLiteral("%1 : %2\n").arg(program, why);
        return line;
    };
    if (!parser.parse(arguments))
        return malformed(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.exits = true;
        line.out = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.exits = true;
        line.out = QStringLiteral("vazavod %1\n").arg(QStringLiteral(VAZAVOD_VERSION));
        return line;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return malformed(QStringLiteral("un seul fichier de campagne à la fois."));
    line.campaign = files.value(0);
    return line;
}

TVEVoduroAppForm *startEditor(const QString &campaign, const QString &editorFolder)
{
    auto *window = new TVEVoduroAppForm(editorFolder);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!campaign.isEmpty())
        window->openCampaign(campaign);
    return window;
}

} // namespace vz::ui
