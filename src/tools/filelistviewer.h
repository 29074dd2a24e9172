#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vz::ui {

class TSquadronEditorForm;

// The file list viewer: Data/Filelist.dat, read-only; a selected bitmap name is decoded into
// plane type, part, and squadron, ace or nationality.
class TFilelistEditorForm : public QDialog
{
    Q_OBJECT

public:
    // squadrons: the squadron viewer, whose list of names this viewer fills and uses.
    explicit TFilelistEditorForm(TSquadronEditorForm *squadrons, QWidget *parent = nullptr);

    // The opening steps: reads the file list, then has the squadron viewer read the squadron file.
    // Returns false, after the error box, when the window must not be shown.
    bool openViewer(const QString &gameFolder);

    // Replaces the count and the bitmap names with the file's; returns the problems found
    // (a short file, a negative count). Throws vz::Error when the file cannot be opened.
    QStringList ReadFilelist(const QString &path);

public slots:
    void BitmapsListBoxClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void showPartAndOwner();
    int m_rowAtPress = -1; // the entry selected when the mouse went down on the list
    TSquadronEditorForm *m_squadrons;

    QLabel *m_fileLabel = nullptr;
    QLineEdit *m_numberOfFilesEdit = nullptr;
    QListWidget *m_bitmapsListBox = nullptr;
    QGroupBox *m_groupBox = nullptr;
    QLabel *m_planeTypeLabel = nullptr;
    QLabel *m_planepartLabel = nullptr;
    QLabel *m_squadronAceLabel = nullptr;
    // The part and owner of the entry shown, as the core names them, for showing them again in
    // another language.
    QString m_part;
    QString m_owner;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_okButton = nullptr;
};

} // namespace vz::ui
