/*
 * Lists a campaign's backups and puts the selected one back through the host. fill() rebuilds both
 * m_backups and the rows of the list, and the handlers use the row number as an index into
 * m_backups, so the two must keep the same order. It runs again after a restore attempt and, once
 * it has run a first time, after a change of language. A restore asks its questions first, then
 * writes inside the host's runWrite, where further questions can lead to another try.
 */
#include "dialogs/backupsform.h"

#include "campaign/error.h"
#include "campaign/safefile.h"
#include "widgets/elidedwidgets.h"
#include "widgets/retranslation.h"
#include "widgets/seams.h"
#include "widgets/widgethelpers.h"

#include <QDir>
#include <QHBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vz::ui {

namespace {
// Columns comes last so that its value, 5, is the number of columns; a new column goes before it.
enum Column { Made, Size, Pilot, CampaignDate, Differences, Columns };

QString madeText(const QDateTime &made)
{
    return made.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}
} // namespace

TBackupsForm::TBackupsForm(EditHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("TBackupsForm"));
    resize(860, 360);

    m_campaignLabel = named<ElidedLabel>(this, "CampaignLabel");
    m_folderLabel = named<ElidedLabel>(this, "FolderLabel");
    m_listView = named<QTreeWidget>(this, "BackupsListView");
    m_listView->setColumnCount(Columns);
    m_listView->setRootIsDecorated(false);
    m_listView->setUniformRowHeights(true);
    m_listView->setAllColumnsShowFocus(true);
    m_listView->header()->setStretchLastSection(true);
    m_listView->setColumnWidth(Made, 150);
    m_listView->setColumnWidth(Size, 100);
    m_listView->setColumnWidth(Pilot, 150);
    m_listView->setColumnWidth(CampaignDate, 145);

    m_restoreButton = dialogButton(this, "RestoreButton", QString(), EnterKey::Ignored);
    m_openFolderButton = dialogButton(this, "OpenFolderButton", QString(), EnterKey::Ignored);
    m_closeButton = dialogButton(this, "CloseButton", QString(), EnterKey::Ignored);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_campaignLabel);
    layout->addWidget(m_folderLabel);
    layout->addWidget(m_listView, 1);
    layout->addLayout(buttonRow({m_restoreButton, m_openFolderButton, m_closeButton}));

    connect(m_listView, &QTreeWidget::itemSelectionChanged, this, &TBackupsForm::BackupsListViewChange);
    connect(m_restoreButton, &QPushButton::clicked, this, &TBackupsForm::RestoreButtonClick);
    connect(m_openFolderButton, &QPushButton::clicked, this, &TBackupsForm::OpenFolderButtonClick);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The widgets must exist by now, since their texts are set here. m_filled is still false, so
    // nothing is listed yet.
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TBackupsForm::retranslateUi()
{
    setWindowTitle(tr("Sauvegardes"));
    m_listView->setHeaderLabels({tr("Date et heure"), tr("Taille"), tr("Pilote"), tr("Date de la campagne"),
                                 tr("Différences (sauvegarde → maintenant)")});
    m_restoreButton->setText(tr("&Restaurer"));
    m_openFolderButton->setText(tr("&Ouvrir le dossier"));
    m_closeButton->setText(tr("Fermer"));
    // The cells hold translated text too, so the rows are made anew. This also reads the backups
    // again and moves the selection back to the first restorable row.
    if (m_filled)
        fill(m_store);
}

