#include "app/mainwindow.h"

#include "app/aboutbox.h"
#include "dialogs/backupsform.h"
#include "app/campaignwatcher.h"
#include "app/edithistory.h"
#include "campaign/bytes.h"
#include "campaign/campaignview.h"
#include "tools/dateconverter.h"
#include "dialogs/editdialogs.h"
#include "widgets/elidedwidgets.h"
#include "tools/filelistviewer.h"
#include "settings/propertiesform.h"
#include "tools/squadronviewer.h"
#include "tools/rosterform.h"
#include "campaign/texttable.h"
#include "campaign/error.h"
#include "campaign/gameproperties.h"
#include "campaign/layout.h"
#include "campaign/recentcampaigns.h"
#include "campaign/regionalformat.h"
#include "campaign/squadronpanel.h"
#include "pictures/bitmap.h"
#include "pictures/pictures.h"
#include "app/pilottabcontrol.h"
#include "app/portraitchooser.h"
#include "widgets/retranslation.h"
#include "widgets/seams.h"
#include "widgets/widgethelpers.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <new>
#include <tuple>
#include <utility>

namespace vz::ui {

namespace {
const QString InitialCaption = QStringLiteral("Vazavod KV 3D");
const QString Directories = QStringLiteral("Directories");

// A single & in a group box title marks a shortcut letter and is not drawn, so it is doubled:
// "A&B" becomes "A&&B" and shows as "A&B".
QString escapeMnemonic(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

TVEVoduroAppForm::TVEVoduroAppForm(const QString &editorFolder, QWidget *parent, Build build)
    : QMainWindow(parent),
      m_folders(editorFolder.isEmpty() ? appFolders() : oneFolder(editorFolder)),
      m_settings(editorSettings(m_folders.settings))
{
    setObjectName(QStringLiteral("TVEVoduroAppForm"));
    setWindowTitle(InitialCaption);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    m_undoStack = new QUndoStack(this);
    m_undoStack->setObjectName(QStringLiteral("UndoStack"));
    buildMenus();
    buildToolbar();
    onLanguageChange(this, [this] { retranslateUi(); });

    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);

    FormCreate();
    // The windows are made once, each the first time it is used. The About box too: its rich text
    // alone brings Qt's text document and HTML reader in.
    m_aboutBox = [this] { return new TAboutBox(this); };
    m_propertiesForm = [this] { return new TKV3DPropertiesForm(m_folders.settings, this); };
    m_nameForm = [this] { return new TNameEditionForm(this, this); };
    m_killsForm = [this] { return new TKillsConfirmationForm(this, this); };
    m_statusForm = [this] { return new TStatusChangeForm(this, this); };
    m_dateConverterForm = [this] { return new TDateConverterForm(this); };
    m_squadronForm = [this] { return new TSquadronEditorForm(this); };
    // The file list viewer names squadrons through the squadron viewer, made first when need be.
    m_filelistForm = [this] { return new TFilelistEditorForm(m_squadronForm, this); };
    m_scoreForm = [this] { return new TScoreForm(this, this); };
    m_currentDateForm = [this] { return new TCurrentDateEditionForm(this, this); };
    m_enlistmentForm = [this] { return new TEnlistmentDateEditionForm(this, this); };
    m_portraitChooser = [this] { return new PortraitChooser(this); };
    m_backupsForm = [this] { return new TBackupsForm(this, this); };
    m_historyForm = [this] { return new THistoryForm(m_undoStack, this); };
    m_rosterForm = [this] {
        auto *form = new TRosterForm(
            [] { return currentLanguage() == Language::English ? CsvStyle::English : CsvStyle::French; }, this);
        connect(form, &TRosterForm::pilotChosen, this, &TVEVoduroAppForm::showRosterPilot);
        connect(form, &TRosterForm::serviceRecordRequested, this,
                [this, form](int tab) { writeServiceRecordOf(form, tab); });
        return form;
    };
    m_watcher = new CampaignWatcher(this);
    connect(m_watcher, &CampaignWatcher::settled, this, &TVEVoduroAppForm::campaignChangedOnDisk);

    if (build == Build::Whole) {
        buildControls();
    } else {
        retranslateUi();
        setEnabled(false);
    }
}

TVEVoduroAppForm::~TVEVoduroAppForm() = default;

void TVEVoduroAppForm::buildControls()
{
    if (m_controlsBuilt)
        return;
    m_controlsBuilt = true;
    createPanelControls();
    createSheetControls();
    // Made after the window was shown, the panel and the tab control are shown by hand; what
    // they hold shows with them.
    for (QWidget *w : centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (isVisible() && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    }
    retranslateUi();
    for (QWidget *w : std::initializer_list<QWidget *>{m_lastNameEdit, m_firstNameEdit, m_scoreEdit, m_dateEdit,
                                                       m_enlistmentDateEdit, m_portraitGroupBox, m_portrait,
                                                       m_statusImage, m_killsListBox, m_killsListBox->viewport()})
        w->installEventFilter(this);
    connect(m_statusChangeButton, &QPushButton::clicked, this, &TVEVoduroAppForm::StatusChangeButtonClick);
}

void TVEVoduroAppForm::FormCreate()
{
    guarded(this, [this] { m_gameFolder = gameFolderFromSettings(m_folders.settings); });
    updateGameCampaignsMenu();
    setAcceptDrops(true);
    // A fixed window at the top left of the screen.
    move(0, 0);
    // The window is meant to be 600 high with its frame, so the frame's share is taken off: if it
    // adds 30, m_baseHeight is 570. fitSheet takes this as the least height.
    m_baseHeight = 600 - (frameGeometry().height() - geometry().height());
    setFixedSize(800, m_baseHeight);
    loadTables();
}

int TVEVoduroAppForm::currentTab() const
{
    return m_pilotsTabControl ? m_pilotsTabControl->currentIndex() : -1;
}

void TVEVoduroAppForm::setCurrentTab(int index)
{
    m_pilotsTabControl->setCurrentIndex(index);
}

void TVEVoduroAppForm::OpenItemClick()
{
    guarded(this, [this] {
        const QString start = m_settings.readString(Directories, QStringLiteral("Campaigns"));
        const QString chosen =
            seams().chooseCampaign(this, start, tr("Fichiers campagne (campgn*.dat CAMPGN*.DAT Campgn*.dat)"));
        if (chosen.isEmpty())
            return;
        openCampaign(chosen);
    });
}

void TVEVoduroAppForm::openCampaign(const QString &path)
{
    // An open asked for before the first paint replaces the campaign of the command line.
    if (waitsForFirstPaint()) {
        buildControls();
        m_openAfterPaint.clear();
        setEnabled(true);
    }
    guarded(this, [&] {
        const QFileInfo info(path);
        const QString file = info.absoluteFilePath();
        // Read first (only a regular file is read: a pipe or a device is refused at once): a file that cannot be shown
        // changes neither the settings file nor the window.
        ReadCampaign read = readCampaign(file, m_tables.shortRanks, RegionalFormat());
        // A settings file the editor cannot read (too large, not a file) would lose its content at
        // the first write: it is left alone, and the campaign opens all the same.
        QString unreadSettings;
        IniSnapshot stored;
        try {
            stored = m_settings.read();
        } catch (const Error &e) {
            unreadSettings = e.message();
        }
        if (unreadSettings.isEmpty()) {
            // Each write replaces and syncs the file: the campaign opened at every start (the last
            // one, again) writes nothing, and the window paints that much sooner.
            const std::tuple<QString, QString, QString> values[] = {
                {Directories, QStringLiteral("Campaigns"), withSeparator(info.absolutePath())},
                {QStringLiteral("Last Files"), QStringLiteral("Campaign"), info.fileName()},
                {Directories, QStringLiteral("RA3D"), gameFolderFromCampaign(file)},
            };
            bool folderMade = false;
            for (const auto &[section, key, value] : values) {
                if (stored.readString(section, key) == value)
                    continue;
                if (!std::exchange(folderMade, true))
                    makeSettingsFolder(m_folders.settings);
                m_settings.writeString(section, key, value);
            }
            m_gameFolder = gameFolderFromSettings(m_folders.settings);
        } else {
            m_gameFolder = usableGameFolder(gameFolderFromCampaign(file));
        }
        updateGameCampaignsMenu();
        if (unreadSettings.isEmpty())
            recent::recordRecent(m_settings, file);
        showCampaign(file, read);
        FillFormPilot(layout::PlayerPilot);
        if (!unreadSettings.isEmpty())
            seams().showWarning(this,
                                unreadSettings
                                    + tr("\n\nLa campagne est ouverte, mais les réglages ne sont pas "
                                         "enregistrés : ni ce dossier de campagne, ni le dossier du jeu, ni "
                                         "les campagnes récentes."));
    });
}

void TVEVoduroAppForm::openCampaignAfterFirstPaint(const QString &path)
{
    if (path.isEmpty())
        return;
    m_openAfterPaint = path;
    setEnabled(false);
    update();
}

void TVEVoduroAppForm::showWindowIcon()
{
    if (m_iconShown)
        return;
    m_iconShown = true;
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::appIcon(64))));
}

void TVEVoduroAppForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window shown minimised is not painted, but its icon shows on the desktop's task bar, and
    // it shows its controls as soon as it is restored.
    if (isMinimized()) {
        showWindowIcon();
        if (m_openAfterPaint.isEmpty())
            finishStart();
        else
            buildControls();
    }
}

void TVEVoduroAppForm::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // Drawing the icon takes a millisecond that the first paint does not need.
    if (!m_iconShown)
        QTimer::singleShot(0, this, &TVEVoduroAppForm::showWindowIcon);
    if (!waitsForFirstPaint() || m_startQueued)
        return;
    m_startQueued = true;
    // Queued: the paint reaches the screen first. A window closed before is deleted with the call.
    QTimer::singleShot(0, this, &TVEVoduroAppForm::finishStart);
}

void TVEVoduroAppForm::finishStart()
{
    if (!waitsForFirstPaint())
        return;
    if (!m_openAfterPaint.isEmpty()) {
        openCampaign(QString(m_openAfterPaint)); // a copy: the open clears the member
        return;
    }
    buildControls();
    setEnabled(true);
}

void TVEVoduroAppForm::SauvegardesItemClick()
{
    guarded(this, [this] {
        m_backupsForm->fill(backupStore());
        seams().runDialog(m_backupsForm);
    });
}

