/*
 * Builds the sample campaign, damages it before or after it is turned into bytes, and checks what
 * the reader still makes of it. Each row pairs one damage with the expected outcome: refused as a
 * whole, or opened with given numbers of problems, roster entries and readable sheets. The test
 * loads the same bytes from a file and from memory and wants equal results. It then tries a score
 * edit on every pilot of the view, which must succeed exactly where a sheet was read. The edits
 * come last because they change the file that the comparisons rely on.
 */
#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/campaignwriter.h"
#include "campaign/layout.h"
#include "testsupport.h"

#include <QTest>

using namespace vz;

// The rows carry the damage as a test column, and QtTest stores columns as QVariant, which needs
// the type declared.
Q_DECLARE_METATYPE(std::function<void(build::Campaign &, QByteArray &)>)

namespace {
using Damage = std::function<void(build::Campaign &, QByteArray &)>;
// Damage applied to the campaign before it is built (counts, names) or to its bytes after.
Damage onCampaign(std::function<void(build::Campaign &)> f)
{
    // The bytes are ignored, so the second call in damaged(), made after the build, has no effect
    // on the file.
    return [f](build::Campaign &c, QByteArray &) { f(c); };
}
Damage onBytes(std::function<void(QByteArray &)> f)
{
    // The function runs twice: first on an empty array whose content is thrown away, then on the
    // built bytes. It must therefore accept an empty array.
    return [f](build::Campaign &, QByteArray &b) { f(b); };
}
} // namespace

