/*
 * A dialog that shows the game's settings in scroll bars and check boxes and writes them back on
 * OK. The constructor builds the controls once and files them in m_controls under their
 * GameSetting, which is how later methods find them. Each showing runs FormShow, which looks up
 * the game folder anew and fills the controls through setProperties. A bar that moves updates its
 * label through showPosition. OK collects the values with properties() and writes them to the
 * folder found at that showing. A language change runs retranslateUi, which keeps the positions.
 */
#include "settings/propertiesform.h"

#include "campaign/editorfolder.h"
#include "pictures/pictures.h"
#include "widgets/retranslation.h"
#include "widgets/seams.h"
#include "widgets/widgethelpers.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vz::ui {

namespace {
constexpr int ScrollBarWidth = 180;

// The setting's value is its place in m_controls, so the array needs an entry for every
// GameSetting.
int index(GameSetting setting)
{
    return static_cast<int>(setting);
}
} // namespace

// The order of the steps counts: controls are created first, then laid out, then connected, and
// texts come last because retranslateUi looks up the finished widgets.
TKV3DPropertiesForm::TKV3DPropertiesForm(const QString &settingsFolder, QWidget *parent)
    : QDialog(parent), m_settingsFolder(withSeparator(settingsFolder))
{
    setObjectName(QStringLiteral("TKV3DPropertiesForm"));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::toolbarPreferences())));
    // Goes with the fixed size constraint of the layout below: the user cannot resize the dialog.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    // The gunners' and the anti-aircraft guns' groups are alike but for two spellings of the
    // initial aim prefix, which are the game's own.
    QGroupBox *gunners = groupBox(this, "GunnerGroupBox", QString());
    // Child widgets inherit the group's font, so bold set for the caption reaches the labels and
    // the button as well. It is taken back from them below.
    QFont bold = gunners->font();
    bold.setBold(true);
    gunners->setFont(bold);
    auto *gunnersLayout = new QVBoxLayout(gunners);
    addScrollBar(gunnersLayout, gunners, GameSetting::TailGunnerNoise, "GunnerAccuracyLabel",
                 "GunnerAccuracyScrollBar");
    addScrollBar(gunnersLayout, gunners, GameSetting::TailGunnerBase, "GunnerInitialAimLabel",
                 "GunnerInitialAimScrollBar");
    addScrollBar(gunnersLayout, gunners, GameSetting::TailGunnerConvergence, "GunnerAimCorrectionLabel",
                 "GunnerAimCorrectionScrollBar");
    // Created as a child of the dialog, but adding it to the group's layout makes it a child of
    // the group.
    QPushButton *gunnerDefaults = dialogButton(this, "GunnerDefaultValuesButton", QString(), EnterKey::Ignored);
    gunnersLayout->addSpacing(4);
    gunnersLayout->addWidget(gunnerDefaults);
    // Only the group's caption is bold.
    QFont normal = font();
    normal.setBold(false);
    // Has to come after all widgets of the group were added. findChildren also finds the default
    // button, since the layout has moved it into the group.
    for (QWidget *child : gunners->findChildren<QWidget *>())
        child->setFont(normal);

    QGroupBox *aaa = groupBox(this, "AAAGroupBox", QString());
    auto *aaaLayout = new QVBoxLayout(aaa);
    addScrollBar(aaaLayout, aaa, GameSetting::GroundGunnerNoise, "AAAAccuracyLabel", "AAAAccuracyScrollBar");
    addScrollBar(aaaLayout, aaa, GameSetting::GroundGunnerBase, "AAAInitialAimLabel", "AAAInitialAimScrollBar");
    addScrollBar(aaaLayout, aaa, GameSetting::GroundGunnerConvergence, "AAAAimCorrectionLabel",
                 "AAAAimCorrectionScrollBar");
    QPushButton *aaaDefaults = dialogButton(this, "AAADefaultsButton", QString(), EnterKey::Ignored);
    aaaLayout->addSpacing(4);
    aaaLayout->addWidget(aaaDefaults);

    // A group of one scroll bar: the label above, the bar with its default button to its right.
    auto single = [this](const char *groupName, GameSetting setting, const char *labelName, const char *barName,
                         const char *buttonName) {
        // The group must exist before its scroll bar, which is created as its child.
        QGroupBox *group = groupBox(this, groupName, QString());
        auto *grid = new QGridLayout(group);
        // This layout belongs to no widget until it is added to the grid, so addScrollBar is given
        // the group as the parent to use.
        auto *column = new QVBoxLayout;
        addScrollBar(column, group, setting, labelName, barName);
        grid->addLayout(column, 0, 0);
        QPushButton *defaults = dialogButton(this, buttonName, QString(), EnterKey::Ignored);
        // Bottom alignment puts the button level with the bar rather than with the label above it.
        grid->addWidget(defaults, 0, 1, Qt::AlignBottom | Qt::AlignRight);
        // The caller needs both: the group to place it in the dialog, the button to connect it.
        return std::pair{group, defaults};
    };
    const auto [mass, massDefault] =
        single("MassBulletFactorGroupBox", GameSetting::BulletMassFactor, "MassBulletFactorLabel",
               "MassBulletFactorScrollBar", "MassBulletFactorDefaultButton");
    const auto [missions, missionsDefault] =
        single("MaximumMissionsGroupBox", GameSetting::Missions, "MaximumMissionsLabel", "MaximumMissionsScrollBar",
               "MaximumMissionsDefaultButton");

    // Sets only the box of the control and leaves its bar alone. A null bar is how properties()
    // and setProperties() recognise a check box.
    auto checkBox = [this](GameSetting setting, const char *name) {
        auto *box = named<QCheckBox>(this, name);
        m_controls[index(setting)].box = box;
        return box;
    };
    QCheckBox *easterEgg = checkBox(GameSetting::Bunny, "EasterEggCheckBox");
    QCheckBox *rudder = checkBox(GameSetting::RudderIsThirdAxis, "RudderThirdAxisCheckBox");

    m_noGameFolderLabel = label(this, "NoGameFolderLabel", QString());
    m_noGameFolderLabel->setWordWrap(true);
    m_noGameFolderLabel->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    // Both notices start hidden. FormShow decides which of them to show, once the game folder has
    // been looked up.
    m_noGameFolderLabel->hide();
    m_notGameFolderLabel = label(this, "NotGameFolderLabel", QString());
    m_notGameFolderLabel->setWordWrap(true);
    m_notGameFolderLabel->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    m_notGameFolderLabel->hide();

    // No button answers Enter: the keyboard never writes the game's files by accident.
    QPushButton *cancel = dialogButton(this, "CancelButton", QString(), EnterKey::Ignored);
    QPushButton *ok = dialogButton(this, "OKButton", QString(), EnterKey::Ignored);

    auto *top = new QHBoxLayout;
    top->addWidget(gunners);
    top->addWidget(aaa);

    auto *lowerLeft = new QVBoxLayout;
    lowerLeft->addWidget(mass);
    lowerLeft->addWidget(missions);
    auto *checkBoxes = new QVBoxLayout;
    checkBoxes->addSpacing(12);
    checkBoxes->addWidget(easterEgg);
    checkBoxes->addWidget(rudder);
    checkBoxes->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addLayout(lowerLeft);
    middle->addSpacing(12);
    middle->addLayout(checkBoxes);
    middle->addStretch();

    auto *buttons = new QHBoxLayout;
    // The two notices can share this row because they exclude each other: one needs an empty game
    // folder, the other a folder that was found but does not look like the game's.
    buttons->addWidget(m_noGameFolderLabel, 1);
    buttons->addWidget(m_notGameFolderLabel, 1);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog keeps to the size its contents ask for, so it follows when a notice appears or a
    // translation is longer.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only now, after addScrollBar has set the bars to 1. That first value therefore
    // does not reach the labels, which can start with their captions.
    connect(m_controls[index(GameSetting::TailGunnerNoise)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::GunnerAccuracyScrollBarChange);
    connect(m_controls[index(GameSetting::TailGunnerBase)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::GunnerInitialAimScrollBarChange);
    connect(m_controls[index(GameSetting::TailGunnerConvergence)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::GunnerAimCorrectionScrollBarChange);
    connect(m_controls[index(GameSetting::GroundGunnerNoise)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::AAAAccuracyScrollBarChange);
    connect(m_controls[index(GameSetting::GroundGunnerBase)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::AAAInitialAimScrollBarChange);
    connect(m_controls[index(GameSetting::GroundGunnerConvergence)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::AAAAimCorrectionScrollBarChange);
    connect(m_controls[index(GameSetting::BulletMassFactor)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::MassBulletFactorScrollBarChange);
    connect(m_controls[index(GameSetting::Missions)].bar, &QScrollBar::valueChanged, this,
            &TKV3DPropertiesForm::MaximumMissionsScrollBarChange);
    connect(gunnerDefaults, &QPushButton::clicked, this, &TKV3DPropertiesForm::GunnerDefaultValuesButtonClick);
    connect(aaaDefaults, &QPushButton::clicked, this, &TKV3DPropertiesForm::AAADefaultsButtonClick);
    connect(massDefault, &QPushButton::clicked, this, &TKV3DPropertiesForm::MassBulletFactorDefaultButtonClick);
    connect(missionsDefault, &QPushButton::clicked, this, &TKV3DPropertiesForm::MaximumMissionsDefaultButtonClick);
    // Cancel closes without writing. The controls are filled again from the files at the next
    // showing.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &TKV3DPropertiesForm::OKButtonClick);
    // On this first call the labels and the stored captions are both empty, hence equal, so each
    // label receives its caption.
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

// Runs at construction and again on each language change. It finds widgets by the object names
// given in the constructor, so a name changed there must be changed here too.
void TKV3DPropertiesForm::retranslateUi()
{
    setWindowTitle(tr("Propriétés RA3D"));
    childNamed<QGroupBox>(this, "GunnerGroupBox")->setTitle(tr("Mitrailleurs"));
    childNamed<QPushButton>(this, "GunnerDefaultValuesButton")->setText(tr("&Mitrailleurs : valeurs par défaut"));
    childNamed<QGroupBox>(this, "AAAGroupBox")->setTitle(tr("D.C.A."));
    childNamed<QPushButton>(this, "AAADefaultsButton")->setText(tr("&D.C.A. : Valeurs par défaut"));
    childNamed<QGroupBox>(this, "MassBulletFactorGroupBox")->setTitle(tr("Calibre de vos mitrailleuses"));
    childNamed<QGroupBox>(this, "MaximumMissionsGroupBox")->setTitle(tr("Durée maximum des Campagnes"));
    for (const char *name : {"MassBulletFactorDefaultButton", "MaximumMissionsDefaultButton"})
        childNamed<QPushButton>(this, name)->setText(tr("Défaut"));
    // The initial aim prefixes differ by one letter in the two groups, as the game spells them.
    const struct
    {
        GameSetting setting;
        QString caption;
        QString prefix;
    } bars[] = {
        {GameSetting::TailGunnerNoise, tr("Précision"), tr("Précision : ")},
        {GameSetting::TailGunnerBase, tr("Visée Initiale"), tr("Visée intitiale : ")},
        {GameSetting::TailGunnerConvergence, tr("Correction de la visée"), tr("Correction de la visée : ")},
        {GameSetting::GroundGunnerNoise, tr("Précision"), tr("Précision : ")},
        {GameSetting::GroundGunnerBase, tr("Visée Initiale"), tr("Visée initiale : ")},
        {GameSetting::GroundGunnerConvergence, tr("Correction de la visée"), tr("Correction de la visée : ")},
        {GameSetting::BulletMassFactor, tr("Calibre"), tr("Calibre : ")},
        {GameSetting::Missions, tr("Nombre maximum de missions"), tr("Nombre maximum de missions : ")},
    };
    // Only the scroll bars need this table. The two check boxes carry their text themselves and
    // are set after the loop.
    for (const auto &bar : bars) {
        Control &control = m_controls[index(bar.setting)];
        // A label shows its caption until its bar first moves, then the bar's position.
        const bool showsCaption = control.label->text() == control.caption;
        // The stored caption may be replaced only after the comparison above, which needs the one
        // in the old language. A label reading "Précision : 7" differs from "Précision", so it
        // gets the new prefix and keeps its 7.
        control.caption = bar.caption;
        control.prefix = bar.prefix;
        if (showsCaption)
            control.label->setText(control.caption);
        else
            showPosition(bar.setting);
    }
    m_controls[index(GameSetting::Bunny)].box->setText(tr("Gag !!!"));
    m_controls[index(GameSetting::RudderIsThirdAxis)].box->setText(tr("Palonnier : axe 3"));
    // The core's text, which the CLI gives in French.
    m_noGameFolderLabel->setText(tr("Aucun dossier du jeu n'est encore connu : ouvrez d'abord une campagne."));
    // Called again here because this text contains the folder, so it cannot be set like the fixed
    // ones.
    showNotGameFolder();
    childNamed<QPushButton>(this, "CancelButton")->setText(tr("&Annuler"));
    childNamed<QPushButton>(this, "OKButton")->setText(tr("&OK"));
}

// Sets both the visibility and the text of the notice from m_gameFolder. It must be called after
// that folder changes, as FormShow does, and after a language change.
void TKV3DPropertiesForm::showNotGameFolder()
{
    // Told before OK makes the game's INI files in a folder that is perhaps not the game's.
    const bool notGame = !m_gameFolder.isEmpty() && !looksLikeGameFolder(m_gameFolder);
    // An empty folder does not count here, as the other notice covers that case.
    m_notGameFolderLabel->setVisible(notGame);
    if (notGame)
        m_notGameFolderLabel->setText(tr("Le dossier %1 ne ressemble pas à celui du jeu (ni Data, ni Da2Sim.ini) : "
                                         "OK y créera Da2Sim.ini et Campaign.ini.")
                                          .arg(QDir::toNativeSeparators(m_gameFolder)));
}

// Creates a label with its bar below and files both in m_controls. The texts stay empty until
// retranslateUi. The layout and the parent are passed separately because the layout may not belong
// to a widget yet.
void TKV3DPropertiesForm::addScrollBar(QLayout *layout, QWidget *parent, GameSetting setting, const char *labelName,
                                       const char *barName)
{
    Control &control = m_controls[index(setting)];
    control.label = label(parent, labelName, QString());
    control.bar = named<QScrollBar>(parent, barName);
    control.bar->setOrientation(Qt::Horizontal);
    // The range starts at 1, so a bar can never yield 0. Its upper end comes from the setting's
    // own description.
    control.bar->setRange(1, gameSettingInfo(setting).maximum);
    control.bar->setValue(1);
    control.bar->setFixedWidth(ScrollBarWidth);
    // These bars set a value rather than scroll a view: the right arrow key adds, as on a slider.
    control.bar->setInvertedControls(false);
    layout->addWidget(control.label);
    layout->addWidget(control.bar);
}

// Reads the values from the controls, which hold the only copy of what the user has changed. Every
// setting listed by gameSettings() needs either a bar or a box, as one of them is used without a
// further test.
GameProperties TKV3DPropertiesForm::properties() const
{
    GameProperties p;
    for (const GameSettingInfo &info : gameSettings()) {
        const Control &control = m_controls[index(info.setting)];
        // A bar gives its position, a ticked box 1 and an empty one 0.
        p[info.setting] = control.bar ? control.bar->value() : (control.box->isChecked() ? 1 : 0);
    }
    return p;
}

// The counterpart of properties(). Values pass through clampGameSetting first, so what is shown,
// and later written by OK, can differ from what the file held.
void TKV3DPropertiesForm::setProperties(const GameProperties &properties)
{
    for (const GameSettingInfo &info : gameSettings()) {
        const Control &control = m_controls[index(info.setting)];
        const qint32 value = clampGameSetting(info.setting, properties[info.setting]);
        // A bar reports only a real change. One that stands at 1 and is given 1 keeps its caption,
        // while 7 turns the label into "Précision : 7".
        if (control.bar)
            control.bar->setValue(value);
        else
            control.box->setChecked(value != 0);
    }
}

void TKV3DPropertiesForm::showEvent(QShowEvent *event)
{
    // Spontaneous events come from the window system (a restore after minimising), not a showing.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// Forgets the last showing and starts afresh, so changes cancelled earlier do not reappear and a
// folder that became known since is picked up.
void TKV3DPropertiesForm::FormShow()
{
    // A settings or game file that cannot be read (not a regular file, too large) is told, and
    // the dialog shows the values for missing keys.
    m_gameFolder.clear();
    // Filled beforehand, so there is something to show if the reading fails.
    GameProperties shown = missingGameProperties();
    guarded(this, [&] {
        // The two steps can fail apart. If the folder cannot be determined, m_gameFolder stays
        // empty and OK writes nothing. If only the reading fails, the folder is kept and OK writes
        // there what the dialog shows.
        m_gameFolder = gameFolderFromSettings(m_settingsFolder);
        shown = readGameProperties(m_gameFolder);
    });
    m_noGameFolderLabel->setVisible(m_gameFolder.isEmpty());
    showNotGameFolder();
    // Comes last and outside the guarded part, so the controls are filled after a failure too.
    setProperties(shown);
}

// Takes the position from the bar itself and not from the signal, so retranslateUi can use it as
// well when nothing has moved.
void TKV3DPropertiesForm::showPosition(GameSetting setting)
{
    const Control &control = m_controls[index(setting)];
    control.label->setText(control.prefix + QString::number(control.bar->value()));
}

// Like the seven slots after it, runs on any change of its bar's value, whether by the user, by
// setProperties or by a default button.
void TKV3DPropertiesForm::GunnerAccuracyScrollBarChange()
{
    showPosition(GameSetting::TailGunnerNoise);
}

void TKV3DPropertiesForm::GunnerInitialAimScrollBarChange()
{
    showPosition(GameSetting::TailGunnerBase);
}

void TKV3DPropertiesForm::GunnerAimCorrectionScrollBarChange()
{
    showPosition(GameSetting::TailGunnerConvergence);
}

void TKV3DPropertiesForm::AAAAccuracyScrollBarChange()
{
    showPosition(GameSetting::GroundGunnerNoise);
}

void TKV3DPropertiesForm::AAAInitialAimScrollBarChange()
{
    showPosition(GameSetting::GroundGunnerBase);
}

void TKV3DPropertiesForm::AAAAimCorrectionScrollBarChange()
{
    showPosition(GameSetting::GroundGunnerConvergence);
}

void TKV3DPropertiesForm::MassBulletFactorScrollBarChange()
{
    showPosition(GameSetting::BulletMassFactor);
}

void TKV3DPropertiesForm::MaximumMissionsScrollBarChange()
{
    showPosition(GameSetting::Missions);
}

// Moves the bars only; nothing is written before OK, and Cancel still drops the change. Pass only
// settings that have a scroll bar, since the bar is used without a test and a check box has none.
void TKV3DPropertiesForm::setDefaults(std::initializer_list<GameSetting> settings)
{
    for (GameSetting setting : settings)
        m_controls[index(setting)].bar->setValue(gameSettingInfo(setting).defaultButton);
}

// The three bars move one after the other, and each one that really changes updates its own label.
void TKV3DPropertiesForm::GunnerDefaultValuesButtonClick()
{
    setDefaults({GameSetting::TailGunnerNoise, GameSetting::TailGunnerBase, GameSetting::TailGunnerConvergence});
}

// Leaves the other gunners' group as it is, though the two groups hold the same kinds of settings.
void TKV3DPropertiesForm::AAADefaultsButtonClick()
{
    setDefaults({GameSetting::GroundGunnerNoise, GameSetting::GroundGunnerBase, GameSetting::GroundGunnerConvergence});
}

void TKV3DPropertiesForm::MassBulletFactorDefaultButtonClick()
{
    setDefaults({GameSetting::BulletMassFactor});
}

// A list of one: the bar stands alone in its group, and the mission limit is reset without
// touching the bullet factor.
void TKV3DPropertiesForm::MaximumMissionsDefaultButtonClick()
{
    setDefaults({GameSetting::Missions});
}

// Writes to the folder found when the dialog was shown, not to one looked up again. The result is
// Accepted even when no folder was known, so a caller cannot tell from it that files were written.
void TKV3DPropertiesForm::OKButtonClick()
{
    setResult(QDialog::Accepted);
    // Without a game folder the notice is already shown, and there is nowhere to write.
    if (!m_gameFolder.isEmpty())
        guarded(this, [this] { writeGameProperties(m_gameFolder, properties()); });
    // Closes the dialog, and so comes after properties() has read the controls and the files have
    // been dealt with.
    accept();
}

} // namespace vz::ui
