/*
 * Runs the command line program through runCli on campaign files built in a temporary folder, and
 * checks its exit code, its answer and its messages. The answer of show is held byte for byte
 * against a QJsonDocument tree that treeOf() builds from a view of the same file; JsonWriter and
 * LineHeads are also driven directly, at the edges of what they handle. The other tests cover
 * malformed lines, the program's own options, help and files that cannot be read. initTestCase()
 * has to run first, as it fills the editor folder that the later tests read.
 */
#include "builder/campaignbuilder.h"
#include "cli/clisupport.h"
#include "testsupport.h"

#include "campaign/campaignview.h"
#include "campaign/editorfolder.h"
#include "campaign/pilotsheet.h"
#include "cli/jsonmodels.h"
#include "cli/jsonwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <climits>
#include <limits>
#include <new>

using namespace vz;
using vz::test::CliResult;
using vz::test::runCli;

namespace {

// The whole view as one QJsonDocument tree: what show wrote before it streamed, and the reference
// its streamed bytes must equal.
QJsonObject treeOf(const PilotSheet &sheet)
{
    QJsonArray traits;
    for (const qint32 t : sheet.traits)
        traits.append(t);
    QJsonArray victories;
    for (const VictoryLine &v : sheet.victories)
        victories.append(
            QJsonObject{{QStringLiteral("line"), victoryLineText(v)}, {QStringLiteral("plane_type"), v.planeType}});
    QJsonArray medals;
    for (const MedalLine &m : sheet.medals)
        medals.append(QJsonObject{{QStringLiteral("line"), medalLineText(m)}, {QStringLiteral("code"), m.code}});
    QJsonArray strip;
    for (const MedalSlot &s : sheet.medalStrip)
        strip.append(QJsonObject{
            {QStringLiteral("code"), s.code}, {QStringLiteral("count"), s.count}, {QStringLiteral("x"), s.x}});

    // QJsonObject keeps its keys sorted, so the order of the pairs here does not reach the bytes;
    // the streamed answer must write its keys in sorted order to match. The floats are widened to
    // double, which shows in their digits: 12.3f comes out as 12.300000190734863.
    QJsonObject o{
        {QStringLiteral("offset"), sheet.offset},
        {QStringLiteral("last_name"), sheet.lastName},
        {QStringLiteral("first_name"), sheet.firstName},
        {QStringLiteral("nationality"), sheet.nationality},
        {QStringLiteral("nationality_name"), sheet.nationalityName},
        {QStringLiteral("rank"), sheet.rank},
        {QStringLiteral("rank_name"), sheet.rankName},
        {QStringLiteral("traits"), traits},
        {QStringLiteral("enlistment"), cli::toJson(sheet.enlistment)},
        {QStringLiteral("portrait"), sheet.portrait},
        {QStringLiteral("flying_time"), double(sheet.flyingTime)},
        {QStringLiteral("flying_time_label"), sheet.flyingTimeLabel},
        {QStringLiteral("score"), double(sheet.score)},
        {QStringLiteral("score_shown"), sheet.scoreShown},
        {QStringLiteral("victories"), victories},
        {QStringLiteral("medals"), medals},
        {QStringLiteral("medal_strip"), strip},
    };
    // Only the player's sheet has these two keys, and status is left out altogether when there is
    // none, where a missing airfield is written as null. A new optional field has to follow one of
    // the two ways here and in the streamed answer alike.
    if (sheet.isPlayer) {
        o.insert(QStringLiteral("promotions"), QJsonArray::fromStringList(sheet.promotions));
        if (sheet.status)
            o.insert(QStringLiteral("status"),
                     QJsonObject{{QStringLiteral("code"), sheet.status->code},
                                 {QStringLiteral("offset"), sheet.status->offset}});
    }
    return o;
}

QJsonObject treeOf(const CampaignView &view)
{
    const SquadronPanel &s = view.model.squadron;
    // The airfield's key is present in either case: an empty optional becomes a default
    // QJsonValue, which is written as null.
    const QJsonObject squadron{
        {QStringLiteral("name"), s.name},
        {QStringLiteral("airfield_code"), s.airfieldCode},
        {QStringLiteral("airfield_label"), s.airfieldLabel},
        {QStringLiteral("airfield"), s.airfield ? QJsonValue(*s.airfield) : QJsonValue()},
        {QStringLiteral("service"), s.service},
        {QStringLiteral("service_name"), s.serviceName},
        {QStringLiteral("insignia_number"), s.insigniaNumber},
        {QStringLiteral("insignia_file"), s.insigniaFile},
        {QStringLiteral("current_date"), cli::toJson(s.currentDate)},
    };
    QJsonArray roster;
    for (const RosterEntry &e : view.model.roster)
        roster.append(QJsonObject{{QStringLiteral("offset"), e.offset}, {QStringLiteral("caption"), e.caption}});
    QJsonArray pilots;
    // A pilot that could not be read keeps its place in the list, with its offset and the error in
    // place of the sheet, so the entries after it do not move up.
    for (const PilotResult &p : view.pilots) {
        if (p.sheet)
            pilots.append(treeOf(*p.sheet));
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

} // namespace

// Qt Test runs the private slots in turn, initTestCase() before the others, and calls a slot once
// for each row of the slot of the same name ending in _data. The files written go into m_dir,
// which is removed with the object; each test names its own campaign file, so none reads what
// another wrote.
class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The editor folder's path with its final separator; editorFolderOption() covers the path
    // without one.
    QString m_editor;

private slots:
    void initTestCase()
    {
        // Pinned before anything is formatted: the tests expect French messages and dates such as
        // 29/09/1917, whatever the machine's own settings.
        test::pinFrenchLocale();
        m_editor = m_dir.filePath("editor/");
        test::writeFile(m_dir, "editor/Medals.txt", "0003\tCroix de guerre\r\n");
        test::writeFile(m_dir, "editor/Ranks.txt", "0104\tSous-lieutenant\r\n");
        // Each line is a code, a tab and a name, ended by CR LF. The roster's captions take the
        // short rank: code 0104 gives the "S/Lt" of "S/Lt Lefèvre" that showSample() expects.
        test::writeFile(m_dir, "editor/Short Ranks.txt", "0104\tS/Lt\r\n0103\tAdj\r\n0102\tSgt\r\n");
    }

    // Memory running out anywhere in a command ends it with a French message, not an abort.
    void outOfMemory()
    {
        QString out;
        QString err;
        QTextStream o(&out);
        QTextStream e(&err);
        // The throwing lambda stands for a whole command, so the test reaches the handler without
        // using up memory. The message must arrive on the error stream and the exit code must be
        // 1, as for other failures of a command that was well formed.
        const int code = cli::guardedCommand({&o, &e}, "", [] { throw std::bad_alloc(); });
        QCOMPARE(code, 1);
        QCOMPARE(err.trimmed(), QStringLiteral("Mémoire insuffisante : l'opération a été abandonnée."));
    }

    void showSample()
    {
        const QString path =
            test::writeFile(m_dir, "SAVES/campgn01.dat", build::buildCampaign(build::sampleCampaign()).bytes);
        const CliResult r = runCli({"show", path}, m_editor);
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QJsonObject o = r.json();
        QCOMPARE(o["file"].toString(), path);
        const QJsonObject squadron = o["squadron"].toObject();
        QCOMPARE(squadron["name"].toString(), QStringLiteral("Escadrille SPA 124"));
        QCOMPARE(squadron["insignia_file"].toString(), QStringLiteral("Insig0A.BMP"));
        // One date in two forms: iso is fixed, and shown follows the regional format.
        QCOMPARE(squadron["current_date"].toObject()["iso"].toString(), QStringLiteral("1917-09-29"));
        QCOMPARE(squadron["current_date"].toObject()["shown"].toString(), QStringLiteral("29/09/1917"));
        const QJsonArray roster = o["roster"].toArray();
        QCOMPARE(roster.size(), 3);
        QCOMPARE(roster[0].toObject()["caption"].toString(), QStringLiteral("S/Lt Lefèvre"));
        const QJsonArray pilots = o["pilots"].toArray();
        // The player comes first in the list, which is why pilots[0] is the one asked for
        // promotions and status, and pilots[1] must have no status.
        QCOMPARE(pilots.size(), 3);
        const QJsonObject player = pilots[0].toObject();
        QCOMPARE(player["score_shown"].toString(), QStringLiteral("1250"));
        QCOMPARE(player["medal_strip"].toArray().size(), 2);
        QVERIFY(player.contains("promotions"));
        // The sum is 3459, compared as a 64-bit integer because toInteger() returns one.
        QCOMPARE(player["status"].toObject()["offset"].toInteger(), qint64(3208 + 171 + 16 * 5));
        QVERIFY(!pilots[1].toObject().contains("status"));
        QVERIFY(o["problems"].toArray().isEmpty());
    }

    void damagedPilotIsAnError()
    {
        build::Campaign c = build::sampleCampaign();
        // Two kinds of damage: a victory whose type is past the end of its list, and a negative
        // medal count. Neither may fail the command, which still exits with 0 and lists three
        // pilots.
        c.squadron[0].victories[0].type = 99;
        c.squadron[2].storedMedalCount = -2;
        const QString path = test::writeFile(m_dir, "SAVES/campgn02.dat", build::buildCampaign(c).bytes);
        const CliResult r = runCli({"show", path}, m_editor);
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.json();
        const QJsonArray pilots = o["pilots"].toArray();
        QCOMPARE(pilots.size(), 3);
        // The last pilot has the error in place of a sheet, and still tells where it is in the
        // file.
        QVERIFY(pilots[2].toObject().contains("error"));
        QVERIFY(pilots[2].toObject()["offset"].toInteger() > 3208);
        const QStringList problems = o["problems"].toVariant().toStringList();
        QVERIFY(problems.contains(QStringLiteral("Index de liste hors limites (99)")));
        // At least two, as each kind of damage must be reported; only the wording for the index 99
        // is pinned.
        QVERIFY(problems.size() >= 2);
    }

    // show writes its answer as it goes: the bytes must stay those of the whole JSON tree, whatever
    // the texts and numbers hold, and across the pieces it hands to the stream.
    // clang-format off
    void showStreamsTheSameBytes_data()
    {
        // Each row sets what differs from the sample campaign. The folder must be different in
        // each row, since it holds that row's file, and it also appears in the answer as part of
        // the path. victoriesEach at -1 leaves the sample's own victories and medals alone; from 0
        // up it replaces them.
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<float>("flyingTime");
        QTest::addColumn<float>("score");
        QTest::addColumn<qint32>("airfield");
        QTest::addColumn<qint32>("currentDate");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("victoriesEach");
        QTest::addColumn<bool>("damagedWingman");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("sample") << "Lefèvre" << 12.5f << 12.5f << 0 << 2421500 << "a" << -1 << false;
        QTest::newRow("quote, backslash, controls")
            << "a\"b\\c\td\ne\x01f\x1f\rg\bh\fi" << 12.5f << 1.0f << 0 << 2421500 << "b" << -1 << false;
        // U+0081 and U+009D stand where Windows-1252 defines no character. JSON needs no escape
        // for them, so they are written as plain UTF-8 like the letters around them.
        QTest::newRow("Windows-1252 past ASCII") << "€œŸé\u0081\u009dÿ" << 12.5f << 1.0f << 0 << 2421500 << "c" << -1 << false;
        // Text is escaped four units at a time while they are plain: each kind of unit in each place of a four.
        QTest::newRow("an escape in each place of four") << "\"bcde\\ghij\tlmno\x1fqr" << 12.5f << 1.0f << 0 << 2421500 << "p" << -1 << false;
        QTest::newRow("past ASCII in each place of four") << "aŒcdefŸhij\u0081lémno€qr" << 12.5f << 1.0f << 0 << 2421500 << "q" << -1 << false;
        // And eight at a time where the processor allows: a unit that stops the eight in each place of one.
        QTest::newRow("an escape in places 1 to 3 of eight") << "a\"cdefghij\\lmnopqrs\tuvwx" << 12.5f << 1.0f << 0 << 2421500 << "v" << -1 << false;
        QTest::newRow("an escape in places 4 to 6 of eight") << "abcd\x01fghijklm\x1fopqrstuv\"x" << 12.5f << 1.0f << 0 << 2421500 << "w" << -1 << false;
        // Counting from 0, the backslash is unit 7 and é unit 15, the last places of the first two
        // eights; € is unit 16, the first place of the third.
        QTest::newRow("place 7 of eight, and 0") << "abcdefg\\ijklmnoé€bcdefgh" << 12.5f << 1.0f << 0 << 2421500 << "x" << -1 << false;
        // Counting from 0, Œ is unit 1, Ÿ unit 10 (8 + 2) and é unit 19 (16 + 3), which gives the
        // places 1, 2 and 3.
        QTest::newRow("past ASCII in places 1 to 3 of eight") << "aŒcdefghijŸlmnopqrsétuvw" << 12.5f << 1.0f << 0 << 2421500 << "y" << -1 << false;
        // Nineteen units: four fours, then a tail of three that ends with DEL. DEL is above the
        // controls that JSON has to escape, so it passes as plain text.
        QTest::newRow("plain fours and a tail") << "Abcd efgh~ijkl{mn}\x7f" << 12.5f << 1.0f << 0 << 2421500 << "r" << -1 << false;
        // A whole number is written without a decimal point, 3 and not 3.0.
        QTest::newRow("whole numbers") << "X" << 3.0f << 0.0f << 0 << 2421500 << "d" << -1 << false;
        // Zero with a sign has no obvious text in JSON: what QJsonDocument writes for it is what
        // show must write.
        QTest::newRow("negative whole numbers and zero") << "X" << -2.0f << -0.0f << 0 << 2421500 << "e" << -1 << false;
        // JSON has no text for these values, and QJsonDocument writes null for both. The bytes are
        // compared, not the numbers, so NaN being unequal to itself does not matter.
        QTest::newRow("not finite") << "X" << nan << inf << 0 << 2421500 << "f" << -1 << false;
        // Values whose shortest text needs an exponent, one positive and one negative.
        QTest::newRow("big and small") << "X" << 1e30f << 1e-30f << 0 << 2421500 << "g" << -1 << false;
        // 12.3 has no exact float and takes many digits once widened to double, while -7.25 is
        // exact and takes two decimals.
        QTest::newRow("fractions of floats") << "X" << 12.3f << -7.25f << 0 << 2421500 << "s" << -1 << false;
        // 0.01f widened to double is 0.009999999776482582, just under a hundredth, so rounding it
        // to 0.01 would change the bytes.
        QTest::newRow("fractions around a hundredth") << "X" << 0.01f << -0.0099f << 0 << 2421500 << "t" << -1 << false;
        // Hundredths, tenths and halves are laid out from their hundredths; a hundredth's float is not one.
        QTest::newRow("fractions in hundredths") << "X" << 186.5f << 42.75f << 0 << 2421500 << "z" << -1 << false;
        // Twenty-five and seventy-five hundredths: the whole part is 0 and has to be written all
        // the same, and the sign of -0.75 cannot come from that 0.
        QTest::newRow("fractions in hundredths below 1") << "X" << 0.25f << -0.75f << 0 << 2421500 << "z2" << -1 << false;
        // 4194303.75 is the last float with quarters before 2^22, and 8388607.5 the last with a
        // half before 2^23: the largest numbers of hundredths such fractions can give.
        QTest::newRow("fractions in hundredths, large") << "X" << 4194303.75f << -8388607.5f << 0 << 2421500 << "z3" << -1 << false;
        // From 8388608 (2^23) on, floats are whole numbers, so no larger float has a fraction.
        QTest::newRow("the largest fraction of a float") << "X" << 0.3f << 8388607.5f << 0 << 2421500 << "u" << -1 << false;
        // 1e17f is exactly 99999998430674944: past 2^53, where a double no longer holds each whole
        // number, yet still inside the range of a qint64.
        QTest::newRow("whole, past 2^53") << "X" << 1e17f << -1e17f << 0 << 2421500 << "h" << -1 << false;
        QTest::newRow("airfield without a name") << "X" << 1.5f << 1.0f << 0x7777 << 2421500 << "i" << -1 << false;
        QTest::newRow("date without a calendar day") << "X" << 1.5f << 1.0f << 0 << 0 << "j" << -1 << false;
        // This row and the two after it take the years with fewer than four digits and the last
        // day that a four-digit year can have.
        QTest::newRow("first day of the year 1") << "X" << 1.5f << 1.0f << 0 << 1721426 << "m" << -1 << false;
        QTest::newRow("a day of the year 999") << "X" << 1.5f << 1.0f << 0 << 2086103 << "n" << -1 << false;
        QTest::newRow("last day of the year 9999") << "X" << 1.5f << 1.0f << 0 << 5373484 << "o" << -1 << false;
        QTest::newRow("path past ASCII") << "X" << 1.5f << 1.0f << 0 << 2421500 << "é€😀" << -1 << false;
        QTest::newRow("a wingman refused") << "X" << 1.5f << 1.0f << 0 << 2421500 << "k" << -1 << true;
        // About 300 KB of answer: several pieces.
        QTest::newRow("long lists") << "X" << 1.5f << 1.0f << 0 << 2421500 << "l" << 1500 << false;
    }
    // clang-format on

    void showStreamsTheSameBytes()
    {
        QFETCH(QString, lastName);
        QFETCH(float, flyingTime);
        QFETCH(float, score);
        QFETCH(qint32, airfield);
        QFETCH(qint32, currentDate);
        QFETCH(QString, folder);
        QFETCH(int, victoriesEach);
        QFETCH(bool, damagedWingman);
        build::Campaign c = build::sampleCampaign();
        // The same name goes to the player and to a wingman, so the text to escape is met in more
        // than one sheet.
        c.player.lastName = lastName;
        c.player.flyingTime = flyingTime;
        c.player.score = score;
        c.squadron[0].lastName = lastName;
        c.airfield = airfield;
        c.currentDate = currentDate;
        // Any count from 0 up clears the sample's lists, so a row's lists hold exactly what the
        // loop below adds.
        if (victoriesEach >= 0) {
            for (build::Pilot *p : {&c.player, &c.squadron[0], &c.squadron[1]}) {
                p->victories.clear();
                p->medals.clear();
                // Days stay within 1 to 28, valid in any month. As 28 and 43 have no common
                // factor, the day and type pairs repeat only after 1204 lines, so the 1500 of the
                // long row hold them all.
                for (int i = 0; i < victoriesEach; ++i) {
                    p->victories.append({{3, 1 + i % 28, 1917}, i % 43});
                    p->medals.append({{4, 1 + i % 28, 1918}, i % 20});
                }
                // Codes that share the place of a name the view keeps for the codes above.
                p->victories.append({{3, 2, 1917}, 36 + 64});
                // 67 falls on the place of 3, as 100 does on that of 36 above: the name kept for
                // the lower code must not be given to the higher one.
                p->medals.append({{4, 2, 1918}, 3 + 64});
            }
        }
        // Only the stored count is changed, to a negative one; the wingman's victories themselves
        // stay as they are.
        if (damagedWingman)
            c.squadron[1].storedVictoryCount = -3;
        const QString path =
            test::writeFile(m_dir, QStringLiteral("same/%1/campgn01.dat").arg(folder), build::buildCampaign(c).bytes);

        // The expected tree is made from the same file and the same tables as the command's
        // answer, with the default regional format. Another format here would change the dates
        // shown and fail each row.
        EditorTables tables;
        loadEditorTables(m_editor, &tables);
        const QByteArray tree =
            QJsonDocument(treeOf(loadCampaignView(path, tables, RegionalFormat()))).toJson(QJsonDocument::Indented);
        const CliResult r = runCli({"show", path}, m_editor);
        QCOMPARE(r.code, 0);
        // The comparison covers the indentation, the order of the keys and the line end that
        // closes the document, not just the values.
        QCOMPARE(r.out.toUtf8(), tree);
    }

    // A short object written in one go (the strip's medals, the lines) in the bytes of the
    // QJsonDocument tree: numbers at the edges of the digits laid out without to_chars, texts to
    // escape, at depths past the 32 spaces copied at once, first in a list, after a value and
    // after a key.
    // clang-format off
    void objectsInOneGo_data()
    {
        // depth is the number of arrays around the object, and place says what comes just before
        // it: nothing (first), a value in the same array (after) or a key (key).
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("place");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("text");
        // -1: the text as one field; else its first split units (plain ASCII) as the head of two
        // parts, the rest escaped apart as the tail.
        QTest::addColumn<int>("split");
        // Both sides of each step from one digit to five, a longer number, and the two ends of the
        // range; the smallest qint64 has no positive counterpart, so it cannot be laid out by
        // negating it first.
        const QList<qint64> numbers{0, 9, 10, 99, 100, 999, 1000, 9999, 10000, 123456789, -1, -10000,
                                    std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
        for (const qint64 n : numbers)
            QTest::addRow("%lld", n) << 1 << "first" << n << "12/03/1917 Albatros D.III" << -1;
        QTest::newRow("text to escape") << 1 << "first" << qint64(7) << "\"é€\\\t\x01😀 abcdefghij" << -1;
        QTest::newRow("empty text") << 1 << "first" << qint64(7) << "" << -1;
        QTest::newRow("after a value") << 2 << "after" << qint64(12) << "x" << -1;
        QTest::newRow("after a key") << 3 << "key" << qint64(12) << "x" << -1;
        QTest::newRow("top") << 0 << "first" << qint64(12) << "x" << -1;
        // At four spaces a level, nine arrays put the object at 36 spaces and its fields at 40,
        // both past the 32 copied at once.
        QTest::newRow("indent past 32 spaces") << 9 << "after" << qint64(12) << "x" << -1;
        // The split falls after the date and the two spaces: 10 + 2 = 12 units.
        QTest::newRow("two parts") << 1 << "first" << qint64(7) << "12/03/1917  Albatros D.III" << 12;
        QTest::newRow("two parts, a tail to escape") << 1 << "first" << qint64(7) << "12/03/1917   \"é€\\\t\x01😀 abcdefghij" << 13;
        QTest::newRow("two parts, no head") << 1 << "first" << qint64(7) << "Morane Saulnier \"N\"" << 0;
        // The head is the whole text, 21 units: eleven for -2147483648, eight for /12/1917 and two
        // spaces. The tail is then empty.
        QTest::newRow("two parts, no tail") << 1 << "first" << qint64(7) << "-2147483648/12/1917  " << 21;
        QTest::newRow("two parts after a value") << 2 << "after" << qint64(12) << "01/01/1918  x" << 12;
        QTest::newRow("two parts past 32 spaces") << 9 << "after" << qint64(12) << "01/01/1918  x" << 12;
    }
    // clang-format on

    void objectsInOneGo()
    {
        QFETCH(int, depth);
        QFETCH(QString, place);
        QFETCH(qint64, number);
        QFETCH(QString, text);
        QFETCH(int, split);
        using W = cli::JsonWriter;
        QString streamed;
        QTextStream out(&streamed);
        W w(&out);
        for (int i = 0; i < depth; ++i)
            w.beginArray();
        // The value goes into the innermost array, so the object after it must begin with a comma.
        if (place == "after")
            w.value(1);
        if (place == "key") {
            w.beginObject();
            w.key(QLatin1StringView("k"));
        }
        // A split of -1 counts as 0 here, which keeps both calls valid for the rows that use a
        // single field. The head needs no escaping because it is plain ASCII, and it is kept in a
        // variable because TwoPartText is given only a view of its bytes.
        const QByteArray head = text.left(std::max(split, 0)).toLatin1();
        const QByteArray tail = W::escapedText(QStringView(text).mid(std::max(split, 0)));
        // Both ways of giving the text must produce the same bytes, since one expected tree serves
        // for both. The fields are in sorted order (code, line, x), the order QJsonObject gives
        // them.
        if (split < 0)
            w.object(W::Number{QLatin1StringView("code"), number}, W::Text{QLatin1StringView("line"), text},
                     W::Number{QLatin1StringView("x"), 40});
        else
            w.object(W::Number{QLatin1StringView("code"), number},
                     W::TwoPartText{QLatin1StringView("line"), QLatin1StringView(head), tail},
                     W::Number{QLatin1StringView("x"), 40});
        if (place == "key")
            w.endObject();
        for (int i = 0; i < depth; ++i)
            w.endArray();
        // The text is read only after finish(), once the writer has closed all it opened.
        w.finish();

        QJsonValue tree = QJsonObject{{"code", number}, {"line", text}, {"x", 40}};
        if (place == "key")
            tree = QJsonObject{{"k", tree}};
        // The tree is wrapped from the inside out, so i == 0 is the innermost array, the one that
        // received the 1. With depth 2 and "after", the result is [[1, {...}]].
        for (int i = 0; i < depth; ++i)
            tree = place == "after" && i == 0 ? QJsonArray{1, tree} : QJsonArray{tree};
        // A QJsonDocument is made from an object or from an array: the object is at the top only
        // when depth is 0.
        const QByteArray expected =
            tree.isObject() ? QJsonDocument(tree.toObject()).toJson() : QJsonDocument(tree.toArray()).toJson();
        QCOMPARE(streamed.toUtf8(), expected);
    }

    // A view's line heads kept by day against each line's own: days that share a place among the
    // kept ones (64 apart in the day count, also only by the year or only by the month), and
    // dates too long for the war's short ways; each list is taken twice, the second time from
    // what is kept.
    // clang-format off
    void lineHeadsByDay_data()
    {
        QTest::addColumn<QList<QList<qint32>>>("dates"); // month, day, year
        QTest::newRow("the same day") << QList<QList<qint32>>{{3, 5, 1917}, {3, 5, 1917}, {3, 5, 1917}};
        // Day 69 is 5 + 64, and 5/7 is also 64 days past 3/5 when a month counts as 31 days (2 x
        // 31 + 2). Each return to the first date finds its place taken by another, so a head kept
        // must be checked against the whole date before it is used.
        QTest::newRow("days that share a place") << QList<QList<qint32>>{{3, 5, 1917}, {3, 69, 1917}, {3, 5, 1917}, {5, 7, 1917}, {3, 69, 1917}};
        QTest::newRow("only the year differs") << QList<QList<qint32>>{{1, 1, 1917}, {1, 1, 1933}, {1, 1, 1917}};
        // Month 65 is no real month, but the 64 months between the two are a multiple of 64 days
        // however long a month is taken to be.
        QTest::newRow("only the month differs") << QList<QList<qint32>>{{1, 1, 1917}, {65, 1, 1917}, {1, 1, 1917}};
        // The smallest int takes eleven characters, so three of them with their separators make
        // the longest head, which the buffer of LineHeadLength must hold.
        QTest::newRow("long dates") << QList<QList<qint32>>{{INT_MIN, INT_MIN, INT_MIN}, {-1, 0, 99}, {INT_MAX, -5, 12345}, {3, 5, 1917}};
    }
    // clang-format on

    void lineHeadsByDay()
    {
        QFETCH(QList<QList<qint32>>, dates);
        // Made once for both rounds: a new one in each round would never be asked for a date it
        // already holds.
        LineHeads heads;
        for (int round = 0; round < 2; ++round) {
            for (const QList<qint32> &d : dates) {
                const VictoryLine victory{36, true, d[0], d[1], d[2]};
                const MedalLine medal{3, d[0], d[1], d[2], QStringLiteral("Croix de guerre")};
                char own[LineHeadLength];
                const LineParts v = victoryLineParts(victory, own);
                // Copied out as text at once, because own is written again for the medal below.
                const QString victoryHead = v.head;
                const LineParts kept = heads.victory(victory);
                QCOMPARE(QString(kept.head), victoryHead);
                QCOMPARE(kept.name, v.name);
                const LineParts m = medalLineParts(medal, own);
                const QString medalHead = m.head;
                // The victories and the medals of one date are asked in turn from the same object,
                // so a head kept for one kind must not spoil the other.
                const LineParts keptMedal = heads.medal(medal);
                QCOMPARE(QString(keptMedal.head), medalHead);
                QCOMPARE(keptMedal.name, m.name);
            }
        }
    }

    // clang-format off
    void failures_data()
    {
        // Exit code 2 is for a line that cannot be understood, and 1 for a well-formed command
        // that fails as it runs, such as the missing file.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QStringList{"show", "/nonexistent/campgn01.dat"} << 1
                                      << "Ne peut ouvrir le fichier /nonexistent/campgn01.dat";
        QTest::newRow("no command") << QStringList{} << 2 << "Utilisation";
        QTest::newRow("unknown command") << QStringList{"explode"} << 2 << "Commande inconnue : explode";
        QTest::newRow("unknown option in place of a command") << QStringList{"--bogus"} << 2 << "Option inconnue : --bogus";
        QTest::newRow("no campaign") << QStringList{"show"} << 2 << "Nombre d'arguments incorrect.";
        QTest::newRow("unknown option") << QStringList{"show", "--fast", "x"} << 2 << "Option inconnue : --fast";
    }
    // clang-format on

    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const CliResult r = runCli(args, m_editor);
        QCOMPARE(r.code, code);
        // Only the start is compared, as more text, such as the usage, may follow the message.
        QVERIFY2(r.err.startsWith(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // The program's own options: an answer on standard output, exit 0; joined to a command they
    // are no longer the program's and are refused.
    // clang-format off
    void ownOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "vazavod-cli ";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Utilisation : vazavod-cli COMMANDE";
        // Refused, so nothing is expected on standard output and the text in the last column is
        // not compared.
        QTest::newRow("version with more") << QStringList{"--version", "show"} << 2 << QString();
    }
    // clang-format on

    void ownOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        const CliResult r = runCli(args, m_editor);
        QCOMPARE(r.code, code);
        // An answer goes to standard output alone, and a refusal to the error stream alone, with
        // the usage.
        if (code == 0) {
            QVERIFY2(r.out.startsWith(out), qPrintable(r.out));
            QVERIFY(r.err.isEmpty());
        } else {
            QVERIFY(r.out.isEmpty());
            QVERIFY(r.err.contains(QStringLiteral("Utilisation")));
        }
    }

    // Malformed lines, the same for every command: refused with the one wording, exit 2, the
    // command's own usage on err, nothing on out and nothing read. "nowhere" names no file, so a
    // line that got past the parser would fail with another message.
    // clang-format off
    void malformedLines_data()
    {
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("message");
        // Six must stay more than any command accepts: a command taking six arguments would get
        // past the count and fail here with another message.
        const QStringList many(6, QStringLiteral("nowhere"));
        // The commands come from the program's own list, so a new command is covered without a
        // change here.
        for (const QString &command : cli::commandNames()) {
            const auto row = [&](const char *what, const QStringList &line, const QString &message) {
                QTest::addRow("%s %s", qPrintable(command), what) << QStringList{command} + line << message;
            };
            row("unknown option", {"--fast", "nowhere"}, "Option inconnue : --fast");
            row("unknown option with value", {"--fast=1"}, "Option inconnue : --fast");
            row("lone double dash", {"--", "nowhere"}, "Option inconnue : --");
            row("too many arguments", many, "Nombre d'arguments incorrect.");
        }

        // Each option of each command: given twice it is one error, wanting a value it says so,
        // and an option without a value refuses one.
        const QString twice = QStringLiteral("L'option %1 est donnée deux fois.");
        const QString noValue = QStringLiteral("L'option %1 attend une valeur.");
        // The options, by contrast, are listed by hand: a new one is tested only once it is added
        // here.
        const struct
        {
            const char *command;
            const char *option;
            const char *value; // nullptr: an option without a value
        } options[] = {{"show", "--editor-folder", "a"},      {"victory", "--split-links", nullptr},
                       {"properties", "--game-folder", "a"},  {"squadrons", "--game-folder", "a"},
                       {"filelist", "--game-folder", "a"},    {"date", "--number", "1"},
                       {"date", "--hex", "1"},                {"rename", "--no-backup", nullptr},
                       {"victory", "--no-backup", nullptr},   {"restore", "--split-links", nullptr},
                       {"restore", "--no-backup", nullptr},   {"restore", "--force", nullptr},
                       {"roster", "--csv", nullptr},          {"roster", "--editor-folder", "a"}};
        for (const auto &o : options) {
            const QString option = QString::fromLatin1(o.option);
            // What one correct use of the option looks like: the option alone, or the option and
            // its value as two arguments.
            QStringList once{option};
            if (o.value)
                once.append(QString::fromLatin1(o.value));
            QTest::addRow("%s %s twice", o.command, o.option) << QStringList{o.command} + once + once << twice.arg(option);
            // The second use is joined to its value, as in "--hex 1 --hex=b", and must count as
            // the same option; an option without a value is simply repeated.
            QTest::addRow("%s %s twice, the second with =", o.command, o.option)
                << QStringList{o.command} + once + QStringList{option + (o.value ? "=b" : "")} << twice.arg(option);
            // The option ends the line, so nothing is left to be its value.
            if (o.value)
                QTest::addRow("%s %s at the end", o.command, o.option) << QStringList{o.command, option} << noValue.arg(option);
            else
                QTest::addRow("%s %s=x", o.command, o.option) << QStringList{o.command, option + "=x"}
                                                              << QStringLiteral("L'option %1 ne prend pas de valeur.").arg(option);
        }
    }
    // clang-format on

    void malformedLines()
    {
        QFETCH(QStringList, line);
        QFETCH(QString, message);
        const CliResult r = runCli(line, m_editor);
        QCOMPARE(r.code, 2);
        // The first line must be the message exactly, with nothing before or after it; the usage
        // comes below.
        QCOMPARE(r.err.section('\n', 0, 0), message);
        // The space after the command's name keeps the usage of another command whose name merely
        // begins the same way from passing.
        QVERIFY2(r.err.contains(QStringLiteral("Utilisation : vazavod-cli ") + line.first() + ' '), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // Help for the program names every command; help for one command is its own usage; both on out.
    void help()
    {
        const CliResult all = runCli({"--help"}, m_editor);
        QCOMPARE(all.code, 0);
        for (const QString &command : cli::commandNames()) {
            // The line break and two spaces before the name show that the command has its own line
            // in the list, and is not just mentioned in a sentence.
            QVERIFY2(all.out.contains(QStringLiteral("\n  ") + command + ' '), qPrintable(command));
            const CliResult one = runCli({command, "--help"}, m_editor);
            QCOMPARE(one.code, 0);
            QVERIFY(one.err.isEmpty());
            QVERIFY2(one.out.startsWith(QStringLiteral("Utilisation : vazavod-cli ") + command + ' '),
                     qPrintable(one.out));
        }
    }

    // Only a double dash begins an option: a value with one dash is an argument, here a tab index.
    void singleDashIsAnArgument()
    {
        const QString path =
            test::writeFile(m_dir, "SAVES/campgn04.dat", build::buildCampaign(build::sampleCampaign()).bytes);
        const CliResult r = runCli({"set-score", path, "-1", "5"}, m_editor);
        // Exit code 1 and not 2: the line was accepted, and it was the command that refused the
        // index -1.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("Index de liste hors limites (-1)")), qPrintable(r.err));
    }

    void tooShort()
    {
        // A hundred bytes are too few for a campaign, so the length is refused before any content
        // matters, and the message names the file.
        const QString path = test::writeFile(m_dir, "short.dat", QByteArray(100, 'x'));
        const CliResult r = runCli({"show", path}, m_editor);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("Fichier de campagne trop court : ") + path), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void editorFolderOption()
    {
        const QString path =
            test::writeFile(m_dir, "SAVES/campgn03.dat", build::buildCampaign(build::sampleCampaign()).bytes);
        // Without a final separator, and a folder without tables: names stay empty, the user is told.
        const CliResult r = runCli({"show", "--editor-folder", m_dir.filePath("empty"), path}, m_editor);
        QCOMPARE(r.code, 0);
        // Missing tables give a message on the error stream but leave the exit code at 0 and the
        // answer complete.
        QVERIFY(r.err.startsWith(QStringLiteral("Ne peut ouvrir le fichier ")));
        // The caption is the short rank, a space and the name, so without a table only the space
        // is left before "Lefèvre".
        QCOMPARE(r.json()["roster"].toArray()[0].toObject()["caption"].toString(), QStringLiteral(" Lefèvre"));
        // Again no final separator, now on the folder filled by initTestCase(): an empty error
        // stream shows that the tables were found there.
        const CliResult withTables = runCli({"show", "--editor-folder", m_dir.filePath("editor"), path}, QString());
        QCOMPARE(withTables.code, 0);
        QVERIFY(withTables.err.isEmpty());
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The generated file
// included below is needed because the class with Q_OBJECT is declared in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
