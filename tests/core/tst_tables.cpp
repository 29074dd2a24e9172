/*
 * Checks the fixed name lists of the tables namespace against values written out by hand:
 * airfields, plane types, part names, and short lists for services, nationalities and squadrons.
 * QtTest calls a slot ending in _data once to collect rows, then runs the slot of the same name
 * for each row; airfieldRegions() has no rows and runs once. Airfields are tested from two sides,
 * through the codes that map to rows and through the layout of the list itself. The last test goes
 * through the lists character by character for blanks. The tests only read the tables, so their
 * order does not matter.
 */
#include "campaign/tables.h"

#include <QTest>

#include <climits>

using namespace vz;

namespace {

// One unbroken block of rows, from firstRow up to but not including firstRow + count. Flandres
// covers rows 86 to 248, because 86 + 163 = 249 is where Verdun begins.
struct RegionRange
{
    // Includes the blank after the hyphen, since airfieldRegions() matches the whole prefix with
    // startsWith().
    const char *prefix;
    // A row in the joined list, not a code: Verdun starts at row 249 while its first code is 396.
    int firstRow;
    int count;
};

// Where each region's rows lie in the airfield list, written out here rather than taken from the code.
const RegionRange kRegions[] = {
    {"Marne- ", 0, 86},
    {"Flandres- ", 86, 163},
    {"Verdun- ", 249, 68},
    {"Alsace- ", 317, 35},
};

} // namespace

class TstTables : public QObject
{
    Q_OBJECT

private slots:
    void airfieldCode_data();
    void airfieldCode();
    void airfieldRegions();
    void airfieldSpotChecks_data();
    void airfieldSpotChecks();
    void planeType_data();
    void planeType();
    void partNamesTrailingBlanks_data();
    void partNamesTrailingBlanks();
    void smallTables_data();
    void smallTables();
    void noStrayBlanks_data();
    void noStrayBlanks();
};

// clang-format off
void TstTables::airfieldCode_data()
{
    // Codes come in four blocks with gaps between them, while rows run on without a gap. The
    // offset therefore differs by region: 0 for Marne, 114 for Flandres (200 gives 86), 147 for
    // Verdun (396 gives 249) and 182 for Alsace (499 gives 317). The data pins both ends of each
    // block and each gap, where an off-by-one would show.
    QTest::addColumn<qint32>("code");
    QTest::addColumn<int>("row"); // -1: no row
    QTest::addColumn<QString>("name");

    QTest::newRow("minus one has no row") << -1 << -1 << QString();
    QTest::newRow("INT_MIN has no row") << qint32(INT_MIN) << -1 << QString();
    QTest::newRow("INT_MAX has no row") << qint32(INT_MAX) << -1 << QString();
    QTest::newRow("first Marne") << 0 << 0 << QStringLiteral("Marne- La Fère");
    QTest::newRow("Marne 35") << 35 << 35 << QStringLiteral("Marne- Gamma");
    QTest::newRow("last Marne") << 85 << 85 << QStringLiteral("Marne- Herbisse");
    QTest::newRow("gap after Marne starts") << 86 << -1 << QString();
    QTest::newRow("gap after Marne ends") << 199 << -1 << QString();
    QTest::newRow("first Flandres") << 200 << 86 << QStringLiteral("Flandres- Ghistelles");
    QTest::newRow("last Flandres") << 362 << 248 << QStringLiteral("Flandres- Fieulaine");
    QTest::newRow("gap after Flandres starts") << 363 << -1 << QString();
    QTest::newRow("gap after Flandres ends") << 395 << -1 << QString();
    // The question mark is a real entry: this code has a row and a name, unlike the gap codes,
    // which give nothing.
    QTest::newRow("first Verdun is a question mark") << 396 << 249 << QStringLiteral("Verdun- ?");
    QTest::newRow("last Verdun") << 463 << 316 << QStringLiteral("Verdun- Montmedy");
    QTest::newRow("gap after Verdun starts") << 464 << -1 << QString();
    QTest::newRow("gap after Verdun ends") << 498 << -1 << QString();
    QTest::newRow("first Alsace") << 499 << 317 << QStringLiteral("Alsace- Pas d'aérodrome");
    QTest::newRow("last Alsace") << 533 << 351 << QStringLiteral("Alsace- Burlincourt");
    QTest::newRow("past Alsace") << 534 << -1 << QString();
    // Taken as unsigned, -1 would be 4294967295: nowhere near a region, whatever the arithmetic.
    QTest::newRow("negative mirror of a valid code") << -(INT_MAX - 35) << -1 << QString();
}
// clang-format on