backups::Store TVEVoduroAppForm::backupStore() const
{
    return {backups::defaultBackupFolder(), backups::keptCount(m_settings)};
}

void TVEVoduroAppForm::ExitItemClick()
{
    close();
}

void TVEVoduroAppForm::About1Click()
{
    m_aboutBox->exec();
}

void TVEVoduroAppForm::PreferencesSpeedButton1Click()
{
    seams().runDialog(m_propertiesForm);
}

void TVEVoduroAppForm::Vuedelescadrille1Click()
{
    TRosterForm *form = m_rosterForm;
    updateRosterForm();
    form->show();
    form->raise();
    form->activateWindow();
}

void TVEVoduroAppForm::updateRosterForm()
{
    TRosterForm *form = m_rosterForm.made();
    if (!form)
        return;
    if (m_campaignPath.isEmpty())
        form->clearCampaign(tr("Aucune campagne n'est ouverte."));
    else if (!m_unreadable.isEmpty())
        form->clearCampaign(m_unreadable);
    else
        form->setCampaign(m_campaignPath, m_tables, m_tablesFolder);
}

void TVEVoduroAppForm::showRosterPilot(int tab)
{
    if (tab < 0 || tab >= m_roster.size())
        return;
    setCurrentTab(tab);
    FillFormPilot(m_roster.at(tab).offset);
    raise();
    activateWindow();
}

void TVEVoduroAppForm::Convertisseurdedate1Click()
{
    seams().runDialog(m_dateConverterForm);
}

void TVEVoduroAppForm::Vazavoddescadrillle1Click()
{
    if (m_squadronForm->openViewer(m_gameFolder))
        seams().runDialog(m_squadronForm);
}

void TVEVoduroAppForm::EdteurdeFilelistdat1Click()
{
    if (m_filelistForm->openViewer(m_gameFolder))
        seams().runDialog(m_filelistForm);
}

// The tabs are made from m_roster in renderCampaign, so the index of a tab is also that of its
// roster entry, whose offset tells where the pilot is read in the file. An index outside the
// roster is reported and leaves the sheet as it is.
void TVEVoduroAppForm::PilotsTabControlChange(int index)
{
    if (index < 0 || index >= m_roster.size()) {
        seams().showError(this, msg::listIndex(index));
        return;
    }
    FillFormPilot(m_roster.at(index).offset);
}

bool TVEVoduroAppForm::LoadCampaign(const QString &path)
{
    buildControls();
    ReadCampaign read;
    QString problem;
    try {
        read = readCampaign(path, m_tables.shortRanks, RegionalFormat());
    } catch (const Error &e) {
        problem = e.message();
    } catch (const std::bad_alloc &) {
        problem = outOfMemoryMessage();
    }
    if (problem.isEmpty()) {
        showCampaign(path, read);
        return true;
    }
    // The campaign shown can no longer be read: the window no longer shows what it held.
    if (path == m_campaignPath)
        showUnreadable(problem);
    else
        seams().showError(this, problem);
    return false;
}

