#pragma once

#include "campaign/gameproperties.h"

#include <QDialog>
#include <QString>

#include <array>
#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QScrollBar;
class QShowEvent;
class QWidget;

namespace vz::ui {

// The game properties dialog: ten settings of the game's Da2Sim.ini and Campaign.ini. Each
// showing reads them afresh; only OK writes them back.
class TKV3DPropertiesForm : public QDialog
{
    Q_OBJECT

public:
    // VEVoduro.ini in settingsFolder names the game folder.
    explicit TKV3DPropertiesForm(const QString &settingsFolder, QWidget *parent = nullptr);

    // The game folder read at the last showing (empty when none is recorded).
    const QString &gameFolder() const { return m_gameFolder; }
    // What the controls hold now.
    GameProperties properties() const;

public slots:
    void FormShow();
    void GunnerAccuracyScrollBarChange();
    void GunnerInitialAimScrollBarChange();
    void GunnerAimCorrectionScrollBarChange();
    void AAAAccuracyScrollBarChange();
    void AAAInitialAimScrollBarChange();
    void AAAAimCorrectionScrollBarChange();
    void MassBulletFactorScrollBarChange();
    void MaximumMissionsScrollBarChange();
    void GunnerDefaultValuesButtonClick();
    void AAADefaultsButtonClick();
    void MassBulletFactorDefaultButtonClick();
    void MaximumMissionsDefaultButtonClick();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // One control per setting, in the core's order: a scroll bar with its label, or a check box.
    struct Control
    {
        QScrollBar *bar = nullptr;
        QLabel *label = nullptr;
        QString caption; // shown until the bar first moves
        QString prefix;
        QCheckBox *box = nullptr;
    };

    void addScrollBar(QLayout *layout, QWidget *parent, GameSetting setting, const char *labelName,
                      const char *barName);
    void retranslateUi();
    void showNotGameFolder();
    void showPosition(GameSetting setting);
    void setProperties(const GameProperties &properties);
    void setDefaults(std::initializer_list<GameSetting> settings);

    QString m_settingsFolder;
    QString m_gameFolder;
    std::array<Control, GameSettingCount> m_controls;
    QLabel *m_noGameFolderLabel = nullptr;
    QLabel *m_notGameFolderLabel = nullptr; // the folder recorded has neither Data nor Da2Sim.ini
};

} // namespace vz::ui
