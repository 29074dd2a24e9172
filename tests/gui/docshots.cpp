// Draws the README's pictures of the editor on a demo campaign: the main window with the
// player's sheet, a wingman's sheet, and each dialog as it opens, in French or in English.
#include "app/language.h"
#include "app/mainwindow.h"
#include "campaign/campaignview.h"
#include "widgets/careerchartswidget.h"
#include "app/pilottabcontrol.h"
#include "widgets/seams.h"
#include "app/startup.h"
#include "campaign/backups.h"
#include "campaign/campaignwriter.h"
#include "campaign/layout.h"
#include "campaign/roster.h"
#include "tools/rosterform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QThread>
#include <QUndoStack>

#include <functional>

namespace {
// Every dialog the window opens is drawn to a file instead of waiting for the user.
class Photographer : public vz::ui::Seams
{
public:
    QString folder;
    bool ok = true;
    std::function<void(QDialog *)> act; // plays the user's part instead of drawing the dialog
    QString saveAs;                     // the answer of the save chooser

    QString chooseSaveFile(QWidget *, const QString &, const QString &, const QString &) override { return saveAs; }

    int runDialog(QDialog *dialog) override
    {
        if (act) {
            act(dialog);
            return dialog->result();
        }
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
// Removes the backups of campaign from the store: those this program made, and no other.
void removeBackupsOf(const QString &campaign, const vz::backups::Store &store)
{
    for (const vz::backups::BackupInfo &backup : vz::backups::listBackups(campaign, store.folder))
        QFile::remove(backup.path);
}

// The backups window on a copy of the campaign with a few backups behind it. The copy lives in a
// folder of its own, whose name no campaign of the demo or the tests has, so that the window lists
// these backups only; they are removed afterwards (the backups folder of the build tree is the
// program's own, beside the executable, as in any portable copy).
void showBackups(const QString &campaign)
{
    QTemporaryDir work;
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("data"))));
    const QFileInfo original(campaign);
    const QString copy = work.filePath(QStringLiteral("JEU/Docshots/") + original.fileName());
    QDir().mkpath(QFileInfo(copy).absolutePath());
    QFile::copy(campaign, copy);
    const vz::backups::Store store{vz::backups::defaultBackupFolder(), vz::backups::DefaultKept};
    removeBackupsOf(copy, store);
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
    {
        vz::ui::TVEVoduroAppForm window;
        window.openCampaign(copy);
        window.SauvegardesItemClick();
    }
    removeBackupsOf(copy, store);
}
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
    // The campaign opens after the window's first paint.
    while (window->waitsForFirstPaint())
        app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents();
    bool ok = window->grab().save(out + QStringLiteral("main-window.png"));

    // The career charts as the squadron window shows them, and the player's service record
    // (scripts/screenshots draws its first page).
    {
        vz::ui::CareerChartsWidget charts;
        charts.setData(vz::loadCampaignView(args[1], vz::EditorTables(), vz::RegionalFormat()), 0);
        charts.resize(720, 560);
        charts.show();
        app.processEvents();
        ok = charts.grab().save(out + QStringLiteral("career-charts.png")) && ok;
    }
    photographer.saveAs = out + QStringLiteral("service-record.pdf");
    window->FichedeservicePDF1Click();
    ok = QFileInfo::exists(photographer.saveAs) && ok;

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

    // The Édition menu after two edits, the second one undone; both are undone before the end, so
    // the demo campaign is left as it was, byte for byte.
    if (tabs)
        tabs->tabButton(0)->click();
    const auto press = [](QDialog *d, const char *button) {
        if (auto *b = d->findChild<QPushButton *>(QLatin1String(button)))
            b->click();
    };
    photographer.act = [&](QDialog *d) {
        if (auto *score = d->findChild<QLineEdit *>(QStringLiteral("NewScoreEdit"))) {
            score->setText(QStringLiteral("1234"));
            press(d, "BitBtn1");
        } else if (auto *item = d->findChild<QRadioButton *>(QStringLiteral("StatusRadioGroupItem4"))) {
            item->click();
            press(d, "BitBtn2");
        }
    };
    window->ScoreEditDblClick();
    window->StatusChangeButtonClick();
    photographer.act = nullptr;
    QUndoStack *stack = window->undoStack();
    stack->undo();
    app.processEvents();
    if (auto *menu = window->menuBar()->findChild<QMenu *>(QStringLiteral("EditMenu"))) {
        const QRect item = window->menuBar()->actionGeometry(menu->menuAction());
        menu->popup(window->menuBar()->mapToGlobal(item.bottomLeft()));
        app.processEvents();
        QImage shot = window->grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
        painter.end();
        ok = shot.save(out + QStringLiteral("edit-menu.png")) && ok;
        menu->hide();
    }
    window->HistoryItemClick();
    app.processEvents();
    if (auto *history = window->findChild<QDialog *>(QStringLiteral("THistoryForm"))) {
        ok = history->grab().save(photographer.folder + QStringLiteral("THistoryForm.png")) && ok;
        history->hide();
    }
    stack->setIndex(0);
    app.processEvents();
    ok = stack->count() == 2 && stack->index() == 0 && ok;

    // The Fichier menu with the campaigns opened last: the demo's, the one shown above first.
    const QDir saves = QFileInfo(args[1]).absoluteDir();
    for (const QString &name :
         saves.entryList({QStringLiteral("campgn*.dat")}, QDir::Files, QDir::Name | QDir::Reversed))
        window->openCampaign(saves.filePath(name));
    window->openCampaign(args[1]);
    app.processEvents();
    auto *fileMenu = window->menuBar()->findChild<QMenu *>(QStringLiteral("FileMenu"));
    auto *recentMenu = window->findChild<QMenu *>(QStringLiteral("RecentMenu"));
    if (fileMenu && recentMenu) {
        fileMenu->popup(
            window->menuBar()->mapToGlobal(window->menuBar()->actionGeometry(fileMenu->menuAction()).bottomLeft()));
        app.processEvents();
        recentMenu->popup(fileMenu->mapToGlobal(fileMenu->actionGeometry(recentMenu->menuAction()).topRight()));
        app.processEvents();
        QImage shot = window->grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(window->mapFromGlobal(fileMenu->pos()), fileMenu->grab());
        painter.drawPixmap(window->mapFromGlobal(recentMenu->pos()), recentMenu->grab());
        painter.end();
        ok = shot.save(out + QStringLiteral("file-menu.png")) && ok;
        recentMenu->hide();
        fileMenu->hide();
    }

    // The squadron window on the demo's full squadron, its best scorer selected.
    const QString full = saves.filePath(QStringLiteral("campgn04.dat"));
    if (QFileInfo::exists(full)) {
        window->openCampaign(full);
        window->Vuedelescadrille1Click();
        auto *roster = window->findChild<vz::ui::TRosterForm *>(QStringLiteral("TRosterForm"));
        auto *table = roster ? roster->findChild<QTableView *>(QStringLiteral("RosterTableView")) : nullptr;
        auto *pages = roster ? roster->findChild<QTabWidget *>(QStringLiteral("RosterTabWidget")) : nullptr;
        ok = table && pages && ok;
        if (table && pages) {
            roster->resize(1180, 720);
            table->sortByColumn(vz::RosterTableModel::ScoreColumn, Qt::DescendingOrder);
            table->selectRow(0);
            app.processEvents();
            ok = roster->grab().save(out + QStringLiteral("squadron-table.png")) && ok;
            pages->setCurrentIndex(1);
            app.processEvents();
            ok = roster->grab().save(out + QStringLiteral("squadron-career.png")) && ok;
            roster->close();
        }
    }

    window->close();
    vz::ui::setSeams(nullptr);
    return ok && photographer.ok ? 0 : 1;
}