void TVEVoduroAppForm::showUnreadable(const QString &why)
{
    m_unreadable = tr("La campagne %1 ne peut pas être lue : %2").arg(m_campaignPath, why);
    // The name stays watched: the campaign shows again once a readable file is back under it.
    m_watcher->watch(m_campaignPath);
    m_undoStack->clear();
    m_roster.clear();
    m_stamp = {};
    m_shownProblems.clear();
    clearSheet();
    showInitialTexts();
    m_campaignFileLabel->setText(m_campaignPath);
    m_insignaImage->clear();
    m_serviceInsignaImage->clear();
    m_promotionsListBox->clear();
    m_dateEdit->setEnabled(false);
    m_pilotsTabControl->setEnabled(false);
    statusBar()->showMessage(m_unreadable);
    updateRosterForm();
}

void TVEVoduroAppForm::refuseIfUnreadable() const
{
    if (!m_unreadable.isEmpty())
        throw Error(tr("%1. Rien ne peut y être modifié.").arg(m_unreadable));
}

void TVEVoduroAppForm::showCampaign(const QString &path, const ReadCampaign &read)
{
    const CampaignModel &model = read.model;
    QStringList pictureProblems;
    const QString previousPath = m_campaignPath;
    m_campaignPath = path;
    m_unreadable.clear();
    m_stamp = read.stamp;
    // As the system writes paths: with backslashes on Windows.
    m_campaignFileLabel->setText(QDir::toNativeSeparators(path));
    setWindowTitle(QFileInfo(path).fileName());
    m_backupsItem->setEnabled(true);
    m_serviceRecordItem->setEnabled(true);
    const bool samePath = path == previousPath;
    if (!samePath)
        clearHistory(tr("Historique des modifications vidé : une autre campagne est ouverte"));
    m_watcher->watch(path);
    renderCampaign(model, &pictureProblems);
    // Told once per file, not again at each re-read after an edit.
    if (!model.problems.isEmpty() && !(samePath && model.problems == m_shownProblems))
        seams().showWarning(
            this, tr("Ce fichier de campagne semble endommagé :\n- ") + model.problems.join(QStringLiteral("\n- ")));
    m_shownProblems = model.problems;
    reportPictureProblems(pictureProblems);
    updateRosterForm();
}

void TVEVoduroAppForm::renderCampaign(const CampaignModel &model, QStringList *pictureProblems)
{
    const SquadronPanel &panel = model.squadron;
    m_dateEdit->setEnabled(true);
    // The model's texts are French, as the CLI gives them; the window says them in the language chosen.
    m_airfieldLabel->setText(tr("Terrain (Code %1 )").arg(hexCode(panel.airfieldCode, 4)));
    if (panel.airfield)
        m_airfieldEdit->setText(*panel.airfield);
    m_squadronGroupBox->setTitle(escapeMnemonic(panel.name));

    const auto placeholder = &pictures::insigniaPlaceholder;
    const QString inGame = findGameFile(m_gameFolder, QStringLiteral("Data/Shellpat/") + panel.insigniaFile);
    const QString inDefaults = findGameFile(m_folders.tables, QStringLiteral("Defaults/") + panel.insigniaFile);
    const QString fallback = findGameFile(m_folders.tables, QStringLiteral("Defaults/Insigna.BMP"));
    if (!loadPicture(m_insignaImage, inGame, placeholder, pictureProblems)
        && !loadPicture(m_insignaImage, inDefaults, placeholder, pictureProblems)
        && !loadPicture(m_insignaImage, fallback, placeholder, pictureProblems))
        m_insignaImage->setPixmap(QPixmap::fromImage(placeholder()));

    m_dateEdit->setText(panel.currentDate.shown);
    m_squadronNationalityEdit->setText(panel.serviceName);
    m_serviceInsignaImage->setPixmap(QPixmap::fromImage(pictures::serviceInsignia(panel.serviceImage)));

    m_roster = model.roster;
    QStringList captions;
    for (const RosterEntry &entry : m_roster)
        captions << entry.caption;
    m_pilotsTabControl->setTabs(captions);
    m_pilotsTabControl->setEnabled(true);
    fitSheet();
}

// Has to run after setTabs, since the number of rows sets stripHeight. If strip and sheet need 40
// more than TabControlHeight, the window and the tab control both grow by 40, screen permitting;
// if they need less, qMax gives 0 and both keep their base height.
void TVEVoduroAppForm::fitSheet()
{
    // More rows of tabs than two push the sheet down: the window grows by as much, as far as the
    // screen allows, and the sheet scrolls for what the screen cannot hold.
    const int needed = m_pilotsTabControl->stripHeight() + SheetSize.height() + 4;
    int height = m_baseHeight + qMax(0, needed - TabControlHeight);
    if (const QScreen *screen = this->screen()) {
        const int frame = frameGeometry().height() - geometry().height();
        // The client height that fits between the top of the window and the bottom of the usable
        // screen. bottom() is the last row inside the area, hence the + 1: with bottom 1039, top 0
        // and a frame of 30, room is 1010. The qMax below keeps a small screen from shrinking the
        // window under m_baseHeight.
        const int room = screen->availableGeometry().bottom() + 1 - frameGeometry().top() - frame;
        height = qMin(height, qMax(m_baseHeight, room));
    }
    setFixedSize(width(), height);
    m_pilotsTabControl->resize(m_pilotsTabControl->width(), TabControlHeight + height - m_baseHeight);
}

