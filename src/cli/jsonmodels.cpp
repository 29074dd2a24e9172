/*
 * Turns campaign data into JSON in two ways. Dates and squadron rosters become QJsonObjects, which
 * sort their own keys; the full campaign view is streamed through a JsonWriter, pilot by pilot,
 * while it is being built. The writer puts keys out in the order of the calls, so the streaming
 * functions must keep them sorted by hand. Repeated line texts are cached across all the pilots of
 * one view.
 */
#include "cli/jsonmodels.h"

#include "cli/jsonwriter.h"

#include <QJsonArray>

#include <array>

using namespace Qt::StringLiterals;

namespace vz::cli {

QJsonObject toJson(const DayDate &date)
{
    return {
        {QStringLiteral("day_number"), date.dayNumber},
        {QStringLiteral("shown"), date.shown},
        {QStringLiteral("iso"), date.date ? QJsonValue(date.date->toString(Qt::ISODate)) : QJsonValue()},
    };
}

QJsonObject toJson(const SquadronRoster &roster)
{
    QJsonArray rows;
    for (const RosterRow &r : roster.rows) {
        QJsonObject o{{QStringLiteral("tab"), r.tab}, {QStringLiteral("offset"), r.offset}};
        // A row that could not be read keeps only its tab, offset and error, so no placeholder
        // values pass for a pilot's data.
        if (!r.error.isEmpty()) {
            o.insert(QStringLiteral("error"), r.error);
            rows.append(o);
            continue;
        }
        o.insert(QStringLiteral("rank"), r.rank);
        o.insert(QStringLiteral("rank_name"), r.rankName);
        o.insert(QStringLiteral("last_name"), r.lastName);
        o.insert(QStringLiteral("first_name"), r.firstName);
        o.insert(QStringLiteral("nationality"), r.nationality);
        o.insert(QStringLiteral("nationality_name"), r.nationalityName);
        o.insert(QStringLiteral("score"), double(r.score));
        o.insert(QStringLiteral("score_shown"), r.scoreShown);
        o.insert(QStringLiteral("confirmed_victories"), r.confirmed);
        o.insert(QStringLiteral("probable_victories"), r.probable);
        o.insert(QStringLiteral("medals"), r.medals);
        o.insert(QStringLiteral("flying_time"), double(r.flyingTime));
        o.insert(QStringLiteral("flying_time_shown"), r.flyingTimeShown);
        o.insert(QStringLiteral("enlistment"), toJson(r.enlistment));
        // Unlike "iso" in a date, an absent status leaves its key out altogether.
        if (r.status)
            o.insert(QStringLiteral("status"),
                     QJsonObject{{QStringLiteral("code"), *r.status}, {QStringLiteral("name"), r.statusName}});
        o.insert(QStringLiteral("portrait"), r.portrait);
        rows.append(o);
    }
    return {
        {QStringLiteral("file"), roster.file},
        {QStringLiteral("squadron"), roster.squadronName},
        {QStringLiteral("pilots"), rows},
        {QStringLiteral("problems"), QJsonArray::fromStringList(roster.problems)},
    };
}

namespace {

// What QDate::toString(Qt::ISODate) writes for the years 1 to 9999, the only ones a DayDate
// keeps, written as plain bytes: its call was a twentieth of a show of thousands of sheets.
void writeIsoDate(JsonWriter &w, const QDate &date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // An invalid QDate gives year 0 and so takes Qt's own path as well. The digit arithmetic below
    // holds for at most four digits: 1917 gives 1, 19 % 10 = 9, 191 % 10 = 1 and 7.
    if (year < 1 || year > 9999) {
        w.value(date.toString(Qt::ISODate));
        return;
    }
    const char text[10] = {
        char('0' + year / 1000),
        char('0' + year / 100 % 10),
        char('0' + year / 10 % 10),
        char('0' + year % 10),
        '-',
        char('0' + month / 10),
        char('0' + month % 10),
        '-',
        char('0' + day / 10),
        char('0' + day % 10),
    };
    // The array has no terminating zero, so its length is passed explicitly.
    w.value(QLatin1StringView(text, 10));
}

// The keys in the order QJsonObject sorts them, so that the bytes match toJson's.
void write(JsonWriter &w, const DayDate &date)
{
    w.beginObject();
    w.field("day_number"_L1, date.dayNumber);
    w.key("iso"_L1);
    if (date.date)
        writeIsoDate(w, *date.date);
    else
        w.null();
    w.field("shown"_L1, date.shown);
    w.endObject();
}

// What a view's lines repeat, kept as the answer's bytes: their days, and their names escaped by
// code, each checked against the line's name (a view's lines name a few dozen planes and medals).
class LineTexts
{
public:
    LineParts victory(const VictoryLine &line) { return m_heads.victory(line); }
    LineParts medal(const MedalLine &line) { return m_heads.medal(line); }
    QByteArrayView planeName(const VictoryLine &line, QStringView name)
    {
        return escaped(m_planes, line.planeType, name);
    }
    QByteArrayView medalName(const MedalLine &line, QStringView name) { return escaped(m_medals, line.code, name); }

private:
    struct Name
    {
        qint32 code = 0;
        QString text;
        QByteArray escaped;
        bool made = false;
    };
    using Names = std::array<Name, 64>;
    // A table of 64 slots where a newcomer replaces the holder: codes 5 and 69 share slot 5 and
    // evict each other. The cast to unsigned keeps a negative code in range, -1 landing in slot
    // 63. The text is compared too, so a code that arrives with another name is escaped afresh.
    // The returned view points into the slot and must be used before that slot is refilled.
    static QByteArrayView escaped(Names &names, qint32 code, QStringView text)
    {
        Name &n = names[quint32(code) % names.size()];
        if (!n.made || n.code != code || QStringView(n.text) != text) {
            n.code = code;
            n.text = text.toString();
            n.escaped = JsonWriter::escapedText(text);
            n.made = true;
        }
        return n.escaped;
    }

