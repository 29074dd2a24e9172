#include "cli/jsonmodels.h"

#include <QJsonArray>

namespace vz::cli {

QJsonObject toJson(const DayDate &date)
{
    return {
        {QStringLiteral("day_number"), date.dayNumber},
        {QStringLiteral("shown"), date.shown},
        {QStringLiteral("iso"), date.date ? QJsonValue(date.date->toString(Qt::ISODate)) : QJsonValue()},
    };
}

QJsonObject toJson(const PilotSheet &sheet)
{
    QJsonArray traits;
    for (const qint32 t : sheet.traits)
        traits.append(t);
    QJsonArray victories;
    for (const VictoryLine &v : sheet.victories)
        victories.append(QJsonObject{{QStringLiteral("line"), v.text}, {QStringLiteral("plane_type"), v.planeType}});
    QJsonArray medals;
    for (const MedalLine &m : sheet.medals)
        medals.append(QJsonObject{{QStringLiteral("line"), m.text}, {QStringLiteral("code"), m.code}});
    QJsonArray strip;
    for (const MedalSlot &s : sheet.medalStrip)
        strip.append(QJsonObject{
            {QStringLiteral("code"), s.code}, {QStringLiteral("count"), s.count}, {QStringLiteral("x"), s.x}});

    QJsonObject o{
        {QStringLiteral("offset"), sheet.offset},
        {QStringLiteral("last_name"), sheet.lastName},
        {QStringLiteral("first_name"), sheet.firstName},
        {QStringLiteral("nationality"), sheet.nationality},
        {QStringLiteral("nationality_name"), sheet.nationalityName},
        {QStringLiteral("rank"), sheet.rank},
        {QStringLiteral("rank_name"), sheet.rankName},
        {QStringLiteral("traits"), traits},
        {QStringLiteral("enlistment"), toJson(sheet.enlistment)},
        {QStringLiteral("portrait"), sheet.portrait},
        {QStringLiteral("flying_time"), double(sheet.flyingTime)},
        {QStringLiteral("flying_time_label"), sheet.flyingTimeLabel},
        {QStringLiteral("score"), double(sheet.score)},
        {QStringLiteral("score_shown"), sheet.scoreShown},
        {QStringLiteral("victories"), victories},
        {QStringLiteral("medals"), medals},
        {QStringLiteral("medal_strip"), strip},
    };
    if (sheet.isPlayer) {
        o.insert(QStringLiteral("promotions"), QJsonArray::fromStringList(sheet.promotions));
        if (sheet.status)
            o.insert(QStringLiteral("status"),
                     QJsonObject{{QStringLiteral("code"), sheet.status->code},
                                 {QStringLiteral("offset"), sheet.status->offset}});
    }
    return o;
}

QJsonObject toJson(const CampaignView &view)
{
    const SquadronPanel &s = view.model.squadron;
    const QJsonObject squadron{
        {QStringLiteral("name"), s.name},
        {QStringLiteral("airfield_code"), s.airfieldCode},
        {QStringLiteral("airfield_label"), s.airfieldLabel},
        {QStringLiteral("airfield"), s.airfield ? QJsonValue(*s.airfield) : QJsonValue()},
        {QStringLiteral("service"), s.service},
        {QStringLiteral("service_name"), s.serviceName},
        {QStringLiteral("insignia_number"), s.insigniaNumber},
        {QStringLiteral("insignia_file"), s.insigniaFile},
        {QStringLiteral("current_date"), toJson(s.currentDate)},
    };
    QJsonArray roster;
    for (const RosterEntry &e : view.model.roster)
        roster.append(QJsonObject{{QStringLiteral("offset"), e.offset}, {QStringLiteral("caption"), e.caption}});
    QJsonArray pilots;
    for (const PilotResult &p : view.pilots) {
        if (p.sheet)
            pilots.append(toJson(*p.sheet));
        else
            pilots.append(QJsonObject{{QStringLiteral("offset"), p.offset}, {QStringLiteral("error"), p.error}});
    }
    return {
        {QStringLiteral("file"), view.file},
        {QStringLiteral("squadron"), squadron},
        {QStringLiteral("roster"), roster},
        {QStringLiteral("pilots"), pilots},
        {QStringLiteral("problems"), QJsonArray::fromStringList(view.problems)},
    };
}

QJsonObject toJson(const SquadronRoster &roster)
{
    QJsonArray rows;
    for (const RosterRow &r : roster.rows) {
        QJsonObject o{{QStringLiteral("tab"), r.tab}, {QStringLiteral("offset"), r.offset}};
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

} // namespace vz::cli
