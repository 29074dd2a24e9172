// Draws the README's pictures of the editor on a demo campaign: the main window with the
// player's sheet, and a wingman's sheet.
#include "mainwindow.h"
#include "pilottabcontrol.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: vazavod-docshots CAMPAIGN OUTDIR\n";
        return 2;
    }
    vz::ui::TVEVoduroAppForm *window = vz::ui::startEditor(app, {args[1]});
    const QString out = args[2] + QLatin1Char('/');
    app.processEvents();
    bool ok = window->grab().save(out + QStringLiteral("main-window.png"));
    auto *tabs = window->findChild<vz::ui::PilotTabControl *>(QStringLiteral("PilotsTabControl"));
    if (tabs && tabs->count() > 3) {
        tabs->tabButton(3)->click();
        app.processEvents();
        ok = window->grab().save(out + QStringLiteral("wingman.png")) && ok;
    }
    window->close();
    return ok ? 0 : 1;
}
