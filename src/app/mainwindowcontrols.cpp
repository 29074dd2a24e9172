// The main window's menus, toolbar and controls, each at its place under the name tests find it by.
#include "app/mainwindow.h"

#include "app/pilottabcontrol.h"
#include "pictures/pictures.h"
#include "widgets/cardtab.h"
#include "widgets/elidedwidgets.h"
#include "widgets/widgethelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

#include <tuple>

namespace vz::ui {

namespace {
// The sheet's edits show values; what a user could type there is never stored, so they only
// take clicks (which open the edit dialogs) and keep the arrow pointer.
QLineEdit *shownValue(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *e = make<ShownValueEdit>(parent, name, geometry);
    e->setText(text);
    // Read-only blocks typing only: setText from the code still changes the value, which is how
    // showInitialTexts and the sheet fill these edits.
    e->setReadOnly(true);
    e->setCursor(Qt::ArrowCursor);
    return e;
}

// Makes a list with the arrow pointer. With silver set it also gets the silver ground: the kills
// and medals lists ask for it, the promotions list does not.
QListWidget *list(QWidget *parent, const char *name, const QRect &geometry, bool silver)
{
    auto *l = make<QListWidget>(parent, name, geometry);
    l->setCursor(Qt::ArrowCursor);
    // The rows are drawn in the viewport, a child widget with a cursor of its own, so the pointer
    // is set there as well as on the list.
    l->viewport()->setCursor(Qt::ArrowCursor);
    if (silver)
        setSilverGround(l);
    return l;
}
} // namespace

// Builds the menu bar with empty captions, apart from the language names. retranslateUi then finds
// the items by the object names given here and sets their texts, so a name changed here must
// change there too. The undo stack must exist before this runs, since its signals and slots are
// connected here.
void TVEVoduroAppForm::buildMenus()
{
    // Adds one item under its object name and connects its handler, a method of this window. A
    // nullptr handler gives an item with no connection: the test is made at compile time, because
    // connect would not compile with nullptr.
    auto addItem = [this](QMenu *menu, const char *name, const QString &caption, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        if constexpr (!std::is_same_v<decltype(handler), std::nullptr_t>)
            connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu *file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("FileMenu"));
    addItem(file, "OpenItem", QString(), &TVEVoduroAppForm::OpenItemClick);
    // Both lists are read when they open: the files may have changed since.
    m_recentMenu = file->addMenu(QString());
    m_recentMenu->setObjectName(QStringLiteral("RecentMenu"));
    m_recentMenu->setToolTipsVisible(true);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TVEVoduroAppForm::fillRecentMenu);
    m_gameCampaignsMenu = file->addMenu(QString());
    m_gameCampaignsMenu->setObjectName(QStringLiteral("GameCampaignsMenu"));
    m_gameCampaignsMenu->setToolTipsVisible(true);
    connect(m_gameCampaignsMenu, &QMenu::aboutToShow, this, &TVEVoduroAppForm::fillGameCampaignsMenu);
    m_backupsItem = addItem(file, "SauvegardesItem", QString(), &TVEVoduroAppForm::SauvegardesItemClick);
    // Starts greyed, and nothing in this method enables it. The pointer is kept in a member so
    // that its state can be changed later; the service record item below works the same way.
    m_backupsItem->setEnabled(false);
    m_serviceRecordItem = addItem(file, "FichedeservicePDF1", QString(), &TVEVoduroAppForm::FichedeservicePDF1Click);
    m_serviceRecordItem->setEnabled(false);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *exit = addItem(file, "ExitItem", QString(), &TVEVoduroAppForm::ExitItemClick);
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    exit->setShortcutContext(Qt::WindowShortcut);

