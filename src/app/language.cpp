#include "app/language.h"

#include "campaign/inifile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace vz::ui {

namespace {
const QString Section = QStringLiteral("Preferences");
const QString Key = QStringLiteral("Language");

Language current = Language::French;
// Kept for the run, installed only while their language is chosen.
std::unique_ptr<QTranslator> ours;
std::unique_ptr<QTranslator> qtOwn;
// The application they are installed in; none once it is gone.
const QCoreApplication *installedIn = nullptr;
} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

bool languageFromCode(const QString &code, Language *language)
{
    if (code == QLatin1String("fr"))
        *language = Language::French;
    else if (code == QLatin1String("en"))
        *language = Language::English;
    else
        return false;
    return true;
}

Language storedLanguage(const IniFile &settings)
{
    Language language = Language::French;
    languageFromCode(settings.readString(Section, Key).trimmed().toLower(), &language);
    return language;
}

void storeLanguage(IniFile &settings, Language language)
{
    settings.writeString(Section, Key, languageCode(language));
}

Language currentLanguage()
{
    return current;
}

bool loadQtCatalogue(QTranslator &translator, const QString &name)
{
    // Linux has Qt's catalogues where Qt was installed; the Windows build carries its own
    // (qt_add_resources in this folder), since a Windows Qt beside the program has none.
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || translator.load(name, QStringLiteral(":/qt-i18n"));
}

void setLanguage(Language language)
{
    // The start asks for French more than once: Qt's catalogue is read once per application.
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app == installedIn && language == current)
        return;
    if (app && app != installedIn)
        QObject::connect(app, &QObject::destroyed, [] { installedIn = nullptr; });
    installedIn = app;
    if (ours)
        QCoreApplication::removeTranslator(ours.get());
    if (qtOwn)
        QCoreApplication::removeTranslator(qtOwn.get());
    ours = std::make_unique<QTranslator>();
    qtOwn = std::make_unique<QTranslator>();
    current = language;
    // Qt's own dialogs, buttons and messages in the same language as ours.
    const QString qtName = language == Language::English ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_fr");
    if (loadQtCatalogue(*qtOwn, qtName))
        QCoreApplication::installTranslator(qtOwn.get());
    // French is the language the texts are written in: it needs no translator of ours.
    if (language == Language::English && ours->load(QStringLiteral(":/i18n/vazavod_en.qm")))
        QCoreApplication::installTranslator(ours.get());
}

QString tablesFolder(const QString &editorFolder, Language language)
{
    return language == Language::English ? editorFolder + QStringLiteral("en/") : editorFolder;
}

} // namespace vz::ui
