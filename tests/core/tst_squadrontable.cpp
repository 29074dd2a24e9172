/*
 * Checks the squadron roster from a campaign's bytes to table cells, sorting, filtering and CSV
 * export. The tests describe a Campaign, turn it into bytes with the builder, read those back
 * through buildCampaignView() and rosterOf(), then look at the rows, at a RosterTableModel filled
 * with them, or at the CSV text. Sorting and filtering go through a plain QSortFilterProxyModel,
 * so what is checked is the data the model's roles hand to it. The text tables are loaded once and
 * shared as constants, and the French locale is pinned before the first test runs.
 */
#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/error.h"
#include "campaign/layout.h"
#include "campaign/roster.h"
#include "campaign/rostercsv.h"
#include "campaign/rosterdiscovery.h"
#include "testsupport.h"

#include <QSortFilterProxyModel>
#include <QTest>

using namespace vz;
using build::Campaign;
using build::Entry;
using build::Pilot;

namespace {
// Small text tables written to a temporary folder and loaded by the constructor, so the names the
// tests expect are fixed here and need no file from outside.
struct Tables
{
    // Declared before the tables, so it is destroyed after them: the files outlive what was loaded
    // from them.
    QTemporaryDir dir;
    EditorTables tables;
    // Kept apart from the EditorTables because rosterOf() takes the statuses as an argument of its
    // own, while buildCampaignView() takes the other tables.
    TTextData statuses;
    Tables()
    {
        tables.medals.LoadFromFile(test::writeFile(dir, "Medals.txt", "0003\tCroix de guerre\r\n"));
        tables.ranks.LoadFromFile(test::writeFile(dir, "Ranks.txt",
                                                  "0101\tCaporal\r\n0102\tSergent\r\n"
                                                  "0103\tAdjudant\r\n0104\tSous-lieutenant\r\n"));
        tables.shortRanks.LoadFromFile(test::writeFile(dir, "Short Ranks.txt", "0101\tCpl\r\n0102\tSgt\r\n"));
        // Code 0 must stay absent: csvFields() gives the player status 0 and expects the bare
        // number in place of a name.
        statuses.LoadFromFile(test::writeFile(dir, "Status.txt", "0001\tActif\r\n0008\tPrisonnier de guerre\r\n"));
    }
};

const Tables &tables()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the files are written once for the whole run.
    static const Tables t;
    return t;
}

// Reads the bytes into a view, then the view into rows. The file name is just a label given to the
// bytes: no such file is written or opened here. The same tables and a default RegionalFormat
// serve both steps.
SquadronRoster rosterOfBytes(const QByteArray &bytes)
{
    const CampaignView view =
        buildCampaignView(Bytes(bytes, QStringLiteral("campgn01.dat")), tables().tables, RegionalFormat());
    return rosterOf(view, tables().statuses, RegionalFormat());
}

// Goes through the serialized bytes instead of filling rows by hand, so a test also covers the
// reading of the records.
SquadronRoster rosterOfCampaign(const Campaign &c)
{
    return rosterOfBytes(build::buildCampaign(c).bytes);
}

// Builds a pilot with the given number of victories, all of type 10, which the roster counts as
// confirmed; type 43 would land in the probable column instead. Rank is left at its default, for
// the caller to set.
Pilot pilot(const QString &last, const QString &first, float score, float flyingTime, qint32 enlistment, int wins)
{
    Pilot p;
    p.lastName = last;
    p.firstName = first;
    p.score = score;
    p.flyingTime = flyingTime;
    p.enlistment = enlistment;
    // The remainder keeps the middle number of the date between 1 and 28, valid in any month: i =
    // 27 gives 28 and i = 28 starts again at 1.
    for (int i = 0; i < wins; ++i)
        p.victories.append(Entry{{1, 1 + i % 28, 1917}, 10});
    return p;
}

