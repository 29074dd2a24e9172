/*
 * Checks that the recent command lists the campaigns recorded in an editor folder's settings. Two
 * sample campaigns are written once, recorded through the library, then read back from the
 * command's JSON.
 */
#include "builder/campaignbuilder.h"
#include "campaign/gameproperties.h"
#include "campaign/recentcampaigns.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace vz;

class TestCliRecent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Meant for one digit: 1 gives campgn01.dat, but 10 would give campgn010.dat.
    QString campaign(int n) const { return m_dir.filePath(QStringLiteral("SAVES/campgn0%1.dat").arg(n)); }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        for (int n : {1, 2}) {
            build::Campaign c = build::sampleCampaign();
            // Different squadron names show that each entry is read from its own campaign file.
            c.squadronName = QStringLiteral("Escadrille SPA %1").arg(n);
            test::writeBytes(campaign(n), build::buildCampaign(c).bytes);
        }
    }

    // vazavod-cli recent: the list as the menu shows it.
    void cli()
    {
        const QString editor = m_dir.filePath("cli/");
        QDir().mkpath(editor);
        // The command is given this same folder, which is how it finds what is recorded here.
        IniFile settings = editorSettings(editor);
        recent::recordRecent(settings, campaign(1));
        recent::recordRecent(settings, campaign(2));
        const test::CliResult r = test::runCli({"recent"}, editor);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        const QJsonArray list = r.json().value("recent").toArray();
        QCOMPARE(list.size(), 2);
        // Campaign 2 was recorded last, so it comes first.
        QCOMPARE(list.at(0).toObject().value("path").toString(), campaign(2));
        QCOMPARE(list.at(0).toObject().value("squadron").toString(), QStringLiteral("Escadrille SPA 2"));
        QCOMPARE(list.at(0).toObject().value("file").toString(), QStringLiteral("campgn02.dat"));
        QCOMPARE(list.at(1).toObject().value("exists").toBool(), true);
        // The command takes no argument, so an extra one is a usage error.
        QCOMPARE(test::runCli({"recent", "extra"}, editor).code, 2);
    }
};

QTEST_GUILESS_MAIN(TestCliRecent)
#include "tst_clirecent.moc"
