#include "startup.h"

#include "mainwindow.h"
#include "regionalformat.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vz::ui {

TVEVoduroAppForm *startEditor(QApplication &app, const QStringList &arguments)
{
    QApplication::setApplicationName(QStringLiteral("Vazavod RA3D"));
    // File dialogs, message boxes and standard buttons speak French whatever the system language.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    useFrenchFormatsWithoutRegionalSettings();

    auto *window = new TVEVoduroAppForm();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (!arguments.isEmpty())
        window->openCampaign(arguments.constFirst());
    return window;
}

} // namespace vz::ui
