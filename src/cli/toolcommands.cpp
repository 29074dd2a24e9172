/*
 * Answers three commands with JSON: the squadron records, the decoded bitmap names and a date
 * conversion. The two viewers read files of the game folder and put the problems found there into
 * the answer beside the data, so that a partly readable file still gives output. The date command
 * reads no game file and throws on arguments it cannot use. The helpers above the commands shape
 * one squadron or one bitmap each.
 */
#include "cli/toolcommands.h"

#include "cli/clisupport.h"
#include "campaign/dateconversion.h"
#include "campaign/editorfolder.h"
#include "campaign/error.h"
#include "campaign/filelist.h"
#include "campaign/gamedate.h"
#include "campaign/gameproperties.h"
#include "campaign/squadronfile.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vz::cli {

namespace {

QJsonValue offsetValue(qint64 offset)
{
    // A default QJsonValue is null, so a record without a place in the file shows "offset": null
    // rather than the marker's number.
    return offset == NoRecord ? QJsonValue() : QJsonValue(offset);
}

QJsonObject squadronJson(int index, const SquadronRecord &r)
{
    // A record whose reading stopped gives its error in place of the fields from "id" on; a reader
    // can tell the two shapes apart by the "error" key.
    if (r.stop != SquadronRecord::Stop::None) {
        return {{QStringLiteral("index"), index},
                {QStringLiteral("offset"), offsetValue(r.offset)},
                {QStringLiteral("name"), r.name},
                {QStringLiteral("error"), squadronRecordError(r)}};
    }
    return {{QStringLiteral("index"), index},
            {QStringLiteral("offset"), offsetValue(r.offset)},
            {QStringLiteral("name"), r.name},
            {QStringLiteral("id"), r.identifier},
            {QStringLiteral("type"), r.type},
            {QStringLiteral("nationality"), r.nationality},
            {QStringLiteral("quality"), r.quality},
            {QStringLiteral("airfields"), QJsonArray::fromStringList(squadronAirfieldLines(r))},
            {QStringLiteral("planes"), QJsonArray::fromStringList(squadronPlaneLines(r))}};
}

QJsonObject bitmapJson(const QString &name, const BitmapDecoding &d)
{
    // Parts that were not decoded leave their key out instead of giving null. A failure adds
    // "error" beside whatever was decoded before it.
    QJsonObject o{{QStringLiteral("name"), name}};
    if (d.plane)
        o.insert(QStringLiteral("plane"), *d.plane);
    if (d.part)
        o.insert(QStringLiteral("part"), *d.part);
    if (d.owner)
        o.insert(QStringLiteral("owner"), *d.owner);
    if (d.failure != BitmapDecoding::Failure::None)
        o.insert(QStringLiteral("error"), bitmapDecodingError(d));
    return o;
}

} // namespace

void squadronsCommand(const Invocation &args, const Context &context)
{
    const Streams &streams = context.streams;
    const QString gameFolder = args.gameFolder(context.settingsFolder);
    const Bytes bytes = readFileBytes(squadronFilePath(gameFolder));
    // The offsets index into these same bytes, which squadronRecord reads again below, so the file
    // is read once for both.
    const SquadronList list = readSquadronNames(bytes);
    QJsonArray records;
    // One entry for each k, stopped records included, so a record's place in the array equals its
    // "index". The list of offsets must hold RecordCount entries.
    for (int k = 0; k < squadronfile::RecordCount; ++k)
        records.append(squadronJson(k, squadronRecord(bytes, list.offsets.at(k))));
    printJson(streams,
              {{QStringLiteral("records"), records},
               {QStringLiteral("problems"), QJsonArray::fromStringList(squadronProblemTexts(list))}});
}

void filelistCommand(const Invocation &args, const Context &context)
{
    const Streams &streams = context.streams;
    const QString gameFolder = args.gameFolder(context.settingsFolder);
    // Read in the viewer's order: the file list, then the squadron names.
    const FileList files = readFilelist(filelistPath(gameFolder));
    const SquadronList squadrons = readSquadronNames(squadronFilePath(gameFolder));
    const QStringList squadronNames = squadrons.names();
    QJsonArray bitmaps;
    for (const qint32 code : files.codes) {
        const QString name = bitmapName(code);
        bitmaps.append(bitmapJson(name, decodeBitmapName(name, squadronNames)));
    }
    // Problems of the file list come first, then those of the squadron names.
    const QStringList problems = filelistProblems(files) + squadronProblemTexts(squadrons);
    printJson(streams,
              {{QStringLiteral("count"), files.count},
               {QStringLiteral("bitmaps"), bitmaps},
               {QStringLiteral("problems"), QJsonArray::fromStringList(problems)}});
}

void dateCommand(const Invocation &p, const Context &context)
{
    const Streams &streams = context.streams;
    const auto number = p.value(QStringLiteral("--number"));
    const auto hex = p.value(QStringLiteral("--hex"));
    // Exactly one form may be given: a date together with --hex counts 0 + 1 + 1 = 2 and is
    // refused, as is no argument at all, which counts 0.
    const int forms = int(number.has_value()) + int(hex.has_value()) + int(p.positional.size());
    if (forms != 1)
        throw wrongArgumentCount();

    const RegionalFormat format;
    if (p.positional.size() == 1) {
        const QString text = p.positional.first();
        const auto converted = convertTypedDate(text, format);
        if (!converted)
            throw Error(msg::notDate(text));
        printJson(streams,
                  {{QStringLiteral("day_number"), converted->dayNumber},
                   {QStringLiteral("hex"), converted->hex},
                   {QStringLiteral("string"), converted->string}});
        return;
    }
    // The hexadecimal field is read as "$" followed by its text.
    const QString text = number ? *number : QLatin1Char('$') + *hex;
    // --hex 1F and --number $1F reach the parser as the same text, "$1F"; an error message for
    // --hex therefore shows the "$" too.
    const auto value = parseFieldInteger(text);
    if (!value)
        throw Error(msg::notInteger(text));
    printJson(streams,
              {{QStringLiteral("day_number"), *value}, {QStringLiteral("shown"), shownDayNumber(*value, format)}});
}

} // namespace vz::cli