void TstTables::airfieldCode()
{
    QFETCH(qint32, code);
    QFETCH(int, row);
    QFETCH(QString, name);

    const auto gotRow = tables::airfieldRow(code);
    const auto gotName = tables::airfieldName(code);
    // A code without a row must come back empty from all three lookups; none may fall back to an
    // empty string or a nearby row.
    if (row < 0) {
        // value_or() keeps the message valid when there is no row, which is the passing case.
        QVERIFY2(!gotRow, qPrintable(QStringLiteral("unexpected row %1").arg(gotRow.value_or(-1))));
        QVERIFY(!gotName);
        QVERIFY(!tables::airfieldNameParts(code));
        return;
    }
    // QVERIFY leaves the function on failure, so the dereference below is reached only with a
    // value present. The checks on gotName and parts serve the same purpose.
    QVERIFY(gotRow);
    QCOMPARE(*gotRow, row);
    QVERIFY(gotName);
    QCOMPARE(*gotName, name);
    const auto parts = tables::airfieldNameParts(code);
    QVERIFY(parts);
    // Splitting must lose nothing: if the blank after the hyphen were in neither part, the joined
    // text would differ from the name.
    QCOMPARE(parts->prefix.toString() + parts->place.toString(), name);
    QCOMPARE(tables::airfields().at(row), name);
}

void TstTables::airfieldRegions()
{
    const QStringList &list = tables::airfields();
    QCOMPARE(list.size(), 352);

    // Running sum of the counts: 0, 86, 249, 317 and finally 352. Comparing firstRow with it shows
    // that the ranges neither overlap nor leave a hole.
    int expectedFirst = 0;
    for (const RegionRange &region : kRegions) {
        QCOMPARE(region.firstRow, expectedFirst);
        const QString prefix = QString::fromUtf8(region.prefix);
        // Counted over the whole list, not just the range. If 86 names carry the Marne prefix and
        // rows 0 to 85 all do, none can be left elsewhere.
        int inRegion = 0;
        for (const QString &name : list)
            inRegion += name.startsWith(prefix) ? 1 : 0;
        QCOMPARE(inRegion, region.count);
        for (int row = region.firstRow; row < region.firstRow + region.count; ++row)
            QVERIFY2(list.at(row).startsWith(prefix),
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(list.at(row))));
        expectedFirst += region.count;
    }
    QCOMPARE(expectedFirst, 352);
}

// clang-format off
void TstTables::airfieldSpotChecks_data()
{
    // Rows are written as the region's first row plus the place within the region, so 86 + 137 is
    // row 223.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");

    // The game's own spellings are kept, accents and misspellings alike.
    QTest::newRow("accented Marne name") << 3 << QStringLiteral("Marne- La Ferté Chèvresis");
    QTest::newRow("hyphenated place") << 60 << QStringLiteral("Marne- Plessis-Belleville");
    QTest::newRow("apostrophe in Flandres") << 86 + 86 << QStringLiteral("Flandres- Camblain L'Abbaye");
    QTest::newRow("Beaureuoir kept as written") << 86 + 137 << QStringLiteral("Flandres- Beaureuoir");
    QTest::newRow("Anitlly kept as written") << 249 + 46 << QStringLiteral("Verdun- Anitlly");
    QTest::newRow("Doonoux kept as written") << 317 + 10 << QStringLiteral("Alsace- Doonoux");
    QTest::newRow("Alsace repeats a Verdun place") << 317 + 22 << QStringLiteral("Alsace- Etreval");
}
// clang-format on

