#include "app/startup.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    std::optional<vz::ui::CommandLine> line;
    // The command line is read before any window system is needed: --help answers without a screen.
    // A campaign alone, or nothing, asks for no answer: the editor's application reads it, and the
    // window shows without a first application made and ended for the parse.
    if (!vz::ui::campaignAlone(argc, argv)) {
        QCoreApplication parsing(argc, argv);
        line = vz::ui::parseCommandLine(parsing.arguments());
        if (line->exits) {
            // The help and Qt's own messages in the language --lang asks for, French otherwise: the
            // catalogues are read only when there is something to say.
            if (const auto language = vz::ui::languageAsked(parsing.arguments()))
                vz::ui::setLanguage(*language);
            else
                vz::ui::installFrenchTranslations(parsing);
            line = vz::ui::parseCommandLine(parsing.arguments());
        }
    }
    auto answer = [](const vz::ui::CommandLine &exiting) {
        std::fputs(exiting.out.toLocal8Bit().constData(), stdout);
        std::fputs(exiting.err.toLocal8Bit().constData(), stderr);
        return exiting.exitCode;
    };
    if (line && line->exits)
        return answer(*line);
    QApplication app(argc, argv);
    if (!line) {
        line = vz::ui::parseCommandLine(app.arguments());
        if (line->exits)
            return answer(*line);
    }
    vz::ui::prepareApplication(app);
    vz::ui::startEditor(line->campaign, QString(), line->language);
    return app.exec();
}
