#pragma once

#include "campaign/campaignwriter.h"
#include "dialogs/edithost.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vz::ui {

class DateEntry;

// The small modal dialogs that change one value of the campaign file. Each is made once and
// filled by its host's handler before each showing; OK converts, writes through the host, and
// says what the host reads again.

class TNameEditionForm : public QDialog
{
    Q_OBJECT
public:
    TNameEditionForm(EditHost *host, QWidget *parent);
    void fill(const QString &lastName, const QString &firstName, const QString &campaignPath,
              const edit::ShownPilot &pilot);
public slots:
    void BitBtn1Click();

private:
    void retranslateUi();
    EditHost *m_host;
    QLineEdit *m_lastNameEdit;
    QLineEdit *m_firstNameEdit;
    QString m_campaignPath;   // CampaignFileLabel
    edit::ShownPilot m_pilot; // OffsetLabel, with the counts shown
};

class TScoreForm : public QDialog
{
    Q_OBJECT
public:
    TScoreForm(EditHost *host, QWidget *parent);
    void fill(const QString &shownScore);
    QString lastValidText() const { return m_lastValidText; }
public slots:
    void BitBtn1Click();
    void NewScoreEditChange(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslateUi();
    EditHost *m_host;
    QLabel *m_oldScoreLabel;
    QLineEdit *m_newScoreEdit;
    QString m_lastValidText; // lasts the whole run
};

// The two date dialogs differ in their texts, their cancel key and what OK writes.
class TCurrentDateEditionForm : public QDialog
{
    Q_OBJECT
public:
    TCurrentDateEditionForm(EditHost *host, QWidget *parent);
    void fill(const QString &shownDate);
public slots:
    void BitBtn1Click();

private:
    void retranslateUi();
    EditHost *m_host;
    QLabel *m_oldDateLabel;
    DateEntry *m_entry;
};

class TEnlistmentDateEditionForm : public QDialog
{
    Q_OBJECT
public:
    TEnlistmentDateEditionForm(EditHost *host, QWidget *parent);
    void fill(const QString &shownDate);
public slots:
    void BitBtn1Click();

private:
    void retranslateUi();
    EditHost *m_host;
    QLabel *m_initialDateLabel;
    DateEntry *m_entry;
};

class TStatusChangeForm : public QDialog
{
    Q_OBJECT
public:
    TStatusChangeForm(EditHost *host, QWidget *parent);
    void fill(const QString &pilotCaption, const QString &currentStatus, int statusCode, const QString &nationalityName,
              const edit::ShownPilot &player);
    int selectedItem() const;
public slots:
    void BitBtn2Click();

private:
    void retranslateUi();
    EditHost *m_host;
    QLabel *m_nameLabel;
    QLabel *m_currentStatusLabel;
    QButtonGroup *m_statusRadioGroup;
    edit::ShownPilot m_player;  // OffsetLabel: the status byte follows from these counts
    QString m_nationalityLabel; // NationalityLabel
};

class TKillsConfirmationForm : public QDialog
{
    Q_OBJECT
public:
    enum class KillCode { NoChange, Probable, Erase }; // "No change", "$2B", "Erase"

    TKillsConfirmationForm(EditHost *host, QWidget *parent);
    void fill(const QString &pilotCaption, const QString &line, int victory, const edit::ShownPilot &pilot);
    KillCode pendingAction() const { return m_killCode; }
public slots:
    void ConfirmationRadioGroupClick(int item);
    void BitBtn2Click();

private:
    void retranslateUi();
    EditHost *m_host;
    QLabel *m_nameLabel;
    QLineEdit *m_killEdit;
    QButtonGroup *m_confirmationRadioGroup;
    QString m_initialClaim; // InitialClaimLabel
    KillCode m_killCode = KillCode::NoChange;
    edit::ShownPilot m_pilot; // OffsetLabel
    int m_victory = -1;       // the victory line that opened the dialog
};

} // namespace vz::ui