// What the user sees of a damaged campaign: the problems listed, the pilots that can still be
// shown, and never an edit that could land at a wrong offset.
class TestDamagedFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    EditorTables m_tables;

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    // clang-format off
    void damaged_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("opens");        // false: the campaign is refused as a whole
        QTest::addColumn<int>("problems");      // how many problems are listed
        QTest::addColumn<int>("shown");         // roster entries
        QTest::addColumn<int>("readable");      // sheets that can be shown (and edited)

        // Offsets are taken from an undamaged build. The lambdas capture them by value because
        // they run after this function has returned.
        const build::Built sound = build::buildCampaign(build::sampleCampaign());
        const qint64 first = sound.recordOffsets[0];
        const qint64 last = sound.recordOffsets[2];

        QTest::newRow("sound") << Damage([](build::Campaign &, QByteArray &) {}) << true << 0 << 3 << 3;
        // For a refused campaign the three zeros are not checked: damaged() returns before it
        // counts anything.
        QTest::newRow("cut inside the header") << onBytes([](QByteArray &b) { b.truncate(200); }) << false << 0 << 0 << 0;
        QTest::newRow("cut inside the player's record") << onBytes([](QByteArray &b) { b.truncate(3300); }) << false << 0 << 0 << 0;
        // The cut falls at 3400, 192 bytes into the player's record, and he is still listed,
        // without a sheet. In the row above it falls 92 bytes in, and the whole campaign is
        // refused.
        QTest::newRow("cut after the player's fixed part") << onBytes([](QByteArray &b) { b.truncate(3208 + 172 + 20); })
                                                           << true << 1 << 1 << 0;
        QTest::newRow("cut inside the first wingman") << onBytes([first](QByteArray &b) { b.truncate(first + 100); })
                                                      << true << 1 << 1 << 1;
        // One byte short of the 172 of a fixed part, so the last wingman is dropped and the two
        // entries before him stay.
        QTest::newRow("cut inside the last wingman") << onBytes([last](QByteArray &b) { b.truncate(last + 171); })
                                                     << true << 1 << 2 << 2;
        QTest::newRow("negative pilot count") << onCampaign([](build::Campaign &c) { c.storedPilotCount = -1; })
                                              << true << 1 << 1 << 1;
        // The count cannot be met by the file, but the pilots that are really there are all kept,
        // with one problem listed.
        QTest::newRow("huge pilot count") << onCampaign([](build::Campaign &c) { c.storedPilotCount = 0x7fffffff; })
                                          << true << 1 << 3 << 3;
        QTest::newRow("negative victories of a wingman")
            << onCampaign([](build::Campaign &c) { c.squadron[0].storedVictoryCount = -3; }) << true << 1 << 2 << 1;
        QTest::newRow("huge medals of a wingman")
            << onCampaign([](build::Campaign &c) { c.squadron[0].storedMedalCount = 0x10000000; }) << true << 1 << 1 << 1;
        // The player stays in the roster without a sheet and the wingmen are still read. No
        // problem is listed for the campaign; damaged() checks that his own entry carries an
        // error.
        QTest::newRow("negative victories of the player")
            << onCampaign([](build::Campaign &c) { c.player.storedVictoryCount = -1; }) << true << 0 << 3 << 2;
        QTest::newRow("no marker") << onCampaign([](build::Campaign &c) {
            c.player.marker = false;
            for (auto &p : c.squadron)
                p.marker = false;
        }) << true << 1 << 1 << 1;
        QTest::newRow("marker without terminators") << onBytes([first](QByteArray &b) {
            // The loop starts at the player's record, so a '*' in the header would be left alone.
            for (qint64 i = 3208; i < b.size(); ++i)
                if (b[i] == '*')
                    b[i] = '_';
            Q_UNUSED(first);
        }) << true << 1 << 1 << 1;
        // The roster has one entry fewer than in the sound row, yet no problem is listed: being
        // left out for a tag is not damage.
        QTest::newRow("tags at the boundaries") << onCampaign([](build::Campaign &c) {
            c.squadron[0].tag = 64;
            c.squadron[2].tag = 65;
        }) << true << 0 << 2 << 2;
        // An unknown plane type is reported but costs nobody his sheet; the unknown medal code in
        // the next row is not even reported.
        QTest::newRow("plane type out of the list")
            << onCampaign([](build::Campaign &c) { c.squadron[0].victories[0].type = 44; }) << true << 1 << 3 << 3;
        QTest::newRow("medal code out of range")
            << onCampaign([](build::Campaign &c) { c.player.medals[0].type = 99; }) << true << 0 << 3 << 3;
        QTest::newRow("names without terminators") << onBytes([](QByteArray &b) {
            // The replacement is as long as what it replaces, so later offsets do not move. With
            // no zero byte left in the span, a reader looking for one would run on into the next
            // field.
            b.replace(16, 41, QByteArray(41, 'N'));
            b.replace(3208 + 32, 46, QByteArray(46, 'L'));
        }) << true << 0 << 3 << 3;
    }
    // clang-format on

    void damaged()
    {
        QFETCH(Damage, damage);
        QFETCH(bool, opens);
        QFETCH(int, problems);
        QFETCH(int, shown);
        QFETCH(int, readable);
        build::Campaign c = build::sampleCampaign();
        QByteArray none;
        // The damage is called on both sides of the build, so the test need not know its kind:
        // changes to the campaign count here, changes to the bytes count in the second call.
        damage(c, none);
        QByteArray bytes = build::buildCampaign(c).bytes;
        damage(c, bytes);
        const QString path = test::writeFile(m_dir, "campgn01.dat", bytes);

        const QString refused = test::errorOf([&] { loadCampaignView(path, m_tables, RegionalFormat()); });
        QCOMPARE(refused.isEmpty(), opens);
        // The same bytes in memory (as the fuzzing harness reads them) give the same view.
        const auto inMemory = [&] { return buildCampaignView(Bytes(bytes, path), m_tables, RegionalFormat()); };
        // The in-memory bytes carry the file's path as their name, so even the error texts have to
        // be the same.
        QCOMPARE(test::errorOf(inMemory), refused);
        if (!opens)
            return;
        const CampaignView view = loadCampaignView(path, m_tables, RegionalFormat());
        QCOMPARE(view.problems.size(), problems);
        QCOMPARE(view.model.roster.size(), shown);
        const CampaignView same = inMemory();
        QCOMPARE(same.file, view.file);
        QCOMPARE(same.problems, view.problems);
        // The sizes are compared first because the loop uses one index for both lists.
        QCOMPARE(same.pilots.size(), view.pilots.size());
        for (qsizetype i = 0; i < view.pilots.size(); ++i) {
            QCOMPARE(same.pilots.at(i).offset, view.pilots.at(i).offset);
            QCOMPARE(same.pilots.at(i).error, view.pilots.at(i).error);
            QCOMPARE(same.pilots.at(i).sheet.has_value(), view.pilots.at(i).sheet.has_value());
            if (view.pilots.at(i).sheet)
                QCOMPARE(same.pilots.at(i).sheet->victories.size(), view.pilots.at(i).sheet->victories.size());
        }
        int sheets = 0;
        for (const PilotResult &pilot : view.pilots) {
            // A pilot whose record cannot be read as a whole takes no edit at all.
            const QString edit = test::errorOf(
                [&] { edit::setScore(path, edit::pilotInFile(path, pilot.offset), QStringLiteral("100")); });
            if (pilot.sheet) {
                ++sheets;
                QVERIFY2(edit.isEmpty(), qPrintable(edit));
            } else {
                // A pilot without a sheet must say why, and the edit must fail too, not only the
                // display.
                QVERIFY(!pilot.error.isEmpty());
                QVERIFY(!edit.isEmpty());
            }
        }
        QCOMPARE(sheets, readable);
        // Only the scores of readable pilots moved: the file keeps its length.
        QCOMPARE(test::readFile(path).size(), bytes.size());
    }
};

QTEST_GUILESS_MAIN(TestDamagedFiles)
#include "tst_damagedfiles.moc"
