// The readers of the game's squadron table and bitmap list, the date converter's conversions,
// and the CLI commands that print them.
#include "campaign/dateconversion.h"
#include "campaign/error.h"
#include "campaign/filelist.h"
#include "builder/gamefilebuilder.h"
#include "campaign/squadronfile.h"
#include "campaign/tables.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace vz;
using build::AirfieldStay;
using build::PlaneService;
using build::Squadron;
using vz::test::CliResult;
using vz::test::runCli;

// Lets recordFields_data put a Squadron in a column and recordFields fetch it back. The macro
// specialises a template of the global namespace, so it has to stand outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(vz::build::Squadron)

namespace {

// Stands for an optional that holds no value, in the expected columns of decode and through
// value_or in the checks. It must differ from the empty text, because an empty owner is a real
// result: a squadron whose name is empty.
const QString Unset = QStringLiteral("<unset>");

// The names in record order, so the index in the list is the squadron number. decode passes them
// as the owners' names, and negativeCounts compares a whole walk with them.
QStringList numberedNames()
{
    QStringList names;
    for (const Squadron &s : build::numberedSquadrons())
        names.append(s.name);
    return names;
}

// The file name goes along with the bytes because the messages quote it: shortFiles expects "Le
// fichier Squadron.dat est plus court que prévu".
Bytes bytesOf(const QByteArray &data)
{
    return Bytes(data, QStringLiteral("Squadron.dat"));
}

// The 190 numbered squadrons with a few records changed.
QVector<Squadron> squadronsWith(const QMap<int, Squadron> &changes)
{
    // The keys of changes are record numbers and must lie in 0 to 189, since indexing does not
    // make the vector longer. A replaced record may have another length; the records after it then
    // start elsewhere.
    QVector<Squadron> list = build::numberedSquadrons();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        list[it.key()] = it.value();
    return list;
}

} // namespace

class TestGameFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A game folder holding the given files below Data/ (names as given, so any case).
    QString gameFolder(const QString &name, const QMap<QString, QByteArray> &dataFiles)
    {
        // The keys are paths relative to the game folder and carry the Data/ part themselves,
        // which lets a test choose the case of both the folder and the file name.
        for (auto it = dataFiles.cbegin(); it != dataFiles.cend(); ++it)
            test::writeFile(m_dir, name + QLatin1Char('/') + it.key(), it.value());
        // Makes the folder exist even when no file was given for it. The path returned has no
        // final slash; tests that want one add it.
        QDir().mkpath(m_dir.filePath(name));
        return m_dir.filePath(name);
    }

