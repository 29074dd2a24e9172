// The main window's texts, given in French and shown in the language chosen.
#include "app/mainwindow.h"

#include "app/edithistory.h"
#include "app/pilottabcontrol.h"
#include "campaign/gameproperties.h"
#include "widgets/retranslation.h"
#include "widgets/seams.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

namespace vz::ui {

// Sets each text again in the current language. Controls without a member are looked up by object
// name and used at once, so the names here must match those given when the controls were built. It
// can run before the sheet exists, and then stops after the menus and toolbar.
void TVEVoduroAppForm::retranslateUi()
{
    auto action = [this](const char *name) { return childNamed<QAction>(this, name); };
    // Gives the action that stands for the menu in its parent; setting that action's text sets the
    // menu's title.
    auto menu = [this](const char *name) { return childNamed<QMenu>(this, name)->menuAction(); };
    menu("FileMenu")->setText(tr("&Fichier"));
    action("OpenItem")->setText(tr("&Ouvrir..."));
    m_recentMenu->setTitle(tr("Campagnes &récentes"));
    m_gameCampaignsMenu->setTitle(tr("Campagnes du &jeu"));
    action("SauvegardesItem")->setText(tr("&Sauvegardes…"));
    action("FichedeservicePDF1")->setText(tr("&Fiche de service (PDF)…"));
    action("ExitItem")->setText(tr("&Quitter"));
    menu("EditMenu")->setText(tr("É&dition"));
    action("HistoryItem")->setText(tr("&Historique des modifications"));
    // The edits made before the switch are named in the new language too.
    for (int i = 0; i < m_undoStack->count(); ++i)
        static_cast<EditCommand *>(const_cast<QUndoCommand *>(m_undoStack->command(i)))->retranslate();
    // Only a history window that already exists is refreshed; the language switch does not create
    // one. It comes after the loop above so that it lists the commands under their new names.
    if (THistoryForm *history = m_historyForm.made())
        history->refresh();
    // Called by hand, since renaming the commands does not move the stack and so brings no signal
    // from it. It must follow the loop, or the two items would keep the old language.
    showHistoryTexts();
    menu("OptionsRA3D1")->setText(tr("&Préférences"));
    action("Prfrences1")->setText(tr("&RA3D"));
    menu("LanguageMenu")->setText(tr("&Langue"));
    menu("Outils1")->setText(tr("&Outils"));
    action("Vuedelescadrille1")->setText(tr("Vue de l'&escadrille…"));
    action("Convertisseurdedate1")->setText(tr("&Convertisseur de date"));
    action("Vazavoddescadrillle1")->setText(tr("Visionneur d'escadrillle"));
    action("EdteurdeFilelistdat1")->setText(tr("Visionneur de Filelist.dat"));
    menu("Help1")->setText(tr("&Aide"));
    action("About1")->setText(tr("&A propos..."));

    m_openBtn->setToolTip(tr("Ouvrir une campagne"));
    m_exitBtn->setToolTip(tr("Quitter"));
    m_preferencesBtn->setToolTip(tr("Propriétés de RA3D"));
    // Marks the language in use, whatever way it was set. setChecked does not emit triggered, so
    // this does not call LanguageItemClick again.
    for (QAction *item : childNamed<QMenu>(this, "LanguageMenu")->actions())
        item->setChecked(item->objectName()
                         == QLatin1String(currentLanguage() == Language::English ? "EnglishItem" : "FrenchItem"));
    // The controls below do not exist yet at this stage, so their pointers must not be used. Once
    // they are built, this method has to run again to give them their texts.
    if (!m_controlsBuilt) {
        m_campaignFileLabel->setText(tr("Fichier de campagne"));
        return;
    }

    m_insignaImage->setToolTip(tr("Insigne de l'escadrille (non modifiable)"));
    m_airfieldEdit->setToolTip(tr("Terrain et Région de l'escadrille (non modifiable)"));
    childNamed<QLabel>(this, "NationalityLabel")->setText(tr("Service"));
    m_squadronNationalityEdit->setToolTip(tr("Nationalité de l'escadrille (non modifiable)"));
    m_serviceInsignaImage->setToolTip(tr("Insigne du service (non modifiable)"));
    childNamed<QLabel>(this, "Label2")->setText(tr("Date courante"));
    m_dateEdit->setToolTip(tr("Cliquer pour modifier la date courante"));
    m_pilotsTabControl->setToolTip(
        tr("Les pilotes sont rangés, à part celui du joueur, par ordre d'ancienneté dans l'escadrille."));

    childNamed<QGroupBox>(this, "EtatCivilGroupBox")->setTitle(tr("Etat-civil"));
    const QString nameHint = tr("Cliquer pour modifier le nom ou le prénom du pilote");
    m_lastNameEdit->setToolTip(nameHint);
    m_firstNameEdit->setToolTip(nameHint);
    childNamed<QLabel>(this, "Label5")->setText(tr("Nationalité du pilote"));
    m_pilotNationalityEdit->setToolTip(tr("Nationalité du pilote (non modifiable)"));
    auto *rank = childNamed<QGroupBox>(this, "rankGroupBox");
    rank->setTitle(tr("Grade"));
    rank->setToolTip(tr("Grades et dates des promotions (non modifiables)"));
    m_currentRankEdit->setToolTip(tr("Grade courant (non modifiable)"));
    m_promotionsLabel->setText(tr("Promotions"));
    m_promotionsListBox->setToolTip(tr("Promotions et dates (non modifiable)"));
    m_portraitGroupBox->setToolTip(tr("Cliquer pour modifier le portrait"));
    m_statusImage->setToolTip(tr("Cliquer pour modifier le portrait"));
    auto *traits = childNamed<QGroupBox>(this, "GroupBox1");
    traits->setTitle(tr("Caractéristiques"));
    traits->setToolTip(tr("Caractéristiques des pilotes (non modifiables)"));
    childNamed<QLabel>(this, "Label6")->setText(tr("Engagé le :"));
    m_enlistmentDateEdit->setToolTip(tr("Cliquer pour modifier la date de la première mission de guerre"));
    childNamed<QLabel>(this, "Label8")->setText(tr("Score"));
    m_scoreEdit->setToolTip(tr("Cliquer pour modifier le score du pilote"));
    childNamed<QLabel>(this, "Label1")->setText(tr("Points"));
    childNamed<QLabel>(this, "Label4")->setText(tr("Nombre de victoires :"));
    m_killsListBox->setToolTip(tr("Cliquer sur la victoire qu'on désire rendre probable ou douteuse (effacée)"));
    childNamed<QLabel>(this, "Label7")->setText(tr("Nombre de médailles :"));
    m_medalsListBox->setToolTip(tr("Médailles et date d'attribution (non modifiable)"));
    m_statusChangeButton->setText(tr("&Changement de statut"));
    m_statusChangeButton->setToolTip(tr("Cliquer pour modifier le statut (mort, prisonnier etc.)"));

    // Without a campaign the edits hold sample texts, which need translating too. With one open
    // they hold the pilot's values, which the samples would overwrite.
    if (m_campaignPath.isEmpty())
        showInitialTexts();
}

// Names the edit that undo or redo would act on. The stack gives an empty text when there is
// nothing to undo, and the item then reads plain "Annuler"; with an edit named "Score" it reads
// "Annuler Score".
void TVEVoduroAppForm::showHistoryTexts()
{
    const QString undo = m_undoStack->undoText();
    m_undoItem->setText(undo.isEmpty() ? tr("&Annuler") : tr("&Annuler %1").arg(undo));
    const QString redo = m_undoStack->redoText();
    m_redoItem->setText(redo.isEmpty() ? tr("&Rétablir") : tr("&Rétablir %1").arg(redo));
}

// Fills the window with sample texts while no campaign is open. It uses the controls of both the
// panel and the sheet, so they must have been built.
void TVEVoduroAppForm::showInitialTexts()
{
    m_campaignFileLabel->setText(tr("Fichier de campagne"));
    m_squadronGroupBox->setTitle(tr("Escadrille"));
    m_airfieldLabel->setText(tr("Terrain"));
    m_airfieldEdit->setText(tr("Nom du terrain"));
    m_squadronNationalityEdit->setText(tr("Service"));
    m_dateEdit->setText(tr("Date"));
    // Twelve tabs in all: the player's pilot first, then "Equipier 1" to "Equipier 11".
    QStringList designTabs{tr("Mon pilote")};
    for (int i = 1; i <= 11; ++i)
        designTabs << tr("Equipier %1").arg(i);
    m_pilotsTabControl->setTabs(designTabs);
    m_lastNameEdit->setText(tr("Nom"));
    m_firstNameEdit->setText(tr("Prénom"));
    m_currentRankEdit->setText(tr("Grade courant"));
    m_portraitGroupBox->setTitle(tr("&Portrait"));
    m_enlistmentDateEdit->setText(tr("Engagement"));
    m_flyingTimeLabel->setText(tr("Temps de vol (en heures)"));
    m_killsLabel->setText(tr("???"));
    m_medalsLabel->setText(tr("???"));
}

// Picks the folder of tables for the current language, falls back on the French one if need be,
// and loads it. The language must therefore be set before this is called.
void TVEVoduroAppForm::loadTables()
{
    // Starts from empty tables, so that no name from the previous language is left behind.
    m_tables = EditorTables();
    // File names are appended to this path as they are, so it has to end with a separator. The
    // service record reads its status names from the same folder.
    m_tablesFolder = tablesFolder(m_folders.tables, currentLanguage());
    // An editor folder copied from a version without the English tables: the French ones name
    // the ranks and medals rather than none at all.
    if (m_tablesFolder != m_folders.tables) {
        // A single missing file gives up the whole folder: if only Ranks.txt is absent, the medals
        // come from the French tables too, so the two languages are never mixed.
        QStringList missing;
        for (const char *table : {"Medals.txt", "Ranks.txt", "Short Ranks.txt", "Status.txt"}) {
            if (!QFileInfo(m_tablesFolder + QLatin1String(table)).isFile())
                missing << QLatin1String(table);
        }
        if (!missing.isEmpty()) {
            // Shown before the folder is replaced below, so that the message names the folder
            // where the files are missing.
            seams().showWarning(this,
                                tr("Les tables en anglais manquent dans %1 (%2) : les grades, les médailles "
                                   "et les statuts sont nommés par les tables en français.")
                                    .arg(QDir::toNativeSeparators(m_tablesFolder), missing.join(QStringLiteral(", "))));
            m_tablesFolder = m_folders.tables;
        }
    }
    // Problems come back as a list and are shown one after the other; none of them stops the
    // method.
    for (const QString &problem : loadEditorTables(m_tablesFolder, &m_tables))
        seams().showError(this, problem);
}

// The order matters: loadTables picks its folder by the current language, and the campaign is read
// again with the tables just loaded. The tab shown is passed on to the reload.
void TVEVoduroAppForm::LanguageItemClick(Language language)
{
    guarded(this, [&] {
        setLanguage(language);
        loadTables();
        // The medal and rank names of the sheet and the tabs come from the tables: read again.
        if (!m_campaignPath.isEmpty())
            reloadCampaign(currentTab());
        // Stored last: if a step above throws, the settings keep the language they had.
        storeLanguage(m_settings, language);
    });
}

} // namespace vz::ui