bool TVEVoduroAppForm::loadPicture(QLabel *label, const QString &path, QImage (*placeholder)(),
                                   QStringList *pictureProblems)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QImage image = pictures::readPicture(path);
    if (image.isNull()) {
        if (!pictureProblems->contains(msg::invalidBitmap()))
            pictureProblems->append(msg::invalidBitmap());
        image = placeholder();
    }
    label->setPixmap(QPixmap::fromImage(std::move(image)));
    return true;
}

void TVEVoduroAppForm::reportPictureProblems(const QStringList &problems)
{
    for (const QString &problem : problems)
        seams().showError(this, problem);
}

void TVEVoduroAppForm::FillFormPilot(qint64 offset)
{
    buildControls();
    PilotSheet sheet;
    edit::FileStamp stamp;
    try {
        ReadSheet read = readPilotSheet(m_campaignPath, offset, m_tables, RegionalFormat());
        sheet = std::move(read.sheet);
        stamp = read.stamp;
    } catch (const Error &e) {
        // No value of another pilot may stay where the edit dialogs would take it.
        clearSheet();
        seams().showError(this, e.message());
        return;
    } catch (const std::bad_alloc &) {
        clearSheet();
        seams().showError(this, outOfMemoryMessage());
        return;
    }
    QStringList pictureProblems;
    renderSheet(sheet, &pictureProblems);
    m_sheet = sheet;
    m_stamp = stamp;
    for (const QString &problem : sheet.problems)
        seams().showError(this, problem);
    reportPictureProblems(pictureProblems);
}

void TVEVoduroAppForm::renderSheet(const PilotSheet &sheet, QStringList *pictureProblems)
{
    m_pilotNationalityEdit->setText(shownNationality(sheet.nationalityName));
    m_currentRankEdit->setText(sheet.rankName);
    for (int i = 0; i < 5; ++i)
        m_traitEdits[i]->setText(QString::number(sheet.traits[i]));
    m_lastNameEdit->setText(sheet.lastName);
    m_firstNameEdit->setText(sheet.firstName);
    m_enlistmentDateEdit->setText(sheet.enlistment.shown);

    m_portraitGroupBox->setTitle(escapeMnemonic(sheet.portrait));
    const auto placeholder = &pictures::portraitPlaceholder;
    // The name comes from the file: it may only name a file inside the two portrait folders.
    QString inGame;
    QString inDefaults;
    if (isPlainFileName(sheet.portrait)) {
        inGame = findGameFile(m_gameFolder, QStringLiteral("Data/Shellpat/") + sheet.portrait);
        inDefaults = findGameFile(m_folders.tables, QStringLiteral("Defaults/") + sheet.portrait);
    }
    if (!loadPicture(m_portrait, inGame, placeholder, pictureProblems)
        && !loadPicture(m_portrait, inDefaults, placeholder, pictureProblems))
        m_portrait->setPixmap(QPixmap::fromImage(placeholder()));

    m_flyingTimeLabel->setText(tr("Temps de vol : %1 h").arg(RegionalFormat().fixed(sheet.flyingTime, 2)));
    m_killsLabel->setText(QString::number(sheet.victoryCount));
    m_killsListBox->clear();
    for (const VictoryLine &line : sheet.victories)
        m_killsListBox->addItem(victoryLineText(line));
    m_medalsLabel->setText(QString::number(sheet.medalCount));
    m_medalsListBox->clear();
    for (const MedalLine &line : sheet.medals)
        m_medalsListBox->addItem(medalLineText(line));
    drawMedalStrip(sheet);
    m_scoreEdit->setText(sheet.scoreShown);

    m_promotionsListBox->setVisible(sheet.isPlayer);
    m_promotionsLabel->setVisible(sheet.isPlayer);
    m_statusChangeButton->setVisible(sheet.isPlayer);
    m_statusImage->setVisible(sheet.isPlayer);
    m_promotionsListBox->clear();
    m_statusImage->clear();
    if (sheet.isPlayer) {
        m_promotionsListBox->addItems(sheet.promotions);
        fitPromotions();
        if (sheet.status)
            m_statusImage->setPixmap(QPixmap::fromImage(pictures::statusWord(sheet.status->code)));
    }
}

