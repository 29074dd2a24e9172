// Draws the README's pictures of the editor on a demo campaign: the main window with the
// player's sheet, a wingman's sheet, and each dialog as it opens, in French or in English.
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/pilottabcontrol.h"
#include "widgets/seams.h"
#include "app/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QTextStream>
#include <QThread>

namespace {
// Every dialog the window opens is drawn to a file instead of waiting for the user.
class Photographer : public vz::ui::Seams
{
public:
    QString folder;
    bool ok = true;

    int runDialog(QDialog *dialog) override
    {
        dialog->show();
        // Twice: a dialog that resizes to its texts does so on the second round.
        QApplication::processEvents();
        QApplication::processEvents();
        ok = dialog->grab().save(folder + dialog->objectName() + QStringLiteral(".png")) && ok;
        dialog->reject();
        return QDialog::Rejected;
    }
    QString choosePicture(QFileDialog *dialog) override
    {
        dialog->show();
        // The folder is listed by a thread of Qt's: give it a moment to fill the list and the preview.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        ok = dialog->grab().save(folder + dialog->objectName() + QStringLiteral(".png")) && ok;
        dialog->reject();
        return {};
    }
    void showError(QWidget *, const QString &message) override { QTextStream(stderr) << message << Qt::endl; }
    void showWarning(QWidget *, const QString &message) override { showError(nullptr, message); }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    vz::ui::Language language = vz::ui::Language::French;
    if (args.size() < 3 || args.size() > 4 || (args.size() == 4 && !vz::ui::languageFromCode(args[3], &language))) {
        QTextStream(stderr) << "usage: vazavod-docshots CAMPAIGN OUTDIR [fr|en]\n";
        return 2;
    }
    Photographer photographer;
    photographer.folder = args[2] + QStringLiteral("/dialogs/");
    QDir().mkpath(photographer.folder);
    vz::ui::setSeams(&photographer);

    vz::ui::prepareApplication(app);
    vz::ui::TVEVoduroAppForm *window = vz::ui::startEditor(args[1], QString(), language);
    const QString out = args[2] + QLatin1Char('/');
    app.processEvents();
    bool ok = window->grab().save(out + QStringLiteral("main-window.png"));

    window->LastNameEditClick();
    window->ScoreEditDblClick();
    window->DateEditDblClick();
    window->EnlistmentDateEditClick();
    window->PortraitFileEditDblClick();
    window->StatusChangeButtonClick();
    window->PreferencesSpeedButton1Click();
    window->Convertisseurdedate1Click();
    window->Vazavoddescadrillle1Click();
    window->EdteurdeFilelistdat1Click();
    auto *kills = window->findChild<QListWidget *>(QStringLiteral("KillsListBox"));
    if (kills && kills->count() > 0) {
        kills->setCurrentRow(0);
        window->KillsListBoxDblClick();
    }

    auto *tabs = window->findChild<vz::ui::PilotTabControl *>(QStringLiteral("PilotsTabControl"));
    if (tabs && tabs->count() > 3) {
        tabs->tabButton(3)->click();
        app.processEvents();
        ok = window->grab().save(out + QStringLiteral("wingman.png")) && ok;
    }
    window->close();
    vz::ui::setSeams(nullptr);
    return ok && photographer.ok ? 0 : 1;
}
