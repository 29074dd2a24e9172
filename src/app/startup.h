#pragma once

#include <QString>
#include <QStringList>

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
};
// arguments: the program's, its name first.
CommandLine parseCommandLine(const QStringList &arguments);

// The windows in their fixed order; a campaign path opens that campaign as the open command does.
// editorFolder: empty means the executable's folder.
TVEVoduroAppForm *startEditor(const QString &campaign, const QString &editorFolder = QString());

} // namespace vz::ui