    // The actions carry the text of the edit they undo or redo (retranslateUi).
    QMenu *edition = menuBar()->addMenu(QString());
    edition->setObjectName(QStringLiteral("EditMenu"));
    // The undo and redo items are kept in members because their captions change with the stack,
    // not only with the language.
    m_undoItem = edition->addAction(QString());
    m_undoItem->setObjectName(QStringLiteral("UndoItem"));
    m_undoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // An empty stack emits no canUndoChanged, so the first state has to be set by hand. From then
    // on the signal keeps the item in step with the stack; the redo item follows canRedoChanged in
    // the same way.
    m_undoItem->setEnabled(false);
    connect(m_undoItem, &QAction::triggered, m_undoStack, &QUndoStack::undo);
    connect(m_undoStack, &QUndoStack::canUndoChanged, m_undoItem, &QAction::setEnabled);
    // The signal carries the new text, but showHistoryTexts takes no argument and reads both texts
    // from the stack again, so one slot serves undo and redo.
    connect(m_undoStack, &QUndoStack::undoTextChanged, this, &TVEVoduroAppForm::showHistoryTexts);
    m_redoItem = edition->addAction(QString());
    m_redoItem->setObjectName(QStringLiteral("RedoItem"));
    m_redoItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_redoItem->setEnabled(false);
    connect(m_redoItem, &QAction::triggered, m_undoStack, &QUndoStack::redo);
    connect(m_undoStack, &QUndoStack::canRedoChanged, m_redoItem, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::redoTextChanged, this, &TVEVoduroAppForm::showHistoryTexts);
    edition->addSeparator();
    addItem(edition, "HistoryItem", QString(), &TVEVoduroAppForm::HistoryItemClick);

    QMenu *options = menuBar()->addMenu(QString());
    options->setObjectName(QStringLiteral("OptionsRA3D1"));
    addItem(options, "Prfrences1", QString(), &TVEVoduroAppForm::PreferencesSpeedButton1Click);
    // Each language is named in itself, so that a user who reads only one of them finds it.
    QMenu *language = options->addMenu(QString());
    language->setObjectName(QStringLiteral("LanguageMenu"));
    // An action group is exclusive by default: checking one language unchecks the other. The menu
    // owns the group and deletes it with itself.
    auto *languages = new QActionGroup(language);
    for (const auto &[name, caption, choice] : {std::tuple{"FrenchItem", "Français", Language::French},
                                                std::tuple{"EnglishItem", "English", Language::English}}) {
        // The caption is UTF-8, where the "ç" of "Français" takes two bytes; read as Latin-1 it
        // would show as two wrong characters. The object names are plain ASCII, so QLatin1String
        // is enough for them.
        QAction *item = language->addAction(QString::fromUtf8(caption));
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        item->setChecked(currentLanguage() == choice);
        languages->addAction(item);
        // The choice is captured by value, because the list of tuples is gone once the loop ends,
        // long before the item is clicked.
        connect(item, &QAction::triggered, this, [this, choice] { LanguageItemClick(choice); });
    }

    QMenu *tools = menuBar()->addMenu(QString());
    tools->setObjectName(QStringLiteral("Outils1"));
    QAction *roster = addItem(tools, "Vuedelescadrille1", QString(), &TVEVoduroAppForm::Vuedelescadrille1Click);
    roster->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    addItem(tools, "Convertisseurdedate1", QString(), &TVEVoduroAppForm::Convertisseurdedate1Click);
    addItem(tools, "Vazavoddescadrillle1", QString(), &TVEVoduroAppForm::Vazavoddescadrillle1Click);
    addItem(tools, "EdteurdeFilelistdat1", QString(), &TVEVoduroAppForm::EdteurdeFilelistdat1Click);

    QMenu *help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("Help1"));
    addItem(help, "About1", QString(), &TVEVoduroAppForm::About1Click);
}

// Lays out the button strip and the campaign file line under it. Both are ready before the
// squadron panel and the sheet are built, so retranslateUi can give them their texts at that
// stage.
void TVEVoduroAppForm::buildToolbar()
{
    QWidget *client = centralWidget();
    m_speedPanel = make<QFrame>(client, "SpeedPanel", QRect(0, 0, 800, 30));
    // setFrameShape belongs to QFrame, hence the cast; it holds because the panel was made as a
    // QFrame just above.
    static_cast<QFrame *>(m_speedPanel)->setFrameShape(QFrame::StyledPanel);
    // Makes a 26-pixel button whose 24-pixel icon leaves one pixel on each side. With the x values
    // below, Open covers 4 to 30 and Exit follows at once from 30 to 56, while Preferences starts
    // at 70, a gap of 14 that sets it apart.
    auto button = [this](const char *name, const QImage &image, int x) {
        auto *b = make<QToolButton>(m_speedPanel, name, QRect(x, 2, 26, 26));
        b->setIcon(QIcon(QPixmap::fromImage(image)));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        return b;
    };
    m_openBtn = button("OpenBtn", pictures::toolbarOpen(), 4);
    m_exitBtn = button("ExitBtn", pictures::toolbarExit(), 30);
    m_preferencesBtn = button("PreferencesSpeedButton1", pictures::toolbarPreferences(), 70);
    // The three buttons call the same handlers as the matching menu items, so a change to a
    // handler reaches both.
    connect(m_preferencesBtn, &QToolButton::clicked, this, &TVEVoduroAppForm::PreferencesSpeedButton1Click);
    connect(m_openBtn, &QToolButton::clicked, this, &TVEVoduroAppForm::OpenItemClick);
    connect(m_exitBtn, &QToolButton::clicked, this, &TVEVoduroAppForm::ExitItemClick);

    // One line: a long path is elided in its middle, and given whole in the tool tip.
    m_campaignFileLabel = make<ElidedLabel>(client, "CampaignFileLabel", QRect(6, 32, 788, 18));
}