void TVEVoduroAppForm::fitPromotions()
{
    // A long rank ("Offizierstellvertreter") would scroll the list sideways, and the scroll bar
    // would hide a line: the text gets smaller until the widest line fits.
    QListWidget *list = m_promotionsListBox;
    QFont font = list->parentWidget()->font();
    const QStyle *style = list->style();
    const int frame = 2 * list->frameWidth();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2;
    for (;;) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (int row = 0; row < list->count(); ++row)
            widest = qMax(widest, metrics.horizontalAdvance(list->item(row)->text()));
        const int rows = list->count() * (metrics.height() + 2);
        const int scrollBar = rows > list->height() - frame ? style->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        if (widest + margins <= list->width() - frame - scrollBar || font.pointSizeF() <= 6)
            break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    list->setFont(font);
}

// Only the text on screen is translated. m_sheet keeps the French name, which
// PortraitFileEditDblClick compares with its own list, so code that needs the nationality must
// take it from there and not from the field.
QString TVEVoduroAppForm::shownNationality(const QString &name)
{
    // The core names the four nationalities in French; any other text (an unknown code) stays.
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("Allemand"), tr("Allemand")},
        {QStringLiteral("Français"), tr("Français")},
        {QStringLiteral("Britannique"), tr("Britannique")},
        {QStringLiteral("Américain"), tr("Américain")},
    };
    for (const auto &[french, shown] : names) {
        if (name == french)
            return shown;
    }
    return name;
}

void TVEVoduroAppForm::drawMedalStrip(const PilotSheet &sheet)
{
    QPixmap strip(m_medalImages->size());
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (const MedalSlot &slot : sheet.medalStrip) {
        // Codes and counts without a picture draw nothing; their slot is still used.
        const QImage medal = pictures::medal(slot.code);
        if (!medal.isNull())
            painter.drawImage(slot.x, 1, medal);
        const QImage count = pictures::medalCount(slot.count);
        if (!count.isNull())
            painter.drawImage(slot.x, 1, count);
    }
    // Painting has to end before the label takes its copy: a pixmap should not be shared while a
    // painter is active on it.
    painter.end();
    m_medalImages->setPixmap(strip);
}

void TVEVoduroAppForm::clearSheet()
{
    // This is what blocks the edits of a pilot, since shownPilot throws while m_sheet is empty.
    // The rest wipes what was on screen. The date, the squadron and the tabs belong to the
    // campaign and stay.
    m_sheet.reset();
    for (QLineEdit *edit : {m_lastNameEdit, m_firstNameEdit, m_pilotNationalityEdit, m_currentRankEdit,
                            m_enlistmentDateEdit, m_scoreEdit})
        edit->clear();
    for (QLineEdit *edit : m_traitEdits)
        edit->clear();
    m_portraitGroupBox->setTitle(QString());
    m_portrait->setPixmap(QPixmap::fromImage(pictures::portraitPlaceholder()));
    m_flyingTimeLabel->setText(tr("Temps de vol (en heures)"));
    m_killsLabel->setText(tr("???"));
    m_medalsLabel->setText(tr("???"));
    m_killsListBox->clear();
    m_medalsListBox->clear();
    m_promotionsListBox->clear();
    m_medalImages->clear();
    m_statusImage->clear();
    m_statusChangeButton->setVisible(false);
}

// Shows the campaign again on the tab asked for. The offset comes from the roster LoadCampaign has
// just filled, as an older one may no longer match the file. If that read fails, its error has
// been shown and the window stays as it was.
void TVEVoduroAppForm::reloadCampaign(int tab)
{
    if (!LoadCampaign(m_campaignPath))
        return;
    if (tab < 0 || tab >= m_roster.size()) {
        // The pilot's tab is gone (the file changed on disk): show the player's pilot.
        tab = 0;
    }
    setCurrentTab(tab);
    FillFormPilot(m_roster.at(tab).offset);
}

edit::ShownPilot TVEVoduroAppForm::shownPilot() const
{
    refuseIfUnreadable();
    if (!m_sheet)
        throw Error(tr("La fiche de ce pilote n'a pas pu être lue : rien ne peut y être modifié."));
    return {m_sheet->offset, m_sheet->victoryCount, m_sheet->medalCount, m_stamp};
}