void TstTables::airfieldSpotChecks()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QCOMPARE(tables::airfields().at(row), name);
}

// clang-format off
void TstTables::planeType_data()
{
    QTest::addColumn<qint32>("row");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << 0 << true << QStringLiteral("Fokker E.III");
    // Plain ASCII double quotes (0x22), not typographic ones.
    QTest::newRow("Morane with quoted N") << 19 << true
                                          << QString::fromLatin1("Morane Saulnier \x22N\x22");
    QTest::newRow("Spad XIII") << 27 << true << QStringLiteral("Spad XIII");
    QTest::newRow("Sopwith Camel") << 36 << true << QStringLiteral("Sopwith Camel");
    QTest::newRow("last marks a probable victory") << 43 << true << QStringLiteral("Probable");
    QTest::newRow("below the list") << -1 << false << QString();
    QTest::newRow("past the list") << 44 << false << QString();
    QTest::newRow("INT_MIN") << qint32(INT_MIN) << false << QString();
}
// clang-format on

void TstTables::planeType()
{
    QFETCH(qint32, row);
    QFETCH(bool, exists);
    QFETCH(QString, name);

    // With 44 entries the last valid row is 43, so the data rows -1 and 44 lie just outside the
    // two ends.
    QCOMPARE(tables::planeTypes().size(), 44);
    const auto got = tables::planeTypeName(row);
    // Tests both directions at once, and guarantees a value for the dereference below when exists
    // is true.
    QCOMPARE(got.has_value(), exists);
    if (exists) {
        QCOMPARE(*got, name);
        QCOMPARE(tables::planeTypes().at(row), name);
    }
}

// clang-format off
void TstTables::partNamesTrailingBlanks_data()
{
    // Blanks at the end belong to the stored names and are compared exactly, so trimming the table
    // would fail the first two rows.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");

    QTest::newRow("one blank") << 0 << QStringLiteral("Fuselage ");
    QTest::newRow("two blanks") << 5 << QStringLiteral("Aile inférieure dessus  ");
    QTest::newRow("no blank") << 8 << QStringLiteral("Roue");
    QTest::newRow("last has no blank") << 14 << QStringLiteral("Aile supérieure dessous du cockpit");
}
// clang-format on

void TstTables::partNamesTrailingBlanks()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    // Checked before at(), which needs a row within the list; the data goes up to row 14.
    QCOMPARE(tables::partNames().size(), 15);
    QCOMPARE(tables::partNames().at(row), name);
}

// clang-format off
void TstTables::smallTables_data()
{
    // The list itself travels in the row, so one test body serves all six lists.
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("services") << tables::serviceNames()
                              << QStringList{QStringLiteral("Luftstreikräft"),
                                             QStringLiteral("Aviation Militaire Française"),
                                             QStringLiteral("Royal Flying Corps"), QStringLiteral("US Air Service")};
    QTest::newRow("pilot nationalities")
        << tables::nationalityNames()
        << QStringList{QStringLiteral("Allemand"), QStringLiteral("Français"), QStringLiteral("Britannique"),
                       QStringLiteral("Américain")};
    QTest::newRow("squadron types") << tables::squadronTypes()
                                    << QStringList{QStringLiteral("Bombardement"), QStringLiteral("Chasse"),
                                                   QStringLiteral("Reconnaissance"),
                                                   QStringLiteral("Bombardement/Reconnaissance")};
    // Differs from the pilot nationalities only in its last entry, so one list cannot stand in for
    // the other.
    QTest::newRow("squadron nationalities say US")
        << tables::squadronNationalities()
        << QStringList{QStringLiteral("Allemand"), QStringLiteral("Français"), QStringLiteral("Britannique"),
                       QStringLiteral("US")};
    QTest::newRow("squadron qualities")
        << tables::squadronQualities()
        << QStringList{QStringLiteral("Médiocre"), QStringLiteral("Passable"), QStringLiteral("Moyenne"),
                       QStringLiteral("Bonne"), QStringLiteral("Elite")};
    // The first four entries equal the pilot nationalities in the same order; the fifth has no
    // counterpart there.
    QTest::newRow("default owners")
        << tables::defaultOwners()
        << QStringList{QStringLiteral("Allemand"), QStringLiteral("Français"), QStringLiteral("Britannique"),
                       QStringLiteral("Américain"), QStringLiteral("Général")};
}
// clang-format on

