#include "mainwindow.h"

#include "bytes.h"
#include "campaignview.h"
#include "dateconverter.h"
#include "editdialogs.h"
#include "elidedwidgets.h"
#include "filelistviewer.h"
#include "propertiesform.h"
#include "squadronviewer.h"
#include "texttable.h"
#include "error.h"
#include "gameproperties.h"
#include "layout.h"
#include "pictures.h"
#include "pilottabcontrol.h"
#include "portraitchooser.h"
#include "seams.h"
#include "widgethelpers.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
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
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <new>

namespace vz::ui {

namespace {
const QString InitialCaption = QStringLiteral("Vazavod KV 3D");
const QString Directories = QStringLiteral("Directories");
// The pilot sheet, and the tab control that holds it with two rows of tabs above it.
constexpr QSize SheetSize(588, 436);
constexpr int TabControlHeight = 500;

// The sheet's edits show values; what a user could type there is never stored, so they only
// take clicks (which open the edit dialogs) and keep the arrow pointer.
QLineEdit *shownValue(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                      const QString &hint = QString())
{
    auto *e = make<ShownValueEdit>(parent, name, geometry);
    e->setText(text);
    e->setReadOnly(true);
    e->setCursor(Qt::ArrowCursor);
    e->setToolTip(hint);
    return e;
}

QListWidget *list(QWidget *parent, const char *name, const QRect &geometry, const QString &hint, bool silver)
{
    auto *l = make<QListWidget>(parent, name, geometry);
    l->setCursor(Qt::ArrowCursor);
    l->viewport()->setCursor(Qt::ArrowCursor);
    l->setToolTip(hint);
    if (silver)
        l->setStyleSheet(QStringLiteral("QListWidget { background: #C0C0C0; }"));
    return l;
}

QString escapeMnemonic(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

TVEVoduroAppForm::TVEVoduroAppForm(const QString &editorFolder, QWidget *parent)
    : QMainWindow(parent)
    , m_folders(editorFolder.isEmpty() ? appFolders() : oneFolder(editorFolder))
    , m_settings(editorSettings(m_folders.settings))
{
    setObjectName(QStringLiteral("TVEVoduroAppForm"));
    setWindowTitle(InitialCaption);
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::appIcon(64))));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    buildMenus();
    buildToolbar();
    createPanelControls();
    createSheetControls();

    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    setStatusBar(bar);

    FormCreate();
    // The windows are made once, each the first time it is used; the About box at once (its
    // picture is drawn when it is first shown).
    m_aboutBox = new TAboutBox(this);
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

    for (QWidget *w : std::initializer_list<QWidget *>{m_lastNameEdit, m_firstNameEdit, m_scoreEdit, m_dateEdit,
                                                       m_enlistmentDateEdit, m_portraitGroupBox, m_portrait,
                                                       m_statusImage, m_killsListBox, m_killsListBox->viewport()})
        w->installEventFilter(this);
    connect(m_statusChangeButton, &QPushButton::clicked, this, &TVEVoduroAppForm::StatusChangeButtonClick);
}

TVEVoduroAppForm::~TVEVoduroAppForm() = default;

void TVEVoduroAppForm::FormCreate()
{
    guarded(this, [this] { m_gameFolder = gameFolderFromSettings(m_folders.settings); });
    // A fixed window at the top left of the screen.
    move(0, 0);
    m_baseHeight = 600 - (frameGeometry().height() - geometry().height());
    setFixedSize(800, m_baseHeight);
    for (const QString &problem : loadEditorTables(m_folders.tables, &m_tables))
        seams().showError(this, problem);
}