void TBackupsForm::fill(const backups::Store &store)
{
    // The store passed in may be m_store itself, as after a restore; the assignment then changes
    // nothing.
    m_store = store;
    m_filled = true;
    const QString campaign = m_host->campaignPath();
    m_backups.clear();
    // Clearing can signal a change of selection while m_backups is already empty; the range check
    // in BackupsListViewChange covers that.
    m_listView->clear();
    m_campaignLabel->setText(campaign.isEmpty() ? tr("Aucune campagne ouverte") : tr("Campagne : %1").arg(campaign));
    m_folderLabel->setText(tr("Dossier : %1").arg(store.folder));
    if (!campaign.isEmpty())
        m_backups = backups::listBackups(campaign, store.folder);
    const QLocale locale;
    for (const backups::BackupInfo &backup : m_backups) {
        // Giving the list as parent appends the item, so row n stands for m_backups[n]. Sorting
        // the view by a column would break this.
        auto *item = new QTreeWidgetItem(m_listView);
        item->setText(Made, madeText(backup.made));
        item->setText(Size, tr("%1 octets").arg(locale.toString(backup.size)));
        item->setTextAlignment(Size, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(Made, backup.path);
        // Replaces the plain path set just above with the path and a warning that the name alone
        // does not tell which campaign the backup is from.
        if (backup.sharedName)
            item->setToolTip(Made,
                             backup.path + QLatin1Char('\n')
                                 + tr("Nommée par une version antérieure d'après le dossier et le fichier de la "
                                      "campagne seulement : elle peut venir d'une autre campagne du même nom."));
        if (backup.restorable()) {
            item->setText(Pilot, backup.pilotName);
            item->setText(CampaignDate, backup.campaignDate);
            item->setText(Differences,
                          backup.differences.isEmpty() ? tr("Aucune") : backup.differences.join(QStringLiteral(" ; ")));
            // One difference a line here, where the cell joins them with " ; ". With no difference
            // the cell says so and the tooltip stays empty.
            item->setToolTip(Differences, backup.differences.join(QLatin1Char('\n')));
        } else {
            // Told in place of what it would hold; it cannot be restored.
            item->setText(Differences, backup.problem);
            item->setToolTip(Differences, backup.problem);
            for (int column = 0; column < Columns; ++column)
                item->setForeground(column, QColor(0x99, 0x00, 0x00));
        }
    }
    // The newest backup that can be restored.
    for (qsizetype row = 0; row < m_backups.size(); ++row) {
        if (m_backups.at(row).restorable()) {
            m_listView->setCurrentItem(m_listView->topLevelItem(int(row)));
            break;
        }
    }
    m_openFolderButton->setEnabled(!campaign.isEmpty() && !store.folder.isEmpty());
    // Called directly because a list with no restorable row selects nothing and may send no
    // signal; the restore button must still be disabled then.
    BackupsListViewChange();
}

void TBackupsForm::BackupsListViewChange()
{
    // Without a current item the row is -1, which the test below turns into a disabled button.
    const int row = m_listView->currentItem() ? m_listView->indexOfTopLevelItem(m_listView->currentItem()) : -1;
    m_restoreButton->setEnabled(row >= 0 && row < m_backups.size() && m_backups.at(row).restorable());
}

void TBackupsForm::RestoreButtonClick()
{
    guarded(this, [this] {
        const int row = m_listView->currentItem() ? m_listView->indexOfTopLevelItem(m_listView->currentItem()) : -1;
        if (row < 0 || row >= m_backups.size())
            throw Error(msg::listIndex(row));
        // A copy, so that the path and the date used below do not depend on m_backups, which
        // fill() empties.
        const backups::BackupInfo backup = m_backups.at(row);
        // The slot is public and can be called without the button, so the button's disabled state
        // is not enough.
        if (!backup.restorable())
            throw Error(backup.problem);
        const QString campaign = m_host->campaignPath();
        // A backup of another squadron or another pilot is told in the question itself.
        const QString other = backups::otherCampaign(campaign, backup.path);
        // Both values go through one arg() call: a campaign path that contains "%2" is then not
        // taken for the place of the date.
        const QString question = tr("Remplacer la campagne %1 par la sauvegarde du %2 ?\n\nLa campagne telle "
                                    "qu'elle est maintenant sera d'abord sauvegardée.")
                                     .arg(campaign, madeText(backup.made));
        if (!seams().ask(this, other.isEmpty() ? question : other + QStringLiteral("\n\n") + question))
            return;
        backups::RestoreOptions options;
        // When the question already told of the other campaign, the yes just given counts as
        // consent, and the write need not ask it again.
        options.force = !other.isEmpty();
        // A restore is not undone step by step: the host empties its history instead. It backs up
        // the campaign before every restore, never removing the backup put back.
        bool restored = false;
        // The function given to runWrite holds references to options and restored, so it must have
        // run before runWrite returns; restored is read right after.
        m_host->runWrite(
            this, EditHost::Reread::Campaign,
            [&] {
                // Each answer is kept: the write may run again without a backup.
                for (;;) {
                    try {
                        // Each refusal that the user overrules sets one option and tries again.
                        // For example, a file with other names that also belongs to another
                        // campaign may take three tries: the first sets splitLinks, the second
                        // sets force, the third restores.
                        backups::restoreBackup(campaign, backup.path, options);
                        restored = true;
                        break;
                    } catch (const HasOtherNames &e) {
                        // A no leaves the loop with restored still false, so the campaign is not
                        // replaced and no success is told.
                        if (!seams().ask(this,
                                         e.message()
                                             + tr("\n\nRestaurer quand même ? Seul ce nom-ci recevra la "
                                                  "sauvegarde ; les autres noms garderont le fichier actuel.")))
                            break;
                        options.splitLinks = true;
                    } catch (const backups::OtherCampaign &e) {
                        if (!seams().ask(this, e.message() + tr("\n\nRestaurer quand même ?")))
                            break;
                        options.force = true;
                    }
                }
                // Reached after a refusal as well as after a restore; restored is what tells them
                // apart.
                return edit::WrittenEdit{};
            },
            {backups::When::EveryWrite, backup.path});
        if (restored)
            m_host->tellDone(tr("Sauvegarde du %1 restaurée").arg(madeText(backup.made)));
        // The backup made before the restore, and the differences from the file now.
        fill(m_store);
    });
}

void TBackupsForm::OpenFolderButtonClick()
{
    // When the folder cannot be opened, the warning gives its path in the platform's own
    // separators, for the user to go there by hand.
    if (!seams().openFolder(this, m_store.folder))
        seams().showWarning(this,
                            tr("Aucun gestionnaire de fichiers n'a pu ouvrir le dossier des sauvegardes. "
                               "Il se trouve ici :\n%1")
                                .arg(QDir::toNativeSeparators(m_store.folder)));
}

} // namespace vz::ui
