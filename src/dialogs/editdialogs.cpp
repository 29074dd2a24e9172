/*
 * Small modal dialogs that edit a pilot's name, the score, two dates, the status or a victory. The
 * constructors build named widgets with blank texts, which retranslateUi looks up by name and
 * fills, at once and again on a language change. Before a showing, fill puts in the current
 * values. The OK slot wraps one edit:: call in a lambda and hands it to okHandler, which runs it
 * through the EditHost and closes the dialog; the other button rejects without writing. Some
 * dialogs keep the pilot that fill was given, the others ask the host for the pilot when the write
 * runs.
 */
#include "dialogs/editdialogs.h"

#include "dialogs/dateentry.h"
#include "campaign/safefile.h"
#include "widgets/retranslation.h"
#include "widgets/seams.h"
#include "widgets/widgethelpers.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vz::ui {

namespace {

// Runs an OK handler's write: a failure is reported, and the dialog closes all the same.
void okHandler(EditHost *host, QDialog *dialog, EditHost::Reread reread, const EditHost::Write &write)
{
    // The write runs while the dialog is still open, since the host shows errors over it. The
    // lambda may run twice, so it must not count on a single call.
    host->runWrite(dialog, reread, write);
    // Reached after a reported failure too. Whatever should keep the dialog open has to be checked
    // before okHandler is called, as the date dialogs do.
    dialog->accept();
}

} // namespace

// ---- Name ----

