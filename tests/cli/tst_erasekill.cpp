#include "builder/campaignbuilder.h"
#include "campaign/safefile.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

using namespace vz;

// Striking out a victory rewrites the whole file. Killed at any moment, the editor must leave
// the old file or the new one, never a mix, and nothing under a name the game or the open dialog
// would see; a hidden temporary file a kill leaves is removed by the next erase.
class TestEraseKill : public QObject
{
    Q_OBJECT

    QStringList temporaries(const QString &folder)
    {
        QStringList found;
        for (const QString &name : test::entriesOf(folder))
            if (isTemporaryNameOf(name, QStringLiteral("campgn01.dat")))
                found << name;
        return found;
    }

private slots:
    void killedAtRandomMoments()
    {
        // scripts/killtest runs it longer.
        const int runs = test::runsFromEnvironment("VAZAVOD_KILL_RUNS", 40);
        QTemporaryDir dir;
        build::Campaign c = build::sampleCampaign();
        // A few megabytes make the rewrite last long enough to be interrupted inside it.
        c.trailer = QByteArray(6 * 1024 * 1024, '\x5a');
        const build::Built built = build::buildCampaign(c);
        QByteArray erased = built.bytes;
        const qint64 p = built.rosterOffsets[1];
        build::putInt32(erased, p + 135, 2);
        erased.remove(p + 139, 16);

        const QString path = dir.filePath("campgn01.dat");
        const QStringList erase{"victory", "--no-backup", path, "1", "0", "erase"};

        // One run watched to the end tells when its temporary file exists: most kills aim there.
        test::writeFile(dir, "campgn01.dat", built.bytes);
        QElapsedTimer clock;
        QProcess probe;
        clock.start();
        probe.start(QStringLiteral(VAZAVOD_CLI), erase);
        qint64 writeStarts = -1;
        while (!probe.waitForFinished(0)) {
            if (writeStarts < 0 && !temporaries(dir.path()).isEmpty())
                writeStarts = clock.nsecsElapsed() / 1000;
            QThread::usleep(200);
        }
        const qint64 whole = clock.nsecsElapsed() / 1000 + 1;
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(test::readFile(path), erased);
        if (writeStarts < 0)
            writeStarts = whole / 2;

        QRandomGenerator random(20261216);
        int oldSeen = 0;
        int newSeen = 0;
        int leftBehind = 0;
        for (int run = 0; run < runs; ++run) {
            test::writeFile(dir, "campgn01.dat", built.bytes);
            // Three kills in four inside the write (temporary file to rename), the rest anywhere.
            const qint64 at = random.bounded(4) != 0
                ? writeStarts + qint64(random.bounded(quint64(whole - writeStarts + 1)))
                : qint64(random.bounded(quint64(whole + whole / 4)));
            QProcess cli;
            clock.restart();
            cli.start(QStringLiteral(VAZAVOD_CLI), erase);
            QVERIFY(cli.waitForStarted());
            const qint64 wait = at - clock.nsecsElapsed() / 1000;
            if (wait > 0)
                QThread::usleep(wait);
            cli.kill();
            cli.waitForFinished();

            const QByteArray now = test::readFile(path);
            QVERIFY2(now == built.bytes || now == erased, qPrintable(QStringLiteral("run %1: a mixed file").arg(run)));
            (now == erased ? newSeen : oldSeen)++;
            // Nothing but the campaign and our hidden temporary files, ever.
            const QStringList strays = temporaries(dir.path());
            QCOMPARE(test::entriesOf(dir.path()).size(), strays.size() + 1);
            if (!strays.isEmpty())
                ++leftBehind;
        }
        // The next erase, holding the lock, removes what the killed ones left.
        test::writeFile(dir, "campgn01.dat", built.bytes);
        QCOMPARE(QProcess::execute(QStringLiteral(VAZAVOD_CLI), erase), 0);
        QCOMPARE(test::readFile(path), erased);
        QCOMPARE(test::entriesOf(dir.path()), QStringList{"campgn01.dat"});
        qInfo("%d kills over an erase of %lld us (write from %lld us): %d left the old file, %d the new one; "
              "%d left a hidden temporary file, all removed by the next erase",
              runs, whole, writeStarts, oldSeen, newSeen, leftBehind);
    }
};

QTEST_GUILESS_MAIN(TestEraseKill)
#include "tst_erasekill.moc"