void TstTables::smallTables()
{
    QFETCH(QStringList, table);
    QFETCH(QStringList, expected);
    // Comparing whole lists covers length, order and spelling, so two swapped entries fail just as
    // a missing one does.
    QCOMPARE(table, expected);
}

// clang-format off
void TstTables::noStrayBlanks_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QList<int>>("trailingBlanks"); // per row; empty: none anywhere

    QTest::newRow("airfields") << tables::airfields() << QList<int>{};
    QTest::newRow("services") << tables::serviceNames() << QList<int>{};
    QTest::newRow("nationalities") << tables::nationalityNames() << QList<int>{};
    QTest::newRow("plane types") << tables::planeTypes() << QList<int>{};
    QTest::newRow("squadron types") << tables::squadronTypes() << QList<int>{};
    QTest::newRow("squadron nationalities") << tables::squadronNationalities() << QList<int>{};
    QTest::newRow("squadron qualities") << tables::squadronQualities() << QList<int>{};
    QTest::newRow("default owners") << tables::defaultOwners() << QList<int>{};
    // One number per part name: row 5 ends in two blanks, rows 8 and 14 in none, the others in
    // one. Adding a part name means adding a number here.
    QTest::newRow("part names keep theirs") << tables::partNames()
                                            << QList<int>{1, 1, 1, 1, 1, 2, 1, 1, 0, 1, 1, 1, 1, 1, 0};
}
// clang-format on

void TstTables::noStrayBlanks()
{
    QFETCH(QStringList, table);
    QFETCH(QList<int>, trailingBlanks);

    // A list that is too short would pass unnoticed, because value() below reads missing rows as
    // 0. Only a fully empty list may differ in size.
    if (!trailingBlanks.isEmpty())
        QCOMPARE(trailingBlanks.size(), table.size());
    for (int row = 0; row < table.size(); ++row) {
        const QString &text = table.at(row);
        const QString where = QStringLiteral("row %1: [%2]").arg(row).arg(text);
        int trailing = 0;
        // The bound stops the count on a text made only of blanks, which then leaves an empty body
        // and fails below.
        while (trailing < text.size() && text.at(text.size() - 1 - trailing) == QLatin1Char(' '))
            ++trailing;
        // value() gives 0 past the end, which is how an empty list comes to mean no trailing
        // blanks in any row.
        QVERIFY2(trailing == trailingBlanks.value(row, 0), qPrintable(where));
        // The expected blanks are cut off first, so the two at the end of part name 5 do not trip
        // the search for double blanks.
        const QString body = text.left(text.size() - trailing);
        // Has to come before the next check, since front() and back() need at least one character.
        QVERIFY2(!body.isEmpty(), qPrintable(where));
        QVERIFY2(!body.front().isSpace() && !body.back().isSpace(), qPrintable(where));
        QVERIFY2(!body.contains(QLatin1String("  ")), qPrintable(where));
        // A blank typed as a non-breaking space or a tab would look right and compare wrong.
        for (QChar ch : text)
            QVERIFY2(!ch.isSpace() || ch == QLatin1Char(' '), qPrintable(where));
    }
}

// The Q_OBJECT class is defined in a .cpp, so the moc output is included below, after the class it
// refers to.
QTEST_GUILESS_MAIN(TstTables)
#include "tst_tables.moc"