void TVEVoduroAppForm::buildMenus()
{
    auto addItem = [this](QMenu *menu, const char *name, const QString &caption, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if constexpr (!std::is_same_v<decltype(handler), std::nullptr_t>)
            connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    file->setObjectName(QStringLiteral("FileMenu"));
    addItem(file, "OpenItem", QStringLiteral("&Ouvrir..."), &TVEVoduroAppForm::OpenItemClick);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *exit = addItem(file, "ExitItem", QStringLiteral("&Quitter"), &TVEVoduroAppForm::ExitItemClick);
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    exit->setShortcutContext(Qt::WindowShortcut);

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Préférences"));
    options->setObjectName(QStringLiteral("OptionsRA3D1"));
    addItem(options, "Prfrences1", QStringLiteral("&RA3D"), &TVEVoduroAppForm::PreferencesSpeedButton1Click);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Outils"));
    tools->setObjectName(QStringLiteral("Outils1"));
    addItem(tools, "Convertisseurdedate1", QStringLiteral("&Convertisseur de date"),
            &TVEVoduroAppForm::Convertisseurdedate1Click);
    addItem(tools, "Vazavoddescadrillle1", QStringLiteral("Visionneur d'escadrillle"),
            &TVEVoduroAppForm::Vazavoddescadrillle1Click);
    addItem(tools, "EdteurdeFilelistdat1", QStringLiteral("Visionneur de Filelist.dat"),
            &TVEVoduroAppForm::EdteurdeFilelistdat1Click);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Aide"));
    help->setObjectName(QStringLiteral("Help1"));
    addItem(help, "About1", QStringLiteral("&A propos..."), &TVEVoduroAppForm::About1Click);
}

void TVEVoduroAppForm::buildToolbar()
{
    QWidget *client = centralWidget();
    m_speedPanel = make<QFrame>(client, "SpeedPanel", QRect(0, 0, 800, 30));
    static_cast<QFrame *>(m_speedPanel)->setFrameShape(QFrame::StyledPanel);
    auto button = [this](const char *name, const QImage &image, const QString &tip, int x) {
        auto *b = make<QToolButton>(m_speedPanel, name, QRect(x, 2, 26, 26));
        b->setIcon(QIcon(QPixmap::fromImage(image)));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(tip);
        return b;
    };
    m_openBtn = button("OpenBtn", pictures::toolbarOpen(), QStringLiteral("Ouvrir une campagne"), 4);
    m_exitBtn = button("ExitBtn", pictures::toolbarExit(), QStringLiteral("Quitter"), 30);
    m_preferencesBtn
        = button("PreferencesSpeedButton1", pictures::toolbarPreferences(), QStringLiteral("Propriétés de RA3D"), 70);
    connect(m_preferencesBtn, &QToolButton::clicked, this, &TVEVoduroAppForm::PreferencesSpeedButton1Click);
    connect(m_openBtn, &QToolButton::clicked, this, &TVEVoduroAppForm::OpenItemClick);
    connect(m_exitBtn, &QToolButton::clicked, this, &TVEVoduroAppForm::ExitItemClick);

    // One line: a long path is elided in its middle, and given whole in the tool tip.
    m_campaignFileLabel = make<ElidedLabel>(client, "CampaignFileLabel", QRect(6, 32, 788, 18));
    m_campaignFileLabel->setText(QStringLiteral("Fichier de campagne"));
}

void TVEVoduroAppForm::createPanelControls()
{
    QWidget *client = centralWidget();
    m_squadronGroupBox = make<ElidedGroupBox>(client, "SquadronGroupBox", QRect(4, 52, 196, 380));
    m_squadronGroupBox->setTitle(QStringLiteral("Escadrille"));
    QGroupBox *g = m_squadronGroupBox;

    m_insignaImage = make<QLabel>(g, "InsignaImage", QRect(50, 22, 95, 105));
    m_insignaImage->setPixmap(QPixmap::fromImage(pictures::insigniaPlaceholder()));
    m_insignaImage->setToolTip(QStringLiteral("Insigne de l'escadrille (non modifiable)"));

    m_airfieldLabel = label(g, "AirfieldLabel", QStringLiteral("Terrain"), QRect(8, 134, 180, 16));
    m_airfieldEdit = shownValue(g, "AirfieldEdit", QStringLiteral("Nom du terrain"), QRect(8, 151, 180, 22),
                                QStringLiteral("Terrain et Région de l'escadrille (non modifiable)"));
    label(g, "NationalityLabel", QStringLiteral("Service"), QRect(8, 180, 180, 16));
    m_squadronNationalityEdit = shownValue(g, "SquadronNationalityEdit", QStringLiteral("Service"),
                                           QRect(8, 197, 180, 22),
                                           QStringLiteral("Nationalité de l'escadrille (non modifiable)"));
    m_serviceInsignaImage = make<QLabel>(g, "ServiceInsignaImage", QRect(28, 228, 140, 105));
    m_serviceInsignaImage->setToolTip(QStringLiteral("Insigne du service (non modifiable)"));
    m_serviceInsignaImage->setAttribute(Qt::WA_TranslucentBackground);

    label(client, "Label2", QStringLiteral("Date courante"), QRect(8, 440, 190, 18));
    m_dateEdit = shownValue(client, "DateEdit", QStringLiteral("Date"), QRect(8, 460, 190, 34),
                            QStringLiteral("Cliquer pour modifier la date courante"));
    QFont big = m_dateEdit->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    m_dateEdit->setFont(big);
    m_dateEdit->setAlignment(Qt::AlignCenter);
    m_dateEdit->setEnabled(false);

    m_pilotsTabControl = make<PilotTabControl>(client, "PilotsTabControl", QRect(204, 52, 592, 500));
    m_pilotsTabControl->setToolTip(QStringLiteral(
        "Les pilotes sont rangés, à part celui du joueur, par ordre d'ancienneté dans l'escadrille."));
    QStringList designTabs{QStringLiteral("Mon pilote")};
    for (int i = 1; i <= 11; ++i)
        designTabs << QStringLiteral("Equipier %1").arg(i);
    m_pilotsTabControl->setTabs(designTabs);
    m_pilotsTabControl->setEnabled(false);
    connect(m_pilotsTabControl, &PilotTabControl::tabChanged, this, &TVEVoduroAppForm::PilotsTabControlChange);
}

void TVEVoduroAppForm::createSheetControls()
{
    QWidget *page = m_pilotsTabControl->page();
    page->setFixedSize(SheetSize);

    auto *etatCivil = make<QGroupBox>(page, "EtatCivilGroupBox", QRect(4, 2, 250, 132));
    etatCivil->setTitle(QStringLiteral("Etat-civil"));
    const QString nameHint = QStringLiteral("Cliquer pour modifier le nom ou le prénom du pilote");
    m_lastNameEdit = shownValue(etatCivil, "LastNameEdit", QStringLiteral("Nom"), QRect(8, 20, 234, 22), nameHint);
    m_lastNameEdit->setMaxLength(25);
    QFont bold = m_lastNameEdit->font();
    bold.setBold(true);
    m_lastNameEdit->setFont(bold);
    m_firstNameEdit = shownValue(etatCivil, "FirstNameEdit", QStringLiteral("Prénom"), QRect(8, 46, 234, 22), nameHint);
    m_firstNameEdit->setMaxLength(20);
    label(etatCivil, "Label5", QStringLiteral("Nationalité du pilote"), QRect(8, 76, 234, 16));
    m_pilotNationalityEdit = shownValue(etatCivil, "PilotNationalityEdit", QStringLiteral("PilotNationalityEdit"),
                                        QRect(8, 94, 234, 22), QStringLiteral("Nationalité du pilote (non modifiable)"));

    auto *rank = make<QGroupBox>(page, "rankGroupBox", QRect(258, 2, 210, 132));
    rank->setTitle(QStringLiteral("Grade"));
    rank->setToolTip(QStringLiteral("Grades et dates des promotions (non modifiables)"));
    m_currentRankEdit = shownValue(rank, "CurrentRankEdit", QStringLiteral("Grade courant"), QRect(8, 20, 194, 22),
                                   QStringLiteral("Grade courant (non modifiable)"));
    m_promotionsLabel = label(rank, "PromotionsLabel", QStringLiteral("Promotions"), QRect(8, 46, 194, 14));
    m_promotionsListBox = list(rank, "PromotionsListBox", QRect(8, 62, 194, 64),
                               QStringLiteral("Promotions et dates (non modifiable)"), false);

    m_portraitGroupBox = make<ElidedGroupBox>(page, "PortraitGroupBox", QRect(474, 2, 108, 132));
    m_portraitGroupBox->setTitle(QStringLiteral("&Portrait"));
    m_portraitGroupBox->setToolTip(QStringLiteral("Cliquer pour modifier le portrait"));
    m_portrait = make<QLabel>(m_portraitGroupBox, "Portrait", QRect(6, 20, 95, 105));
    m_portrait->setPixmap(QPixmap::fromImage(pictures::portraitPlaceholder()));
    m_portrait->setFocusPolicy(Qt::TabFocus);
    m_statusImage = make<QLabel>(m_portraitGroupBox, "StatusImage", QRect(6, 20, 95, 105));
    m_statusImage->setAttribute(Qt::WA_TranslucentBackground);
    m_statusImage->setToolTip(QStringLiteral("Cliquer pour modifier le portrait"));

    auto *traits = make<QGroupBox>(page, "GroupBox1", QRect(4, 138, 250, 54));
    traits->setTitle(QStringLiteral("Caractéristiques"));
    traits->setToolTip(QStringLiteral("Caractéristiques des pilotes (non modifiables)"));
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "Trait" + QByteArray::number(i + 1) + "Edit";
        m_traitEdits[i] = shownValue(traits, name.constData(), QString::fromLatin1(name), QRect(8 + 47 * i, 22, 44, 22));
        m_traitEdits[i]->setAlignment(Qt::AlignRight);
    }

    label(page, "Label6", QStringLiteral("Engagé le :"), QRect(262, 142, 80, 20));
    m_enlistmentDateEdit = shownValue(page, "EnlistmentDateEdit", QStringLiteral("Engagement"), QRect(344, 140, 110, 22),
                                      QStringLiteral("Cliquer pour modifier la date de la première mission de guerre"));
    m_flyingTimeLabel = label(page, "FlyingTimeLabel", QStringLiteral("Temps de vol (en heures)"), QRect(262, 168, 200, 20));
    label(page, "Label8", QStringLiteral("Score"), QRect(470, 142, 50, 20));
    m_scoreEdit = shownValue(page, "ScoreEdit", QStringLiteral("ScoreEdit"), QRect(470, 162, 72, 22),
                             QStringLiteral("Cliquer pour modifier le score du pilote"));
    m_scoreEdit->setAlignment(Qt::AlignRight);
    label(page, "Label1", QStringLiteral("Points"), QRect(546, 164, 40, 20));

    label(page, "Label4", QStringLiteral("Nombre de victoires :"), QRect(6, 198, 150, 18));
    m_killsLabel = label(page, "KillsLabel", QStringLiteral("???"), QRect(156, 198, 60, 18));
    m_killsListBox = list(page, "KillsListBox", QRect(4, 218, 286, 128),
                          QStringLiteral("Cliquer sur la victoire qu'on désire rendre probable ou douteuse (effacée)"), true);
    label(page, "Label7", QStringLiteral("Nombre de médailles :"), QRect(298, 198, 150, 18));
    m_medalsLabel = label(page, "MedalsLabel", QStringLiteral("???"), QRect(450, 198, 60, 18));
    m_medalsListBox = list(page, "MedalsListBox", QRect(296, 218, 286, 128),
                           QStringLiteral("Médailles et date d'attribution (non modifiable)"), true);

    m_medalImages = make<QLabel>(page, "MedalImages", QRect(4, 352, 240, 80));
    m_medalImages->setAttribute(Qt::WA_TranslucentBackground);
    m_statusChangeButton
        = button(page, "StatusChangeButton", QStringLiteral("&Changement de statut"), QRect(396, 396, 186, 30));
    m_statusChangeButton->setToolTip(QStringLiteral("Cliquer pour modifier le statut (mort, prisonnier etc.)"));
}