    LineHeads m_heads;
    Names m_planes;
    Names m_medals;
};

// A new key must be placed by character order: "medal_strip" comes before "medals" because "_"
// sorts before "s", and "flying_time" before the longer "flying_time_label".
void write(JsonWriter &w, const PilotSheet &sheet, LineTexts &lines)
{
    w.beginObject();
    w.key("enlistment"_L1);
    write(w, sheet.enlistment);
    w.field("first_name"_L1, sheet.firstName);
    w.field("flying_time"_L1, double(sheet.flyingTime));
    w.field("flying_time_label"_L1, sheet.flyingTimeLabel);
    w.field("last_name"_L1, sheet.lastName);
    w.key("medal_strip"_L1);
    w.beginArray();
    for (const MedalSlot &s : sheet.medalStrip)
        w.object(JsonWriter::Number{"code"_L1, s.code}, JsonWriter::Number{"count"_L1, s.count},
                 JsonWriter::Number{"x"_L1, s.x});
    w.endArray();
    w.key("medals"_L1);
    w.beginArray();
    // A sheet's lines are handed as they go, so that the buffer stays a piece long (a sheet of
    // thousands of lines is hundreds of kilobytes).
    for (const MedalLine &m : sheet.medals) {
        const LineParts line = lines.medal(m);
        // The name goes in as bytes that are already escaped, so it must not pass through the
        // escaping a second time.
        w.object(JsonWriter::Number{"code"_L1, m.code},
                 JsonWriter::TwoPartText{"line"_L1, line.head, lines.medalName(m, line.name)});
        w.flushIfFull();
    }
    w.endArray();
    w.field("nationality"_L1, sheet.nationality);
    w.field("nationality_name"_L1, sheet.nationalityName);
    w.field("offset"_L1, sheet.offset);
    w.field("portrait"_L1, sheet.portrait);
    // For a player the key appears even with an empty list; for other pilots it is absent.
    if (sheet.isPlayer) {
        w.key("promotions"_L1);
        w.beginArray();
        for (const QString &line : sheet.promotions)
            w.value(line);
        w.endArray();
    }
    w.field("rank"_L1, int(sheet.rank));
    w.field("rank_name"_L1, sheet.rankName);
    w.field("score"_L1, double(sheet.score));
    w.field("score_shown"_L1, sheet.scoreShown);
    // Needs both conditions: a status held by a pilot who is not the player is not written.
    if (sheet.isPlayer && sheet.status) {
        w.key("status"_L1);
        w.object(JsonWriter::Number{"code"_L1, sheet.status->code},
                 JsonWriter::Number{"offset"_L1, sheet.status->offset});
    }
    w.key("traits"_L1);
    w.beginArray();
    for (const qint32 t : sheet.traits)
        w.value(t);
    w.endArray();
    w.key("victories"_L1);
    w.beginArray();
    for (const VictoryLine &v : sheet.victories) {
        const LineParts line = lines.victory(v);
        w.object(JsonWriter::TwoPartText{"line"_L1, line.head, lines.planeName(v, line.name)},
                 JsonWriter::Number{"plane_type"_L1, v.planeType});
        // Hands the buffer on once it holds 64 KB, even in the middle of a sheet.
        w.flushIfFull();
    }
    w.endArray();
    w.endObject();
}

void write(JsonWriter &w, const SquadronPanel &s)
{
    w.beginObject();
    w.key("airfield"_L1);
    // A missing airfield is written as null, so the key stays in the answer.
    if (s.airfield)
        w.value(*s.airfield);
    else
        w.null();
    w.field("airfield_code"_L1, s.airfieldCode);
    w.field("airfield_label"_L1, s.airfieldLabel);
    w.key("current_date"_L1);
    write(w, s.currentDate);
    w.field("insignia_file"_L1, s.insigniaFile);
    w.field("insignia_number"_L1, s.insigniaNumber);
    w.field("name"_L1, s.name);
    w.field("service"_L1, s.service);
    w.field("service_name"_L1, s.serviceName);
    w.endObject();
}

} // namespace

void printCampaignView(const Streams &streams, const Bytes &bytes, const EditorTables &tables,
                       const RegionalFormat &format)
{
    JsonWriter w(streams.out);
    // Shared by all the sheets, so a plane or medal name escaped for one pilot can serve the next.
    LineTexts lines;
    // Nothing is written before the header is checked: a file refused prints no half answer.
    bool started = false;
    // Opens the answer up to its pilot array, on the first call only. Streaming pilots this early
    // fits the sorted order, since only "file" comes before "pilots", while "problems", "roster"
    // and "squadron" follow and can wait for the finished view.
    const auto start = [&] {
        if (started)
            return;
        started = true;
        w.beginObject();
        w.field("file"_L1, bytes.path());
        w.key("pilots"_L1);
        w.beginArray();
    };
    const CampaignView view = buildCampaignView(bytes, tables, format, [&](PilotResult &&p) {
        start();
        if (p.sheet) {
            write(w, *p.sheet, lines);
        } else {
            // A pilot without a sheet still takes its place in the array, as an object with the
            // error and the offset.
            w.object(JsonWriter::Text{"error"_L1, p.error}, JsonWriter::Number{"offset"_L1, p.offset});
        }
        w.flushIfFull();
    });
    // With no pilot at all the callback never ran; this call then opens the object, so that the
    // answer holds an empty "pilots" array and the closing calls below have something to close.
    start();
    w.endArray();
    w.key("problems"_L1);
    w.beginArray();
    for (const QString &problem : view.problems)
        w.value(problem);
    w.endArray();
    w.key("roster"_L1);
    w.beginArray();
    for (const RosterEntry &e : view.model.roster)
        w.object(JsonWriter::Text{"caption"_L1, e.caption}, JsonWriter::Number{"offset"_L1, e.offset});
    w.endArray();
    w.key("squadron"_L1);
    write(w, view.model.squadron);
    w.endObject();
    // Hands over what is still in the buffer; an answer under 64 KB reaches the stream only here.
    w.finish();
}

} // namespace vz::cli
