// Writes the squadron table of a builder campaign as CSV in both styles, and what each row must
// read back as, for csv_readback.py: a real CSV reader, not our own, judges the files.
#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/regionalformat.h"
#include "campaign/roster.h"
#include "campaign/rostercsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstdio>

using namespace vz;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: csvsamples FOLDER\n", stderr);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    build::Campaign c = build::sampleCampaign();
    // Every character that a field must be quoted for, in one style or the other.
    c.player.lastName = QStringLiteral("Lefèvre; dit \"l'As\", de Reims");
    c.squadron[0].firstName = QStringLiteral("Roland\nGeorges");
    c.squadron[2].flyingTime = 1234.75f;
    const Bytes bytes(build::buildCampaign(c).bytes, QStringLiteral("campgn01.dat"));
    const SquadronRoster roster = rosterOf(buildCampaignView(bytes, {}, RegionalFormat()), {}, RegionalFormat());

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    writeRosterCsv(folder.filePath(QStringLiteral("fr.csv")), roster.rows, CsvStyle::French);
    writeRosterCsv(folder.filePath(QStringLiteral("en.csv")), roster.rows, CsvStyle::English);
    QJsonArray rows;
    for (const RosterRow &r : roster.rows)
        rows.append(QJsonObject{{QStringLiteral("last_name"), r.lastName},
                                {QStringLiteral("first_name"), r.firstName},
                                {QStringLiteral("flying_time"), double(r.flyingTime)},
                                {QStringLiteral("confirmed"), r.confirmed},
                                {QStringLiteral("enlistment"), r.enlistment.date->toString(Qt::ISODate)}});
    QFile expected(folder.filePath(QStringLiteral("expected.json")));
    if (!expected.open(QIODevice::WriteOnly))
        return 1;
    expected.write(QJsonDocument(QJsonObject{{QStringLiteral("columns"), int(RosterTableModel::ColumnCount)},
                                             {QStringLiteral("rows"), rows}})
                       .toJson());
    return 0;
}