int TVEVoduroAppForm::currentTab() const
{
    return m_pilotsTabControl->currentIndex();
}

void TVEVoduroAppForm::setCurrentTab(int index)
{
    m_pilotsTabControl->setCurrentIndex(index);
}

void TVEVoduroAppForm::OpenItemClick()
{
    guarded(this, [this] {
        const QString start = m_settings.readString(Directories, QStringLiteral("Campaigns"));
        const QString chosen
            = seams().chooseCampaign(this, start, QStringLiteral("Fichiers campagne (campgn*.dat CAMPGN*.DAT Campgn*.dat)"));
        if (chosen.isEmpty())
            return;
        openCampaign(chosen);
    });
}

void TVEVoduroAppForm::openCampaign(const QString &path)
{
    guarded(this, [&] {
        const QFileInfo info(path);
        const QString file = info.absoluteFilePath();
        // Read first (only a regular file is read: a pipe or a device is refused at once): a file that cannot be shown changes neither the settings file nor the window.
        ReadCampaign read = readCampaign(file, m_tables.shortRanks, RegionalFormat());
        makeSettingsFolder(m_folders.settings);
        m_settings.writeString(Directories, QStringLiteral("Campaigns"), withSeparator(info.absolutePath()));
        m_settings.writeString(QStringLiteral("Last Files"), QStringLiteral("Campaign"), info.fileName());
        m_settings.writeString(Directories, QStringLiteral("RA3D"), gameFolderFromCampaign(file));
        m_gameFolder = gameFolderFromSettings(m_folders.settings);
        showCampaign(file, read);
        FillFormPilot(layout::PlayerPilot);
    });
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
    ReadCampaign read;
    try {
        read = readCampaign(path, m_tables.shortRanks, RegionalFormat());
    } catch (const Error &e) {
        seams().showError(this, e.message());
        return false;
    } catch (const std::bad_alloc &) {
        seams().showError(this, outOfMemoryMessage());
        return false;
    }
    showCampaign(path, read);
    return true;
}

