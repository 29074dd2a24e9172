#include "toolcommands.h"

#include "clisupport.h"
#include "dateconversion.h"
#include "editorfolder.h"
#include "error.h"
#include "filelist.h"
#include "gamedate.h"
#include "gameproperties.h"
#include "squadronfile.h"

#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <optional>

namespace vz::cli {

namespace {

const char *const SquadronsUsage = "Utilisation : vazavod-cli squadrons [--game-folder DOSSIER]\n";
const char *const FilelistUsage = "Utilisation : vazavod-cli filelist [--game-folder DOSSIER]\n";
const char *const DateUsage = "Utilisation : vazavod-cli date DATE | --number NOMBRE | --hex HEXADÉCIMAL\n";

// The options of a command, each taking one value, and its positional arguments.
struct Parsed
{
    std::map<QString, QString> options;
    QStringList positional;
};

Parsed parse(const QStringList &args, const QStringList &known)
{
    Parsed p;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!arg.startsWith(QLatin1String("--"))) {
            p.positional.append(arg);
            continue;
        }
        if (!known.contains(arg))
            throw unknownOption(arg);
        if (i + 1 >= args.size())
            throw missingValue(arg);
        if (p.options.count(arg))
            throw UsageError{QStringLiteral("L'option %1 est donnée deux fois.").arg(arg)};
        p.options[arg] = args.at(++i);
    }
    return p;
}

// --game-folder as given, else the game folder recorded in the editor's settings file.
QString gameFolderOf(const Parsed &p, const QString &editorFolder)
{
    const auto it = p.options.find(QStringLiteral("--game-folder"));
    if (it != p.options.end())
        return withSeparator(it->second);
    return gameFolderFromSettings(withSeparator(editorFolder));
}

Parsed parseGameFolderOnly(const QStringList &args)
{
    Parsed p = parse(args, {QStringLiteral("--game-folder")});
    if (!p.positional.isEmpty())
        throw wrongArgumentCount();
    return p;
}

QJsonValue offsetValue(qint64 offset)
{
    return offset == NoRecord ? QJsonValue() : QJsonValue(offset);
}

QJsonObject squadronJson(int index, const SquadronRecord &r)
{
    if (!r.error.isEmpty()) {
        return {{QStringLiteral("index"), index},
                {QStringLiteral("offset"), offsetValue(r.offset)},
                {QStringLiteral("name"), r.name},
                {QStringLiteral("error"), r.error}};
    }
    return {{QStringLiteral("index"), index},
            {QStringLiteral("offset"), offsetValue(r.offset)},
            {QStringLiteral("name"), r.name},
            {QStringLiteral("id"), r.identifier},
            {QStringLiteral("type"), r.type},
            {QStringLiteral("nationality"), r.nationality},
            {QStringLiteral("quality"), r.quality},
            {QStringLiteral("airfields"), QJsonArray::fromStringList(r.airfields)},
            {QStringLiteral("planes"), QJsonArray::fromStringList(r.planes)}};
}

QJsonObject bitmapJson(const QString &name, const BitmapDecoding &d)
{
    QJsonObject o{{QStringLiteral("name"), name}};
    if (d.plane)
        o.insert(QStringLiteral("plane"), *d.plane);
    if (d.part)
        o.insert(QStringLiteral("part"), *d.part);
    if (d.owner)
        o.insert(QStringLiteral("owner"), *d.owner);
    if (!d.error.isEmpty())
        o.insert(QStringLiteral("error"), d.error);
    return o;
}

} // namespace

int squadronsCommand(const QStringList &args, const Streams &streams, const QString &editorFolder)
{
    return guardedCommand(streams, SquadronsUsage, [&] {
        const QString gameFolder = gameFolderOf(parseGameFolderOnly(args), editorFolder);
        const Bytes bytes = readFileBytes(squadronFilePath(gameFolder));
        const SquadronList list = readSquadronNames(bytes);
        QJsonArray records;
        for (int k = 0; k < list.offsets.size(); ++k)
            records.append(squadronJson(k, squadronRecord(bytes, list.offsets.at(k))));
        printJson(streams, {{QStringLiteral("records"), records},
                            {QStringLiteral("problems"), QJsonArray::fromStringList(list.problems)}});
    });
}

int filelistCommand(const QStringList &args, const Streams &streams, const QString &editorFolder)
{
    return guardedCommand(streams, FilelistUsage, [&] {
        const QString gameFolder = gameFolderOf(parseGameFolderOnly(args), editorFolder);
        // Read in the viewer's order: the file list, then the squadron names.
        const FileList files = readFilelist(filelistPath(gameFolder));
        const SquadronList squadrons = readSquadronNames(squadronFilePath(gameFolder));
        QJsonArray bitmaps;
        for (const QString &name : files.names)
            bitmaps.append(bitmapJson(name, decodeBitmapName(name, squadrons.names)));
        const QStringList problems = files.problems + squadrons.problems;
        printJson(streams, {{QStringLiteral("count"), files.count},
                            {QStringLiteral("bitmaps"), bitmaps},
                            {QStringLiteral("problems"), QJsonArray::fromStringList(problems)}});
    });
}

int dateCommand(const QStringList &args, const Streams &streams)
{
    return guardedCommand(streams, DateUsage, [&] {
        const Parsed p = parse(args, {QStringLiteral("--number"), QStringLiteral("--hex")});
        const auto number = p.options.find(QStringLiteral("--number"));
        const auto hex = p.options.find(QStringLiteral("--hex"));
        const int forms = int(number != p.options.end()) + int(hex != p.options.end()) + int(p.positional.size());
        if (forms != 1)
            throw wrongArgumentCount();

        const RegionalFormat format;
        if (p.positional.size() == 1) {
            const QString text = p.positional.first();
            const auto converted = convertTypedDate(text, format);
            if (!converted)
                throw Error(msg::notDate(text));
            printJson(streams, {{QStringLiteral("day_number"), converted->dayNumber},
                                {QStringLiteral("hex"), converted->hex},
                                {QStringLiteral("string"), converted->string}});
            return;
        }
        // The hexadecimal field is read as "$" followed by its text.
        const QString text = number != p.options.end() ? number->second : QLatin1Char('$') + hex->second;
        const auto value = parseFieldInteger(text);
        if (!value)
            throw Error(msg::notInteger(text));
        printJson(streams, {{QStringLiteral("day_number"), *value},
                            {QStringLiteral("shown"), shownDayNumber(*value, format)}});
    });
}

} // namespace vz::cli
