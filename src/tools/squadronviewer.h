#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vz::ui {

// The squadron file viewer: Data/Squadron.dat, read-only, one record at a time.
class TSquadronEditorForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSquadronEditorForm(QWidget *parent = nullptr);

    // The opening steps: reads the squadron file of the game folder and shows its first record.
    // Returns false, after the error box, when the window must not be shown.
    bool openViewer(const QString &gameFolder);

    // Replaces the list of names and offsets with the file's 190 records; returns the problems
    // found (a short file, negative counts). Throws vz::Error when the file cannot be opened.
    QStringList ReadSquadrons(const QString &path);
    // Shows the record at that offset of the file named by filePath(). Throws vz::Error when the
    // file cannot be opened, or after showing what was read when the record cannot be shown whole.
    void SquadronFillForm(qint64 offset);

    // Entry k names squadron record k (the file list viewer names squadrons by it).
    QStringList squadronNames() const;
    const QVector<qint64> &squadronOffsets() const { return m_offsets; }
    const QString &filePath() const { return m_filePath; }

public slots:
    void SquadronsListBoxClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    static QString shownPlaneLine(const QString &line);
    int m_rowAtPress = -1; // the entry selected when the mouse went down on the list
    // Window state: the file shown and the record offsets, parallel to the list of names.
    QString m_filePath;
    QVector<qint64> m_offsets;

    QListWidget *m_squadronsListBox = nullptr;
    QGroupBox *m_descriptionGroupBox = nullptr;
    QLabel *m_squadIdLabel = nullptr;
    QLineEdit *m_squadronNameEdit = nullptr;
    QComboBox *m_typeComboBox = nullptr;
    QComboBox *m_nationalityComboBox = nullptr;
    QComboBox *m_qualityComboBox = nullptr;
    QListWidget *m_airfieldsListBox = nullptr;
    QListWidget *m_planesListBox = nullptr;
    QStringList m_planeLines; // as the record gives them, for showing them in another language
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace vz::ui