void TVEVoduroAppForm::showCampaign(const QString &path, const ReadCampaign &read)
{
    const CampaignModel &model = read.model;
    QStringList pictureProblems;
    const QString previousPath = m_campaignPath;
    m_campaignPath = path;
    m_stamp = read.stamp;
    m_campaignFileLabel->setText(path);
    setWindowTitle(QFileInfo(path).fileName());
    const bool samePath = path == previousPath;
    renderCampaign(model, &pictureProblems);
    // Told once per file, not again at each re-read after an edit.
    if (!model.problems.isEmpty() && !(samePath && model.problems == m_shownProblems))
        seams().showWarning(this, QStringLiteral("Ce fichier de campagne semble endommagé :\n- ")
                                      + model.problems.join(QStringLiteral("\n- ")));
    m_shownProblems = model.problems;
    reportPictureProblems(pictureProblems);
}

void TVEVoduroAppForm::renderCampaign(const CampaignModel &model, QStringList *pictureProblems)
{
    const SquadronPanel &panel = model.squadron;
    m_dateEdit->setEnabled(true);
    m_airfieldLabel->setText(panel.airfieldLabel);
    if (panel.airfield)
        m_airfieldEdit->setText(*panel.airfield);
    m_squadronGroupBox->setTitle(escapeMnemonic(panel.name));

    const QImage placeholder = pictures::insigniaPlaceholder();
    const QString inGame = findGameFile(m_gameFolder, QStringLiteral("Data/Shellpat/") + panel.insigniaFile);
    const QString inDefaults = findGameFile(m_folders.tables, QStringLiteral("Defaults/") + panel.insigniaFile);
    const QString fallback = findGameFile(m_folders.tables, QStringLiteral("Defaults/Insigna.BMP"));
    if (!loadPicture(m_insignaImage, inGame, placeholder, pictureProblems)
        && !loadPicture(m_insignaImage, inDefaults, placeholder, pictureProblems)
        && !loadPicture(m_insignaImage, fallback, placeholder, pictureProblems))
        m_insignaImage->setPixmap(QPixmap::fromImage(placeholder));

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

void TVEVoduroAppForm::fitSheet()
{
    // More rows of tabs than two push the sheet down: the window grows by as much, as far as the
    // screen allows, and the sheet scrolls for what the screen cannot hold.
    const int needed = m_pilotsTabControl->stripHeight() + SheetSize.height() + 4;
    int height = m_baseHeight + qMax(0, needed - TabControlHeight);
    if (const QScreen *screen = this->screen()) {
        const int frame = frameGeometry().height() - geometry().height();
        const int room = screen->availableGeometry().bottom() + 1 - frameGeometry().top() - frame;
        height = qMin(height, qMax(m_baseHeight, room));
    }
    setFixedSize(width(), height);
    m_pilotsTabControl->resize(m_pilotsTabControl->width(), TabControlHeight + height - m_baseHeight);
}

bool TVEVoduroAppForm::loadPicture(QLabel *label, const QString &path, const QImage &placeholder,
                                   QStringList *pictureProblems)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QImage image(path);
    if (image.isNull()) {
        if (!pictureProblems->contains(msg::invalidBitmap()))
            pictureProblems->append(msg::invalidBitmap());
        image = placeholder;
    }
    label->setPixmap(QPixmap::fromImage(image));
    return true;
}

