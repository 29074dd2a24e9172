#include "propertiescommand.h"

#include "clisupport.h"
#include "editorfolder.h"
#include "error.h"
#include "gameproperties.h"
#include "inifile.h"

#include <QJsonObject>

#include <optional>
#include <utility>
#include <vector>

namespace vz::cli {

namespace {

const char *const Usage = "Utilisation : vazavod-cli properties [--game-folder DOSSIER] [--set CLÉ=VALEUR ...]\n";

struct Options
{
    std::optional<QString> gameFolder;
    std::vector<std::pair<QString, QString>> assignments; // KEY, VALUE as typed
};

Options parse(const QStringList &args)
{
    Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool known = arg == QLatin1String("--game-folder") || arg == QLatin1String("--set");
        if (!known)
            throw arg.startsWith(QLatin1String("--")) ? unknownOption(arg) : wrongArgumentCount();
        if (i + 1 >= args.size())
            throw missingValue(arg);
        const QString value = args.at(++i);
        if (arg == QLatin1String("--game-folder")) {
            options.gameFolder = value;
            continue;
        }
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw UsageError{QStringLiteral("L'option --set attend CLÉ=VALEUR : %1").arg(value)};
        options.assignments.emplace_back(value.left(equals).trimmed(), value.mid(equals + 1).trimmed());
    }
    return options;
}

QJsonObject toJson(const GameProperties &properties)
{
    QJsonObject object;
    for (const GameSettingInfo &info : gameSettings())
        object.insert(QLatin1String(info.key), properties[info.setting]);
    return object;
}

} // namespace

int propertiesCommand(const QStringList &args, const Streams &streams, const QString &editorFolder)
{
    return guardedCommand(streams, Usage, [&] {
        const Options options = parse(args);

        // Every value is checked before anything is read or written.
        std::vector<std::pair<GameSetting, qint32>> changes;
        for (const auto &[key, value] : options.assignments) {
            const std::optional<GameSetting> setting = gameSettingByKey(key);
            if (!setting)
                throw Error(QStringLiteral("Paramètre inconnu : %1").arg(key));
            const std::optional<qint32> number = parseIniInteger(value);
            if (!number)
                throw Error(msg::notInteger(value));
            changes.emplace_back(*setting, clampGameSetting(*setting, *number));
        }

        const QString gameFolder
            = options.gameFolder ? withSeparator(*options.gameFolder) : gameFolderFromSettings(editorFolder);
        if (gameFolder.isEmpty() && !changes.empty())
            throw Error(noGameFolder());
        if (gameFolder.isEmpty())
            *streams.err << noGameFolder() << Qt::endl;

        GameProperties properties = readGameProperties(gameFolder);
        if (!changes.empty()) {
            for (const auto &[setting, value] : changes)
                properties[setting] = value;
            writeGameProperties(gameFolder, properties);
        }
        printJson(streams, toJson(properties));
    });
}

} // namespace vz::cli
