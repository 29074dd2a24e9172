#pragma once

#include "app/language.h"
#include "app/onfirstuse.h"
#include "campaign/appfolders.h"
#include "campaign/backups.h"
#include "campaign/campaignview.h"
#include "campaign/campaignwriter.h"
#include "campaign/editorfolder.h"
#include "campaign/inifile.h"
#include "campaign/pilotsheet.h"
#include "campaign/squadronpanel.h"
#include "dialogs/edithost.h"

#include <QDialog>
#include <QMainWindow>
#include <QSize>

#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPaintEvent;
class QPushButton;
class QStatusBar;
class QToolButton;
class QUndoStack;
class QWidget;

namespace vz::ui {

class CampaignWatcher;
class PilotTabControl;
class PortraitChooser;
class TAboutBox;
class TBackupsForm;
class TNameEditionForm;
class TScoreForm;
class TCurrentDateEditionForm;
class TEnlistmentDateEditionForm;
class TStatusChangeForm;
class TKillsConfirmationForm;
class TKV3DPropertiesForm;
class TDateConverterForm;
class TFilelistEditorForm;
class TSquadronEditorForm;
class TRosterForm;
class THistoryForm;

// The main window: squadron panel, one tab per pilot and the pilot sheet. It renders the
// core's models and keeps what the edit dialogs start from (the roster and the sheet shown).
class TVEVoduroAppForm : public QMainWindow, public EditHost
{
    Q_OBJECT

public:
    // What the window is made with. ControlsAfterFirstPaint: its first frame shows the menus and
    // the toolbar only; the panel and the pilot sheet are made right after it, and until then the
    // window is disabled (the start of the program, which then shows sooner).
    enum class Build { Whole, ControlsAfterFirstPaint };

    // editorFolder holds the tables, Defaults/ and the settings file; empty: the folders that
    // appFolders() decides for the running program.
    explicit TVEVoduroAppForm(const QString &editorFolder = QString(), QWidget *parent = nullptr,
                              Build build = Build::Whole);
    ~TVEVoduroAppForm() override;

    // Reads the campaign and shows it. On failure the window keeps what it showed, unless path is
    // the campaign shown: the window then says in its status bar that it cannot be read, and shows
    // nothing of it. Returns whether the campaign is now shown.
    bool LoadCampaign(const QString &path);
    // Shows the sheet of the pilot at that offset of the campaign shown.
    void FillFormPilot(qint64 offset);
    // The open command after its dialog: reads the campaign, and only once it could be read records
    // the folders and shows it with its player's pilot.
    void openCampaign(const QString &path);
    // The campaign of the command line: opened as openCampaign() does right after the window's
    // first paint, so that the window shows at once. Until then the window is disabled: nothing
    // can be edited, opened or dropped on it before it shows that campaign.
    void openCampaignAfterFirstPaint(const QString &path);
    // The controls or a campaign wait for the first paint to be made or opened.
    bool waitsForFirstPaint() const { return !m_controlsBuilt || !m_openAfterPaint.isEmpty(); }

    const QString &gameFolder() const { return m_gameFolder; }
    const QVector<RosterEntry> &roster() const { return m_roster; }
    // The sheet shown, or nothing when none could be read (the edit dialogs then refuse).
    const std::optional<PilotSheet> &sheet() const { return m_sheet; }

    // The edit dialogs' host.
    const QString &campaignPath() const override { return m_campaignPath; }
    int currentTab() const override;
    edit::ShownPilot shownPilot() const override;
    const edit::FileStamp &stamp() const override { return m_stamp; }
    void runWrite(QWidget *parent, Reread reread, const Write &write, const WriteBackup &backup = {}) override;
    void tellDone(const QString &what) override;

    // The edits of the campaign shown, for the Édition menu and the history.
    QUndoStack *undoStack() const { return m_undoStack; }

public slots:
    void OpenItemClick();
    void SauvegardesItemClick();
    void FichedeservicePDF1Click();
    void ExitItemClick();
    void About1Click();
    void PreferencesSpeedButton1Click();
    void Vuedelescadrille1Click();
    void Convertisseurdedate1Click();
    void Vazavoddescadrillle1Click();
    void EdteurdeFilelistdat1Click();
    void PilotsTabControlChange(int index);
    void LastNameEditClick();
    void FirstNameEditClick();
    void ScoreEditDblClick();
    void DateEditDblClick();
    void EnlistmentDateEditClick();
    void StatusChangeButtonClick();
    void KillsListBoxDblClick();
    void PortraitFileEditDblClick();
    void HistoryItemClick();
    // Préférences > Langue: stored, and shown at once in every window, tables and sheet included.
    void LanguageItemClick(Language language);