void TVEVoduroAppForm::reportPictureProblems(const QStringList &problems)
{
    for (const QString &problem : problems)
        seams().showError(this, problem);
}

void TVEVoduroAppForm::FillFormPilot(qint64 offset)
{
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
    m_pilotNationalityEdit->setText(sheet.nationalityName);
    m_currentRankEdit->setText(sheet.rankName);
    for (int i = 0; i < 5; ++i)
        m_traitEdits[i]->setText(QString::number(sheet.traits[i]));
    m_lastNameEdit->setText(sheet.lastName);
    m_firstNameEdit->setText(sheet.firstName);
    m_enlistmentDateEdit->setText(sheet.enlistment.shown);

    m_portraitGroupBox->setTitle(escapeMnemonic(sheet.portrait));
    const QImage placeholder = pictures::portraitPlaceholder();
    // The name comes from the file: it may only name a file inside the two portrait folders.
    QString inGame;
    QString inDefaults;
    if (isPlainFileName(sheet.portrait)) {
        inGame = findGameFile(m_gameFolder, QStringLiteral("Data/Shellpat/") + sheet.portrait);
        inDefaults = findGameFile(m_folders.tables, QStringLiteral("Defaults/") + sheet.portrait);
    }
    if (!loadPicture(m_portrait, inGame, placeholder, pictureProblems)
        && !loadPicture(m_portrait, inDefaults, placeholder, pictureProblems))
        m_portrait->setPixmap(QPixmap::fromImage(placeholder));

    m_flyingTimeLabel->setText(sheet.flyingTimeLabel);
    m_killsLabel->setText(QString::number(sheet.victoryCount));
    m_killsListBox->clear();
    for (const VictoryLine &line : sheet.victories)
        m_killsListBox->addItem(line.text);
    m_medalsLabel->setText(QString::number(sheet.medalCount));
    m_medalsListBox->clear();
    for (const MedalLine &line : sheet.medals)
        m_medalsListBox->addItem(line.text);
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
        if (sheet.status)
            m_statusImage->setPixmap(QPixmap::fromImage(pictures::statusWord(sheet.status->code)));
    }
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
    painter.end();
    m_medalImages->setPixmap(strip);
}

