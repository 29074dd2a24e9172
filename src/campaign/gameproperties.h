#pragma once

#include "campaign/inifile.h"

#include <QString>

#include <array>
#include <optional>

namespace vz {

// The ten game settings the properties dialog edits, in the order they are read.
enum class GameSetting {
    BulletMassFactor,
    TailGunnerNoise,
    TailGunnerBase,
    TailGunnerConvergence,
    GroundGunnerNoise,
    GroundGunnerBase,
    GroundGunnerConvergence,
    Bunny,
    RudderIsThirdAxis,
    Missions,
};
inline constexpr int GameSettingCount = 10;

// Where a setting lives and how the dialog shows it.
struct GameSettingInfo
{
    GameSetting setting;
    const char *key;
    const char *file; // inside the game folder
    const char *section;
    int maximum;       // of its scroll bar (which starts at 1); 0 for a check box
    int whenMissing;   // also when the value is not an integer
    int defaultButton; // set by its default button; 0 when it has none

    bool isCheckBox() const { return maximum == 0; }
};

// The ten settings in reading order.
const std::array<GameSettingInfo, GameSettingCount> &gameSettings();
const GameSettingInfo &gameSettingInfo(GameSetting setting);
// The setting of that INI key name (matched without regard to case, as the INI files do).
std::optional<GameSetting> gameSettingByKey(const QString &key);

// The value as the dialog can hold it: a scroll bar's from 1 to its maximum, a check box's 0 or 1.
qint32 clampGameSetting(GameSetting setting, qint64 value);

struct GameProperties
{
    std::array<qint32, GameSettingCount> values{};

    qint32 &operator[](GameSetting s) { return values[static_cast<int>(s)]; }
    qint32 operator[](GameSetting s) const { return values[static_cast<int>(s)]; }
    bool operator==(const GameProperties &) const = default;
};

// What the dialog shows when the game's files hold nothing.
GameProperties missingGameProperties();

// The editor's own settings file, VEVoduro.ini in settingsFolder (see appfolders.h; UTF-8, older
// Windows-1252 files still read).
IniFile editorSettings(const QString &settingsFolder);

// Whether folder holds what the game's own folder does (Data/ or Da2Sim.ini, in any case): a
// folder recorded from a campaign kept elsewhere does not, and the INI files would be made there.
bool looksLikeGameFolder(const QString &folder);

// The game folder recorded in the editor settings file (RA3D of [Directories]), for every user of
// it: an absolute path of an existing folder, ending in a separator. Anything else (empty, a
// relative path, a Windows path, a missing folder, a file) gives an empty text: no game folder.
QString gameFolderFromSettings(const QString &settingsFolder);
// The same rule applied to a stored value.
QString usableGameFolder(const QString &stored);

// The two game files, named by appending to the game folder (which ends in a separator).
QString da2SimIniPath(const QString &gameFolder);
QString campaignIniPath(const QString &gameFolder);

// Reads the ten settings, each clamped as the dialog shows it. With no game folder nothing is
// read: the values for missing keys come back.
GameProperties readGameProperties(const QString &gameFolder);

// Writes the ten settings as decimal text, Campaign.ini's Missions first, then Da2Sim.ini's
// keys in reading order. The first write that fails throws "Ne peut écrire dans %s" and the
// later ones are not made. With no game folder nothing is written and noGameFolder() is thrown.
void writeGameProperties(const QString &gameFolder, const GameProperties &properties);

// Told to the user when no campaign has been opened yet, so no game folder is known.
QString noGameFolder();

} // namespace vz