private slots:
    // The tests below expect French messages and dates with the day first, so the result must not
    // depend on the locale of the machine.
    void initTestCase() { test::pinFrenchLocale(); }

    // --- Squadron table ---

    void walkFindsEveryRecord()
    {
        const QVector<Squadron> squadrons = build::numberedSquadrons();
        const SquadronList list = readSquadronNames(bytesOf(build::squadronFile(squadrons)));
        QCOMPARE(list.names().size(), 190);
        QCOMPARE(list.offsets.size(), std::size_t(190));
        // The problem texts are printed on failure, which tells at once which record the walk
        // stumbled on.
        QVERIFY2(list.problems.isEmpty(), qPrintable(squadronProblemTexts(list).join('\n')));
        qint64 expected = 0;
        for (int k = 0; k < 190; ++k) {
            QCOMPARE(list.name(k), squadrons.at(k).name);
            QCOMPARE(list.offsets.at(k), expected);
            // The records have no fixed size: 64 bytes, plus 16 for each airfield and 28 for each
            // plane. One with a single airfield and a single plane takes 64 + 16 + 28 = 108 bytes.
            // A wrong size for one record would shift the offsets of all that follow.
            expected += 64 + 16 * squadrons.at(k).airfields.size() + 28 * squadrons.at(k).planes.size();
        }
    }

    // clang-format off
    void recordFields_data()
    {
        QTest::addColumn<Squadron>("squadron");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("nationality");
        QTest::addColumn<QString>("quality");

        // One object serves for all the rows. Each row stores a copy, so a later change leaves the
        // earlier rows alone, but a field that is not set again keeps its value: the last three
        // rows share the identifier 0x7FFFFFFF.
        Squadron s;
        s.name = QStringLiteral("Escadrille SPA 3");
        // The identifier is shown in hexadecimal with at least two digits, so 10 becomes 0A and,
        // further down, 0 becomes 00.
        s.identifier = 10;
        s.type = 0;
        s.nationality = 0;
        s.quality = 0;
        QTest::newRow("identifier 10, first rows") << s << "Escadrille SPA 3" << "0A" << "Bombardement" << "Allemand"
                                                   << "Médiocre";
        // The last valid row of the type, nationality and quality tables. 300 is 0x12C and is
        // shown without padding. Nationality 3 reads US here, while the owner 3 of a bitmap name
        // reads Américain in decode, so the two texts must not be merged.
        s.identifier = 300;
        s.type = 3;
        s.nationality = 3;
        s.quality = 4;
        QTest::newRow("identifier 300, last rows; US, not Américain")
            << s << "Escadrille SPA 3" << "12C" << "Bombardement/Reconnaissance" << "US" << "Elite";
        // One past the end for type and quality, one before the start for nationality. Such values
        // give an empty text and no error, unlike a plane type outside its list. The identifier -1
        // is written as its 32 bits, FFFFFFFF.
        s.identifier = -1;
        s.type = 4;
        s.nationality = -1;
        s.quality = 5;
        QTest::newRow("identifier -1, values out of the tables") << s << "Escadrille SPA 3" << "FFFFFFFF" << ""
                                                                 << "" << "";
        s.identifier = 0;
        s.type = 1;
        s.nationality = 1;
        s.quality = 2;
        // The name field is 40 bytes long. When it is full there is no NUL to stop at, and reading
        // on would take in the bytes of the next field.
        s.rawName = QByteArray(40, 'A');
        QTest::newRow("identifier 0, name of 40 bytes without terminator")
            << s << QString(40, 'A') << "00" << "Chasse" << "Français" << "Moyenne";
        // 7 letters and 33 stars fill the 40 bytes. The expected name has lost the stars.
        s.rawName = QByteArray("Jasta 5") + QByteArray(33, '*');
        s.identifier = 0x7FFFFFFF;
        QTest::newRow("stars after the name") << s << "Jasta 5" << "7FFFFFFF" << "Chasse" << "Français" << "Moyenne";
        // The length 13 is given because the literal holds a NUL, at which the constructor would
        // otherwise stop. 13 and 27 bytes make up the 40 of the field.
        s.rawName = QByteArray("Jasta\0 12*xyz", 13) + QByteArray(27, 'q');
        QTest::newRow("NUL ends the name, later bytes ignored")
            << s << "Jasta" << "7FFFFFFF" << "Chasse" << "Français" << "Moyenne";
        // Without raw bytes the record is built from s.name again. The characters ° and é check
        // the decoding, as they lie outside ASCII.
        s.rawName.reset();
        s.name = QStringLiteral("Escadrille n° 158 Cigognes é");
        QTest::newRow("Windows-1252 name") << s << "Escadrille n° 158 Cigognes é" << "7FFFFFFF" << "Chasse"
                                           << "Français" << "Moyenne";
    }
    // clang-format on

    void recordFields()
    {
        QFETCH(Squadron, squadron);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(QString, nationality);
        QFETCH(QString, quality);
        // Behind another record, so that offsets inside the record are taken from its start.
        const QByteArray first = build::squadronRecord(build::numberedSquadrons().at(5));
        // The second argument is where the record starts in the bytes. At offset 0, a reader that
        // forgot to add it would still pass.
        const SquadronRecord r = squadronRecord(bytesOf(first + build::squadronRecord(squadron)), first.size());
        QVERIFY2(squadronRecordError(r).isEmpty(), qPrintable(squadronRecordError(r)));
        QCOMPARE(r.offset, qint64(first.size()));
        QCOMPARE(r.name, name);
        // The walk must agree with the direct read: it has to step over the first record to find
        // this name at index 1. The 188 records missing after it are of no concern here.
        QCOMPARE(readSquadronNames(bytesOf(first + build::squadronRecord(squadron))).name(1), name);
        QCOMPARE(r.identifier, id);
        QCOMPARE(r.type, type);
        QCOMPARE(r.nationality, nationality);
        QCOMPARE(r.quality, quality);
    }

    // clang-format off
    void recordLines_data()
    {
        QTest::addColumn<QVector<AirfieldStay>>("airfields");
        QTest::addColumn<QVector<PlaneService>>("planes");
        QTest::addColumn<QStringList>("airfieldLines");
        QTest::addColumn<QStringList>("planeLines");

        // The expected lines are taken from the table by row, so the rows below fix the step from
        // code to row and not the spelling of each airfield.
        const QStringList &fields = tables::airfields();
        QTest::newRow("no airfields, no planes") << QVector<AirfieldStay>{} << QVector<PlaneService>{} << QStringList{}
                                                 << QStringList{};
        // The airfield entries lie between the two counts. With none of them, the plane count
        // follows the airfield count directly, and a reader that skipped a fixed space would miss
        // it.
        QTest::newRow("plane count read right after an airfield count of 0")
            << QVector<AirfieldStay>{} << QVector<PlaneService>{{27, {4, 1, 1917}, {11, 11, 1918}}} << QStringList{}
            << QStringList{"Du 01/04/1917  au 11/11/1918  Spad XIII"};
        // Dates are stored as month, day, year and shown with the day first: {3, 15, 1918} reads
        // 15/03/1918. Code 0 is a real airfield and does not mean "none".
        QTest::newRow("airfield code 0 and plane type 27")
            << QVector<AirfieldStay>{{0, {3, 15, 1918}}} << QVector<PlaneService>{{27, {4, 1, 1917}, {11, 11, 1918}}}
            << QStringList{"15/03/1918  Marne- La Fère"} << QStringList{"Du 01/04/1917  au 11/11/1918  Spad XIII"};
        // A code is not simply a row number: 85 is row 85, but 200 is row 86, 396 is row 249 and
        // 533 is row 351. The expected lines also keep the order of the file, although the dates
        // are not sorted.
        QTest::newRow("codes at the ends of the regions, in file order")
            << QVector<AirfieldStay>{{200, {1, 2, 1917}}, {533, {12, 31, 1917}}, {85, {10, 10, 1916}},
                                     {396, {5, 6, 1918}}}
            << QVector<PlaneService>{}
            << QStringList{"02/01/1917  " + fields.at(86), "31/12/1917  " + fields.at(351),
                           "10/10/1916  " + fields.at(85), "06/05/1918  " + fields.at(86 + 163)}
            << QStringList{};
        // 86 and 199 bound the gap between the first codes and those from 200 on, 534 is one past
        // the last code, and -1 is below the first. A code without a row is shown with its number
        // and stops nothing.
        QTest::newRow("codes with no row")
            << QVector<AirfieldStay>{{86, {1, 1, 1917}}, {199, {1, 1, 1917}}, {534, {1, 1, 1917}}, {-1, {1, 1, 1917}}}
            << QVector<PlaneService>{}
            << QStringList{"01/01/1917  ? (86)", "01/01/1917  ? (199)", "01/01/1917  ? (534)", "01/01/1917  ? (-1)"}
            << QStringList{};
        // Plane types run from 0 to 43. A day or month below 10 gets a 0 in front, even a negative
        // one, so month -1 reads 0-1. The year gets no padding, so year 0 reads 0 and the empty
        // date 00/00/0.
        QTest::newRow("first and last plane types, odd dates")
            << QVector<AirfieldStay>{{0, {0, 0, 0}}}
            << QVector<PlaneService>{{0, {1, 2, 1916}, {0, 0, 0}}, {43, {-1, 9, 1918}, {10, 10, 1918}}}
            << QStringList{"00/00/0  Marne- La Fère"}
            << QStringList{"Du 02/01/1916  au 00/00/0  Fokker E.III", "Du 09/0-1/1918  au 10/10/1918  Probable"};
        // Each field of a date at the ends of the ways it is written: two digits, four digits, any number.
        QTest::newRow("dates at the ends of their widths")
            << QVector<AirfieldStay>{{0, {INT_MIN, INT_MAX, INT_MIN}}, {INT_MAX, {9, 10, 999}}, {INT_MIN, {12, 31, 1000}}}
            << QVector<PlaneService>{{0, {100, 99, 9999}, {10, 9, 10000}}, {43, {-1, 0, 100}, {99, 100, 9}}}
            << QStringList{"2147483647/0-2147483648/-2147483648  Marne- La Fère", "10/09/999  ? (2147483647)",
                           "31/12/1000  ? (-2147483648)"}
            << QStringList{"Du 99/100/9999  au 09/10/10000  Fokker E.III", "Du 00/0-1/100  au 100/99/9  Probable"};
    }
    // clang-format on

    void recordLines()
    {
        QFETCH(QVector<AirfieldStay>, airfields);
        QFETCH(QVector<PlaneService>, planes);
        QFETCH(QStringList, airfieldLines);
        QFETCH(QStringList, planeLines);
        Squadron s;
        s.airfields = airfields;
        s.planes = planes;
        // Built and read back alone at offset 0; recordFields covers a record that lies behind
        // another.
        const SquadronRecord r = squadronRecord(bytesOf(build::squadronRecord(s)), 0);
        QVERIFY2(squadronRecordError(r).isEmpty(), qPrintable(squadronRecordError(r)));
        // Both lists are compared whole, so a missing, extra or reordered line fails.
        QCOMPARE(squadronAirfieldLines(r), airfieldLines);
        QCOMPARE(squadronPlaneLines(r), planeLines);
    }

    // clang-format off
    void planeTypeOutOfList_data()
    {
        // 44 is the first value past the list, whose last type is 43.
        QTest::addColumn<int>("type");
        QTest::newRow("44") << 44;
        QTest::newRow("-1") << -1;
        QTest::newRow("large") << 100000;
    }
    // clang-format on

    // The lines before the faulty entry stay; the entries after it are not shown.
    void planeTypeOutOfList()
    {
        QFETCH(int, type);
        Squadron s;
        s.identifier = 7;
        s.airfields = {{0, {3, 15, 1918}}};
        // The faulty entry stands between two good ones. Type 27 must still be shown, and type 23
        // must not be, although it is valid by itself.
        s.planes = {
            {27, {4, 1, 1917}, {11, 11, 1918}}, {type, {1, 1, 1918}, {2, 2, 1918}}, {23, {1, 1, 1918}, {2, 2, 1918}}};
        const SquadronRecord r = squadronRecord(bytesOf(build::squadronRecord(s)), 0);
        // The error names the type that was read, not the position of the entry in the record.
        QCOMPARE(squadronRecordError(r), QStringLiteral("Index de liste hors limites (%1)").arg(type));
        // The error does not empty the record: the identifier and the airfields, read before the
        // planes, stay available beside it.
        QCOMPARE(r.identifier, QStringLiteral("07"));
        QCOMPARE(squadronAirfieldLines(r), QStringList{"15/03/1918  Marne- La Fère"});
        QCOMPARE(squadronPlaneLines(r), QStringList{"Du 01/04/1917  au 11/11/1918  Spad XIII"});
    }

    // clang-format off
    void shortFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("withOffset"); // entries that have a record offset; the rest are past the end
        QTest::addColumn<QString>("problem");

        const QByteArray whole = build::squadronFile(build::numberedSquadrons());
        qint64 fiveRecords = 0;
        qint64 intoFourth = 0;
        for (int k = 0; k < 5; ++k) {
            // fiveRecords still holds the size of records 0 to 2 here, which is where record 3
            // starts. 70 bytes further is 6 bytes past its 64 fixed ones, so inside its entries.
            // Record 3 must keep at least one airfield or plane in the builder, or the cut would
            // fall into record 4.
            if (k == 3)
                intoFourth = fiveRecords + 70;
            fiveRecords += build::squadronRecord(build::numberedSquadrons().at(k)).size();
        }
        // No record starts before the end of an empty file, so all 190 are past it and none counts
        // as cut.
        QTest::newRow("empty file") << QByteArray() << 0 << "les escadrilles n° 0 à 189 sont au-delà de sa fin";
        // The file ends exactly where record 5 would start. That record counts as past the end and
        // not as cut, so the message speaks of whole missing records alone.
        QTest::newRow("five whole records") << whole.left(fiveRecords) << 5
                                            << "les escadrilles n° 5 à 189 sont au-delà de sa fin";
        // Records 0 to 3 have an offset although the last of them is incomplete. The message has
        // two parts, the cut record and those that are past the end.
        QTest::newRow("cut inside a record's entries")
            << whole.left(intoFourth) << 4
            << "l'escadrille n° 3 n'y tient pas en entier et les escadrilles n° 4 à 189";
        // 10 bytes do not even hold the name field of 40, yet record 0 starts inside the file and
        // so keeps its offset.
        QTest::newRow("cut inside the first name")
            << whole.left(10) << 1 << "l'escadrille n° 0 n'y tient pas en entier";
        // One byte short: each of the 190 records has an offset, and the message ends after the
        // cut one, hence the full stop in the expected text.
        QTest::newRow("last record cut") << whole.left(whole.size() - 1) << 190
                                         << "l'escadrille n° 189 n'y tient pas en entier.";

        QVector<Squadron> huge = build::numberedSquadrons();
        // 0x7FFFFFFF entries of 16 bytes make 34359738352 bytes, which 32 bits cannot hold: the
        // product would wrap to -16 and send the walk backwards. Record 2 must count as cut, which
        // leaves offsets for records 0 to 2.
        huge[2].storedAirfieldCount = 0x7FFFFFFF;
        QTest::newRow("airfield count far past the end") << build::squadronFile(huge) << 3
                                                         << "l'escadrille n° 2 n'y tient pas en entier";
        QVector<Squadron> hugePlanes = build::numberedSquadrons();
        // 0x40000000 times 28 is exactly 7 times 2 to the power 32. In 32 bits the product would
        // be 0, and the walk would go on to the next record as if this one had no planes.
        hugePlanes[7].storedPlaneCount = 0x40000000;
        QTest::newRow("plane count far past the end") << build::squadronFile(hugePlanes) << 8
                                                      << "l'escadrille n° 7 n'y tient pas en entier";
    }
    // clang-format on

    // The list keeps its 190 entries; those past the end have no offset, an empty name and an empty record.
    void shortFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, withOffset);
        QFETCH(QString, problem);
        const Bytes bytes = bytesOf(file);
        const SquadronList list = readSquadronNames(bytes);
        QCOMPARE(list.names().size(), 190);
        QCOMPARE(list.offsets.size(), std::size_t(190));
        // A cut record and the ones past the end are told together, as one problem.
        QCOMPARE(list.problems.size(), 1);
        const QString start = QStringLiteral("Le fichier Squadron.dat est plus court que prévu (%1 octets)");
        const QString text = squadronProblemText(list, list.problems.first());
        QVERIFY2(text.startsWith(start.arg(file.size())), qPrintable(text));
        QVERIFY2(text.contains(problem), qPrintable(text));
        for (int k = 0; k < 190; ++k) {
            // Offsets are present up to a point and absent from there on. NoRecord marks the
            // absent ones, so it must be tested before an offset is used as a position.
            QCOMPARE(list.offsets.at(k) != NoRecord, k < withOffset);
            if (k < withOffset) {
                // Strictly below the size: a record that would start right at the end has no byte
                // in the file.
                QVERIFY(list.offsets.at(k) < file.size());
                continue;
            }
            QVERIFY(list.name(k).isEmpty());
            // NoRecord may be passed on as an offset. The result is an empty record without an
            // error, so a caller can show an entry past the end like the others.
            const SquadronRecord r = squadronRecord(bytes, list.offsets.at(k));
            QCOMPARE(r.name, QString());
            QCOMPARE(r.identifier, QString());
            QCOMPARE(r.type, QString());
            QVERIFY(r.airfields.isEmpty() && r.planes.isEmpty() && squadronRecordError(r).isEmpty());
        }
        // A record cut by the end cannot be shown whole (past the end, or on the next record's bytes).
        if (problem.contains(QStringLiteral("n'y tient pas"))) {
            // The cut record is the last one that has an offset. When 4 records have one, that is
            // record 3.
            const SquadronRecord cut = squadronRecord(bytes, list.offsets.at(withOffset - 1));
            QVERIFY(!squadronRecordError(cut).isEmpty());
        }
    }

    void cutRecordKeepsWhatWasRead()
    {
        Squadron s;
        s.identifier = 0x12C;
        s.airfields = {{0, {3, 15, 1918}}, {1, {4, 15, 1918}}};
        s.planes = {{27, {4, 1, 1917}, {11, 11, 1918}}};
        const QByteArray record = build::squadronRecord(s);
        // The first 60 bytes reach to the end of the airfield count. Then come one whole airfield
        // of 16 bytes and 8 bytes of the second, 84 in all. The first airfield is kept, the half
        // one is dropped, and the plane count behind it is never reached.
        const SquadronRecord r = squadronRecord(bytesOf(record.left(60 + 16 + 8)), 0);
        QCOMPARE(r.name, s.name);
        QCOMPARE(r.identifier, QStringLiteral("12C"));
        QCOMPARE(squadronAirfieldLines(r), QStringList{"15/03/1918  Marne- La Fère"});
        QVERIFY(r.planes.isEmpty());
        QVERIFY(squadronRecordError(r).contains(QStringLiteral("plus court que prévu")));
    }

    // clang-format off
    void negativeCounts_data()
    {
        // True when the negative count is that of the airfields, false when it is that of the
        // planes.
        QTest::addColumn<bool>("airfieldCount");
        QTest::addColumn<int>("count");
        QTest::newRow("airfield count -3") << true << -3;
        QTest::newRow("plane count -1") << false << -1;
        // The lowest 32-bit integer. It has no positive counterpart, so turning the sign round is
        // no way to handle it.
        QTest::newRow("plane count minimum") << false << int(0x80000000);
    }
    // clang-format on

    // Taken as no entry, in the walk and in the display alike, and told.
    void negativeCounts()
    {
        QFETCH(bool, airfieldCount);
        QFETCH(int, count);
        QVector<Squadron> squadrons = build::numberedSquadrons();
        // A reference into the vector, so the changes go into the file built below. It stays valid
        // for the later checks because the vector is not resized.
        Squadron &s = squadrons[4];
        if (airfieldCount) {
            s.airfields.clear();
            s.storedAirfieldCount = count;
            // The other list gets a real entry. It is read correctly only if the reader goes on at
            // the right place after the negative count.
            s.planes = {{27, {4, 1, 1917}, {11, 11, 1918}}};
        } else {
            s.planes.clear();
            s.storedPlaneCount = count;
            s.airfields = {{0, {3, 15, 1918}}};
        }
        const Bytes bytes = bytesOf(build::squadronFile(squadrons));
        const SquadronList list = readSquadronNames(bytes);
        QCOMPARE(list.problems.size(), 1);
        // The position in the message is the offset of the record in the file, not that of the
        // count.
        QCOMPARE(squadronProblemText(list, list.problems.first()),
                 QStringLiteral("Escadrille n° 4 (position %1) : nombre %2 négatif (%3), compté comme 0.")
                     .arg(list.offsets.at(4))
                     .arg(airfieldCount ? "de terrains" : "d'appareils")
                     .arg(count));
        QCOMPARE(list.names(), numberedNames());
        // The next record starts as if the count were 0: 64 + 28 = 92 bytes further with a
        // negative airfield count, 64 + 16 = 80 with a negative plane count. Counting -3 airfields
        // would instead step 48 bytes back.
        QCOMPARE(list.offsets.at(5), list.offsets.at(4) + 64 + 16 * s.airfields.size() + 28 * s.planes.size());
        const SquadronRecord r = squadronRecord(bytes, list.offsets.at(4));
        QVERIFY2(squadronRecordError(r).isEmpty(), qPrintable(squadronRecordError(r)));
        QCOMPARE(r.airfields.size(), s.airfields.size());
        QCOMPARE(r.planes.size(), s.planes.size());
    }

    void squadronFileCannotBeOpened()
    {
        // No test creates the folder nowhere, so opening must fail. This overload takes a path and
        // throws, where the one for bytes lists problems.
        const QString path = m_dir.filePath(QStringLiteral("nowhere/Data/Squadron.dat"));
        try {
            readSquadronNames(path);
            // Reached only when nothing was thrown. Without it the test would pass in silence.
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Ne peut ouvrir le fichier ") + path);
        }
    }

    // clang-format off
    void gameFilePaths_data()
    {
        // The files are written under these names, then looked for from the folder alone. Where
        // the file system tells cases apart, the finder has to look for the real spelling.
        QTest::addColumn<QString>("squadronFile");
        QTest::addColumn<QString>("filelistFile");
        QTest::addColumn<bool>("finalSeparator");
        QTest::newRow("as the game writes them") << "Data/Squadron.dat" << "Data/Filelist.dat" << true;
        QTest::newRow("lower case, folder without separator") << "data/squadron.dat" << "data/filelist.dat" << false;
        QTest::newRow("upper case") << "DATA/SQUADRON.DAT" << "DATA/FILELIST.DAT" << true;
    }
    // clang-format on

    void gameFilePaths()
    {
        QFETCH(QString, squadronFile);
        QFETCH(QString, filelistFile);
        QFETCH(bool, finalSeparator);
        // A folder of its own for each row. In a shared one, Data and data could both exist, and
        // the lookup could find the file of an earlier row.
        QTemporaryDir dir;
        test::writeFile(dir, squadronFile, "x");
        test::writeFile(dir, filelistFile, "y");
        const QString folder = dir.path() + (finalSeparator ? QStringLiteral("/") : QString());
        // The file that is there; where names ignore case (Windows), in whichever case.
        QCOMPARE(squadronFilePath(folder).compare(dir.filePath(squadronFile), test::fileNameCase()), 0);
        QCOMPARE(filelistPath(folder).compare(dir.filePath(filelistFile), test::fileNameCase()), 0);

        // No such file: the plain path, so that the error names it.
        QTemporaryDir empty;
        // With or without a final separator on the folder, the path must come out with exactly one
        // slash before Data.
        const QString emptyFolder = empty.path() + (finalSeparator ? QStringLiteral("/") : QString());
        QCOMPARE(squadronFilePath(emptyFolder), empty.path() + QStringLiteral("/Data/Squadron.dat"));
        QCOMPARE(filelistPath(emptyFolder), empty.path() + QStringLiteral("/Data/Filelist.dat"));
    }

    // --- Bitmap list ---

    // clang-format off
    void bitmapNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // A name is a 0, the code in upper-case hexadecimal and .BMP. 18547205 is 0x11B0205, hence
        // 011B0205.BMP.
        QTest::newRow("seven digits") << 18547205 << "011B0205.BMP";
        // 21 is 0x15. The code is not padded to a fixed width, so short codes give short names,
        // which decode must cope with.
        QTest::newRow("two digits") << 21 << "015.BMP";
        QTest::newRow("zero") << 0 << "00.BMP";
        // A negative code is written as its 32 bits, not with a minus sign.
        QTest::newRow("negative: eight digits") << -1 << "0FFFFFFFF.BMP";
        QTest::newRow("eight digits") << 0x1001B025 << "01001B025.BMP";
        QTest::newRow("upper case, no padding") << 0xABC << "0ABC.BMP";
    }
    // clang-format on

    void bitmapNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(bitmapName(code), name);
    }

    // clang-format off
    void readFilelist_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("problem");

        // The four codes are 0x11B0205, 0x15, the 32 bits of -1, and 0x10A00C8, which gives the
        // names below in the same order.
        const QVector<qint32> codes{18547205, 21, -1, 17432776};
        const QStringList names{"011B0205.BMP", "015.BMP", "0FFFFFFFF.BMP", "010A00C8.BMP"};
        QTest::newRow("count 0") << build::filelistFile({}) << 0 << QStringList{} << "";
        QTest::newRow("codes in file order") << build::filelistFile(codes) << 4 << names << "";
        // The second argument is the count stored in the file. The count decides how much is read,
        // even when more codes follow.
        QTest::newRow("bytes after the last code are not read")
            << build::filelistFile(codes, 2) << 2 << names.mid(0, 2) << "";
        // 116 bytes with 4 codes of 4 bytes put the first code at byte 100. The stored count stays
        // 7 in the result, while the names stop at the codes that are there.
        QTest::newRow("fewer codes than the count")
            << build::filelistFile(codes, 7) << 7 << names
            << "Le fichier Filelist.dat est plus court que prévu (116 octets) : seuls 4 codes sur 7 y figurent.";
        // 114 bytes leave 14 for codes: three whole ones and 2 bytes of the fourth, which is
        // dropped rather than filled up.
        QTest::newRow("code cut by the end")
            << build::filelistFile(codes).left(114) << 4 << names.mid(0, 3)
            << "Le fichier Filelist.dat est plus court que prévu (114 octets) : seuls 3 codes sur 4 y figurent.";
        // The result keeps the count as stored, -4, but lists no name. Code that loops up to count
        // or reserves room for it must expect such a value.
        QTest::newRow("negative count")
            << build::filelistFile(codes, -4) << -4 << QStringList{}
            << "Le fichier Filelist.dat annonce un nombre de fichiers négatif (-4) : aucun fichier n'est listé.";
        // 21 bytes are one too few: the next row, with 22, does read the count. Without a count
        // the result holds 0 and a problem, which tells this file from a correct one that
        // announces 0.
        QTest::newRow("no count") << QByteArray(21, '\0') << 0 << QStringList{}
                                  << "Le fichier Filelist.dat est plus court que prévu (21 octets) : il ne contient pas "
                                     "le nombre de fichiers.";
        QTest::newRow("count at the very end, no code") << build::filelistFile(codes).left(22) << 4 << QStringList{}
                                                        << "seuls 0 codes sur 4";
    }
    // clang-format on

    void readFilelist()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        QFETCH(QStringList, names);
        QFETCH(QString, problem);
        // The test function hides the free function of the same name, so the namespace must be
        // written.
        const FileList list = vz::readFilelist(Bytes(file, QStringLiteral("Filelist.dat")));
        QCOMPARE(list.count, count);
        QCOMPARE(list.names(), names);
        const QStringList problems = filelistProblems(list);
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        } else {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
        }
    }

    // clang-format off
    void decode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plane");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("error");

        // Row 0 is used where the plane does not matter to the case.
        const QStringList &planes = tables::planeTypes();
        // After the first two characters, pairs of hexadecimal digits give plane, part and owner:
        // 1B is plane 27, 02 is part 2 and 05 is squadron 5. The pairs are read in that order, and
        // the first failure ends the decoding but keeps what was found.
        QTest::newRow("squadron bitmap") << "011B0205.BMP" << "Spad XIII" << "Aile supérieure dessous "
                                         << "Escadrille n° 5" << "";
        // The part 12 is above the list of parts: its low four bits, 2, give the part, and the
        // owner 03 is then a nationality instead of a squadron number.
        QTest::newRow("nationality default") << "01171203.BMP" << "Spad VII" << "Aile supérieure dessous "
                                             << "Américain" << "";
        // C8 is 200. Owners 0 to 189 are squadrons, and from 190 on they are aces, shown by the
        // two characters themselves.
        QTest::newRow("ace") << "010A00C8.BMP" << "Fokker Dr.I" << "Fuselage " << "As n°$C8" << "";
        // The digits are read whatever their case, but the owner text repeats the characters
        // unchanged, so $c8 must not become $C8.
        QTest::newRow("ace characters as they stand") << "010a00c8.BMP" << "Fokker Dr.I" << "Fuselage " << "As n°$c8"
                                                      << "";
        QTest::newRow("owner 189 is a squadron") << "011B01BD.BMP" << "Spad XIII" << "Aile supérieure dessus "
                                                 << "Escadrille n° 189" << "";
        QTest::newRow("owner 190 is an ace") << "011B01BE.BMP" << "Spad XIII" << "Aile supérieure dessus "
                                             << "As n°$BE" << "";
        // The blanks belong to the table's text and must not be trimmed. The next row has a text
        // without any.
        QTest::newRow("part keeps its two trailing blanks") << "01000500.BMP" << planes.at(0)
                                                            << "Aile inférieure dessus  " << "Escadrille n° 0" << "";
        QTest::newRow("part without trailing blank") << "01000E00.BMP" << planes.at(0)
                                                     << "Aile supérieure dessous du cockpit" << "Escadrille n° 0" << "";
        // 25 shows that the default form is not limited to a first digit 1: the low four bits, 5,
        // still give the part, and owner 04 is the last default owner.
        QTest::newRow("default part from the low four bits") << "01002504.BMP" << planes.at(0)
                                                             << "Aile inférieure dessus  " << "Général" << "";
        // The places are counted from the left. Nine characters before the dot give the pairs 00,
        // 1B and 02, and the final 5 is not read. 1B is a default with part 11, and 02 is the
        // nationality Britannique.
        QTest::newRow("eight digits: one digit further left") << "01001B025.BMP" << planes.at(0)
                                                               << "2nd Empénage dessus " << "Britannique" << "";
        // The pair is taken at its fixed place even where the extension has begun, so here it is
        // "5." and the error quotes it behind the dollar sign.
        QTest::newRow("code of two digits sets nothing")
            << "015.BMP" << Unset << Unset << Unset << "'$5.' n'est pas une valeur entière correcte";
        QTest::newRow("code of one digit") << "01.BMP" << Unset << Unset << Unset
                                           << "'$.B' n'est pas une valeur entière correcte";
        // 23 is plane 35 and 45 is a default with part 5. The owner's pair falls on ".B", so plane
        // and part are kept and the owner stays unset.
        QTest::newRow("five digits stop at the owner") << "012345.BMP" << planes.at(35) << "Aile inférieure dessus  "
                                                       << Unset << "'$.B' n'est pas une valeur entière correcte";
        QTest::newRow("six digits stop at the owner") << "0123456.BMP" << planes.at(35) << "Aile inférieure dessus  "
                                                      << Unset << "'$6.' n'est pas une valeur entière correcte";
        QTest::newRow("four digits stop at the part") << "01234.BMP" << planes.at(35) << Unset << Unset
                                                      << "'$4.' n'est pas une valeur entière correcte";
        // The text ends after one character of the owner's pair. A lone digit is refused too, not
        // read as a number.
        QTest::newRow("pair past the end of the name") << "0123456" << planes.at(35) << "Aile inférieure dessus  "
                                                       << Unset << "'$6' n'est pas une valeur entière correcte";
        // FF is 255. The pair is a valid number, so the error is about the list and not about the
        // digits.
        QTest::newRow("negative code: plane 255") << "0FFFFFFFF.BMP" << Unset << Unset << Unset
                                                  << "Index de liste hors limites (255)";
        QTest::newRow("plane 44") << "012C0000.BMP" << Unset << Unset << Unset << "Index de liste hors limites (44)";
        QTest::newRow("plane 43 is Probable") << "012B0000.BMP" << "Probable" << "Fuselage " << "Escadrille n° 0" << "";
        QTest::newRow("part 15") << "01000F00.BMP" << planes.at(0) << Unset << Unset
                                 << "Index de liste hors limites (15)";
        // The low four bits of 1F are 15, one past the last part, so the default form meets the
        // same limit as the direct one above.
        QTest::newRow("default part 15") << "01001F00.BMP" << planes.at(0) << Unset << Unset
                                         << "Index de liste hors limites (15)";
        // Part 10 gives default part 0, Fuselage. There are five default owners, 0 to 4, so 5
        // fails here, while with a direct part it would be squadron 5.
        QTest::newRow("default owner 5") << "01001005.BMP" << planes.at(0) << "Fuselage " << Unset
                                         << "Index de liste hors limites (5)";
        QTest::newRow("no hexadecimal number in the part") << "01001G05.BMP" << planes.at(0) << Unset << Unset
                                                            << "'$1G' n'est pas une valeur entière correcte";
    }
    // clang-format on

    void decode()
    {
        QFETCH(QString, name);
        QFETCH(QString, plane);
        QFETCH(QString, part);
        QFETCH(QString, owner);
        QFETCH(QString, error);
        const BitmapDecoding d = decodeBitmapName(name, numberedNames());
        // value_or keeps an unset field apart from an empty one, so a row can state exactly where
        // the decoding stopped.
        QCOMPARE(d.plane.value_or(Unset), plane);
        QCOMPARE(d.part.value_or(Unset), part);
        QCOMPARE(d.owner.value_or(Unset), owner);
        QCOMPARE(bitmapDecodingError(d), error);
    }

    void squadronMissingFromTheNames()
    {
        // The owner 5 is a squadron by its number, but the list holds three names. The lookup must
        // check the list it was given and not the fixed limit of 190.
        const BitmapDecoding d = decodeBitmapName(QStringLiteral("011B0205.BMP"), {"A", "B", "C"});
        QCOMPARE(d.owner.value_or(Unset), Unset);
        QCOMPARE(bitmapDecodingError(d), QStringLiteral("Index de liste hors limites (5)"));
    }

    // --- Date conversion ---

    // clang-format off
    void convertTypedDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("dayNumber");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("string");
        // The string form is the number as four bytes, lowest first, in groups of two: 0x0024F494
        // becomes 94F4 2400.
        QTest::newRow("armistice") << "11/11/18" << qint64(2421908) << "24F494" << "94F4 2400";
        QTest::newRow("1 January 1917") << "01/01/17" << qint64(2421229) << "24F1ED" << "EDF1 2400";
        // Day numbers run one below QDate::toJulianDay: 1 January 1900 is 2415020 here and 2415021
        // there. Code that goes through QDate has to allow for that day.
        QTest::newRow("99 is 1899: the epoch") << "30/12/99" << qint64(2415018) << "24D9AA" << "AAD9 2400";
        QTest::newRow("00 is 1900") << "01/01/00" << qint64(2415020) << "24D9AC" << "ACD9 2400";
        // Two-digit years do not all fall in one century: 68 is 1968, while 99 is 1899.
        QTest::newRow("68 is 1968, a leap year") << "29/02/68" << qint64(2439915) << "253AEB" << "EB3A 2500";
        QTest::newRow("blanks before a number") << " 1/ 1/17" << qint64(2421229) << "24F1ED" << "EDF1 2400";
    }
    // clang-format on

    void convertTypedDate()
    {
        QFETCH(QString, text);
        QFETCH(qint64, dayNumber);
        QFETCH(QString, hex);
        QFETCH(QString, string);
        // The namespace is needed because the test function has the same name. The default
        // RegionalFormat makes the row independent of the settings of the machine.
        const auto t = vz::convertTypedDate(text, RegionalFormat());
        QVERIFY(t.has_value());
        QCOMPARE(t->dayNumber, dayNumber);
        QCOMPARE(t->decimal, QString::number(dayNumber));
        QCOMPARE(t->hex, hex);
        QCOMPARE(t->string, string);
    }

    // clang-format off
    void datesThatDoNotExist_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("31 February") << "31/02/18";
        QTest::newRow("zeros") << "00/00/00";
        QTest::newRow("month 13") << "01/13/18";
        // 1918 is no leap year; the 29/02/68 of the table above is accepted because 1968 is one.
        QTest::newRow("29 February 1918") << "29/02/18";
        QTest::newRow("blanks only") << "  /  /  ";
        QTest::newRow("empty") << "";
    }
    // clang-format on

    void datesThatDoNotExist()
    {
        QFETCH(QString, text);
        QVERIFY(!vz::convertTypedDate(text, RegionalFormat()).has_value());
    }

    // clang-format off
    void parseFieldInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << "2421908" << true << 2421908;
        QTest::newRow("leading blanks") << "   12" << true << 12;
        QTest::newRow("minus") << "-5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("hexadecimal") << "$24F494" << true << 0x24F494;
        QTest::newRow("hexadecimal lower case") << "$24f494" << true << 0x24F494;
        QTest::newRow("blanks before the dollar") << "  $FF" << true << 255;
        // Hexadecimal may use all 32 bits and is then read as a signed number, so $FFFFFFFF is -1.
        // Decimal input must fit the signed range: 2147483648 is refused below.
        QTest::newRow("32 bits of hexadecimal wrap") << "$FFFFFFFF" << true << -1;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << true << int(0x80000000);
        // The value column is not compared when the text is refused; its 0 is just a filler.
        QTest::newRow("above 32 bits") << "2147483648" << false << 0;
        QTest::newRow("hexadecimal above 32 bits") << "$100000000" << false << 0;
        // Blanks are accepted in front and nowhere else: not at the end, nor after a sign or a
        // dollar.
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("letter after digits") << "1a" << false << 0;
        QTest::newRow("hexadecimal without dollar") << "24F494" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank") << " " << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("dollar alone") << "$" << false << 0;
        QTest::newRow("blank after dollar") << "$ 1" << false << 0;
        QTest::newRow("signed hexadecimal") << "$-1" << false << 0;
        QTest::newRow("sign before dollar") << "-$1" << false << 0;
        // The dollar is the one mark for hexadecimal. A conversion that guesses the base from the
        // prefix would accept this text.
        QTest::newRow("C prefix") << "0x10" << false << 0;
        QTest::newRow("blank after sign") << "- 5" << false << 0;
        QTest::newRow("tab is no blank") << "\t5" << false << 0;
    }
    // clang-format on

    void parseFieldInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const auto parsed = vz::parseFieldInteger(text);
        QCOMPARE(parsed.has_value(), ok);
        if (ok)
            QCOMPARE(*parsed, value);
    }

    // --- CLI ---

    void cliSquadrons()
    {
        Squadron special;
        special.name = QString(40, 'N');
        // Record 1 tests the limits that are shown without an error: a full name field, a negative
        // identifier, a type outside its table and an airfield code without a row.
        special.identifier = -1;
        special.type = 9;
        special.airfields = {{0, {3, 15, 1918}}, {600, {4, 1, 1918}}};
        special.planes = {{27, {4, 1, 1917}, {11, 11, 1918}}};
        Squadron broken;
        broken.name = QStringLiteral("Cassée");
        // Record 2 has a plane type outside the list, which is an error of that record alone.
        broken.planes = {{23, {1, 1, 1917}, {1, 1, 1918}}, {50, {1, 1, 1918}, {2, 2, 1918}}};
        const QVector<Squadron> squadrons = squadronsWith({{1, special}, {2, broken}});
        const QString folder = gameFolder("cli-squadrons", {{"Data/Squadron.dat", build::squadronFile(squadrons)}});

        const CliResult r = runCli({"squadrons", "--game-folder", folder}, QString());
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QJsonObject o = r.json();
        // The bad plane type is no problem of the file: the walk needs the counts alone and does
        // not look at the entries.
        QVERIFY(o["problems"].toArray().isEmpty());
        const QJsonArray records = o["records"].toArray();
        QCOMPARE(records.size(), 190);

        const QJsonObject first = records[0].toObject();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical. Comparing all
        // the keys also shows that a good record has no "error".
        QCOMPARE(
            first.keys(),
            (QStringList{"airfields", "id", "index", "name", "nationality", "offset", "planes", "quality", "type"}));
        QCOMPARE(first["index"].toInt(), 0);
        QCOMPARE(first["offset"].toInteger(), qint64(0));
        QCOMPARE(first["name"].toString(), QStringLiteral("Escadrille n° 0"));
        QCOMPARE(first["id"].toString(), QStringLiteral("00"));
        QCOMPARE(first["type"].toString(), QStringLiteral("Bombardement"));
        QCOMPARE(first["nationality"].toString(), QStringLiteral("Allemand"));
        QCOMPARE(first["quality"].toString(), QStringLiteral("Médiocre"));
        QVERIFY(first["airfields"].toArray().isEmpty());
        QVERIFY(first["planes"].toArray().isEmpty());

        const QJsonObject second = records[1].toObject();
        // Record 0 has neither airfield nor plane, so it takes just the 64 fixed bytes.
        QCOMPARE(second["offset"].toInteger(), qint64(64));
        QCOMPARE(second["name"].toString(), QString(40, 'N'));
        QCOMPARE(second["id"].toString(), QStringLiteral("FFFFFFFF"));
        QCOMPARE(second["type"].toString(), QString());
        QCOMPARE(second["airfields"].toVariant().toStringList(),
                 (QStringList{"15/03/1918  Marne- La Fère", "01/04/1918  ? (600)"}));
        QCOMPARE(second["planes"].toVariant().toStringList(), QStringList{"Du 01/04/1917  au 11/11/1918  Spad XIII"});

        const QJsonObject third = records[2].toObject();
        // A faulty record gives its place, its name and the error, without the fields that were
        // read before the failure.
        QCOMPARE(third.keys(), (QStringList{"error", "index", "name", "offset"}));
        QCOMPARE(third["error"].toString(), QStringLiteral("Index de liste hors limites (50)"));
        QCOMPARE(third["name"].toString(), QStringLiteral("Cassée"));
        // Record 1 starts at 64 and takes 64 bytes, two airfields of 16 and one plane of 28, so
        // record 2 starts at 188.
        QCOMPARE(third["offset"].toInteger(), qint64(64 + 64 + 32 + 28));

        const QJsonObject last = records[189].toObject();
        QCOMPARE(last["index"].toInt(), 189);
        QCOMPARE(last["name"].toString(), QStringLiteral("Escadrille n° 189"));
    }

    void cliSquadronsShortFile()
    {
        const QByteArray whole = build::squadronFile(build::numberedSquadrons());
        // 144 bytes hold record 0 whole and the first 80 bytes of record 1, which needs more. The
        // lower-case path and the slash added to the folder also go through the file lookup.
        const QString folder = gameFolder("cli-short", {{"data/squadron.dat", whole.left(64 + 64 + 16)}});
        const CliResult r = runCli({"squadrons", "--game-folder", folder + "/"}, QString());
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.json();
        const QJsonArray records = o["records"].toArray();
        QCOMPARE(records.size(), 190);
        QCOMPARE(records[1].toObject()["offset"].toInteger(), qint64(64));
        QVERIFY(records[1].toObject()["error"].toString().contains(QStringLiteral("plus court que prévu")));
        const QJsonObject past = records[2].toObject();
        // A record past the end has a null offset and no error, while the cut one before it has
        // both an offset and an error.
        QVERIFY(past["offset"].isNull());
        QCOMPARE(past["name"].toString(), QString());
        QCOMPARE(past["id"].toString(), QString());
        QVERIFY(past["airfields"].toArray().isEmpty());
        const QStringList problems = o["problems"].toVariant().toStringList();
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().contains(QStringLiteral("l'escadrille n° 1 n'y tient pas en entier")));
    }

    // Without --game-folder, the game folder recorded in the editor's settings file.
    void cliGameFolderFromSettings()
    {
        const QString folder = gameFolder("cli-settings",
                                          {{"Data/Squadron.dat", build::squadronFile(build::numberedSquadrons())},
                                           {"Data/Filelist.dat", build::filelistFile({18547205})}});
        const QString editor = m_dir.filePath("cli-editor/");
        // The folder is written with a final slash, and the commands must find the files below it
        // all the same.
        test::writeFile(m_dir, "cli-editor/VEVoduro.ini", "[Directories]\r\nRA3D=" + folder.toUtf8() + "/\r\n");
        const CliResult squadrons = runCli({"squadrons"}, editor);
        QCOMPARE(squadrons.code, 0);
        QCOMPARE(squadrons.json()["records"].toArray().size(), 190);
        const CliResult files = runCli({"filelist"}, editor);
        QCOMPARE(files.code, 0);
        QCOMPARE(files.json()["count"].toInt(), 1);
    }

    void cliFilelist()
    {
        // In hexadecimal the codes are 11B0205, 1171203, 10A00C8, 15, 12C0000 and 1001005: three
        // that decode in full, then one failing at once, one at the plane and one at the owner.
        const QVector<qint32> codes{18547205, 18289155, 17432776, 21, 0x12C0000, 0x1001005};
        const QString folder = gameFolder("cli-filelist",
                                          {{"Data/Squadron.dat", build::squadronFile(build::numberedSquadrons())},
                                           {"Data/Filelist.dat", build::filelistFile(codes)}});
        const CliResult r = runCli({"filelist", "--game-folder", folder}, QString());
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        const QJsonObject o = r.json();
        QCOMPARE(o["count"].toInt(), 6);
        QVERIFY(o["problems"].toArray().isEmpty());
        const QJsonArray bitmaps = o["bitmaps"].toArray();
        QCOMPARE(bitmaps.size(), 6);
        // The objects are compared whole, so a bitmap that decodes in full must have no "error"
        // key.
        QCOMPARE(bitmaps[0].toObject(),
                 (QJsonObject{{"name", "011B0205.BMP"},
                              {"plane", "Spad XIII"},
                              {"part", "Aile supérieure dessous "},
                              {"owner", "Escadrille n° 5"}}));
        QCOMPARE(bitmaps[1].toObject()["owner"].toString(), QStringLiteral("Américain"));
        QCOMPARE(bitmaps[2].toObject()["owner"].toString(), QStringLiteral("As n°$C8"));
        // A part that was not decoded leaves its key out, instead of giving it an empty text.
        QCOMPARE(bitmaps[3].toObject(),
                 (QJsonObject{{"name", "015.BMP"}, {"error", "'$5.' n'est pas une valeur entière correcte"}}));
        QCOMPARE(bitmaps[4].toObject(),
                 (QJsonObject{{"name", "012C0000.BMP"}, {"error", "Index de liste hors limites (44)"}}));
        // The failure at the owner keeps the plane and the part beside the error, as
        // decodeBitmapName does.
        QCOMPARE(bitmaps[5].toObject(),
                 (QJsonObject{{"name", "01001005.BMP"},
                              {"plane", "Fokker E.III"},
                              {"part", "Fuselage "},
                              {"error", "Index de liste hors limites (5)"}}));
    }

    void cliFilelistProblems()
    {
        const QString folder = gameFolder(
            "cli-filelist-short",
            {{"Data/Squadron.dat", QByteArray()}, {"Data/Filelist.dat", build::filelistFile({18547205, 21}, 3)}});
        const CliResult r = runCli({"filelist", "--game-folder", folder}, QString());
        // An incomplete file is no failure of the command: what could be read is printed, the rest
        // is told in "problems", and the code stays 0.
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.json();
        QCOMPARE(o["count"].toInt(), 3);
        QCOMPARE(o["bitmaps"].toArray().size(), 2);
        // Squadron record 5 lies past the end of the empty squadron file: its name is empty.
        QCOMPARE(o["bitmaps"].toArray()[0].toObject()["owner"].toString(), QString());
        const QStringList problems = o["problems"].toVariant().toStringList();
        // The problems of both files come in one list, those of the file list before those of the
        // squadron file.
        QCOMPARE(problems.size(), 2);
        QVERIFY(problems[0].contains(QStringLiteral("seuls 2 codes sur 3")));
        QVERIFY(problems[1].contains(QStringLiteral("les escadrilles n° 0 à 189")));
    }

    // clang-format off
    void cliFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        const QString none = m_dir.filePath("cli-none");
        // The folder exists but is empty, so the message is about the missing file below it.
        QDir().mkpath(none);
        const QString onlyFilelist
            = gameFolder("cli-only-filelist", {{"Data/Filelist.dat", build::filelistFile({21})}});
        QTest::newRow("no squadron file") << QStringList{"squadrons", "--game-folder", none} << 1
                                          << "Ne peut ouvrir le fichier " + none + "/Data/Squadron.dat";
        QTest::newRow("no file list") << QStringList{"filelist", "--game-folder", none} << 1
                                      << "Ne peut ouvrir le fichier " + none + "/Data/Filelist.dat";
        // The filelist command also reads the squadron table, for the owners' names, so it fails
        // without it even though the list itself is there.
        QTest::newRow("file list without squadron file")
            << QStringList{"filelist", "--game-folder", onlyFilelist} << 1
            << "Ne peut ouvrir le fichier " + onlyFilelist + "/Data/Squadron.dat";
        QTest::newRow("date that does not exist") << QStringList{"date", "31/02/18"} << 1
                                                  << "'31/02/18' n'est pas une date et heure correcte";
        QTest::newRow("date that is no date") << QStringList{"date", "hier"} << 1
                                              << "'hier' n'est pas une date et heure correcte";
        // --number follows the rules of parseFieldInteger, where hexadecimal needs a dollar in
        // front.
        QTest::newRow("number that is no integer") << QStringList{"date", "--number", "24F494"} << 1
                                                   << "'24F494' n'est pas une valeur entière correcte";
        // --hex puts the dollar in front of its value itself, and the message quotes the text with
        // it.
        QTest::newRow("hexadecimal that is no integer") << QStringList{"date", "--hex", "24G"} << 1
                                                        << "'$24G' n'est pas une valeur entière correcte";
        QTest::newRow("signed hexadecimal") << QStringList{"date", "--hex", "-1"} << 1
                                            << "'$-1' n'est pas une valeur entière correcte";
        QTest::newRow("date without argument") << QStringList{"date"} << 2 << "Nombre d'arguments incorrect.";
        // A date, --number and --hex exclude one another; giving two of them is a usage error, as
        // is giving none.
        QTest::newRow("number and hexadecimal") << QStringList{"date", "--number", "1", "--hex", "1"} << 2
                                                << "Nombre d'arguments incorrect.";
        QTest::newRow("date and number") << QStringList{"date", "11/11/18", "--number", "1"} << 2
                                         << "Nombre d'arguments incorrect.";
        QTest::newRow("unknown option") << QStringList{"squadrons", "--fast"} << 2 << "Option inconnue : --fast";
        QTest::newRow("option without value") << QStringList{"filelist", "--game-folder"} << 2
                                              << "L'option --game-folder attend une valeur.";
        QTest::newRow("extra argument") << QStringList{"squadrons", "x"} << 2 << "Nombre d'arguments incorrect.";
    }
    // clang-format on

    void cliFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        // No test creates this editor folder, so a row cannot pick up a game folder recorded by
        // another test.
        const CliResult r = runCli(args, m_dir.filePath("cli-no-editor/"));
        QCOMPARE(r.code, code);
        // The line break is part of the comparison: the first line must be the message and nothing
        // more, while further lines may follow.
        QVERIFY2(r.err.startsWith(message + "\n"), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // clang-format off
    void cliDate_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QJsonObject>("json");
        QTest::newRow("date") << QStringList{"date", "11/11/18"}
                              << QJsonObject{{"day_number", 2421908}, {"hex", "24F494"}, {"string", "94F4 2400"}};
        // On the command line a year may also have four digits, which settles the century.
        QTest::newRow("date with four-digit year") << QStringList{"date", "01/01/1917"}
                                                   << QJsonObject{{"day_number", 2421229}, {"hex", "24F1ED"},
                                                                  {"string", "EDF1 2400"}};
        QTest::newRow("decimal") << QStringList{"date", "--number", "2421908"}
                                 << QJsonObject{{"day_number", 2421908}, {"shown", "11/11/1918"}};
        QTest::newRow("decimal with dollar") << QStringList{"date", "--number", "$24F494"}
                                             << QJsonObject{{"day_number", 2421908}, {"shown", "11/11/1918"}};
        QTest::newRow("hexadecimal") << QStringList{"date", "--hex", "24f494"}
                                     << QJsonObject{{"day_number", 2421908}, {"shown", "11/11/1918"}};
        // Digits alone would also be a decimal number. With --hex, 250000 is 0x250000, which is
        // 2424832.
        QTest::newRow("250000 read as hexadecimal") << QStringList{"date", "--hex", "250000"}
                                                    << QJsonObject{{"day_number", 2424832}, {"shown", "13/11/1926"}};
        // 1721424 is the day before 1 January of year 1. A number without a date that can be shown
        // gives a question mark and code 0, not an error.
        QTest::newRow("before year 1") << QStringList{"date", "--number", "1721424"}
                                       << QJsonObject{{"day_number", 1721424}, {"shown", "?"}};
        QTest::newRow("after year 9999") << QStringList{"date", "--hex", "FFFFFFF"}
                                         << QJsonObject{{"day_number", 0xFFFFFFF}, {"shown", "?"}};
        // The value after --number may begin with a minus; it must not be taken for an option.
        QTest::newRow("negative") << QStringList{"date", "--number", "-5"}
                                  << QJsonObject{{"day_number", -5}, {"shown", "?"}};
    }
    // clang-format on

    void cliDate()
    {
        QFETCH(QStringList, args);
        QFETCH(QJsonObject, json);
        const CliResult r = runCli(args, QString());
        QCOMPARE(r.code, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // The objects are compared whole: typing a date gives the number forms, and giving a
        // number gives the date shown, with no key of the other kind.
        QCOMPARE(r.json(), json);
    }
};

// Unlike QTEST_GUILESS_MAIN in the neighbouring tests, this macro creates a GUI or widgets
// application when the test is linked with those Qt modules, and such an application needs a
// usable platform plugin to start.
QTEST_MAIN(TestGameFiles)
#include "tst_gamefiles.moc"