// Builds the squadron box, the date and the pilots' tab control. It must run before
// createSheetControls, which puts its controls on the tab control's page.
void TVEVoduroAppForm::createPanelControls()
{
    QWidget *client = centralWidget();
    // Children are placed relative to this box, not to the window. The box ends at x = 200 and the
    // tab control starts at 204, ending at 796 in a window area 800 wide.
    m_squadronGroupBox = make<ElidedGroupBox>(client, "SquadronGroupBox", QRect(4, 52, 196, 380));
    QGroupBox *g = m_squadronGroupBox;

    m_insignaImage = make<QLabel>(g, "InsignaImage", QRect(50, 22, 95, 105));
    m_insignaImage->setPixmap(QPixmap::fromImage(pictures::insigniaPlaceholder()));

    m_airfieldLabel = label(g, "AirfieldLabel", QString(), QRect(8, 134, 180, 16));
    m_airfieldEdit = shownValue(g, "AirfieldEdit", QString(), QRect(8, 151, 180, 22));
    label(g, "NationalityLabel", QString(), QRect(8, 180, 180, 16));
    m_squadronNationalityEdit = shownValue(g, "SquadronNationalityEdit", QString(), QRect(8, 197, 180, 22));
    m_serviceInsignaImage = make<QLabel>(g, "ServiceInsignaImage", QRect(28, 228, 140, 105));
    m_serviceInsignaImage->setAttribute(Qt::WA_TranslucentBackground);

    label(client, "Label2", QString(), QRect(8, 440, 190, 18));
    m_dateEdit = shownValue(client, "DateEdit", QString(), QRect(8, 460, 190, 34));
    // The date is shown half as large again as the edit's own font: 10 points become 15. This
    // counts on a font sized in points, since pointSizeF returns -1 for one sized in pixels.
    QFont big = m_dateEdit->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    m_dateEdit->setFont(big);
    m_dateEdit->setAlignment(Qt::AlignCenter);
    // Disabled widgets get no mouse clicks, so the date cannot be clicked until it is enabled. The
    // tab control below starts disabled too, and its page with it.
    m_dateEdit->setEnabled(false);

    m_pilotsTabControl = make<PilotTabControl>(client, "PilotsTabControl", QRect(204, 52, 592, 500));
    m_pilotsTabControl->setEnabled(false);
    connect(m_pilotsTabControl, &PilotTabControl::tabChanged, this, &TVEVoduroAppForm::PilotsTabControlChange);
}

