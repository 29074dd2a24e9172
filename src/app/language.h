#pragma once

#include <QString>

class QTranslator;

namespace vz {
class IniFile;
}

namespace vz::ui {

// The languages of the windows: French, the language the texts are written in, and English.
// The CLI never changes language.
enum class Language { French, English };

// "fr" or "en", as stored in the settings file and given to --lang. languageFromCode is false
// for any other text and leaves *language as it was.
QString languageCode(Language language);
bool languageFromCode(const QString &code, Language *language);

// The choice stored in the settings file ([Preferences] Language); French when none is stored
// or the stored value is no language of the editor.
Language storedLanguage(const IniFile &settings);
// Writes the choice; every other line of the settings file stays as it is.
void storeLanguage(IniFile &settings, Language language);

// The language the windows speak now.
Language currentLanguage();
// Installs the translators of that language (ours and Qt's own dialogs'), removing the others:
// every open window receives a LanguageChange event and shows its texts again.
void setLanguage(Language language);

// Loads Qt's own catalogue NAME (qtbase_fr, qtbase_en) from wherever this build keeps it.
bool loadQtCatalogue(QTranslator &translator, const QString &name);

// The folder of the text tables for a language: the editor folder for French, its en/ for English.
QString tablesFolder(const QString &editorFolder, Language language);

} // namespace vz::ui
