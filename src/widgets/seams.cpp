/*
 * Shows the program's message boxes and file choosers and opens folders in the desktop, all behind
 * one replaceable object. Callers reach it through seams(), which looks for an installed
 * replacement at each call and falls back on the real dialogs, so setSeams() takes effect from the
 * next call. Each dialog blocks until it is answered, and a chooser returns the first file
 * selected, or an empty string.
 */
#include "widgets/seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace vz::ui {

namespace {
// Not owned: the object installed must stay alive until setSeams() is called with another one or
// with nullptr.
Seams *installed = nullptr;
} // namespace

void Seams::showError(QWidget *parent, const QString &message)
{
    QMessageBox::critical(parent, QApplication::applicationName(), message);
}

void Seams::showWarning(QWidget *parent, const QString &message)
{
    QMessageBox::warning(parent, QApplication::applicationName(), message);
}

bool Seams::ask(QWidget *parent, const QString &question)
{
    return QMessageBox::question(parent, QApplication::applicationName(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

QString Seams::chooseCampaign(QWidget *parent, const QString &startFolder, const QString &filter)
{
    QFileDialog dialog(parent, QString(), startFolder, filter);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Seams::chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggested, const QString &filter)
{
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggested);
    // The suffix of the proposed name is added to a name typed without one: with "list.csv"
    // suggested, "june" becomes "june.csv".
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Seams::choosePicture(QFileDialog *dialog)
{
    // The dialog remains the caller's: it is run here but not deleted.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

int Seams::runDialog(QDialog *dialog)
{
    return dialog->exec();
}

bool Seams::openFolder(QWidget *, const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

Seams &seams()
{
    static Seams real;
    return installed ? *installed : real;
}

void setSeams(Seams *seams)
{
    installed = seams;
}

} // namespace vz::ui
