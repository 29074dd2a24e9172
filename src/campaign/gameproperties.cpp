/*
 * Reads and writes the game settings kept in two ini files of the game folder, and finds that
 * folder from the editor's own settings. The Settings table drives everything: each row ties a
 * setting to its key, file, section, upper limit and fallback, and the functions loop over it or
 * index it. Folder arguments must end in a separator, because file names are simply appended;
 * usableGameFolder returns them that way. An empty folder means that no game is known: reading
 * then gives the fallback values, writing throws.
 */
#include "campaign/gameproperties.h"

#include "campaign/error.h"
#include "campaign/editorfolder.h"
#include "campaign/inifile.h"

#include <QFileInfo>

#include <algorithm>

namespace vz {

namespace {
const char *const Da2Sim = "Da2Sim.ini";
const char *const CampaignIni = "Campaign.ini";

// The accuracy keys fall back to 160 when missing but their default buttons set 180, and the
// aim correction keys the other way round: the game's own values, kept as they are.
const std::array<GameSettingInfo, GameSettingCount> Settings{{
    {GameSetting::BulletMassFactor, "BulletMassFactor", Da2Sim, "Vornel", 3000, 180, 180},
    {GameSetting::TailGunnerNoise, "TailGunnerNoise", Da2Sim, "Vornel", 800, 160, 180},
    {GameSetting::TailGunnerBase, "TailGunnerBase", Da2Sim, "Vornel", 3000, 800, 800},
    {GameSetting::TailGunnerConvergence, "TailGunnerConvergence", Da2Sim, "Vornel", 800, 180, 160},
    {GameSetting::GroundGunnerNoise, "GroundGunnerNoise", Da2Sim, "Vornel", 800, 160, 180},
    {GameSetting::GroundGunnerBase, "GroundGunnerBase", Da2Sim, "Vornel", 3000, 800, 800},
    {GameSetting::GroundGunnerConvergence, "GroundGunnerConvergence", Da2Sim, "Vornel", 800, 180, 160},
    {GameSetting::Bunny, "Bunny", Da2Sim, "Vornel", 0, 0, 0},
    {GameSetting::RudderIsThirdAxis, "RudderIsThirdAxis", Da2Sim, "Controls", 0, 0, 0},
    {GameSetting::Missions, "Missions", CampaignIni, "Campaign", 250, 250, 250},
}};

QString pathOf(const QString &gameFolder, const GameSettingInfo &info)
{
    return gameFolder + QLatin1String(info.file);
}
} // namespace

const std::array<GameSettingInfo, GameSettingCount> &gameSettings()
{
    return Settings;
}

const GameSettingInfo &gameSettingInfo(GameSetting setting)
{
    // The enum value is the row number: the rows of Settings must stay in the order of
    // GameSetting, or a setting would get another one's key and limits.
    return Settings[static_cast<int>(setting)];
}

std::optional<GameSetting> gameSettingByKey(const QString &key)
{
    // Searched by key without regard to case, so "bunny" finds Bunny; an unknown key gives
    // nothing.
    for (const GameSettingInfo &info : Settings) {
        if (key.compare(QLatin1String(info.key), Qt::CaseInsensitive) == 0)
            return info.setting;
    }
    return std::nullopt;
}

qint32 clampGameSetting(GameSetting setting, qint64 value)
{
    const GameSettingInfo &info = gameSettingInfo(setting);
    // A check box has only two states, so any value other than 0, negative ones included, counts
    // as ticked.
    if (info.isCheckBox())
        return value != 0 ? 1 : 0;
    // Clamped while still 64 bits wide, so the cast cannot cut a large number into a wrong one.
    // For Missions, 0 becomes 1 and 400 becomes 250.
    return static_cast<qint32>(std::clamp<qint64>(value, 1, info.maximum));
}

bool looksLikeGameFolder(const QString &folder)
{
    // Either one is enough: the Data folder or the ini file.
    return !findGameFolder(folder, QStringLiteral("Data")).isEmpty()
        || !findGameFile(folder, QStringLiteral("Da2Sim.ini")).isEmpty();
}

GameProperties missingGameProperties()
{
    GameProperties p;
    for (const GameSettingInfo &info : Settings)
        p[info.setting] = info.whenMissing;
    return p;
}

IniFile editorSettings(const QString &settingsFolder)
{
    return IniFile(settingsFolder + QLatin1String("VEVoduro.ini"), IniFile::Encoding::Utf8);
}

QString gameFolderFromSettings(const QString &settingsFolder)
{
    return usableGameFolder(
        editorSettings(settingsFolder).readString(QStringLiteral("Directories"), QStringLiteral("RA3D")));
}

QString usableGameFolder(const QString &stored)
{
    // A relative value would name files in whatever the current folder happens to be.
    const QFileInfo folder(stored);
    // A folder that has been moved or deleted since it was stored also gives the empty text, the
    // same as no folder at all.
    if (stored.isEmpty() || folder.isRelative() || !folder.isDir())
        return {};
    return withSeparator(stored);
}

QString da2SimIniPath(const QString &gameFolder)
{
    return gameFolder + QLatin1String(Da2Sim);
}

QString campaignIniPath(const QString &gameFolder)
{
    return gameFolder + QLatin1String(CampaignIni);
}

GameProperties readGameProperties(const QString &gameFolder)
{
    // Starting from the fallback values means that every setting has one even when the function
    // returns early.
    GameProperties p = missingGameProperties();
    // A bare file name would be looked for in whatever the current folder happens to be.
    if (gameFolder.isEmpty())
        return p;
    // Each file read once for all its keys: a huge file costs one read, not one per key.
    const IniSnapshot da2Sim = IniFile(da2SimIniPath(gameFolder)).read();
    const IniSnapshot campaign = IniFile(campaignIniPath(gameFolder)).read();
    for (const GameSettingInfo &info : Settings) {
        const IniSnapshot &file = info.file == CampaignIni ? campaign : da2Sim;
        const qint32 value = file.readInteger(QLatin1String(info.section), QLatin1String(info.key), info.whenMissing);
        // The value is brought into range on reading: a BulletMassFactor of 5000 in the file is
        // given as 3000, while the file keeps its 5000.
        p[info.setting] = clampGameSetting(info.setting, value);
    }
    return p;
}

void writeGameProperties(const QString &gameFolder, const GameProperties &properties)
{
    // Without a folder the bare file names would be written into the current folder.
    if (gameFolder.isEmpty())
        throw Error(noGameFolder());
    auto write = [&](const GameSettingInfo &info) {
        // Values are written as given, without clampGameSetting; the next reading brings them into
        // range.
        const QString value = QString::number(properties[info.setting]);
        IniFile(pathOf(gameFolder, info)).writeString(QLatin1String(info.section), QLatin1String(info.key), value);
    };
    // Campaign.ini is written before Da2Sim.ini; the loop below skips Missions so that it is not
    // written twice.
    write(gameSettingInfo(GameSetting::Missions));
    for (const GameSettingInfo &info : Settings) {
        if (info.setting != GameSetting::Missions)
            write(info);
    }
}

QString noGameFolder()
{
    return coreText(
        QT_TRANSLATE_NOOP("vz::Core", "Aucun dossier du jeu n'est encore connu : ouvrez d'abord une campagne."));
}

} // namespace vz