    // Fichier > Campagnes récentes, and Fichier > Campagnes du jeu (mainwindowrecent.cpp).
    void fillRecentMenu();
    void fillGameCampaignsMenu();
    void updateGameCampaignsMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A campaign file dropped on the window opens it; anything else is refused before the drop.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The pilot sheet, and the tab control that holds it with two rows of tabs above it.
    static constexpr QSize SheetSize{588, 436};
    static constexpr int TabControlHeight = 500;

    void setCurrentTab(int index);
    // The squadron window opened a pilot's row: his tab and sheet, the main window brought forward.
    void showRosterPilot(int tab);
    // The service record of the pilot of that tab, its chooser and errors over parent.
    void writeServiceRecordOf(QWidget *parent, int tab);
    // Hands the campaign just read to the squadron window, once it exists.
    void updateRosterForm();
    // Where the backups of this run go, and how many of each campaign are kept.
    backups::Store backupStore() const;
    // The campaign is read again, the tab is selected again and its pilot shown.
    void reloadCampaign(int tab);
    // Opens the dialog of a sheet control, as a click on it does; false for any other control.
    bool openDialogOf(QObject *control);
    void FormCreate();
    void buildMenus();
    void buildToolbar();
    // The window's own texts in the language chosen; the values a campaign shows stay.
    void retranslateUi();
    // The undo and redo items name the edit they would undo or redo.
    void showHistoryTexts();
    // The texts the controls show while no campaign is open.
    void showInitialTexts();
    // The text tables of the language chosen, for the sheet and the tab captions.
    void loadTables();
    // The panel and the sheet, their texts and their handlers; once.
    void buildControls();
    void createPanelControls();
    void createSheetControls();
    // What the first paint queued: the controls, then the campaign of the command line.
    void finishStart();
    // Shows a campaign read from path: the label, the caption, the panel and the tabs.
    void showCampaign(const QString &path, const ReadCampaign &read);
    // The campaign shown is gone or unreadable: the empty window, why in the status bar.
    void showUnreadable(const QString &why);
    // Throws, for an edit, while the campaign shown cannot be read.
    void refuseIfUnreadable() const;
    void renderCampaign(const CampaignModel &model, QStringList *pictureProblems);
    // Sizes the window and the tab control so that the sheet below the tabs shows whole.
    void fitSheet();
    void renderSheet(const PilotSheet &sheet, QStringList *pictureProblems);
    // The promotions list's text at the size that shows every line whole.
    void fitPromotions();
    void clearSheet();
    void drawMedalStrip(const PilotSheet &sheet);
    static QString shownNationality(const QString &name);
    // Loads a game picture into a label; a file that is no picture falls back to the placeholder
    // and is reported after the action. Returns false when the file does not exist.
    bool loadPicture(QLabel *label, const QString &path, QImage (*placeholder)(), QStringList *pictureProblems);
    void reportPictureProblems(const QStringList &problems);

    AppFolders m_folders;
    // Undo and redo (mainwindowhistory.cpp): a step writes at once; the window reads the file again,
    // and tells of a refused step, once the undo stack has finished moving.
    void historyStep(const edit::WrittenEdit &written, bool undo, const QString &text);
    void finishHistoryStep();
    // Empties the undo stack; when it held edits, the status bar says why.
    void clearHistory(const QString &why);
    // Live reload: the campaign changed on disk, perhaps by the game.
    void campaignChangedOnDisk();
    void rereadAfterOutsideChange();
    void showWindowIcon();

    int m_baseHeight = 600; // the window's height with up to two rows of tabs
    QString m_gameFolder;
    IniFile m_settings;
    EditorTables m_tables;
    QString m_tablesFolder; // where m_tables and the status table are read from
    QString m_campaignPath;
    QString m_openAfterPaint;
    bool m_controlsBuilt = false;
    bool m_startQueued = false;
    bool m_iconShown = false;
    QVector<RosterEntry> m_roster;
    std::optional<PilotSheet> m_sheet;
    edit::FileStamp m_stamp;