void TVEVoduroAppForm::clearSheet()
{
    m_sheet.reset();
    for (QLineEdit *edit : {m_lastNameEdit, m_firstNameEdit, m_pilotNationalityEdit, m_currentRankEdit,
                            m_enlistmentDateEdit, m_scoreEdit})
        edit->clear();
    for (QLineEdit *edit : m_traitEdits)
        edit->clear();
    m_portraitGroupBox->setTitle(QString());
    m_portrait->setPixmap(QPixmap::fromImage(pictures::portraitPlaceholder()));
    m_flyingTimeLabel->setText(QStringLiteral("Temps de vol (en heures)"));
    m_killsLabel->setText(QStringLiteral("???"));
    m_medalsLabel->setText(QStringLiteral("???"));
    m_killsListBox->clear();
    m_medalsListBox->clear();
    m_promotionsListBox->clear();
    m_medalImages->clear();
    m_statusImage->clear();
    m_statusChangeButton->setVisible(false);
}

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
    if (!m_sheet)
        throw Error(QStringLiteral("La fiche de ce pilote n'a pas pu être lue : rien ne peut y être modifié."));
    return {m_sheet->offset, m_sheet->victoryCount, m_sheet->medalCount, m_stamp};
}

void TVEVoduroAppForm::runWrite(QWidget *parent, Reread reread, const std::function<void()> &write)
{
    // What to show again is taken before the write: the sheet and tab the user wrote from.
    const int tab = currentTab();
    const qint64 sheetOffset = m_sheet ? m_sheet->offset : -1;
    try {
        write();
        if (reread == Reread::Campaign)
            reloadCampaign(tab);
        else if (sheetOffset >= 0)
            FillFormPilot(sheetOffset);
    } catch (const edit::ChangedOnDisk &e) {
        seams().showError(parent, e.message());
        reloadCampaign(currentTab());
    } catch (const Error &e) {
        seams().showError(parent, e.message());
        // A write that failed late (flush, close) may have changed the file all the same: the
        // window shows what the file holds.
        if (QFileInfo::exists(m_campaignPath))
            reloadCampaign(currentTab());
    } catch (const std::bad_alloc &) {
        seams().showError(parent, outOfMemoryMessage());
    }
}

