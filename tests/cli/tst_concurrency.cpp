#include "campaign/bytes.h"
#include "builder/campaignbuilder.h"
#include "campaign/campaignwriter.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/regionalformat.h"
#include "campaign/squadronpanel.h"
#include "testsupport.h"
#include "campaign/texttable.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>

using namespace vz;
namespace L = vz::layout;

namespace {
struct Edit
{
    QStringList args; // after the campaign path is put in at index 1
    enum Kind { Erase, Score } kind;
    int tab;
    QString value;
};

// The file as it must be after a successful edit, applied to the file as it was.
void apply(QByteArray &bytes, const Edit &edit)
{
    const Bytes view(bytes, QStringLiteral("attendu"));
    const qint64 p = buildCampaignModel(view, TTextData(), RegionalFormat()).roster.at(edit.tab).offset;
    const auto [k, m] = recordCounts(view, p);
    if (edit.kind == Edit::Erase) {
        qToLittleEndian<qint32>(k - 1, bytes.data() + p + L::VictoryCount);
        bytes.remove(L::victoryOffset(p, 0), L::EntrySize);
    } else {
        const float value = edit::scoreValue(edit.value);
        std::memcpy(bytes.data() + L::scoreOffset(p, k, m), &value, 4);
    }
}

Edit erase(int tab)
{
    return {{"victory", QString::number(tab), "0", "erase"}, Edit::Erase, tab, {}};
}
Edit score(int tab, const QString &v)
{
    return {{"set-score", QString::number(tab), v}, Edit::Score, tab, v};
}
} // namespace

Q_DECLARE_METATYPE(Edit)

// Two edits of one campaign run at the same time, many times over. Each must be applied or
// refused with a message: an edit that reports success and is missing from the file is a lost
// update.
class TestConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    // clang-format off
    void pairsOfEdits_data()
    {
        QTest::addColumn<QList<Edit>>("edits");
        QTest::newRow("erase + erase") << QList<Edit>{erase(1), erase(1)};
        QTest::newRow("erase + set-score") << QList<Edit>{erase(1), score(2, "4321")};
        QTest::newRow("set-score + erase of an earlier pilot") << QList<Edit>{score(2, "777"), erase(1)};
        QTest::newRow("set-score + set-score") << QList<Edit>{score(1, "1111"), score(2, "2222")};
    }
    // clang-format on

    void pairsOfEdits()
    {
        QFETCH(QList<Edit>, edits);
        const int runs = test::runsFromEnvironment("VAZAVOD_CONCURRENCY_RUNS", 25);

        QTemporaryDir dir;
        build::Campaign c = build::sampleCampaign();
        // A few megabytes: the erase's rewrite lasts long enough for the other edit to land in it.
        c.trailer = QByteArray(3 * 1024 * 1024, '\x5a');
        const QByteArray original = build::buildCampaign(c).bytes;
        const QString path = dir.filePath("campgn01.dat");

        int bothApplied = 0;
        int oneRefused = 0;
        int bothRefused = 0;
        for (int run = 0; run < runs; ++run) {
            test::writeFile(dir, "campgn01.dat", original);
            QList<QProcess *> processes;
            for (const Edit &e : edits) {
                auto *p = new QProcess(this);
                QStringList args = e.args;
                // The race is between the writes: no backup before them.
                args.insert(1, path);
                args.insert(1, QStringLiteral("--no-backup"));
                p->start(QStringLiteral(VAZAVOD_CLI), args);
                processes << p;
            }
            QList<bool> ok;
            for (QProcess *p : processes) {
                QVERIFY(p->waitForFinished(60000));
                const QString err = QString::fromUtf8(p->readAllStandardError()).trimmed();
                QVERIFY2(p->exitStatus() == QProcess::NormalExit && (p->exitCode() == 0 || p->exitCode() == 1),
                         qPrintable(err));
                ok << (p->exitCode() == 0);
                // Refused: told, in French.
                if (p->exitCode() == 1)
                    QVERIFY2(err.contains(QStringLiteral("rien n'a été écrit"), Qt::CaseInsensitive)
                                 || err.contains(QStringLiteral("n'y a pas été enregistrée")),
                             qPrintable(err));
                delete p;
            }
            // The file holds every edit that reported success, in one order or the other.
            const QByteArray now = test::readFile(path);
            bool holdsEvery = false;
            for (const bool reversed : {false, true}) {
                QByteArray expected = original;
                for (int j = 0; j < edits.size(); ++j) {
                    const int i = reversed ? int(edits.size()) - 1 - j : j;
                    if (ok.at(i))
                        apply(expected, edits.at(i));
                }
                holdsEvery = holdsEvery || now == expected;
            }
            QVERIFY2(holdsEvery,
                     qPrintable(QStringLiteral("run %1: an edit reported done is not in the file").arg(run)));
            const int applied = int(ok.count(true));
            (applied == 2 ? bothApplied : applied == 1 ? oneRefused : bothRefused)++;
        }
        // Both refused would mean an edit refused for no change at all.
        QCOMPARE(bothRefused, 0);
        qInfo("%d runs: %d with both edits applied, %d with one refused and told, none lost", runs, bothApplied,
              oneRefused);
    }
};

QTEST_GUILESS_MAIN(TestConcurrency)
#include "tst_concurrency.moc"
