#include "app/startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    vz::ui::CommandLine line;
    {
        // The command line is read before any window system is needed: --help answers without a screen.
        QCoreApplication parsing(argc, argv);
        line = vz::ui::parseCommandLine(parsing.arguments());
        if (line.exits) {
            // The help and Qt's own messages in the language --lang asks for, French otherwise: the
            // catalogues are read only when there is something to say.
            if (const auto language = vz::ui::languageAsked(parsing.arguments()))
                vz::ui::setLanguage(*language);
            else
                vz::ui::installFrenchTranslations(parsing);
            line = vz::ui::parseCommandLine(parsing.arguments());
        }
    }
    if (line.exits) {
        std::fputs(line.out.toLocal8Bit().constData(), stdout);
        std::fputs(line.err.toLocal8Bit().constData(), stderr);
        return line.exitCode;
    }
    QApplication app(argc, argv);
    vz::ui::prepareApplication(app);
    vz::ui::startEditor(line.campaign, QString(), line.language);
    return app.exec();
}
