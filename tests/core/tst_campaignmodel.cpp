/*
 * Checks how campaign save bytes become the squadron panel, the pilot tabs and the pilot sheets.
 * Nearly every case fills a Campaign, has the builder turn it into bytes, patches or cuts those
 * bytes if needed, and reads them back through buildCampaignModel(), buildPilotSheet() or the view
 * functions. Small text tables supply ranks and medals, so an expected string shows which key was
 * looked up. The tests share no campaign, only function-local static tables that stay as first
 * loaded, and the French locale must be set before any of them runs because the expected texts
 * depend on it.
 */
#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/error.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/squadronpanel.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <climits>

using namespace vz;
using build::Campaign;
using build::Entry;
using build::Pilot;
using vz::test::errorOf;

namespace {
// Small text tables: enough names to see which key was asked for.
struct Tables
{
    // Holds the table files and is removed along with this struct. wholeView() also writes its
    // campaign file here.
    QTemporaryDir dir;
    EditorTables tables;
    // The tables go through real files, so the tests depend on LoadFromFile() coping with tabs,
    // CRLF line ends and single-byte accents, as in the literals below.
    Tables()
    {
        // The literal is split after \xe9 because a hex escape takes every hex digit that follows:
        // the "da" of "daille" would otherwise become part of the escape.
        const QByteArray medals = "0003\tCroix de guerre\r\n0007\tM\xe9"
                                  "daille militaire\r\n";
        // The first two digits of a key are the service and the last two the rank: service 1 with
        // rank 4 finds 0104, Sous-lieutenant. Rank 9 has no row in either rank table, and the
        // tests use it as the unknown rank.
        const QByteArray ranks = "0102\tSergent\r\n0103\tAdjudant\r\n0104\tSous-lieutenant\r\n0100\tSoldat\r\n"
                                 "0001\tGefreiter\r\n";
        const QByteArray shortRanks = "0101\tCpl\r\n0102\tSgt\r\n0103\tAdj\r\n0104\tS/Lt\r\n";
        tables.medals.LoadFromFile(test::writeFile(dir, "Medals.txt", medals));
        tables.ranks.LoadFromFile(test::writeFile(dir, "Ranks.txt", ranks));
        tables.shortRanks.LoadFromFile(test::writeFile(dir, "Short Ranks.txt", shortRanks));
    }
};

// The file name given here is only a label for the bytes; nothing is read from disk.
Bytes bytesOf(const Campaign &c)
{
    return Bytes(build::buildCampaign(c).bytes, QStringLiteral("campgn01.dat"));
}

CampaignModel panelOf(const Campaign &c)
{
    // Built on the first call and kept until the program ends, so data rows do not write the table
    // files again. sheetOf() has a separate copy of its own.
    static Tables t;
    return buildCampaignModel(bytesOf(c), t.tables.shortRanks, RegionalFormat());
}

// Takes raw bytes instead of a Campaign, so that a test can patch or shorten the record first. The
// offset is the start of a pilot's record, counted from the start of the file.
PilotSheet sheetOf(const QByteArray &bytes, qint64 offset)
{
    static Tables t;
    return buildPilotSheet(Bytes(bytes, QStringLiteral("campgn01.dat")), offset, t.tables.medals, t.tables.ranks,
                           RegionalFormat());
}

PilotSheet playerSheet(const Campaign &c)
{
    return sheetOf(build::buildCampaign(c).bytes, layout::PlayerPilot);
}

// Gives the list index message as the pattern it holds.
class ListIndexTranslator : public QTranslator
{
public:
    // An empty pattern would make translate() return an empty string for the message, so the
    // caller installs the translator only when it has a pattern.
    explicit ListIndexTranslator(QString pattern) : m_pattern(std::move(pattern)) { }
    // QTranslator reports itself empty as long as no translation file is loaded, and
    // installTranslator() then announces no language change. This one has text without a file, so
    // it must answer false.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Both context and source text must match exactly, so a change to the message's wording
        // has to be made here too. The null QString for other texts lets Qt go on to the next
        // translator or the source text.
        return qstrcmp(context, "vz::Core") == 0 && qstrcmp(source, "Index de liste hors limites (%1)") == 0
            ? m_pattern
            : QString();
    }

private:
    QString m_pattern;
};
} // namespace

class TestCampaignModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all the tests. The expected day/month order and the decimal comma, as in
    // "3,25 h", rely on it.
    void initTestCase() { test::pinFrenchLocale(); }

    // clang-format off
    void airfield_data()
    {
        QTest::addColumn<qint32>("code");
        QTest::addColumn<qint32>("fallback");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name"); // empty: no row, the window keeps its name
        // Only -1 hands over to the fallback: 35 is 0x23, padded to four digits as 0023. The -2
        // row has the same fallback and still shows its own code, FFFFFFFE, without a name.
        QTest::newRow("fallback used") << -1 << 35 << "Terrain (Code 0023 )" << "Marne- Gamma";
        QTest::newRow("both -1") << -1 << -1 << "Terrain (Code FFFFFFFF )" << "";
        QTest::newRow("code 200") << 200 << 0 << "Terrain (Code 00C8 )" << "Flandres- Ghistelles";
        QTest::newRow("code 533") << 533 << 0 << "Terrain (Code 0215 )" << "Alsace- Burlincourt";
        QTest::newRow("code 86 has no row") << 86 << 0 << "Terrain (Code 0056 )" << "";
        QTest::newRow("other negative") << -2 << 35 << "Terrain (Code FFFFFFFE )" << "";
        // Four digits are a minimum width, not a limit: 0x12345 keeps all five.
        QTest::newRow("five digits") << 0x12345 << 0 << "Terrain (Code 12345 )" << "";
    }
    // clang-format on

    void airfield()
    {
        QFETCH(qint32, code);
        QFETCH(qint32, fallback);
        QFETCH(QString, label);
        QFETCH(QString, name);
        Campaign c;
        c.airfield = code;
        c.fallbackAirfield = fallback;
        const SquadronPanel panel = panelOf(c).squadron;
        QCOMPARE(panel.airfieldLabel, label);
        // A missing airfield becomes a null QString, which Qt treats as equal to the empty name in
        // the data row.
        QCOMPARE(panel.airfield.value_or(QString()), name);
    }

    // clang-format off
    void insignia_data()
    {
        QTest::addColumn<qint32>("number");
        QTest::addColumn<QString>("file");
        // The number is written in upper-case hex with at least two digits: 10 gives 0A, 256 grows
        // to 100, and -1 appears as its 32-bit pattern FFFFFFFF.
        QTest::newRow("10") << 10 << "Insig0A.BMP";
        QTest::newRow("0") << 0 << "Insig00.BMP";
        QTest::newRow("255") << 255 << "InsigFF.BMP";
        QTest::newRow("256") << 256 << "Insig100.BMP";
        QTest::newRow("-1") << -1 << "InsigFFFFFFFF.BMP";
    }
    // clang-format on

    void insignia()
    {
        QFETCH(qint32, number);
        QFETCH(QString, file);
        Campaign c;
        c.player.insignia = number;
        QCOMPARE(panelOf(c).squadron.insigniaFile, file);
    }

    void serviceAndDate()
    {
        Campaign c;
        c.player.nationality = 2;
        // Dates are stored as day numbers: 2421229 is 01/01/1917 elsewhere in these tests, and 679
        // days later, 2421908, is 11/11/1918.
        c.currentDate = 2421908;
        const SquadronPanel panel = panelOf(c).squadron;
        QCOMPARE(panel.serviceName, QStringLiteral("Royal Flying Corps"));
        QCOMPARE(panel.serviceImage, 2);
        QCOMPARE(panel.currentDate.shown, QStringLiteral("11/11/1918"));

        c.player.nationality = 0x104; // the name follows the low byte, the image the whole value
        // 0x104 has the low byte 4, which still yields a name, while the whole value 260 matches
        // no image and gives -1.
        const SquadronPanel odd = panelOf(c).squadron;
        QCOMPARE(odd.serviceImage, -1);
        QVERIFY(!odd.serviceName.isEmpty());
    }

    // clang-format off
    void squadronName_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("star ends") << QByteArray("SPA 3*******") << "SPA 3";
        // The length is passed explicitly because the constructor would otherwise stop at the NUL
        // and drop the two bytes after it, which are there to prove that reading ends at the NUL.
        QTest::newRow("NUL ends") << QByteArray("Jasta\0xx", 8) << "Jasta";
        QTest::newRow("first byte star") << QByteArray("*abc") << "";
        QTest::newRow("accents") << QByteArray("Escadrille \xe9\xe8*") << "Escadrille éè";
        // Sixty letters run well past the field, so the cut at 41 can only come from the reader's
        // own limit, not from a byte that happens to follow.
        QTest::newRow("no terminator: 41 characters") << QByteArray(60, 'A') << QString(41, 'A');
    }
    // clang-format on

    void squadronName()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, name);
        QByteArray bytes = build::buildCampaign(Campaign()).bytes;
        // Replaces as many bytes as it inserts, so the file keeps its length and everything after
        // the name stays at its offset.
        bytes.replace(layout::SquadronName, field.size(), field);
        static Tables t;
        const CampaignModel model =
            buildCampaignModel(Bytes(bytes, QStringLiteral("c.dat")), t.tables.shortRanks, RegionalFormat());
        QCOMPARE(model.squadron.name, name);
    }

    void tabCaptions()
    {
        Campaign c = build::sampleCampaign(); // French service
        const CampaignModel model = panelOf(c);
        QStringList captions;
        for (const RosterEntry &e : model.roster)
            captions << e.caption;
        // Rank 4 of the player, 3 and 2 of the shown wingmen; rank 1 unknown gives the leading blank.
        QCOMPARE(captions, (QStringList{"S/Lt Lefèvre", "Adj Garros", "Sgt Nungesser"}));

        // The roster starts with the player, so squadron[0] is roster entry 1. Rank 9 has no short
        // name, and the caption keeps the separating blank in front of the last name.
        c.squadron[0].rank = 9;
        QCOMPARE(panelOf(c).roster.at(1).caption, QStringLiteral(" Garros"));
    }

    // The wingmen's captions, taken during the walk over the records, read as each record's own
    // rank and last name: short records many to a read, records longer than a window read
    // through the file, a name that fills its field, a record whose medal count lies past the
    // window and is damaged (the walk stops there, the pilot is still listed). Past the view's
    // bound on lines the walk no longer reads the long victory lists, only the medals with the
    // next record's head: the sheet cut in its victories, the first without lines, records whose
    // medal counts change from one to the next (the read is sized after the record before),
    // hidden records among them, records longer than a view.
    // clang-format off
    void walkedCaptions_data()
    {
        QTest::addColumn<int>("victories");
        QTest::addColumn<QByteArray>("nameField"); // over the second wingman's last name, when not empty
        QTest::addColumn<bool>("damagedMedals");   // the last wingman's count made negative
        QTest::addColumn<int>("wingmen");          // -1: the sample's
        QTest::addColumn<QVector<int>>("medals");  // each wingman's, in turn; empty: two each
        QTest::addColumn<int>("hideEvery");        // every so many wingmen hidden, 0: none
        // The wingmen's nationality, rank, enlistment, flying time and score changing at different
        // paces, so that each sheet shares some of them with the one before: false, all alike.
        QTest::addColumn<bool>("varied");
        // Deliberately empty despite its name: an empty list makes the test body give each wingman
        // two medals, codes 7 and 3.
        const QVector<int> two;
        // Each case runs twice, once on bytes in memory and once read back from a file. The first
        // word of the row's name is what the test body uses to choose, so it must stay "file" or
        // "memory".
        for (const bool file : {false, true}) {
            const char *how = file ? "file" : "memory";
            QTest::addRow("%s, short records", how) << 0 << QByteArray() << false << -1 << two << 0 << false;
            QTest::addRow("%s, records longer than a window", how) << 5000 << QByteArray() << false << -1 << two << 0 << false;
            // The head and the medal count in one view up to Bytes::ViewLength, apart past it.
            QTest::addRow("%s, medal count at the end of a view", how) << 3830 << QByteArray() << false << -1 << two << 0 << false;
            QTest::addRow("%s, medal count just past a view", how) << 3831 << QByteArray() << false << -1 << two << 0 << false;
            // Megabytes of short records: the walk's reads and the sheets' replace each other's windows.
            QTest::addRow("%s, many short records", how) << 100 << QByteArray() << false << 1500 << two << 0 << false;
            // 26 bytes fill the last name field completely, up to the first byte of the first
            // name, so only the field width can end the name.
            QTest::addRow("%s, a name without terminator", how) << 0 << QByteArray(26, 'N') << false << -1 << two << 0 << false;
            // One NUL byte, not an empty array: an empty array means that the name is left alone,
            // whereas this one overwrites its first byte and so empties the name.
            QTest::addRow("%s, an empty name", how) << 5000 << QByteArray("\0", 1) << false << -1 << two << 0 << false;
            QTest::addRow("%s, medal count damaged past the window", how) << 5000 << QByteArray() << true << -1 << two << 0 << false;
            QTest::addRow("%s, full sheets past the view's bound", how)
                << 1500 << QByteArray() << false << 60 << QVector<int>{1500} << 0 << false;
            QTest::addRow("%s, medal counts that change past the view's bound", how)
                << 1500 << QByteArray() << false << 60 << QVector<int>{1500, 2600, 0, 3900, 3, 2001, 1499} << 7 << false;
            QTest::addRow("%s, long records past the view's bound", how)
                << 5000 << QByteArray() << false << 30 << QVector<int>{1500, 4000, 0} << 5 << false;
            QTest::addRow("%s, medal count damaged past the view's bound", how)
                << 1500 << QByteArray() << true << 40 << QVector<int>{1500} << 0 << false;
            // Just long enough to be jumped over, and just too short.
            QTest::addRow("%s, victories of 16 KB past the view's bound", how)
                << 1024 << QByteArray() << false << 90 << QVector<int>{100} << 0 << false;
            QTest::addRow("%s, victories just under 16 KB past the view's bound", how)
                << 1023 << QByteArray() << false << 90 << QVector<int>{100} << 0 << false;
            QTest::addRow("%s, sheets sharing some texts with the one before", how)
                << 3 << QByteArray() << false << 40 << two << 0 << true;
            QTest::addRow("%s, sheets sharing some texts, past the view's bound", how)
                << 1500 << QByteArray() << false << 30 << QVector<int>{1500, 0} << 4 << true;
        }
    }
    // clang-format on

    void walkedCaptions()
    {
        QFETCH(int, victories);
        QFETCH(QByteArray, nameField);
        QFETCH(bool, damagedMedals);
        QFETCH(int, wingmen);
        QFETCH(QVector<int>, medals);
        QFETCH(int, hideEvery);
        QFETCH(bool, varied);
        // The mode is taken from the row's name, there being no column for it.
        const bool throughFile = QByteArray(QTest::currentDataTag()).startsWith("file");
        Campaign c = build::sampleCampaign();
        if (wingmen >= 0)
            c.squadron.resize(wingmen);
        // Victories are added to those a sample pilot already has. Days stay within 1 to 28 and
        // plane types within 0 to 42, so the added entries are valid dates and listed types.
        for (qsizetype n = 0; n < c.squadron.size(); ++n) {
            Pilot &p = c.squadron[n];
            for (int i = 0; i < victories; ++i)
                p.victories.append({{1, 1 + i % 28, 1917}, i % 43});
            if (medals.isEmpty()) {
                p.medals.append({{2, 3, 1917}, 7});
                p.medals.append({{2, 4, 1917}, 3});
            }
            // The emptiness test must come first, since n % medals.size() would divide by zero.
            // The counts repeat in turn: with seven of them, wingman 7 gets the first again.
            for (int i = 0; !medals.isEmpty() && i < medals.at(n % medals.size()); ++i)
                p.medals.append({{2, 1 + i % 28, 1917}, i % 9});
            // With hideEvery 7, wingmen 6, 13, 20 and so on are hidden. Their records remain in
            // the file, so the walk has to step over them to find the next one.
            if (hideEvery > 0 && n % hideEvery == hideEvery - 1)
                p.tag = layout::ShownTagAbove;
            // From wingman 4 to 5, for example, nationality, rank and flying time change while
            // enlistment and score stay the same. A text wrongly carried over from the previous
            // sheet would show up in the comparison below.
            if (varied) {
                p.nationality = 1 + int(n / 5 % 2);
                p.rank = quint8(1 + n % 3);
                p.enlistment = 2421229 + 40 * qint32(n / 2 % 2);
                p.flyingTime = n % 4 == 0 ? 1.0f : 12.5f;
                p.score = 2.5f * float(n / 3 % 3);
            }
        }
        const build::Built built = build::buildCampaign(c);
        QByteArray data = built.bytes;
        // Offsets of the listed pilots only, with the player first, so entry 2 is the second shown
        // wingman. The patches below keep the length of the data, which keeps these offsets valid.
        const QVector<qint64> &listed = built.rosterOffsets;
        QVERIFY(listed.size() >= 3);
        if (!nameField.isEmpty())
            data.replace(listed.at(2) + layout::LastName, nameField.size(), nameField);
        if (damagedMedals)
            build::putInt32(data, layout::medalCountOffset(listed.last(), victories), -1);

        static Tables t;
        // Expected values always come from this copy, while the code under test reads either it or
        // the file.
        const Bytes inMemory(data, QStringLiteral("campgn01.dat"));
        // Declared before the bytes, so it is destroyed after them and the file is still there
        // while they are in use.
        QTemporaryDir dir;
        const Bytes bytes = throughFile ? readFileBytes(test::writeFile(dir, "campgn01.dat", data)) : inMemory;
        const CampaignModel model = buildCampaignModel(bytes, t.tables.shortRanks, RegionalFormat());
        QCOMPARE(model.roster.size(), listed.size());
        for (qsizetype i = 0; i < listed.size(); ++i) {
            const qint64 p = listed.at(i);
            // The short rank is looked up under the player's service, even for a wingman whose own
            // nationality differs. The cast to quint8 keeps a rank above 127 from turning negative
            // where char is signed.
            const QString expected =
                t.tables.shortRanks.LookupCode(rankKey(model.squadron.service, quint8(data.at(p + layout::Rank))))
                + QLatin1Char(' ') + ReadString(inMemory, p + layout::LastName, layout::LastNameWidth);
            QCOMPARE(model.roster.at(i).offset, p);
            QCOMPARE(model.roster.at(i).caption, expected);
        }

        // A view builds each sheet during the walk, from its reads: the same sheets as alone, with
        // the lines the view has left.
        const CampaignView view = buildCampaignView(bytes, t.tables, RegionalFormat());
        QCOMPARE(view.model.roster.size(), model.roster.size());
        QCOMPARE(view.pilots.size(), model.roster.size());
        // Problems are expected in reading order: the model's own first, then those of each sheet
        // in roster order.
        QStringList problems = model.problems;
        // Flattens a sheet into strings, so that a failed comparison points to the first entry
        // that differs. A new field is compared only once it is added here.
        const auto summary = [](const PilotSheet &s) {
            QStringList fields{
                s.lastName,         s.firstName,       s.rankName,   s.nationalityName,
                s.enlistment.shown, s.flyingTimeLabel, s.scoreShown, QString::number(s.enlistment.dayNumber)};
            for (const VictoryLine &v : s.victories)
                fields << victoryLineText(v);
            for (const MedalLine &m : s.medals)
                fields << medalLineText(m);
            for (const MedalSlot &m : s.medalStrip)
                fields << QStringLiteral("%1x%2").arg(m.code).arg(m.count);
            return fields + s.problems;
        };
        // Lines used by the sheets so far. Each sheet is rebuilt with what remains of
        // MaximumShownViewLines, so the pilots must be taken in roster order to reach the same
        // cuts as the view.
        qint64 lines = 0;
        for (qsizetype i = 0; i < model.roster.size(); ++i) {
            const qint64 p = model.roster.at(i).offset;
            QCOMPARE(view.model.roster.at(i).caption, model.roster.at(i).caption);
            QCOMPARE(view.pilots.at(i).offset, p);
            // A damaged record throws before the line count and the problems are updated, so it
            // uses up none of the allowance. Its message is compared with the one the view stored
            // for that pilot.
            const QString alone = errorOf([&] {
                const PilotSheet s = buildPilotSheet(inMemory, p, t.tables.medals, t.tables.ranks, RegionalFormat(),
                                                     MaximumShownViewLines - lines);
                lines += s.victories.size() + s.medals.size();
                problems += s.problems;
                QVERIFY(view.pilots.at(i).sheet);
                QCOMPARE(summary(*view.pilots.at(i).sheet), summary(s));
            });
            // Inside the lambda, a failed QVERIFY or QCOMPARE returns from the lambda only, so the
            // loop has to be stopped here.
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(view.pilots.at(i).error, alone);
        }
        // Then the view's own bound, when it cut.
        QCOMPARE(view.problems.mid(0, problems.size()), problems);
        QVERIFY(view.problems.size() <= problems.size() + 1);
    }

    // clang-format off
    void tooShortFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("header only") << 3208;
        // The player's record starts at 3208, so the row above leaves nothing of it, and this one
        // lacks just its last required byte.
        QTest::newRow("one byte short of the player's record") << int(layout::MinimumFileSize) - 1;
    }
    // clang-format on

    void tooShortFile()
    {
        QFETCH(int, size);
        // Cuts a valid campaign, so that its length is the only thing wrong with it.
        const QByteArray bytes = build::buildCampaign(Campaign()).bytes.left(size);
        static Tables t;
        const QString message = errorOf([&] {
            buildCampaignModel(Bytes(bytes, QStringLiteral("/saves/campgn01.dat")), t.tables.shortRanks,
                               RegionalFormat());
        });
        QVERIFY2(message.startsWith(QStringLiteral("Fichier de campagne trop court : /saves/campgn01.dat")),
                 qPrintable(message));
    }

    void sheetIdentity()
    {
        const PilotSheet s = playerSheet(build::sampleCampaign());
        QCOMPARE(s.lastName, QStringLiteral("Lefèvre"));
        QCOMPARE(s.firstName, QStringLiteral("Étienne"));
        QCOMPARE(s.nationalityName, QStringLiteral("Français"));
        QCOMPARE(s.rankName, QStringLiteral("Sous-lieutenant"));
        QCOMPARE(s.portrait, QStringLiteral("FRNACE01.BMP"));
        QCOMPARE(s.enlistment.shown, QStringLiteral("01/01/1917"));
        QCOMPARE(s.flyingTimeLabel, QStringLiteral("Temps de vol : 3,25 h"));
        QCOMPARE(s.scoreShown, QStringLiteral("1250"));
        QVERIFY(s.isPlayer);
    }

    void sheetVictoriesAndMedals()
    {
        // Entries are expected in the order in which they are recorded. The line for a victory has
        // two blanks after the date, the one for a medal three.
        const PilotSheet s = playerSheet(build::sampleCampaign());
        QCOMPARE(s.victoryCount, 2);
        QCOMPARE(victoryLineText(s.victories.at(0)), QStringLiteral("05/03/1917  Sopwith Camel"));
        QCOMPARE(s.medalCount, 3);
        // Three blanks between the year and the name.
        QCOMPARE(medalLineText(s.medals.at(0)), QStringLiteral("01/04/1917   Croix de guerre"));
        QCOMPARE(medalLineText(s.medals.at(1)), QStringLiteral("02/08/1917   Médaille militaire"));
    }

    // clang-format off
    void medalStrip_data()
    {
        QTest::addColumn<QVector<int>>("codes");
        QTest::addColumn<QVector<int>>("strip"); // code, count, x, ...
        QTest::newRow("none") << QVector<int>{} << QVector<int>{};
        // Medals are grouped by code in ascending order, and x depends on the place in the strip,
        // not on the code: 1 for the first, then 40 more for each. Codes 3, 7, 3 give code 3 twice
        // at x 1 and code 7 once at x 41.
        QTest::newRow("3 7 3") << QVector<int>{3, 7, 3} << QVector<int>{3, 2, 1, 7, 1, 41};
        QTest::newRow("ten of one code") << QVector<int>(10, 5) << QVector<int>{5, 10, 1};
        QTest::newRow("seven codes, the seventh past the strip")
            << QVector<int>{6, 5, 4, 3, 2, 1, 0}
            << QVector<int>{0, 1, 1, 1, 1, 41, 2, 1, 81, 3, 1, 121, 4, 1, 161, 5, 1, 201, 6, 1, 241};
        QTest::newRow("code 15 has a slot") << QVector<int>{15} << QVector<int>{15, 1, 1};
        // The tally covers codes 0 to 15. Here 16 and -1 get no slot and leave no gap, so code 2
        // takes the first place.
        QTest::newRow("codes outside the tally have none") << QVector<int>{16, -1, 2} << QVector<int>{2, 1, 1};
        // Past the list's bound a medal is neither listed nor counted.
        QVector<int> past(MaximumShownEntries, 5);
        past << 9 << 5 << 9;
        QTest::newRow("medals past the list's bound") << past << QVector<int>{5, MaximumShownEntries, 1};
    }
    // clang-format on

    void medalStrip()
    {
        QFETCH(QVector<int>, codes);
        QFETCH(QVector<int>, strip);
        Campaign c;
        for (const int code : codes)
            c.player.medals.append({{1, 1, 1917}, code});
        const PilotSheet s = playerSheet(c);
        QVector<int> got;
        for (const MedalSlot &slot : s.medalStrip)
            got << slot.code << slot.count << slot.x;
        QCOMPARE(got, strip);
        // Medals without a slot still appear in the list, so its length follows the number of
        // codes up to the bound.
        QCOMPARE(s.medals.size(), qMin(codes.size(), qsizetype(MaximumShownEntries)));
    }

    // clang-format off
    void planeTypes_data()
    {
        QTest::addColumn<qint32>("type");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("problem");
        QTest::newRow("0") << 0 << "05/03/1917  Fokker E.III" << false;
        // 43 is the last type with a text; 44 and any negative number fall outside the list.
        QTest::newRow("43 probable") << 43 << "05/03/1917  Probable" << false;
        QTest::newRow("44 out of the list") << 44 << "05/03/1917  " << true;
        QTest::newRow("-1 out of the list") << -1 << "05/03/1917  " << true;
    }
    // clang-format on

    // A plane type out of the list keeps its line (with its date) so the victory can still be handled.
    void planeTypes()
    {
        QFETCH(qint32, type);
        QFETCH(QString, line);
        QFETCH(bool, problem);
        Campaign c;
        // Dates are given as month, day, year, so {3, 5, 1917} reads 05/03/1917. The second
        // victory checks that a bad type before it does not disturb the next line.
        c.player.victories = {{{3, 5, 1917}, type}, {{3, 6, 1917}, 1}};
        const PilotSheet s = playerSheet(c);
        QCOMPARE(s.victories.size(), 2);
        QCOMPARE(victoryLineText(s.victories.at(0)), line);
        QCOMPARE(victoryLineText(s.victories.at(1)), QStringLiteral("06/03/1917  Aviatik C.I"));
        QCOMPARE(s.problems,
                 problem ? QStringList{QStringLiteral("Index de liste hors limites (%1)").arg(type)} : QStringList{});
    }

    void planeTypeProblemsTranslated_data()
    {
        QTest::addColumn<QString>("pattern"); // empty: no translator
        QTest::newRow("French") << QString();
        QTest::newRow("English") << QStringLiteral("List index out of bounds (%1)");
        QTest::newRow("number first") << QStringLiteral("%1: no such plane type");
        QTest::newRow("number last") << QStringLiteral("No such plane type: %1");
        QTest::newRow("number alone") << QStringLiteral("%1");
        QTest::newRow("number twice") << QStringLiteral("%1 (%1)");
        QTest::newRow("regional number") << QStringLiteral("Index %L1");
        // QString::arg() accepts two-digit markers, so %10 is marker ten rather than %1 followed
        // by a zero, and the number replaces all of it.
        QTest::newRow("another placeholder") << QStringLiteral("Index %10");
        QTest::newRow("a percent sign before") << QStringLiteral("100 % out (%1)");
    }

    // Each victory whose plane type is out of the list is told with the list index message of the
    // language at the time of the read, its number put in as QString::arg would.
    void planeTypeProblemsTranslated()
    {
        QFETCH(QString, pattern);
        // 44 comes twice in a row and once more at the end: repeated types must each be reported,
        // in order. The extremes check the formatting of the longest numbers, and the valid type 1
        // added last must report nothing.
        const QList<qint32> types{44, 44, -1, INT_MIN, INT_MAX, 99, 44};
        Campaign c;
        c.player.victories.clear();
        for (const qint32 type : types)
            c.player.victories.append({{3, 5, 1917}, type});
        c.player.victories.append({{3, 6, 1917}, 1});
        ListIndexTranslator translator(pattern);
        if (!pattern.isEmpty())
            QCoreApplication::installTranslator(&translator);
        const PilotSheet s = playerSheet(c);
        // Built while the translator is still installed, because msg::listIndex() takes the
        // language in force when it is called.
        QStringList expected;
        for (const qint32 type : types)
            expected << msg::listIndex(type);
        // Removed ahead of the comparisons, since a failing one leaves the function at once.
        // Without a pattern nothing was installed, and the call does nothing.
        QCoreApplication::removeTranslator(&translator);
        // Makes sure that the translated pattern was really used; otherwise both lists could agree
        // on the untranslated message.
        if (!pattern.isEmpty())
            QCOMPARE(expected.first(), pattern.arg(44));
        QCOMPARE(s.problems, expected);
    }

    // clang-format off
    void promotions_data()
    {
        QTest::addColumn<QVector<qint32>>("ranks");
        QTest::addColumn<qint32>("current");
        QTest::addColumn<QStringList>("lines");
        // A stored rank of 0 is skipped without using up a date, and the current rank comes last.
        // Ranks 2 and 3 take the first two dates and the current rank 4 takes the third, 2421406,
        // which is 27/06/1917.
        QTest::newRow("0 2 0 3, current 4")
            << QVector<qint32>{0, 2, 0, 3} << 4
            << QStringList{"01/01/1917 Sergent", "19/03/1917 Adjudant", "27/06/1917 Sous-lieutenant"};
        QTest::newRow("no promotion") << QVector<qint32>{0, 0, 0, 0} << 2 << QStringList{"01/01/1917 Sergent"};
        QTest::newRow("negative current rank as 0") << QVector<qint32>{0, 0, 0, 0} << -1 << QStringList{"01/01/1917 Soldat"};
        // Rank 9 has no name but still takes the first date, so the current rank moves on to the
        // second.
        QTest::newRow("unknown rank keeps the blank") << QVector<qint32>{9, 0, 0, 0} << 2
                                                      << QStringList{"01/01/1917 ", "19/03/1917 Sergent"};
    }
    // clang-format on

    void promotions()
    {
        QFETCH(QVector<qint32>, ranks);
        QFETCH(qint32, current);
        QFETCH(QStringList, lines);
        Campaign c;
        c.player.nationality = 1;
        c.promotions = {ranks[0], ranks[1], ranks[2], ranks[3]};
        c.currentRank = current;
        c.promotionDates = {2421229, 2421306, 2421406, 2421500, 2421600, 2421700};
        QCOMPARE(playerSheet(c).promotions, lines);
    }

    void status()
    {
        Campaign c;
        c.player.status = 5;
        c.player.victories = {{{1, 1, 1917}, 1}, {{1, 2, 1917}, 2}, {{1, 3, 1917}, 3}};
        c.player.medals = {{{1, 1, 1917}, 1}, {{1, 2, 1917}, 2}};
        const PilotSheet s = playerSheet(c);
        QVERIFY(s.status);
        QCOMPARE(int(s.status->code), 5);
        // The status lies behind both lists: the player's record starts at 3208, 171 bytes of it
        // have a fixed size, and 3 victories plus 2 medals add 5 entries of 16 bytes, which gives
        // 3459.
        QCOMPARE(s.status->offset, qint64(3208 + 171 + 16 * 5));
    }

    void wingmanHasNoPromotionsNorStatus()
    {
        const build::Built built = build::buildCampaign(build::sampleCampaign());
        // Roster offset 0 is the player, so 1 is the first shown wingman.
        const PilotSheet s = sheetOf(built.bytes, built.rosterOffsets.at(1));
        QVERIFY(!s.isPlayer);
        QVERIFY(s.promotions.isEmpty());
        QVERIFY(!s.status);
        QCOMPARE(s.lastName, QStringLiteral("Garros"));
        QCOMPARE(s.scoreShown, QStringLiteral("3000"));
        QCOMPARE(victoryLineText(s.victories.at(1)), QStringLiteral("03/02/1917  Probable"));
    }

    // clang-format off
    void longNames_data()
    {
        QTest::addColumn<QByteArray>("field"); // from P + 32 on
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        // The last name takes 26 bytes, 25 L and the X, and the first name starts right behind it
        // with the F, ending at the star. In the next row a terminator sits on the first byte of
        // each name.
        QTest::newRow("no terminator: last name takes the byte after it")
            << QByteArray(25, 'L') + "X" + QByteArray(20, 'F') + "*" << QString(25, 'L') + "X" << QString(20, 'F');
        QTest::newRow("empty names") << QByteArray("*") + QByteArray(25, 'z') + QByteArray("\0", 1) << "" << "";
    }
    // clang-format on

    void longNames()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, last);
        QFETCH(QString, first);
        QByteArray bytes = build::buildCampaign(Campaign()).bytes;
        bytes.replace(3208 + 32, field.size(), field);
        const PilotSheet s = sheetOf(bytes, 3208);
        QCOMPARE(s.lastName, last);
        QCOMPARE(s.firstName, first);
    }

    // clang-format off
    void damagedRecords_data()
    {
        QTest::addColumn<qint32>("victories");
        QTest::addColumn<qint32>("medals");
        QTest::addColumn<int>("cut");
        QTest::newRow("negative victories") << -1 << 0 << 0;
        QTest::newRow("negative medals") << 0 << -1 << 0;
        // Only the stored count is raised: 1000 victories would need 16000 bytes, which the file
        // does not have.
        QTest::newRow("victories past the end") << 1000 << 0 << 0;
        QTest::newRow("medals past the end") << 0 << 1000000 << 0;
        QTest::newRow("record cut by the end") << 0 << 0 << 1;
    }
    // clang-format on

    void damagedRecords()
    {
        QFETCH(qint32, victories);
        QFETCH(qint32, medals);
        QFETCH(int, cut);
        Campaign c;
        c.player.storedVictoryCount = victories;
        c.player.storedMedalCount = medals;
        // Gap, trailer and marker would leave bytes behind the player's record that a false count
        // could run into. Without them, cutting the pilot count's 4 bytes ends the file with the
        // record, and a cut of 1 also takes the record's last byte.
        c.gap.clear();
        c.trailer.clear();
        c.player.marker = false;
        QByteArray bytes = build::buildCampaign(c).bytes;
        bytes.chop(4 + cut); // the pilot count: the player's record ends the file
        const QString message = errorOf([&] { sheetOf(bytes, 3208); });
        QVERIFY2(message.startsWith(QStringLiteral("Fiche du pilote endommagée à la position 3208")),
                 qPrintable(message));
    }

    void wholeView()
    {
        // Not static here, because the campaign file is written into this folder and none.dat must
        // not exist in it.
        Tables t;
        const build::Built built = build::buildCampaign(build::sampleCampaign());
        const QString path = test::writeFile(t.dir, "campgn01.dat", built.bytes);
        const CampaignView view = loadCampaignView(path, t.tables, RegionalFormat());
        // The player and the two shown wingmen, each with a sheet at the same index as the roster
        // entry.
        QCOMPARE(view.pilots.size(), 3);
        QCOMPARE(view.model.roster.size(), 3);
        for (const PilotResult &p : view.pilots)
            QVERIFY(p.sheet);
        QVERIFY(view.problems.isEmpty());
        QCOMPARE(errorOf([&] { loadCampaignView(t.dir.filePath("none.dat"), t.tables, RegionalFormat()); }),
                 QStringLiteral("Ne peut ouvrir le fichier %1").arg(t.dir.filePath("none.dat")));
    }
};

// Provides a main() with a QCoreApplication, which the translator test needs, but no GUI. The moc
// output is included below because the Q_OBJECT class is defined in this .cpp and must be known
// before it.
QTEST_GUILESS_MAIN(TestCampaignModel)
#include "tst_campaignmodel.moc"