void TVEVoduroAppForm::runWrite(QWidget *parent, Reread reread, const Write &write, const WriteBackup &backup)
{
    // What to show again is taken before the write: the sheet and tab the user wrote from.
    const int tab = currentTab();
    const qint64 sheetOffset = m_sheet ? m_sheet->offset : -1;
    const ShownValues before{m_sheet, m_dateEdit->text()};
    const edit::FileStamp stampBefore = m_stamp;
    try {
        // The copy of the file as it is rides on the write, under its lock: a write refused by its
        // own checks backs up nothing. One that cannot be made stops the write before it changes
        // anything, and the user decides whether to write without it.
        edit::WrittenEdit written;
        for (bool backingUp = true;;) {
            try {
                std::optional<backups::BackupOnWrite> backupFirst;
                if (backingUp)
                    backupFirst.emplace(m_campaignPath, backupStore(), backup.when, backup.spare);
                written = write();
                break;
            } catch (const backups::BackupFailed &e) {
                if (!backingUp
                    || !seams().ask(parent,
                                    e.message()
                                        + tr("\n\nLa campagne n'a pas pu être sauvegardée. La modifier quand "
                                             "même ?")))
                    return;
                backingUp = false;
            }
        }
        if (reread == Reread::Campaign)
            reloadCampaign(tab);
        else if (sheetOffset >= 0)
            FillFormPilot(sheetOffset);
        if (!written.isEmpty()) {
            const ShownValues after{m_sheet, m_dateEdit->text()};
            // Given again in the language shown when the texts are asked for.
            auto text = [this, written, before, after] {
                TTextData statuses;
                try {
                    // Names the statuses in the text; without the table, their codes do.
                    if (written.change == edit::WrittenEdit::Change::Status)
                        statuses.LoadFromFile(m_tablesFolder + QStringLiteral("Status.txt"));
                } catch (const Error &) {
                }
                return editText(written, before, after, statuses);
            };
            m_undoStack->push(
                new EditCommand(written, text, [this](const edit::WrittenEdit &w, bool undo, const QString &what) {
                    historyStep(w, undo, what);
                }));
        } else if (m_stamp.size != stampBefore.size || m_stamp.modified != stampBefore.modified) {
            // A write that cannot be undone (a backup put back) changed the file: the edits in the
            // history no longer describe it.
            clearHistory(tr("Historique des modifications vidé : la campagne a été remplacée"));
        }
    } catch (const edit::ChangedOnDisk &e) {
        seams().showError(parent, e.message());
        rereadAfterOutsideChange();
    } catch (const Error &e) {
        seams().showError(parent, e.message());
        // A write that failed late (flush, close) may have changed the file all the same: the
        // window shows what the file holds, or that it is gone.
        reloadCampaign(currentTab());
    } catch (const std::bad_alloc &) {
        seams().showError(parent, outOfMemoryMessage());
    }
}

void TVEVoduroAppForm::tellDone(const QString &what)
{
    statusBar()->showMessage(what);
}

bool TVEVoduroAppForm::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled window (its campaign not yet open) opens no dialog: events sent to a disabled
    // control still pass its filters.
    if (!isEnabled())
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || watched == m_killsListBox->viewport()
            || !static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
            break;
        // The pictures do not take the release, which would reach their group box's filter too.
        return openDialogOf(watched) && (watched == m_portrait || watched == m_statusImage);
    }
    case QEvent::MouseButtonDblClick:
        if (watched == m_killsListBox->viewport()) {
            // Let the list select the line under the pointer first.
            QMetaObject::invokeMethod(this, &TVEVoduroAppForm::KillsListBoxDblClick, Qt::QueuedConnection);
        }
        break;
    case QEvent::KeyPress: {
        // The keyboard's way into the dialogs: Enter or F2 on a focused field, Enter on a victory.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == m_killsListBox) {
            if (!enter)
                break;
            if (m_killsListBox->currentRow() >= 0)
                m_killsListBox->setCurrentRow(m_killsListBox->currentRow(), QItemSelectionModel::ClearAndSelect);
            KillsListBoxDblClick();
            return true;
        }
        if (enter || key == Qt::Key_F2)
            return openDialogOf(watched);
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The portrait shows that it has the focus, as the fields do with their caret.
        if (watched == m_portrait)
            m_portrait->setStyleSheet(event->type() == QEvent::FocusIn
                                          ? QStringLiteral("QLabel { border: 2px solid palette(highlight); }")
                                          : QString());
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Tells whether the control has a dialog, not whether one was opened or accepted: with no campaign
// open, DateEditDblClick returns at once and the answer is still true.
bool TVEVoduroAppForm::openDialogOf(QObject *control)
{
    if (control == m_lastNameEdit)
        LastNameEditClick();
    else if (control == m_firstNameEdit)
        FirstNameEditClick();
    else if (control == m_scoreEdit)
        ScoreEditDblClick();
    else if (control == m_dateEdit)
        DateEditDblClick();
    else if (control == m_enlistmentDateEdit)
        EnlistmentDateEditClick();
    else if (control == m_portraitGroupBox || control == m_portrait || control == m_statusImage)
        PortraitFileEditDblClick();
    else
        return false;
    return true;
}

