#include "app/language.h"

#include "campaign/inifile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace vz::ui {

namespace {
const QString Section = QStringLiteral("Preferences");
const QString Key = QStringLiteral("Language");

// Qt's catalogue for a language, read the first time Qt asks it for one of its own texts: our
// windows ask it for every text of theirs, which it never holds, and nothing of Qt's shows before
// a menu, a dialog or a message does.
class QtCatalogue : public QTranslator
{
public:
    explicit QtCatalogue(QString name) : m_name(std::move(name)) { }

    bool isEmpty() const override { return m_read && m_catalogue.isEmpty(); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        if (!context || std::strncmp(context, "vz::", 4) == 0)
            return QString();
        // Qt asks for its layout direction at every change of translators; French and English
        // both read from left to right.
        if (std::strcmp(context, "QGuiApplication") == 0 && sourceText
            && std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        // Read into a translator of its own: one that is installed tells every window to
        // translate itself again when it reads a catalogue.
        std::call_once(m_once, [this] {
            loadQtCatalogue(m_catalogue, m_name);
            m_read = true;
        });
        return m_catalogue.translate(context, sourceText, disambiguation, n);
    }

private:
    QString m_name;
    mutable QTranslator m_catalogue;
    mutable std::once_flag m_once;
    mutable std::atomic<bool> m_read = false;
};

Language current = Language::French;
// Kept for the run, installed only while their language is chosen.
std::unique_ptr<QTranslator> ours;
std::unique_ptr<QtCatalogue> qtOwn;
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
    current = language;
    // Qt's own dialogs, buttons and messages in the same language as ours.
    qtOwn = std::make_unique<QtCatalogue>(language == Language::English ? QStringLiteral("qtbase_en")
                                                                        : QStringLiteral("qtbase_fr"));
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
