#pragma once

#include "campaign/backups.h"
#include "dialogs/edithost.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vz::ui {

// The backups of the campaign shown: when each was made, what it holds and what differs from
// the file now. "Restaurer" puts the one selected back in place of the campaign (through the
// host, which then reads the campaign again); "Ouvrir le dossier" shows the folder.
class TBackupsForm : public QDialog
{
    Q_OBJECT

public:
    explicit TBackupsForm(EditHost *host, QWidget *parent = nullptr);

    // Lists the backups of the host's campaign found in the store; nothing without a campaign.
    void fill(const backups::Store &store);

public slots:
    void RestoreButtonClick();
    void OpenFolderButtonClick();

private:
    void retranslateUi();
    void BackupsListViewChange();

    EditHost *m_host;
    backups::Store m_store;
    QVector<backups::BackupInfo> m_backups; // one per row

    QLabel *m_campaignLabel = nullptr;
    QLabel *m_folderLabel = nullptr;
    QTreeWidget *m_listView = nullptr;
    QPushButton *m_restoreButton = nullptr;
    QPushButton *m_openFolderButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    bool m_filled = false; // fill() ran: a change of language lists the backups again
};

} // namespace vz::ui