void TVEVoduroAppForm::LastNameEditClick()
{
    guarded(this, [this] {
        m_nameForm->fill(m_lastNameEdit->text(), m_firstNameEdit->text(), m_campaignPath, shownPilot());
        seams().runDialog(m_nameForm);
    });
}

void TVEVoduroAppForm::FirstNameEditClick()
{
    LastNameEditClick();
}

void TVEVoduroAppForm::ScoreEditDblClick()
{
    guarded(this, [this] {
        shownPilot();
        m_scoreForm->fill(m_scoreEdit->text());
        seams().runDialog(m_scoreForm);
    });
}

void TVEVoduroAppForm::DateEditDblClick()
{
    if (m_campaignPath.isEmpty())
        return;
    guarded(this, [this] {
        refuseIfUnreadable();
        m_currentDateForm->fill(m_dateEdit->text());
        seams().runDialog(m_currentDateForm);
    });
}

void TVEVoduroAppForm::EnlistmentDateEditClick()
{
    guarded(this, [this] {
        shownPilot();
        m_enlistmentForm->fill(m_enlistmentDateEdit->text());
        seams().runDialog(m_enlistmentForm);
    });
}

void TVEVoduroAppForm::StatusChangeButtonClick()
{
    guarded(this, [this] {
        const edit::ShownPilot player = shownPilot();
        if (!m_sheet->status)
            return;
        // Loaded at each opening, so that a change to the file shows at once.
        TTextData statuses;
        statuses.LoadFromFile(m_tablesFolder + QStringLiteral("Status.txt"));
        const int code = m_sheet->status->code;
        const int tab = currentTab();
        m_statusForm->fill(tab >= 0 && tab < m_roster.size() ? m_roster.at(tab).caption : QString(),
                           statuses.LookupCode(code), code, m_sheet->nationalityName, player);
        seams().runDialog(m_statusForm);
    });
}

void TVEVoduroAppForm::KillsListBoxDblClick()
{
    guarded(this, [this] {
        // currentRow can name a line that is not selected, so the selection is tested first and -1
        // stands for none. The list holds one line per entry of m_sheet->victories, in the same
        // order, so the row also serves as the victory's index.
        const int line = m_killsListBox->selectedItems().isEmpty() ? -1 : m_killsListBox->currentRow();
        if (line < 0)
            throw Error(msg::listIndex(line));
        const edit::ShownPilot pilot = shownPilot();
        const int tab = currentTab();
        m_killsForm->fill(tab >= 0 && tab < m_roster.size() ? m_roster.at(tab).caption : QString(),
                          m_killsListBox->item(line)->text(), line, pilot);
        seams().runDialog(m_killsForm);
    });
}

void TVEVoduroAppForm::PortraitFileEditDblClick()
{
    guarded(this, [this] {
        const edit::ShownPilot pilot = shownPilot();
        // 4 is for the player's pilot, whatever the nationality; 0 to 3 follow the order of
        // byNationality, so "Britannique" gives 2. For a name not in the list indexOf gives -1,
        // which qMax turns into 0, the same as "Allemand".
        int filter = 0;
        if (m_sheet->isPlayer) {
            filter = 4;
        } else {
            const QStringList byNationality{QStringLiteral("Allemand"), QStringLiteral("Français"),
                                            QStringLiteral("Britannique"), QStringLiteral("Américain")};
            filter = qMax(0, int(byNationality.indexOf(m_sheet->nationalityName)));
        }
        QString folder = findGameFolder(m_gameFolder, QStringLiteral("Data/Shellpat"));
        if (folder.isEmpty())
            folder = m_gameFolder + QStringLiteral("Data/Shellpat");
        m_portraitChooser->prepare(withSeparator(folder) + m_sheet->portrait, filter);
        const QString chosen = seams().choosePicture(m_portraitChooser);
        if (chosen.isEmpty())
            return;
        // pilot was taken before the chooser opened, so the write carries the stamp of the file as
        // the user saw it, even if the file has changed in the meantime. The captures by reference
        // hold because runWrite calls the function before it returns.
        runWrite(this, Reread::Sheet, [&] { return edit::setPortrait(m_campaignPath, pilot, chosen); });
    });
}

} // namespace vz::ui
