// Draws the README's pictures of the editor on a demo campaign: the main window with the
// player's sheet, a wingman's sheet, and each dialog as it opens.
#include "app/mainwindow.h"
#include "app/pilottabcontrol.h"
#include "widgets/seams.h"
#include "app/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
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

    window->close();
    vz::ui::setSeams(nullptr);
    return ok && photographer.ok ? 0 : 1;
}
