/*
 * Prints the game settings as JSON, after writing the given assignments if there are any. The
 * --set texts are split first, then each key and number is resolved into a list of changes, and
 * only when all have passed are the properties read, changed and written back. The JSON is made
 * from the same object that was written, so it shows the values that were stored.
 */
#include "cli/propertiescommand.h"

#include "cli/clisupport.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/gameproperties.h"
#include "campaign/inifile.h"

#include <QJsonObject>

#include <optional>
#include <utility>
#include <vector>

namespace vz::cli {

namespace {

// Each --set KEY=VALUE split at its first equals sign, KEY and VALUE as typed.
std::vector<std::pair<QString, QString>> assignments(const Invocation &args)
{
    std::vector<std::pair<QString, QString>> result;
    for (const QString &value : args.values(QStringLiteral("--set"))) {
        // With A=B=C the key is A and the value B=C. A text that starts with the equals sign
        // passes here with an empty key, which is left to the key lookup.
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw UsageError{QStringLiteral("L'option --set attend CLÉ=VALEUR : %1").arg(value)};
        result.emplace_back(value.left(equals).trimmed(), value.mid(equals + 1).trimmed());
    }
    return result;
}

QJsonObject toJson(const GameProperties &properties)
{
    QJsonObject object;
    for (const GameSettingInfo &info : gameSettings())
        object.insert(QLatin1String(info.key), properties[info.setting]);
    return object;
}

} // namespace

void propertiesCommand(const Invocation &args, const Context &context)
{
    const Streams &streams = context.streams;
    const auto typed = assignments(args);

    // Every value is checked before anything is read or written.
    std::vector<std::pair<GameSetting, qint32>> changes;
    for (const auto &[key, value] : typed) {
        const std::optional<GameSetting> setting = gameSettingByKey(key);
        if (!setting)
            throw Error(QStringLiteral("Paramètre inconnu : %1").arg(key));
        const std::optional<qint32> number = parseIniInteger(value);
        if (!number)
            throw Error(msg::notInteger(value));
        // The number goes through clampGameSetting, so the value written and printed can differ
        // from the one typed.
        changes.emplace_back(*setting, clampGameSetting(*setting, *number));
    }

    const QString gameFolder = args.gameFolder(context.settingsFolder);
    // Changes need a folder to be written to, so without one they are refused. A plain display
    // only gets the message on the error stream and goes on.
    if (gameFolder.isEmpty() && !changes.empty())
        throw Error(noGameFolder());
    if (gameFolder.isEmpty())
        *streams.err << noGameFolder() << Qt::endl;

    GameProperties properties = readGameProperties(gameFolder);
    if (!changes.empty()) {
        // The changes are applied in the order typed, so the last value wins when a key is given
        // twice.
        for (const auto &[setting, value] : changes)
            properties[setting] = value;
        writeGameProperties(gameFolder, properties);
    }
    printJson(streams, toJson(properties));
}

} // namespace vz::cli