TNameEditionForm::TNameEditionForm(EditHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    // The object names are more than labels for debugging: retranslateUi finds the widgets by
    // these strings, so a name changed here must change there too.
    setObjectName(QStringLiteral("TNameEditionForm"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label(this, "Label1", QString()));
    // The limits 25 and 20 are also written out in the label texts of retranslateUi; change both
    // together.
    m_lastNameEdit = lineEdit(this, "LastNameEdit", 25);
    layout->addWidget(m_lastNameEdit);
    layout->addWidget(label(this, "Label2", QString()));
    m_firstNameEdit = lineEdit(this, "FirstNameEdit", 20);
    layout->addWidget(m_firstNameEdit);
    QPushButton *ok = dialogButton(this, "BitBtn1", QString(), EnterKey::Presses);
    QPushButton *cancel = dialogButton(this, "BitBtn2", QString(), EnterKey::Ignored);
    layout->addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &TNameEditionForm::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedWidth(320);
    // Has to come after the last named child is made, because retranslateUi uses the looked-up
    // widgets without a check. The callback below runs the same function, so a language change
    // needs no other path.
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

// Touches the title, labels and buttons but not the two edits, so names already typed survive a
// language change while the dialog is open.
void TNameEditionForm::retranslateUi()
{
    setWindowTitle(tr("Edition du nom et du prénom"));
    childNamed<QLabel>(this, "Label1")->setText(tr("Nouveau nom (25 caractère au maximum)"));
    childNamed<QLabel>(this, "Label2")->setText(tr("Nouveau prénom (20 caractères au maximum)"));
    childNamed<QPushButton>(this, "BitBtn1")->setText(tr("OK"));
    childNamed<QPushButton>(this, "BitBtn2")->setText(tr("Annuler"));
}

// Keeps the path and the pilot for the OK slot. The rename therefore goes to the pilot passed in
// here, not to whichever one the host shows when OK is pressed.
void TNameEditionForm::fill(const QString &lastName, const QString &firstName, const QString &campaignPath,
                            const edit::ShownPilot &pilot)
{
    m_lastNameEdit->setText(lastName);
    m_firstNameEdit->setText(firstName);
    m_campaignPath = campaignPath;
    m_pilot = pilot;
    m_lastNameEdit->setFocus();
}

// The names are read from the fields when the write runs. Since the dialog is still open then, a
// second run reads the same texts.
void TNameEditionForm::BitBtn1Click()
{
    // The tab captions show the last name.
    okHandler(m_host, this, EditHost::Reread::Campaign, [this] {
        return edit::renamePilot(m_campaignPath, m_pilot, m_lastNameEdit->text(), m_firstNameEdit->text());
    });
}

// ---- Score ----

TScoreForm::TScoreForm(EditHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("TScoreForm"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(label(this, "Label1", QString()), 0, 0);
    m_oldScoreLabel = label(this, "OldScoreLabel", QString());
    grid->addWidget(m_oldScoreLabel, 0, 1);
    grid->addWidget(label(this, "Label2", QString()), 1, 0);
    m_newScoreEdit = lineEdit(this, "NewScoreEdit");
    grid->addWidget(m_newScoreEdit, 1, 1);
    QPushButton *ok = dialogButton(this, "BitBtn1", QString(), EnterKey::Presses);
    QPushButton *abandon = dialogButton(this, "BitBtn2", QString(), EnterKey::Ignored);
    grid->addLayout(buttonRow({ok, abandon}), 2, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &TScoreForm::BitBtn1Click);
    connect(abandon, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires for setText, unlike textEdited. That is how the score put in by fill
    // becomes the first remembered text, before the user types.
    connect(m_newScoreEdit, &QLineEdit::textChanged, this, &TScoreForm::NewScoreEditChange);
    // Ties the dialog to its size hint: it grows or shrinks with the translated texts, and the
    // user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TScoreForm::retranslateUi()
{
    setWindowTitle(tr("Edition du score"));
    childNamed<QLabel>(this, "Label1")->setText(tr("Ancien score :"));
    childNamed<QLabel>(this, "Label2")->setText(tr("Nouveau score :"));
    childNamed<QPushButton>(this, "BitBtn1")->setText(tr("OK"));
    childNamed<QPushButton>(this, "BitBtn2")->setText(tr("Abandon"));
}

// Setting the edit runs NewScoreEditChange, so a shown score that passes becomes the text a
// refused key goes back to.
void TScoreForm::fill(const QString &shownScore)
{
    m_oldScoreLabel->setText(shownScore);
    m_newScoreEdit->setText(shownScore);
    m_newScoreEdit->setFocus();
    // With everything selected the first key replaces the old score: over "1200", typing 5 gives
    // "5" and not "12005".
    m_newScoreEdit->selectAll();
}

// Filters typing by undoing it. If "120" was remembered and "120x" does not pass, the field goes
// back to "120". The setText below enters this slot again, and that ends there: the remembered
// text passes once more, or is empty and returns at the first test.
void TScoreForm::NewScoreEditChange(const QString &text)
{
    // The texts a negative number passes through while it is typed stand, but are not remembered;
    // OK refuses them.
    if (text.isEmpty() || text == QLatin1String("-"))
        return;
    // The one place that stores m_lastValidText, so it holds either nothing yet or a text that
    // passed.
    if (edit::scoreTextPasses(text)) {
        m_lastValidText = text;
        return;
    }
    // Nothing is reported: the last text that passed comes back, caret at its end.
    m_newScoreEdit->setText(m_lastValidText);
    m_newScoreEdit->setCursorPosition(int(m_lastValidText.size()));
}

// The pilot is asked for inside the lambda because shownPilot() throws when no sheet could be
// read. There the exception reaches runWrite as an error of the write instead of leaving the slot.
void TScoreForm::BitBtn1Click()
{
    okHandler(m_host, this, EditHost::Reread::Sheet,
              [this] { return edit::setScore(m_host->campaignPath(), m_host->shownPilot(), m_newScoreEdit->text()); });
}

// QDialog's own handler rejects the dialog on Escape, so the key is dropped before it gets there.
void TScoreForm::keyPressEvent(QKeyEvent *event)
{
    // "Abandon" has no key: Esc does not close this dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    // Other keys must still reach QDialog, which handles Enter for the default button.
    QDialog::keyPressEvent(event);
}

// ---- Dates ----

namespace {
// Builds the two rows both date dialogs share and hands the old-date label and the entry back
// through the pointers, which must not be null. Row 2 stays free for the caller's buttons, which
// is why the grid is returned. The entry is as wide as "00/00/00" in its own font plus 24 pixels.
QGridLayout *dateLayout(QDialog *dialog, const char *oldName, QLabel **oldLabel, const char *entryName,
                        DateEntry **entry)
{
    auto *grid = new QGridLayout(dialog);
    grid->addWidget(label(dialog, "Label1", QString()), 0, 0);
    *oldLabel = label(dialog, oldName, QString());
    grid->addWidget(*oldLabel, 0, 1);
    grid->addWidget(label(dialog, "Label2", QString()), 1, 0);
    *entry = new DateEntry(dialog);
    (*entry)->setObjectName(QLatin1String(entryName));
    (*entry)->setFixedWidth((*entry)->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + 24);
    grid->addWidget(*entry, 1, 1);
    return grid;
}

// The texts of a dialog with the two labels and two buttons of dateLayout.
void setDateTexts(QDialog *dialog, const QString &title, const QString &oldText, const QString &newText,
                  const QString &ok, const QString &cancel)
{
    // Needs the buttons as well as the labels, so it can run only after the caller has added them
    // to the grid. BitBtn1 takes the OK text and BitBtn2 the cancel text, an order the status and
    // victory dialogs turn round.
    dialog->setWindowTitle(title);
    childNamed<QLabel>(dialog, "Label1")->setText(oldText);
    childNamed<QLabel>(dialog, "Label2")->setText(newText);
    childNamed<QPushButton>(dialog, "BitBtn1")->setText(ok);
    childNamed<QPushButton>(dialog, "BitBtn2")->setText(cancel);
}
} // namespace

TCurrentDateEditionForm::TCurrentDateEditionForm(EditHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("TCurrentDateEditionForm"));
    // Sets m_oldDateLabel and m_entry, which have no value before this call.
    QGridLayout *grid = dateLayout(this, "OldCurrentDateLabel", &m_oldDateLabel, "NewCurrentDateMaskEdit", &m_entry);
    QPushButton *ok = dialogButton(this, "BitBtn1", QString(), EnterKey::Presses);
    QPushButton *abandon = dialogButton(this, "BitBtn2", QString(), EnterKey::Ignored);
    grid->addLayout(buttonRow({ok, abandon}), 2, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &TCurrentDateEditionForm::BitBtn1Click);
    connect(abandon, &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TCurrentDateEditionForm::retranslateUi()
{
    setDateTexts(this, tr("Edition de la date courante"), tr("Ancienne date courante : "),
                 tr("Nouvelle date courante : "), tr("OK"), tr("Abandon"));
}

// The entry is given the date anew at each showing, so the reference year used by OK belongs to
// the date now shown and not to an earlier one.
void TCurrentDateEditionForm::fill(const QString &shownDate)
{
    m_oldDateLabel->setText(shownDate);
    m_entry->setShownDate(shownDate);
    m_entry->setFocus();
}

void TCurrentDateEditionForm::BitBtn1Click()
{
    // Has to stop here, since okHandler would close the dialog whatever the write does. On an
    // incomplete entry nothing is written and the user can go on typing.
    if (!m_entry->checkComplete())
        return;
    // The current date is shown in the squadron panel.
    okHandler(m_host, this, EditHost::Reread::Campaign, [this] {
        // This date belongs to the campaign and not to a pilot, so the file's stamp goes along in
        // place of a ShownPilot. The regional format is passed because the typed text has its day
        // and month in that format's order.
        return edit::setCurrentDate(m_host->campaignPath(), m_entry->typedText(), m_entry->referenceYear(),
                                    RegionalFormat(), m_host->stamp());
    });
}

TEnlistmentDateEditionForm::TEnlistmentDateEditionForm(EditHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("TEnlistmentDateEditionForm"));
    QGridLayout *grid =
        dateLayout(this, "InitialEnlistmentDateLabel", &m_initialDateLabel, "NewEnlistmentDateMaskEdit", &m_entry);
    QPushButton *ok = dialogButton(this, "BitBtn1", QString(), EnterKey::Presses);
    QPushButton *cancel = dialogButton(this, "BitBtn2", QString(), EnterKey::Ignored);
    grid->addLayout(buttonRow({ok, cancel}), 2, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &TEnlistmentDateEditionForm::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TEnlistmentDateEditionForm::retranslateUi()
{
    setDateTexts(this, tr("Edition de la date d'engagement"), tr("Date d'engagement initiale : "),
                 tr("Nouvelle date d'engagement : "), tr("OK"), tr("Annuler"));
}

void TEnlistmentDateEditionForm::fill(const QString &shownDate)
{
    m_initialDateLabel->setText(shownDate);
    m_entry->setShownDate(shownDate);
    m_entry->setFocus();
}

void TEnlistmentDateEditionForm::BitBtn1Click()
{
    if (!m_entry->checkComplete())
        return;
    // Unlike the current date, this one changes just the pilot's sheet, so the host need not read
    // the whole campaign again.
    okHandler(m_host, this, EditHost::Reread::Sheet, [this] {
        return edit::setEnlistmentDate(m_host->campaignPath(), m_host->shownPilot(), m_entry->typedText(),
                                       m_entry->referenceYear(), RegionalFormat());
    });
}

// ---- Status ----

TStatusChangeForm::TStatusChangeForm(EditHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("TStatusChangeForm"));
    auto *layout = new QVBoxLayout(this);
    m_nameLabel = label(this, "NameLabel", QString());
    layout->addWidget(m_nameLabel);
    auto *current = new QHBoxLayout;
    QLabel *label1 = label(this, "Label1", QString());
    m_currentStatusLabel = label(this, "CurrentStatusLabel", QString());
    // Starts from the label's own font, so that just the weight changes and the family and size
    // stay those of the dialog.
    QFont bold = label1->font();
    bold.setBold(true);
    label1->setFont(bold);
    m_currentStatusLabel->setFont(bold);
    current->addWidget(label1);
    current->addWidget(m_currentStatusLabel, 1);
    layout->addLayout(current);
    QGroupBox *box = groupBox(this, "StatusRadioGroup", QString());
    // Seven blank buttons with ids 0 to 6. The count must match the items in retranslateUi, which
    // sets the text of button(i) without checking that it exists.
    m_statusRadioGroup = radioGroup(box, QStringList(7, QString()));
    layout->addWidget(box);
    // Here BitBtn1 is the cancel button and BitBtn2 is OK, the reverse of the name, score and date
    // dialogs; the slot is named BitBtn2Click for that reason. The row still places OK first.
    QPushButton *cancel = dialogButton(this, "BitBtn1", QString(), EnterKey::Ignored);
    QPushButton *ok = dialogButton(this, "BitBtn2", QString(), EnterKey::Presses);
    layout->addLayout(buttonRow({ok, cancel}));
    connect(ok, &QPushButton::clicked, this, &TStatusChangeForm::BitBtn2Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TStatusChangeForm::retranslateUi()
{
    setWindowTitle(tr("Changement de statut"));
    childNamed<QLabel>(this, "Label1")->setText(tr("Statut actuel :"));
    childNamed<QGroupBox>(this, "StatusRadioGroup")->setTitle(tr("Nouveau statut"));
    // The order is a contract: an item's index is its button id, which the edit:: functions turn
    // into a status code and back. Reordering the texts alone would make OK write another status
    // than the one read.
    const QStringList items{
        tr("Actif"),      tr("Estropié"), tr("Mort au combat"), tr("Amputé"), tr("Prisonnier de guerre"),
        tr("Emprisonné"), tr("Fusillé")};
    for (int i = 0; i < items.size(); ++i)
        m_statusRadioGroup->button(i)->setText(items.at(i));
    childNamed<QPushButton>(this, "BitBtn1")->setText(tr("Annuler"));
    childNamed<QPushButton>(this, "BitBtn2")->setText(tr("OK"));
}

// Keeps the player and the nationality for OK, because the code to write depends on the
// nationality as well as on the chosen item.
void TStatusChangeForm::fill(const QString &pilotCaption, const QString &currentStatus, int statusCode,
                             const QString &nationalityName, const edit::ShownPilot &player)
{
    m_nameLabel->setText(pilotCaption);
    m_currentStatusLabel->setText(currentStatus);
    m_player = player;
    m_nationalityLabel = nationalityName;
    // Selects the present status, so OK has a choice even when the user clicks nothing. The item
    // found must be one of the seven ids, as the button is used unchecked.
    m_statusRadioGroup->button(edit::statusItemForCode(statusCode))->setChecked(true);
}

// The id of the checked button, or -1 when none is checked, as is the case before the first fill.
int TStatusChangeForm::selectedItem() const
{
    return m_statusRadioGroup->checkedId();
}

void TStatusChangeForm::BitBtn2Click()
{
    // Only the player's pilot has a status, and its sheet is the one shown.
    okHandler(m_host, this, EditHost::Reread::Sheet, [this] {
        // The item is converted when the write runs, so an error thrown by the conversion is
        // reported like one from the write itself.
        const quint8 code = edit::statusCodeForItem(selectedItem(), m_nationalityLabel);
        return edit::setStatus(m_host->campaignPath(), m_player, code);
    });
}

// ---- Victories ----

TKillsConfirmationForm::TKillsConfirmationForm(EditHost *host, QWidget *parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("TKillsConfirmationForm"));
    auto *layout = new QVBoxLayout(this);
    m_nameLabel = label(this, "NameLabel", QString());
    layout->addWidget(m_nameLabel);
    m_killEdit = lineEdit(this, "KillEdit");
    // The field is a preview and is not read back: what OK does depends on m_killCode and
    // m_victory alone.
    m_killEdit->setReadOnly(true);
    m_killEdit->setMinimumWidth(300);
    layout->addWidget(m_killEdit);
    QGroupBox *box = groupBox(this, "ConfirmationRadioGroup", QString());
    m_confirmationRadioGroup = radioGroup(box, QStringList(3, QString()));
    layout->addWidget(box);
    QPushButton *cancel = dialogButton(this, "BitBtn1", QString(), EnterKey::Ignored);
    QPushButton *ok = dialogButton(this, "BitBtn2", QString(), EnterKey::Presses);
    layout->addLayout(buttonRow({ok, cancel}));
    // idClicked reports clicks of the user, not changes made by code. Clearing the buttons in fill
    // therefore does not run the slot, and fill has to reset m_killCode itself.
    connect(m_confirmationRadioGroup, &QButtonGroup::idClicked, this,
            &TKillsConfirmationForm::ConfirmationRadioGroupClick);
    connect(ok, &QPushButton::clicked, this, &TKillsConfirmationForm::BitBtn2Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TKillsConfirmationForm::retranslateUi()
{
    setWindowTitle(tr("Modification des victoires"));
    childNamed<QGroupBox>(this, "ConfirmationRadioGroup")->setTitle(tr("Confirmation ?"));
    // The positions 0, 1 and 2 are the cases of ConfirmationRadioGroupClick; keep the two in step.
    const QStringList items{tr("Homologuée"), tr("Probable"), tr("Douteuse (effacée)")};
    for (int i = 0; i < items.size(); ++i)
        m_confirmationRadioGroup->button(i)->setText(items.at(i));
    childNamed<QPushButton>(this, "BitBtn1")->setText(tr("Annuler"));
    childNamed<QPushButton>(this, "BitBtn2")->setText(tr("OK"));
}

void TKillsConfirmationForm::fill(const QString &pilotCaption, const QString &line, int victory,
                                  const edit::ShownPilot &pilot)
{
    m_pilot = pilot;
    m_victory = victory;
    m_nameLabel->setText(pilotCaption);
    m_initialClaim = line;
    m_killEdit->setText(line);
    // A choice of an earlier showing never carries over to another victory.
    clearChoice(m_confirmationRadioGroup);
    // With no button chosen, OK then falls through to the empty result and the file stays as it
    // was.
    m_killCode = KillCode::NoChange;
}

// Turns the clicked button into the pending action and shows its effect. Nothing is written before
// OK.
void TKillsConfirmationForm::ConfirmationRadioGroupClick(int item)
{
    switch (item) {
    case 0:
        m_killEdit->setText(m_initialClaim);
        m_killCode = KillCode::NoChange;
        break;
    case 1:
        // Built from the stored line and not from the field's present text, so going from one
        // choice to another does not pile one preview on the other.
        m_killEdit->setText(edit::killPreview(m_initialClaim, edit::KillChoice::Probable));
        m_killCode = KillCode::Probable;
        break;
    case 2:
        m_killEdit->setText(edit::killPreview(m_initialClaim, edit::KillChoice::Doubtful));
        m_killCode = KillCode::Erase;
        break;
    }
}

void TKillsConfirmationForm::BitBtn2Click()
{
    // An erased victory moves the records after it: the roster is found again.
    // Asked once, even when the write runs again without a backup.
    bool splitLinks = false;
    // splitLinks is captured by reference and lives in this slot, outside the lambda, so that a
    // second run sees the answer given in the first. The host must therefore be done with the
    // lambda when runWrite returns.
    okHandler(m_host, this, EditHost::Reread::Campaign, [this, &splitLinks] {
        const QString path = m_host->campaignPath();
        if (m_killCode == KillCode::Probable)
            return edit::makeVictoryProbable(path, m_pilot, m_victory);
        if (m_killCode == KillCode::Erase) {
            try {
                // The first run passes false, which lets HasOtherNames come up. Once the user has
                // agreed, a repeated run passes true and goes past the question.
                return edit::eraseVictory(path, m_pilot, m_victory, splitLinks);
            } catch (const HasOtherNames &e) {
                // Splitting the names is the user's choice, asked before anything is written.
                if (seams().ask(this,
                                e.message()
                                    + tr("\n\nEffacer la victoire quand même ? Seul ce nom-ci recevra le fichier "
                                         "modifié ; les autres noms garderont l'ancien."))) {
                    // Set before the second call, because that call may itself fail for want of a
                    // backup. The write then starts over and must already know the answer.
                    splitLinks = true;
                    return edit::eraseVictory(path, m_pilot, m_victory, true);
                }
            }
        }
        // Reached when the victory stays as it is or the user declined to split the names. The
        // empty result tells the host that nothing was written, and the dialog closes as after a
        // write.
        return edit::WrittenEdit();
    });
}

} // namespace vz::ui
