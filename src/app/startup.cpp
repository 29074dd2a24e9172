#include "app/startup.h"

#include "app/mainwindow.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gameproperties.h"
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

void prepareApplication(QApplication &)
{
    QApplication::setApplicationName(QStringLiteral("Vazavod RA3D"));
    QApplication::setApplicationVersion(QStringLiteral(VAZAVOD_VERSION));
    // Until the editor's language is known, Qt's own texts are French as the editor's are.
    setLanguage(Language::French);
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
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Langue des fenêtres pour cette fois : fr ou en."),
                                  QStringLiteral("langue"));
    parser.addOption(lang);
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
    if (parser.isSet(lang)) {
        Language language;
        if (!languageFromCode(parser.value(lang), &language))
            return malformed(QStringLiteral("langue inconnue : %1 (fr ou en).").arg(parser.value(lang)));
        line.language = language;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return malformed(QStringLiteral("un seul fichier de campagne à la fois."));
    line.campaign = files.value(0);
    return line;
}

TVEVoduroAppForm *startEditor(const QString &campaign, const QString &editorFolder, std::optional<Language> language)
{
    if (!language) {
        const QString folder = withSeparator(editorFolder.isEmpty() ? defaultEditorFolder() : editorFolder);
        try {
            language = storedLanguage(editorSettings(folder));
        } catch (const Error &) {
            // A settings file that cannot be read leaves the editor in French; the window says why later.
            language = Language::French;
        }
    }
    setLanguage(*language);
    auto *window = new TVEVoduroAppForm(editorFolder);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!campaign.isEmpty())
        window->openCampaign(campaign);
    return window;
}

} // namespace vz::ui
