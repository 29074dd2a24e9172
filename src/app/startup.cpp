#include "app/startup.h"

#include "campaign/appfolders.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gameproperties.h"
#include "campaign/regionalformat.h"
#include "widgets/desktopfont.h"
#include "widgets/editorstyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QThreadPool>
#include <QTranslator>

namespace vz::ui {

void installFrenchTranslations(QCoreApplication &app)
{
    // File dialogs, message boxes, standard buttons and the command line's help speak French
    // whatever the system language.
    auto *translator = new QTranslator(&app);
    if (loadQtCatalogue(*translator, QStringLiteral("qtbase_fr")))
        QCoreApplication::installTranslator(translator);
}

void prepareApplication(QApplication &)
{
    // Qt fills and converts pictures taller than a hundred lines in the global pool, which starts
    // up to one thread a core for them. The window's are 800×600 at most: one thread starts
    // sooner than fifteen, and holds one stack rather than fifteen for the 30 s the pool keeps them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setStyle(new EditorStyle);
    if (const auto font = desktopMessageFont())
        QApplication::setFont(*font);
    QApplication::setApplicationName(QStringLiteral("Vazavod RA3D"));
    QApplication::setApplicationVersion(QStringLiteral(VAZAVOD_VERSION));
    // The desktop finds the window's entry, its name and icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VAZAVOD_APP_ID));
    // Until the editor's language is known, Qt's own texts are French as the editor's are.
    setLanguage(Language::French);
    useFrenchFormatsWithoutRegionalSettings();
}

namespace {
// The command line's texts, in the language --lang asks for (languageAsked()).
QString text(const char *french)
{
    return QCoreApplication::translate("vz::ui::CommandLine", french);
}
} // namespace

std::optional<Language> languageAsked(const QStringList &arguments)
{
    for (int i = 1; i < arguments.size(); ++i) {
        QString code;
        if (arguments.at(i) == QLatin1String("--lang"))
            code = arguments.value(i + 1);
        else if (arguments.at(i).startsWith(QLatin1String("--lang=")))
            code = arguments.at(i).mid(7);
        else
            continue;
        Language language;
        if (languageFromCode(code, &language))
            return language;
    }
    return std::nullopt;
}

bool campaignAlone(int argc, const char *const *argv)
{
    return argc < 2 || (argc == 2 && argv[1][0] != '-');
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    // A campaign alone, or nothing: no option to read, nothing to answer; the parser and its
    // texts would only be made to say so.
    if (arguments.size() < 2 || (arguments.size() == 2 && !arguments.at(1).startsWith(QLatin1Char('-')))) {
        CommandLine line;
        line.campaign = arguments.value(1);
        return line;
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "Éditeur des campagnes de Korvane 3D.")));
    // Our own help and version options: Qt's describe themselves in English, which its French
    // translation leaves as they are. --help-all is still accepted, as with Qt's.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "Affiche cette aide et quitte.")));
    QCommandLineOption helpAll(QStringLiteral("help-all"),
                               text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "Affiche cette aide et quitte.")));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "Affiche la version du programme et quitte.")));
    parser.addOptions({help, helpAll, version});
    parser.addPositionalArgument(text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "campagne")),
                                 text(QT_TRANSLATE_NOOP("vz::ui::CommandLine",
                                                        "Fichier de campagne à ouvrir (campgn*.dat). Sans fichier, "
                                                        "l'éditeur s'ouvre vide.")),
                                 text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "[campagne]")));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "Langue des fenêtres pour cette fois : fr ou en.")),
        text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "langue")));
    parser.addOption(lang);
    // The usage names the program as installed rather than the path it was started by, so that
    // the manual page made from it reads the same wherever it was built.
    auto helpText = [&parser] {
        return text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "Utilisation : vazavod [options] [campagne]\n"))
            + parser.helpText().section(QLatin1Char('\n'), 1, -1, QString::SectionIncludeTrailingSep);
    };
    CommandLine line;
    const QString program = arguments.value(0, QStringLiteral("vazavod"));
    auto malformed = [&](const QString &why) {
        line.exits = true;
        line.exitCode = 2;
        line.err = QStringLiteral("%1 : %2\n\n%3").arg(program, why, helpText());
        return line;
    };
    if (!parser.parse(arguments))
        return malformed(parser.errorText());
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        line.exits = true;
        line.out = helpText();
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
            return malformed(text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "langue inconnue : %1 (fr ou en)."))
                                 .arg(parser.value(lang)));
        line.language = language;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return malformed(text(QT_TRANSLATE_NOOP("vz::ui::CommandLine", "un seul fichier de campagne à la fois.")));
    line.campaign = files.value(0);
    return line;
}

TVEVoduroAppForm *startEditor(const QString &campaign, const QString &editorFolder, std::optional<Language> language)
{
    if (!language) {
        const QString folder = editorFolder.isEmpty() ? appFolders().settings : withSeparator(editorFolder);
        try {
            language = storedLanguage(editorSettings(folder));
        } catch (const Error &) {
            // A settings file that cannot be read leaves the editor in French; the window says why later.
            language = Language::French;
        }
    }
    setLanguage(*language);
    auto *window = new TVEVoduroAppForm(editorFolder, nullptr, TVEVoduroAppForm::Build::ControlsAfterFirstPaint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->openCampaignAfterFirstPaint(campaign);
    return window;
}

} // namespace vz::ui
