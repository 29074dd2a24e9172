/*
 * Runs the campaign writers and the settings writer while a hook on the file steps makes one step
 * fail, or swaps the file just before it is opened. The campaign writers are closures in data
 * rows, shared by writes and removedOrReplaced. A campaign run starts from a fresh copy and reads
 * the pilot before the hook is installed, then checks the error text and the bytes on disk once
 * the hook's scope has ended.
 */
#include "builder/campaignbuilder.h"
#include "campaign/campaignwriter.h"
#include "campaign/error.h"
#include "campaign/inifile.h"
#include "campaign/safefile.h"
#include "faulthook.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

using namespace vz;
using vz::test::HookGuard;
using namespace vz::edit;

// Lets QTest carry the closures in a data column. The type is spelled out because the macro must
// stand outside any namespace, where the Write alias below is not yet declared.
Q_DECLARE_METATYPE(std::function<void(const QString &, const ShownPilot &)>)

namespace {
using Write = std::function<void(const QString &, const ShownPilot &)>;

// The fault loops try these steps and no others, so a step added to io::Step is tested once it is
// listed here.
const QList<io::Step> AllSteps{io::Step::Open,  io::Step::Read,  io::Step::Seek,  io::Step::Write,
                               io::Step::Flush, io::Step::Close, io::Step::Commit};

// The pilot as the window shows it after reading the file.
ShownPilot shownPilot(const QString &path, qint64 offset)
{
    ShownPilot pilot = pilotInFile(path, offset);
    // The stamp is taken over the record as it is now, so that a later change can be noticed. The
    // length grows with the lists: 2 victories and 1 medal give 172 + 16 * 3 = 220 bytes.
    pilot.stamp = stampOf(readFileBytes(path), offset, 172 + 16 * (pilot.victories + pilot.medals));
    return pilot;
}
} // namespace

