#pragma once

#include "app/language.h"

#include <QString>
#include <QStringList>

#include <optional>

class QApplication;
class QCoreApplication;

namespace vz::ui {

class TVEVoduroAppForm;

// The French translations of Qt's own dialogs and messages, the command line's help included.
void installFrenchTranslations(QCoreApplication &app);
// Title, version, translations and regional formats of the editor.
void prepareApplication(QApplication &app);

// What the command line asks for: either an answer and an exit code (help, version, a malformed
// line), or the editor with an optional campaign to open.
struct CommandLine
{
    bool exits = false;
    int exitCode = 0;
    QString out; // for standard output
    QString err; // for standard error
    QString campaign;
    std::optional<Language> language; // --lang: for this run, before the stored choice
};
// A line of at most one argument, which is no option: it names the campaign, or nothing, and
// parseCommandLine() has nothing to answer for it. argv: the program's, its name first.
bool campaignAlone(int argc, const char *const *argv);
// arguments: the program's, its name first. Its texts are in the language chosen (setLanguage).
CommandLine parseCommandLine(const QStringList &arguments);
// The language --lang asks for, so that the help is given in it; nothing for none or a bad one.
std::optional<Language> languageAsked(const QStringList &arguments);

// The windows in their fixed order; a campaign path opens that campaign as the open command does,
// right after the main window's first paint (TVEVoduroAppForm::openCampaignAfterFirstPaint).
// editorFolder: empty means the executable's folder. The windows speak the language given, or
// else the one stored in the settings file.
TVEVoduroAppForm *startEditor(const QString &campaign, const QString &editorFolder = QString(),
                              std::optional<Language> language = std::nullopt);

} // namespace vz::ui