// Values chosen so that a sort by text gives another order than by number or by date: 10 before
// 9, "1 février" before "3 janvier", É among the E.
Campaign sortingCampaign()
{
    // The player becomes row 0 and the squadron rows 1 to 4, in the order listed. Changing a value
    // here means working out again the expected orders in sorting_data() and the matches in
    // filter_data().
    Campaign c;
    c.player = pilot(QStringLiteral("Martin"), QStringLiteral("Zacharie"), 10.0f, 9.5f, 2421229 + 30, 1);
    c.player.tag = 10;
    c.player.rank = 3;
    c.squadron = {
        pilot(QStringLiteral("Émery"), QStringLiteral("Yves"), 9.0f, 100.25f, 2421229 + 2, 10),
        pilot(QStringLiteral("Zola"), QStringLiteral("étienne"), 100.0f, 10.0f, 2421229 + 400, 9),
        pilot(QStringLiteral("ecuyer"), QStringLiteral("Alain"), 2.0f, 0.5f, 2421229 - 400, 0),
        pilot(QStringLiteral("Dupré"), QStringLiteral("Éric"), 0.25f, 20.0f, 2421229 + 31, 2),
    };
    // Ranks run against the alphabet: as text, Martin's Adjudant (3) would come before Zola's
    // Caporal (1). The two pilots of rank 2 are a deliberate tie, which the proxy's stable sort
    // leaves in source order, ecuyer before Dupré.
    c.squadron[0].rank = 4;
    c.squadron[1].rank = 1;
    c.squadron[2].rank = 2;
    c.squadron[3].rank = 2;
    return c;
}

// Reads the displayed last names from top to bottom. Taking the abstract model lets it read a
// proxy, whose row order is the sorted or filtered one.
QStringList lastNamesIn(const QAbstractItemModel &model)
{
    QStringList names;
    for (int r = 0; r < model.rowCount(); ++r)
        names << model.index(r, RosterTableModel::LastNameColumn).data().toString();
    return names;
}

void sortBy(QSortFilterProxyModel &proxy, int column, Qt::SortOrder order)
{
    // A proxy sorts by the displayed text unless told otherwise, which would put a score of 10
    // before 9; the model's sort role supplies comparable values instead.
    proxy.setSortRole(RosterTableModel::SortRole);
    proxy.sort(column, order);
}
} // namespace

class TestSquadronTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots. The expected texts depend on it: the decimal
    // comma in "3,25", the date "01/01/1917", error messages starting with "Ne peut".
    void initTestCase() { test::pinFrenchLocale(); }

    // What each column shows of the sample squadron's first wingman and of the player.
    void cells_data()
    {
        // The tab is also the model's row: 0 is the player, 1 and 2 the wingmen that follow.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        using M = RosterTableModel;
        QTest::newRow("rank") << 1 << int(M::RankColumn) << QStringLiteral("Adjudant");
        QTest::newRow("last name") << 1 << int(M::LastNameColumn) << QStringLiteral("Garros");
        QTest::newRow("first name") << 1 << int(M::FirstNameColumn) << QStringLiteral("Roland");
        QTest::newRow("nationality") << 1 << int(M::NationalityColumn) << nationalityName(1);
        QTest::newRow("score as the sheet shows it") << 1 << int(M::ScoreColumn) << QStringLiteral("3000");
        // The same wingman gives 2 here and 1 in the next case, so his type 43 victory must move
        // from one count to the other, not appear in both.
        QTest::newRow("confirmed: type 43 left out") << 1 << int(M::ConfirmedColumn) << QStringLiteral("2");
        QTest::newRow("probable: type 43") << 1 << int(M::ProbableColumn) << QStringLiteral("1");
        QTest::newRow("medals counted") << 0 << int(M::MedalsColumn) << QStringLiteral("3");
        QTest::newRow("flying time, decimal comma") << 0 << int(M::FlyingTimeColumn) << QStringLiteral("3,25");
        QTest::newRow("enlistment, short date") << 1 << int(M::EnlistmentColumn) << QStringLiteral("01/01/1917");
        QTest::newRow("the player's status") << 0 << int(M::StatusColumn) << QStringLiteral("Actif");
        QTest::newRow("no status for a wingman") << 1 << int(M::StatusColumn) << QString();
        QTest::newRow("portrait") << 2 << int(M::PortraitColumn) << QStringLiteral("FRNACE02.BMP");
    }

    void cells()
    {
        QFETCH(int, tab);
        QFETCH(int, column);
        QFETCH(QString, shown);
        RosterTableModel model;
        model.setRoster(rosterOfCampaign(build::sampleCampaign()));
        QCOMPARE(model.index(tab, column).data().toString(), shown);
        // With no proxy in between, row and tab are equal. The role matters once a proxy reorders
        // the rows, since it is then what still tells which tab a row belongs to.
        QCOMPARE(model.index(tab, 0).data(RosterTableModel::TabRole).toInt(), tab);
    }

    // One row per tab, in the tabs' order: the hidden pilot is left out, as the tabs leave him.
    void rowsFollowTheTabs()
    {
        const build::Built built = build::buildCampaign(build::sampleCampaign());
        const SquadronRoster roster = rosterOfBytes(built.bytes);
        // Compared first because QCOMPARE leaves the test on failure, which keeps the at(i) calls
        // below within both lists.
        QCOMPARE(roster.rows.size(), built.rosterOffsets.size());
        for (qsizetype i = 0; i < roster.rows.size(); ++i) {
            // The offset ties the row to its record in the file, so a swapped or skipped pilot
            // shows even if the counts agree.
            QCOMPARE(roster.rows.at(i).offset, built.rosterOffsets.at(i));
            QCOMPARE(roster.rows.at(i).tab, int(i));
        }
        QCOMPARE(roster.squadronName, QStringLiteral("Escadrille SPA 124"));
    }

    // clang-format off
    void sorting_data()
    {
        QTest::addColumn<int>("column");
        // Qt Test checks each value's type against its column, so the enums are stored as int and
        // sorting() casts the order back.
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("names");
        using M = RosterTableModel;
        // Splits on spaces, so a last name used in these lists cannot contain one.
        const auto names = [](const char *list) { return QString::fromUtf8(list).split(QLatin1Char(' ')); };
        // Ranks 1, 2, 2, 3, 4: the tie between ecuyer and Dupré is settled by their source order.
        QTest::newRow("rank by its number") << int(M::RankColumn) << int(Qt::AscendingOrder)
                                            << names("Zola ecuyer Dupré Martin Émery");
        QTest::newRow("last names, accents and case aside") << int(M::LastNameColumn) << int(Qt::AscendingOrder)
                                                            << names("Dupré ecuyer Émery Martin Zola");
        QTest::newRow("last names descending") << int(M::LastNameColumn) << int(Qt::DescendingOrder)
                                               << names("Zola Martin Émery ecuyer Dupré");
        // Compares Alain, Éric, étienne, Yves, Zacharie. By raw character codes, Éric and étienne
        // would fall after Zacharie.
        QTest::newRow("first names, accents aside") << int(M::FirstNameColumn) << int(Qt::AscendingOrder)
                                                    << names("ecuyer Dupré Zola Émery Martin");
        // Scores 0.25, 2, 9, 10, 100; as text, 10 and 100 would come before 2.
        QTest::newRow("score as a number") << int(M::ScoreColumn) << int(Qt::AscendingOrder)
                                           << names("Dupré ecuyer Émery Martin Zola");
        // Counts 10, 9, 2, 1, 0; a descending sort of the text would start with 9.
        QTest::newRow("confirmed victories as a number") << int(M::ConfirmedColumn) << int(Qt::DescendingOrder)
                                                         << names("Émery Zola Dupré Martin ecuyer");
        QTest::newRow("flying time as a number") << int(M::FlyingTimeColumn) << int(Qt::AscendingOrder)
                                                 << names("ecuyer Martin Zola Dupré Émery");
        // Day numbers -400, +2, +30, +31 and +400 around the base used in sortingCampaign().
        QTest::newRow("enlistment as a date") << int(M::EnlistmentColumn) << int(Qt::AscendingOrder)
                                              << names("ecuyer Émery Martin Dupré Zola");
    }
    // clang-format on

    void sorting()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, names);
        RosterTableModel model;
        model.setRoster(rosterOfCampaign(sortingCampaign()));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        sortBy(proxy, column, Qt::SortOrder(order));
        QCOMPARE(lastNamesIn(proxy), names);
    }

    // clang-format off
    void filter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        const auto names = [](const char *list) {
            // Splitting an empty string gives one empty name, not an empty list; skipping empty
            // parts lets names("") mean that no row is left.
            return QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        QTest::newRow("nothing typed: everyone") << QString() << names("Martin Émery Zola ecuyer Dupré");
        QTest::newRow("without the accent") << QStringLiteral("emery") << names("Émery");
        QTest::newRow("upper case for lower") << QStringLiteral("ECUYER") << names("ecuyer");
        QTest::newRow("accent typed, none stored") << QStringLiteral("écu") << names("ecuyer");
        QTest::newRow("first names too") << QStringLiteral("eric") << names("Dupré");
        // A fixed string matches one unbroken run of text, so this case and the next need the
        // filter text to hold the names in both orders: "yves em" crosses from first to last name,
        // "zola et" from last to first.
        QTest::newRow("first name then last name") << QStringLiteral("yves em") << names("Émery");
        QTest::newRow("last name then first name") << QStringLiteral("zola et") << names("Zola");
        // Martin matches through his first name, Zacharie.
        QTest::newRow("part of several") << QStringLiteral("e") << names("Émery Zola ecuyer Dupré Martin");
        QTest::newRow("no one") << QStringLiteral("Guynemer") << names("");
    }
    // clang-format on

    void filter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        RosterTableModel model;
        model.setRoster(rosterOfCampaign(sortingCampaign()));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        // The proxy filters on column 0 by default, so the model has to give the searchable text,
        // both names included, in that column.
        proxy.setFilterRole(RosterTableModel::FilterRole);
        // The proxy's match is case-sensitive and knows nothing of accents. The typed text is
        // therefore folded first, and matches as long as the role's text is folded the same way:
        // "ECUYER" and "écu" both find ecuyer.
        proxy.setFilterFixedString(foldedForSearch(typed));
        QStringList shown = lastNamesIn(proxy);
        QStringList expected = names;
        // Both lists are sorted because the filter decides who is shown, not in what order.
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }

    // A record the sheet cannot build shows the sheet's error and no value, and sorts after the
    // pilots whatever the column.
    void damagedRecordShownAsTheSheetShowsIt_data()
    {
        QTest::addColumn<int>("column");
        // One case per column, so a column added to the model is covered without a change here.
        for (int c = 0; c < RosterTableModel::ColumnCount; ++c)
            QTest::addRow("%s", qPrintable(RosterTableModel::columnTitle(c))) << c;
    }

    void damagedRecordShownAsTheSheetShowsIt()
    {
        QFETCH(int, column);
        Campaign c = build::sampleCampaign();
        // A negative count cannot be read as a number of victories, so the player's sheet is not
        // built while the wingmen's records stay readable.
        c.player.storedVictoryCount = -1;
        const QByteArray bytes = build::buildCampaign(c).bytes;
        const CampaignView view =
            buildCampaignView(Bytes(bytes, QStringLiteral("campgn01.dat")), tables().tables, RegionalFormat());
        // Confirms the premise: without a failed sheet the checks below would say nothing about
        // damaged records.
        QVERIFY(!view.pilots.at(0).sheet);
        RosterTableModel model;
        model.setRoster(rosterOf(view, tables().statuses, RegionalFormat()));
        // The damaged player still takes his row, beside two wingmen.
        QCOMPARE(model.rowCount(), 3);
        const QString shown = model.index(0, column).data().toString();
        // The error text takes the place of the last name and the other cells stay empty, but the
        // tooltip gives the error in whichever column is pointed at.
        QCOMPARE(shown, column == RosterTableModel::LastNameColumn ? view.pilots.at(0).error : QString());
        QCOMPARE(model.index(0, column).data(Qt::ToolTipRole).toString(), view.pilots.at(0).error);

        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        sortBy(proxy, column, Qt::AscendingOrder);
        // Counts the rows with a valid sort value. The damaged one must give an invalid value,
        // which the proxy places after valid ones in ascending order; an empty string or a zero
        // would sort first.
        int withValue = 0;
        for (int r = 0; r < model.rowCount(); ++r)
            withValue += model.index(r, column).data(RosterTableModel::SortRole).isValid();
        QCOMPARE(withValue, column == RosterTableModel::StatusColumn ? 0 : 2); // the wingmen have no status
        // Stays at -1 if no row carries tab 0, and the final check then fails because withValue is
        // at least 0.
        int damagedAt = -1;
        for (int r = 0; r < proxy.rowCount(); ++r)
            if (proxy.index(r, 0).data(RosterTableModel::TabRole).toInt() == 0)
                damagedAt = r;
        // With two values present the damaged row must be last, at 2. In the status column nobody
        // has a value, so any position passes.
        QVERIFY(damagedAt >= withValue);
    }

    // A full squadron of forty: every tab a row, every value read.
    void fortyPilots()
    {
        Campaign c;
        // 39 wingmen and the default player make forty rows.
        for (int i = 0; i < 39; ++i)
            c.squadron.append(
                pilot(QStringLiteral("Pilote%1").arg(i), QStringLiteral("Jean"), float(i), 1.0f, 2421229 + i, i % 5));
        const build::Built built = build::buildCampaign(c);
        const SquadronRoster roster = rosterOfBytes(built.bytes);
        QCOMPARE(roster.rows.size(), 40);
        QVERIFY(roster.problems.isEmpty());
        // Starts at 1 to skip the player, hence the shift by one: row 7 is Pilote6, with 6 % 5 = 1
        // confirmed victory.
        for (int i = 1; i < 40; ++i) {
            QCOMPARE(roster.rows.at(i).offset, built.rosterOffsets.at(i));
            QCOMPARE(roster.rows.at(i).lastName, QStringLiteral("Pilote%1").arg(i - 1));
            QCOMPARE(roster.rows.at(i).confirmed, (i - 1) % 5);
        }
    }

    // The roster's own bound: the first pilots are rows and the rest is told.
    void pilotsBound_data()
    {
        QTest::addColumn<int>("wingmen");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("told");
        // The player counts towards the bound, so one wingman fewer than the maximum fills it
        // exactly and no problem is reported.
        QTest::newRow("at the bound") << int(MaximumShownPilots) - 1 << int(MaximumShownPilots) << false;
        // The player and these wingmen make six pilots too many; the rows stop at the maximum.
        QTest::newRow("past the bound") << int(MaximumShownPilots) + 5 << int(MaximumShownPilots) << true;
    }

    void pilotsBound()
    {
        QFETCH(int, wingmen);
        QFETCH(int, rows);
        QFETCH(bool, told);
        Campaign c;
        c.squadron.fill(Pilot(), wingmen);
        const SquadronRoster roster = rosterOfCampaign(c);
        QCOMPARE(roster.rows.size(), rows);
        // Looks for the bound's number in the messages rather than their wording, and at the bound
        // requires that it is not there.
        QCOMPARE(roster.problems.join(QString()).contains(QString::number(MaximumShownPilots)), told);
        RosterTableModel model;
        model.setRoster(roster);
        QCOMPARE(model.rowCount(), rows);
    }

    // clang-format off
    void csvFields_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("line");
        const int fr = int(CsvStyle::French);
        const int en = int(CsvStyle::English);
        // %1 stands for the nationality's name, filled in by csvFields(), which also puts the
        // status into the empty field before the portrait. The style changes the separator and the
        // decimal sign, while the date keeps its year-month-day form in both.
        QTest::newRow("French, plain") << fr << QStringLiteral("Dupont")
                                       << QStringLiteral("Caporal;Dupont;Jean;%1;0;0;0;0;12,5;1917-01-01;;FRNACE01.BMP");
        QTest::newRow("English, plain") << en << QStringLiteral("Dupont")
                                        << QStringLiteral("Caporal,Dupont,Jean,%1,0,0,0,0,12.5,1917-01-01,,FRNACE01.BMP");
        QTest::newRow("French, a semicolon") << fr << QStringLiteral("Du;pont")
                                             << QStringLiteral("Caporal;\"Du;pont\";Jean;%1;0;0;0;0;12,5;1917-01-01;;FRNACE01.BMP");
        // Quotes depend on the style's own separator: a comma is plain text in a
        // semicolon-separated line, as the flying time 12,5 already shows.
        QTest::newRow("French, a comma stays bare") << fr << QStringLiteral("Du,pont")
                                                    << QStringLiteral("Caporal;Du,pont;Jean;%1;0;0;0;0;12,5;1917-01-01;;FRNACE01.BMP");
        QTest::newRow("English, a comma") << en << QStringLiteral("Du,pont")
                                          << QStringLiteral("Caporal,\"Du,pont\",Jean,%1,0,0,0,0,12.5,1917-01-01,,FRNACE01.BMP");
        QTest::newRow("a quote doubled") << en << QStringLiteral("Du\"pont")
                                         << QStringLiteral("Caporal,\"Du\"\"pont\",Jean,%1,0,0,0,0,12.5,1917-01-01,,FRNACE01.BMP");
    }
    // clang-format on

    void csvFields()
    {
        QFETCH(int, style);
        QFETCH(QString, lastName);
        QFETCH(QString, line);
        Campaign c;
        c.player.lastName = lastName;
        c.player.tag = 10;
        c.player.status = 0;
        const SquadronRoster roster = rosterOfCampaign(c);
        const QByteArray csv = rosterCsv(roster.rows, CsvStyle(style));
        // The UTF-8 byte order mark, three bytes, is checked on the raw data and then cut off by
        // mid(3) before the text is split.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3); // the headers, the player, the empty end
        const QChar separator = style == int(CsvStyle::French) ? QLatin1Char(';') : QLatin1Char(',');
        // A plain split is enough for the headers as long as no column title contains a separator
        // or needs quotes.
        QCOMPARE(lines.at(0).split(separator).size(), int(RosterTableModel::ColumnCount));
        // Status 0 has no entry in this table: its number stands in.
        QString expected = line.arg(nationalityName(1));
        // Including the start of the portrait's name in the pattern limits the change to the
        // status field.
        expected.replace(separator + QString(separator) + QStringLiteral("FRNACE"),
                         separator + QStringLiteral("0") + separator + QStringLiteral("FRNACE"));
        QCOMPARE(lines.at(1), expected);
        QCOMPARE(lines.at(2), QString());
    }

    // The export replaces the file whole and leaves nothing beside it.
    void csvWrittenAtomically()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Escadrille.csv"));
        // Longer than nothing but also different in content: the comparison of the whole file
        // below fails if any of the old bytes remain.
        test::writeBytes(path, "an older, longer export that must not survive\r\n\r\n\r\n");
        const SquadronRoster roster = rosterOfCampaign(build::sampleCampaign());
        writeRosterCsv(path, roster.rows, CsvStyle::French);
        QCOMPARE(test::readFile(path), rosterCsv(roster.rows, CsvStyle::French));
        // A temporary file left in the folder would show as a second entry.
        QCOMPARE(test::entriesOf(dir.path()), QStringList{QStringLiteral("Escadrille.csv")});
        // The parent folders do not exist, so the export must report an error instead of creating
        // them or failing silently.
        const QString refused = test::errorOf(
            [&] { writeRosterCsv(dir.filePath(QStringLiteral("no/such/folder.csv")), roster.rows, CsvStyle::French); });
        QVERIFY(refused.startsWith(QStringLiteral("Ne peut")));
    }
};

QTEST_GUILESS_MAIN(TestSquadronTable)
#include "tst_squadrontable.moc"