// Every write of the editor, made to fail at each of its steps: the file is left unchanged or
// wholly changed, never anything else, and the user is told in French.
class TestWriteFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    build::Built m_built = build::buildCampaign(build::sampleCampaign());

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    // clang-format off
    void writes_data()
    {
        QTest::addColumn<Write>("write");
        const RegionalFormat format;
        QTest::newRow("rename") << Write([](const QString &p, const ShownPilot &s) { renamePilot(p, s, "Fonck", "René"); });
        QTest::newRow("score") << Write([](const QString &p, const ShownPilot &s) { setScore(p, s, "4321"); });
        // The format is captured by value because the closure runs after writes_data has returned.
        // This writer takes no pilot, so the stamp is passed on its own.
        QTest::newRow("current date") << Write([format](const QString &p, const ShownPilot &s) {
            setCurrentDate(p, "11/11/18", 1918, format, s.stamp);
        });
        QTest::newRow("enlistment") << Write([format](const QString &p, const ShownPilot &s) {
            setEnlistmentDate(p, s, "15/07/17", 1917, format);
        });
        QTest::newRow("status") << Write([](const QString &p, const ShownPilot &s) { setStatus(p, s, 10); });
        QTest::newRow("probable") << Write([](const QString &p, const ShownPilot &s) { makeVictoryProbable(p, s, 2); });
        QTest::newRow("erase") << Write([](const QString &p, const ShownPilot &s) { eraseVictory(p, s, 1); });
        QTest::newRow("portrait") << Write([](const QString &p, const ShownPilot &s) { setPortrait(p, s, "/x/GERACE07.BMP"); });
    }
    // clang-format on

    void writes()
    {
        QFETCH(Write, write);
        const qint64 wingman = m_built.rosterOffsets.at(1);

        // What a write that goes through leaves.
        const QString reference = test::writeFile(m_dir, "reference/campgn01.dat", m_built.bytes);
        write(reference, shownPilot(reference, wingman));
        const QByteArray changed = test::readFile(reference);
        QVERIFY(changed != m_built.bytes);

        int faults = 0;
        for (const io::Step step : AllSteps) {
            const QString path = test::writeFile(m_dir, "faults/campgn01.dat", m_built.bytes);
            const ShownPilot shown = shownPilot(path, wingman);
            bool reached = false;
            QString error;
            {
                // Returning true makes the step fail. std::exchange hands back the old value, so
                // the first occurrence of the step fails and later ones pass; reached stays false
                // if the write never takes this step.
                HookGuard guard([&](io::Step s) { return s == step && !std::exchange(reached, true); });
                error = test::errorOf([&] { write(path, shown); });
            }
            const QByteArray now = test::readFile(path);
            if (!reached) {
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QCOMPARE(now, changed);
            } else {
                ++faults;
                QVERIFY2(error.startsWith(QStringLiteral("Ne peut ouvrir le fichier "))
                             || error.startsWith(QStringLiteral("Ne peut écrire dans "))
                             || error.startsWith(QStringLiteral("Ne peut créer le fichier ")),
                         qPrintable(error));
                // A step that fails after the bytes went out (flush, close) leaves the file changed:
                // wholly, never in part.
                QVERIFY2(now == m_built.bytes || now == changed,
                         qPrintable(QStringLiteral("step %1 left a mixed file").arg(int(step))));
            }
            // Hidden files are listed too, so a leftover temporary file shows up even under a dot
            // name.
            QCOMPARE(QDir(m_dir.filePath("faults")).entryList(QDir::Files | QDir::Hidden), QStringList{"campgn01.dat"});
        }
        // Guards against a hook that never fires: the loop would then pass through its no-fault
        // branch seven times.
        QVERIFY(faults >= 2);
        qInfo("%d faults injected and survived", faults);
    }

    // The settings files are written the same way: a failed step leaves the old file.
    void iniWrites()
    {
        const QByteArray before = "; les réglages\r\n[Vornel]\r\nBunny=0\r\n\r\n[Controls]\r\nRudderIsThirdAxis=1\r\n";
        int faults = 0;
        for (const io::Step step : AllSteps) {
            const QString path = test::writeFile(m_dir, "ini/Da2Sim.ini", before);
            bool reached = false;
            QString error;
            {
                HookGuard guard([&](io::Step s) { return s == step && !std::exchange(reached, true); });
                error = test::errorOf([&] { IniFile(path).writeString("Vornel", "Bunny", "1"); });
            }
            if (reached) {
                ++faults;
                // Stricter than in writes: one message whatever the step, and the old bytes even
                // if flush or close is what fails.
                QCOMPARE(error, QStringLiteral("Ne peut écrire dans %1").arg(path));
                QCOMPARE(test::readFile(path), before);
            } else {
                QVERIFY(error.isEmpty());
                QCOMPARE(IniFile(path).readString("Vornel", "Bunny"), QStringLiteral("1"));
            }
            QCOMPARE(QDir(m_dir.filePath("ini")).entryList(QDir::Files | QDir::Hidden), QStringList{"Da2Sim.ini"});
        }
        QVERIFY(faults >= 3);
        qInfo("%d faults injected and survived", faults);
    }

    // Between the read and the write, the game removes or replaces the file.
    void removedOrReplaced_data() { writes_data(); }

    void removedOrReplaced()
    {
        QFETCH(Write, write);
        const qint64 wingman = m_built.rosterOffsets.at(1);
        // The replacement is a well-formed campaign that differs in a victory, a score and the
        // date, so a refusal can't be put down to a damaged file.
        build::Campaign other = build::sampleCampaign();
        other.squadron[0].victories[1].type = 5;
        other.squadron[0].score = 99.0f;
        other.currentDate += 3;
        const QByteArray replacement = build::buildCampaign(other).bytes;

        for (const bool remove : {true, false}) {
            const QString path = test::writeFile(m_dir, "swap/campgn01.dat", m_built.bytes);
            const ShownPilot shown = shownPilot(path, wingman);
            QString error;
            {
                bool done = false;
                HookGuard guard([&](io::Step s) {
                    // Used as a callback, not as a fault: the hook returns false, so the open
                    // itself goes ahead on the swapped file. done is set before the swap, and a
                    // later open does not swap again.
                    if (s == io::Step::Open && !std::exchange(done, true)) {
                        if (remove)
                            QFile::remove(path);
                        else
                            test::writeBytes(path, replacement);
                    }
                    return false;
                });
                error = test::errorOf([&] { write(path, shown); });
            }
            QVERIFY2(!error.isEmpty(), "a write went through");
            if (remove) {
                QVERIFY2(error.startsWith(QStringLiteral("Ne peut ouvrir le fichier ")), qPrintable(error));
                // The write must not bring a removed file back.
                QVERIFY(!QFile::exists(path));
            } else {
                QVERIFY2(error.contains(QStringLiteral("a changé sur le disque")), qPrintable(error));
                QCOMPARE(test::readFile(path), replacement);
            }
            QVERIFY(QDir(m_dir.filePath("swap")).entryList(QDir::Files | QDir::Hidden).size() <= 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "tst_writefaults.moc"