    OnFirstUse<TAboutBox> m_aboutBox;
    OnFirstUse<TKV3DPropertiesForm> m_propertiesForm;
    OnFirstUse<TNameEditionForm> m_nameForm;
    OnFirstUse<TDateConverterForm> m_dateConverterForm;
    OnFirstUse<TSquadronEditorForm> m_squadronForm;
    OnFirstUse<TFilelistEditorForm> m_filelistForm;
    OnFirstUse<TKillsConfirmationForm> m_killsForm;
    OnFirstUse<TStatusChangeForm> m_statusForm;
    OnFirstUse<TScoreForm> m_scoreForm;
    OnFirstUse<TCurrentDateEditionForm> m_currentDateForm;
    OnFirstUse<TEnlistmentDateEditionForm> m_enlistmentForm;
    OnFirstUse<PortraitChooser> m_portraitChooser; // PortraitOpenPictureDialog
    OnFirstUse<TBackupsForm> m_backupsForm;
    OnFirstUse<TRosterForm> m_rosterForm; // non-modal: follows every read of the campaign
    QStringList m_shownProblems;          // what was last said about the campaign shown
    QString m_unreadable;                 // why the campaign shown cannot be read now; empty while it can

    QUndoStack *m_undoStack = nullptr;
    OnFirstUse<THistoryForm> m_historyForm;
    CampaignWatcher *m_watcher = nullptr;
    bool m_historyPending = false; // a step wrote; the window has not read the file again yet
    QString m_historyError;        // why a step of the current move was refused
    qint64 m_historyPilot = -1;    // the record the last step of the move wrote; -1 for the header
    QString m_historyDone;         // what the status bar says of the move

    // Frame
    QWidget *m_speedPanel = nullptr;
    QToolButton *m_openBtn = nullptr;
    QToolButton *m_exitBtn = nullptr;
    QToolButton *m_preferencesBtn = nullptr;
    QLabel *m_campaignFileLabel = nullptr;
    QAction *m_backupsItem = nullptr;       // no campaign, no backups
    QAction *m_serviceRecordItem = nullptr; // no campaign, no pilot to write
    QMenu *m_recentMenu = nullptr;
    QMenu *m_gameCampaignsMenu = nullptr;
    QAction *m_undoItem = nullptr;
    QAction *m_redoItem = nullptr;

    // Squadron panel
    QGroupBox *m_squadronGroupBox = nullptr;
    QLabel *m_insignaImage = nullptr;
    QLabel *m_airfieldLabel = nullptr;
    QLineEdit *m_airfieldEdit = nullptr;
    QLineEdit *m_squadronNationalityEdit = nullptr;
    QLabel *m_serviceInsignaImage = nullptr;
    QLineEdit *m_dateEdit = nullptr;
    PilotTabControl *m_pilotsTabControl = nullptr;

    // Pilot sheet
    QLineEdit *m_lastNameEdit = nullptr;
    QLineEdit *m_firstNameEdit = nullptr;
    QLineEdit *m_pilotNationalityEdit = nullptr;
    QLineEdit *m_currentRankEdit = nullptr;
    QLabel *m_promotionsLabel = nullptr;
    QListWidget *m_promotionsListBox = nullptr;
    QLineEdit *m_traitEdits[5] = {};
    QGroupBox *m_portraitGroupBox = nullptr;
    QLabel *m_portrait = nullptr;
    QLabel *m_statusImage = nullptr;
    QLineEdit *m_enlistmentDateEdit = nullptr;
    QLabel *m_flyingTimeLabel = nullptr;
    QLineEdit *m_scoreEdit = nullptr;
    QLabel *m_killsLabel = nullptr;
    QListWidget *m_killsListBox = nullptr;
    QLabel *m_medalsLabel = nullptr;
    QListWidget *m_medalsListBox = nullptr;
    QLabel *m_medalImages = nullptr;
    QPushButton *m_statusChangeButton = nullptr;
};

} // namespace vz::ui
