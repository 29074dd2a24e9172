// The main window's menus, toolbar and controls, each at its place under the name tests find it by.
#include "app/mainwindow.h"

#include "app/pilottabcontrol.h"
#include "pictures/pictures.h"
#include "widgets/elidedwidgets.h"
#include "widgets/widgethelpers.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

namespace vz::ui {

namespace {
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
} // namespace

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
    m_backupsItem = addItem(file, "SauvegardesItem", QStringLiteral("&Sauvegardes…"), &TVEVoduroAppForm::SauvegardesItemClick);
    m_backupsItem->setEnabled(false);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *exit = addItem(file, "ExitItem", QStringLiteral("&Quitter"), &TVEVoduroAppForm::ExitItemClick);
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    exit->setShortcutContext(Qt::WindowShortcut);

    // The actions carry the text of the edit they undo or redo.
    QMenu *edition = menuBar()->addMenu(QStringLiteral("É&dition"));
    edition->setObjectName(QStringLiteral("EditMenu"));
    QAction *undo = m_undoStack->createUndoAction(edition, QStringLiteral("&Annuler"));
    undo->setObjectName(QStringLiteral("UndoItem"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    edition->addAction(undo);
    QAction *redo = m_undoStack->createRedoAction(edition, QStringLiteral("&Rétablir"));
    redo->setObjectName(QStringLiteral("RedoItem"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edition->addAction(redo);
    edition->addSeparator();
    addItem(edition, "HistoryItem", QStringLiteral("&Historique des modifications"), &TVEVoduroAppForm::HistoryItemClick);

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

} // namespace vz::ui
