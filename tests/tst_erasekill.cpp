#include "campaignbuilder.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace vz;

// Striking out a victory rewrites the whole file. Killed at any moment, the editor must leave
// the old file or the new one, never a mix.
class TestEraseKill : public QObject
{
    Q_OBJECT

private slots:
    void killedAtRandomMoments()
    {
        QTemporaryDir dir;
        build::Campaign c = build::sampleCampaign();
        // A large tail makes the rewrite last long enough to be interrupted.
        c.trailer = QByteArray(8 * 1024 * 1024, '\x5a');
        const build::Built built = build::buildCampaign(c);
        QByteArray erased = built.bytes;
        const qint64 p = built.rosterOffsets[1];
        build::putInt32(erased, p + 135, 2);
        erased.remove(p + 139, 16);

        const QString path = dir.filePath("campgn01.dat");
        // One run to the end tells how long a whole erase takes here; the kills spread over it.
        test::writeFile(dir, "campgn01.dat", built.bytes);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QProcess::execute(QStringLiteral(VAZAVOD_CLI), {"victory", path, "1", "0", "erase"}), 0);
        const int whole = int(clock.elapsed()) + 1;
        QCOMPARE(test::readFile(path), erased);

        QRandomGenerator random(20261215);
        int oldSeen = 0;
        int newSeen = 0;
        const int runs = 30;
        for (int run = 0; run < runs; ++run) {
            test::writeFile(dir, "campgn01.dat", built.bytes);
            QProcess cli;
            cli.start(QStringLiteral(VAZAVOD_CLI), {"victory", path, "1", "0", "erase"});
            QVERIFY(cli.waitForStarted());
            QTest::qSleep(int(random.bounded(whole + whole / 4)));
            cli.kill();
            cli.waitForFinished();

            const QByteArray now = test::readFile(path);
            QVERIFY2(now == built.bytes || now == erased, qPrintable(QStringLiteral("run %1: a mixed file").arg(run)));
            (now == erased ? newSeen : oldSeen)++;
        }
        // A killed run may leave its unfinished temporary copy beside the campaign, never under
        // its name; each run makes a temporary file of its own, so the next run is not hindered.
        const QStringList strays = QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("campgn01.dat."));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), strays.size() + 1);
        test::writeFile(dir, "campgn01.dat", built.bytes);
        QCOMPARE(QProcess::execute(QStringLiteral(VAZAVOD_CLI), {"victory", path, "1", "0", "erase"}), 0);
        QCOMPARE(test::readFile(path), erased);
        qInfo("%d runs over %d ms: %d left the old file, %d the new one, %d temporary copies left",
              runs, whole, oldSeen, newSeen, int(strays.size()));
    }
};

QTEST_GUILESS_MAIN(TestEraseKill)
#include "tst_erasekill.moc"