// Fills the page of the tab control with one pilot's sheet. There is one set of controls for all
// the tabs: changing tab changes the values, not the widgets. Coordinates are relative to the
// page, or to the group box that holds the control.
void TVEVoduroAppForm::createSheetControls()
{
    QWidget *page = m_pilotsTabControl->page();
    page->setFixedSize(SheetSize);

    // Boxes and labels whose text changes only with the language are not kept in members;
    // retranslateUi finds them by object name.
    auto *etatCivil = make<QGroupBox>(page, "EtatCivilGroupBox", QRect(4, 2, 250, 132));
    m_lastNameEdit = shownValue(etatCivil, "LastNameEdit", QString(), QRect(8, 20, 234, 22));
    // The limit also applies to setText: a last name of more than 25 characters would be shown cut
    // to its first 25.
    m_lastNameEdit->setMaxLength(25);
    QFont bold = m_lastNameEdit->font();
    bold.setBold(true);
    m_lastNameEdit->setFont(bold);
    m_firstNameEdit = shownValue(etatCivil, "FirstNameEdit", QString(), QRect(8, 46, 234, 22));
    m_firstNameEdit->setMaxLength(20);
    label(etatCivil, "Label5", QString(), QRect(8, 76, 234, 16));
    // The edit shows its own name until a pilot is read. showInitialTexts does not replace it, nor
    // the texts of the trait and score edits.
    m_pilotNationalityEdit =
        shownValue(etatCivil, "PilotNationalityEdit", QStringLiteral("PilotNationalityEdit"), QRect(8, 94, 234, 22));

    auto *rank = make<QGroupBox>(page, "rankGroupBox", QRect(258, 2, 210, 132));
    m_currentRankEdit = shownValue(rank, "CurrentRankEdit", QString(), QRect(8, 20, 194, 22));
    m_promotionsLabel = label(rank, "PromotionsLabel", QString(), QRect(8, 46, 194, 14));
    m_promotionsListBox = list(rank, "PromotionsListBox", QRect(8, 62, 194, 64), false);
    // With no horizontal bar, all 64 pixels of height stay for the rows.
    m_promotionsListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_portraitGroupBox = make<ElidedGroupBox>(page, "PortraitGroupBox", QRect(474, 2, 108, 132));
    m_portrait = make<QLabel>(m_portraitGroupBox, "Portrait", QRect(6, 20, 95, 105));
    m_portrait->setPixmap(QPixmap::fromImage(pictures::portraitPlaceholder()));
    // A label takes no focus by default; this lets the Tab key reach the portrait, while a click
    // does not focus it.
    m_portrait->setFocusPolicy(Qt::TabFocus);
    // Same place and size as the portrait, and made after it, so it lies on top. Its translucent
    // ground lets the portrait show through, and it is the one that meets the mouse first.
    m_statusImage = make<QLabel>(m_portraitGroupBox, "StatusImage", QRect(6, 20, 95, 105));
    m_statusImage->setAttribute(Qt::WA_TranslucentBackground);

    auto *traits = make<QGroupBox>(page, "GroupBox1", QRect(4, 138, 250, 54));
    // Five edits 44 wide, 47 apart, which leaves gaps of 3. For i = 0 this gives Trait1Edit at x =
    // 8; for i = 4, Trait5Edit at x = 196, ending at 240 inside the 250 of the box.
    for (int i = 0; i < 5; ++i) {
        // Kept in a variable because constData points into it: the bytes must live until
        // shownValue returns.
        const QByteArray name = "Trait" + QByteArray::number(i + 1) + "Edit";
        m_traitEdits[i] =
            shownValue(traits, name.constData(), QString::fromLatin1(name), QRect(8 + 47 * i, 22, 44, 22));
        m_traitEdits[i]->setAlignment(Qt::AlignRight);
    }

    label(page, "Label6", QString(), QRect(262, 142, 80, 20));
    m_enlistmentDateEdit = shownValue(page, "EnlistmentDateEdit", QString(), QRect(344, 140, 110, 22));
    m_flyingTimeLabel = label(page, "FlyingTimeLabel", QString(), QRect(262, 168, 200, 20));
    label(page, "Label8", QString(), QRect(470, 142, 50, 20));
    m_scoreEdit = shownValue(page, "ScoreEdit", QStringLiteral("ScoreEdit"), QRect(470, 162, 72, 22));
    m_scoreEdit->setAlignment(Qt::AlignRight);
    label(page, "Label1", QString(), QRect(546, 164, 40, 20));

    label(page, "Label4", QString(), QRect(6, 198, 150, 18));
    // Starts at x = 156, just where the 150-wide caption beginning at 6 ends, so caption and count
    // read as one line. The medals count is placed in the same way.
    m_killsLabel = label(page, "KillsLabel", QString(), QRect(156, 198, 60, 18));
    m_killsListBox = list(page, "KillsListBox", QRect(4, 218, 286, 128), true);
    label(page, "Label7", QString(), QRect(298, 198, 150, 18));
    m_medalsLabel = label(page, "MedalsLabel", QString(), QRect(450, 198, 60, 18));
    m_medalsListBox = list(page, "MedalsListBox", QRect(296, 218, 286, 128), true);

    m_medalImages = make<QLabel>(page, "MedalImages", QRect(4, 352, 240, 80));
    m_medalImages->setAttribute(Qt::WA_TranslucentBackground);
    m_statusChangeButton = button(page, "StatusChangeButton", QString(), QRect(396, 396, 186, 30));
}

} // namespace vz::ui