bool TVEVoduroAppForm::eventFilter(QObject *watched, QEvent *event)
{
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
    m_currentDateForm->fill(m_dateEdit->text());
    seams().runDialog(m_currentDateForm);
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
        statuses.LoadFromFile(m_folders.tables + QStringLiteral("Status.txt"));
        const int code = m_sheet->status->code;
        const int tab = currentTab();
        m_statusForm->fill(tab >= 0 && tab < m_roster.size() ? m_roster.at(tab).caption : QString(),
                           statuses.LookupCode(code), code, m_pilotNationalityEdit->text(), player);
        seams().runDialog(m_statusForm);
    });
}

void TVEVoduroAppForm::KillsListBoxDblClick()
{
    guarded(this, [this] {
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
        int filter = 0;
        if (m_sheet->isPlayer) {
            filter = 4;
        } else {
            const QStringList byNationality{QStringLiteral("Allemand"), QStringLiteral("Français"),
                                            QStringLiteral("Britannique"), QStringLiteral("Américain")};
            filter = qMax(0, int(byNationality.indexOf(m_pilotNationalityEdit->text())));
        }
        QString folder = findGameFolder(m_gameFolder, QStringLiteral("Data/Shellpat"));
        if (folder.isEmpty())
            folder = m_gameFolder + QStringLiteral("Data/Shellpat");
        m_portraitChooser->prepare(withSeparator(folder) + m_sheet->portrait, filter);
        const QString chosen = seams().choosePicture(m_portraitChooser);
        if (chosen.isEmpty())
            return;
        runWrite(this, Reread::Sheet, [&] { edit::setPortrait(m_campaignPath, pilot, chosen); });
    });
}

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("A propos de l'Vazavod KV"));
    auto *layout = new QVBoxLayout(this);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *inner = new QVBoxLayout(panel);
    m_picture = new QLabel(panel);
    m_picture->setObjectName(QStringLiteral("ProgramIcon"));
    m_picture->setAlignment(Qt::AlignCenter);
    // Sized now so that the box has its final size; drawn when first shown.
    m_picture->setFixedSize(pictures::aboutPictureSize);
    inner->addWidget(m_picture);
    auto *text = new QLabel(panel);
    text->setObjectName(QStringLiteral("ProductName"));
    text->setText(QStringLiteral("<b>Vazavod KV 3D</b><br>Éditeur des campagnes de Korvane 3D<br>"
                                 "Version %1")
                      .arg(QStringLiteral(VAZAVOD_VERSION)));
    text->setAlignment(Qt::AlignCenter);
    inner->addWidget(text);
    layout->addWidget(panel);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    if (m_picture->pixmap().isNull())
        m_picture->setPixmap(QPixmap::fromImage(pictures::aboutPicture()));
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

} // namespace vz::ui
