// Draws the README's pictures of the editor on a demo campaign: the main window with the
// player's sheet, a wingman's sheet, and each dialog as it opens.
#include "app/mainwindow.h"
#include "app/pilottabcontrol.h"
#include "widgets/seams.h"
#include "app/startup.h"
#include "campaign/backups.h"
#include "campaign/campaignwriter.h"
#include "campaign/layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

namespace {
// The backups window on a copy of the campaign with a few backups behind it: the copy and its
// backups live in a folder of their own, so neither the demo nor the user's data folder changes.
void showBackups(const QString &campaign)
{
    QTemporaryDir work;
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("data"))));
    const QFileInfo original(campaign);
    const QString copy = work.filePath(QStringLiteral("JEU/") + original.dir().dirName() + QLatin1Char('/') + original.fileName());
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QFile::copy(campaign, copy);
    const vz::backups::Store store{vz::backups::defaultBackupFolder(), vz::backups::DefaultKept};
    const QDateTime now = QDateTime::currentDateTime();
    try {
        vz::backups::makeBackup(copy, store, now.addDays(-3).addSecs(-5000));
        const vz::edit::ShownPilot player = vz::edit::pilotInFile(copy, vz::layout::PlayerPilot);
        vz::edit::setScore(copy, player, QStringLiteral("2400"));
        vz::backups::makeBackup(copy, store, now.addDays(-1).addSecs(-800));
        // A backup cut short, as a full disk may leave a file copied by hand.
        QFile cut(store.folder + QLatin1Char('/') + vz::backups::backupName(copy, now.addSecs(-3600)));
        QFile whole(copy);
        if (cut.open(QIODevice::WriteOnly) && whole.open(QIODevice::ReadOnly))
            cut.write(whole.read(2000));
        cut.close();
        vz::edit::setScore(copy, player, QStringLiteral("3150"));
    } catch (const vz::Error &e) {
        QTextStream(stderr) << e.message() << Qt::endl;
    }
    vz::ui::TVEVoduroAppForm window;
    window.openCampaign(copy);
    window.SauvegardesItemClick();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: vazavod-docshots CAMPAIGN OUTDIR\n";
        return 2;
    }
    Photographer photographer;
    photographer.folder = args[2] + QStringLiteral("/dialogs/");
    QDir().mkpath(photographer.folder);
    vz::ui::setSeams(&photographer);

    vz::ui::prepareApplication(app);
    vz::ui::TVEVoduroAppForm *window = vz::ui::startEditor(args[1]);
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
    showBackups(args[1]);
    window->close();
    vz::ui::setSeams(nullptr);
    return ok && photographer.ok ? 0 : 1;
}
