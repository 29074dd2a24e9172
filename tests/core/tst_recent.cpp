#include "builder/campaignbuilder.h"
#include "campaign/gameproperties.h"
#include "campaign/recentcampaigns.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vz;
using vz::test::readFile;
using vz::test::writeBytes;

namespace {
// A campaign of its own squadron at path.
void writeCampaign(const QString &path, const QString &squadron)
{
    build::Campaign c = build::sampleCampaign();
    c.squadronName = squadron;
    writeBytes(path, build::buildCampaign(c).bytes);
}

// Sets the modification time through an open handle, as Qt requires. ReadWrite keeps the contents,
// where WriteOnly alone would truncate the campaign. A failed QVERIFY here leaves only this
// helper: the calling test goes on.
void setSaved(const QString &path, const QDateTime &when)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}
} // namespace

// The campaigns opened last, kept in the settings file, and the game's own campaigns.
class TestRecent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Pads the number to two digits: 1 gives SAVES/campgn01.dat, 10 gives SAVES/campgn10.dat. It
    // only builds the path; files exist for 1 to 10.
    QString campaign(int n) const
    {
        return m_dir.filePath(QStringLiteral("SAVES/campgn%1.dat").arg(n, 2, 10, QLatin1Char('0')));
    }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        for (int n = 1; n <= 10; ++n)
            writeCampaign(campaign(n), QStringLiteral("Escadrille SPA %1").arg(n));
    }

    // Newest first, one place each, the newest eight; every other line of the file untouched.
    void listOrder()
    {
        const QString settingsPath = m_dir.filePath("order/VEVoduro.ini");
        const QByteArray before =
            "; à la main\r\n[Directories]\r\nCampaigns=C:\\JEU\\SAVES\\\r\n[Last Files]\r\nCampaign=campgn01.dat\r\n";
        writeBytes(settingsPath, before);
        IniFile settings = editorSettings(m_dir.filePath("order/"));
        QCOMPARE(recent::readRecent(settings), QStringList());
        for (int n : {1, 2, 3})
            recent::recordRecent(settings, campaign(n));
        QCOMPARE(recent::readRecent(settings), (QStringList{campaign(3), campaign(2), campaign(1)}));
        // Campaign 1 is already listed last: recording it again must move it to the front, not add
        // a second entry.
        recent::recordRecent(settings, campaign(1));
        QCOMPARE(recent::readRecent(settings), (QStringList{campaign(1), campaign(3), campaign(2)}));
        // Ten records over a list of three: 10 down to 3 fill the eight places, and 1 and 2 fall
        // off the end.
        for (int n = 1; n <= 10; ++n)
            recent::recordRecent(settings, campaign(n));
        QStringList newest;
        for (int n = 10; n >= 3; --n)
            newest << campaign(n);
        QCOMPARE(recent::readRecent(settings), newest);
        // Compares the start only, since the recorded list may follow the original text, which
        // must stay byte for byte.
        QVERIFY2(readFile(settingsPath).startsWith(before), readFile(settingsPath).constData());

        recent::clearRecent(settings);
        QCOMPARE(recent::readRecent(settings), QStringList());
        QVERIFY(readFile(settingsPath).startsWith(before));
    }

    // A campaign that no longer exists stays listed (the menu shows it disabled) until another
    // one is opened.
    void missingCampaignLeavesAtTheNextOpen()
    {
        IniFile settings = editorSettings(m_dir.filePath("missing/"));
        const QString gone = m_dir.filePath("missing/campgn99.dat");
        writeCampaign(gone, QStringLiteral("Jasta 99"));
        recent::recordRecent(settings, gone);
        recent::recordRecent(settings, campaign(1));
        // Removed only after both records, so the next read meets a listed file that vanished with
        // no record since.
        QVERIFY(QFile::remove(gone));
        QCOMPARE(recent::readRecent(settings), (QStringList{campaign(1), gone}));
        const QVector<recent::CampaignEntry> shown = recent::describeRecent(recent::readRecent(settings));
        QCOMPARE(shown.at(0).squadron, QStringLiteral("Escadrille SPA 1"));
        QVERIFY(shown.at(0).exists);
        QVERIFY(!shown.at(1).exists);
        // Recording campaign 2 drops the vanished entry but keeps campaign 1, whose file still
        // exists.
        recent::recordRecent(settings, campaign(2));
        QCOMPARE(recent::readRecent(settings), (QStringList{campaign(2), campaign(1)}));
    }

    // Paths that one line of the settings file cannot hold as they are (a line break in a folder's
    // name, a blank at either end) are recorded and read back as they were.
    void awkwardPaths()
    {
        QDir().mkpath(m_dir.filePath("awkward"));
        IniFile settings = editorSettings(m_dir.filePath("awkward/"));
        QStringList paths{m_dir.filePath("un\ndeux/campgn01.dat"), m_dir.filePath(" devant/campgn01.dat "),
                          m_dir.filePath("Été/campgn01.dat")};
        // Windows refuses a line break in a name and drops the blanks that end one.
        if (!test::namesHoldLineBreaksAndEndBlanks())
            paths = QStringList{m_dir.filePath(" devant/campgn01.dat"), m_dir.filePath("Été/campgn01.dat")};
        for (const QString &path : paths) {
            writeCampaign(path, QStringLiteral("Jasta 2"));
            recent::recordRecent(settings, path);
        }
        QCOMPARE(recent::readRecent(settings), QStringList(paths.crbegin(), paths.crend()));
    }

    // The campgn*.dat files of SAVES whatever the case of either name, the one saved last first,
    // each with its squadron; a damaged one without a name.
    void gameCampaigns()
    {
        const QString game = m_dir.filePath("JEU/");
        writeCampaign(game + "saves/CAMPGN02.DAT", QStringLiteral("Jasta 11"));
        writeCampaign(game + "saves/campgn01.dat", QStringLiteral("No. 56 Squadron RFC"));
        writeBytes(game + "saves/campgn03.dat", "trop court");
        writeBytes(game + "saves/notes.txt", "x");
        const QDateTime now = QDateTime::currentDateTime();
        setSaved(game + "saves/CAMPGN02.DAT", now.addSecs(-60));
        setSaved(game + "saves/campgn01.dat", now.addSecs(-3600));
        setSaved(game + "saves/campgn03.dat", now.addDays(-2));
        const QVector<recent::CampaignEntry> found = recent::gameCampaigns(game);
        QCOMPARE(found.size(), 3);
        // The file that is there; where names ignore case (Windows), in whichever case.
        QCOMPARE(found.at(0).path.compare(game + "saves/CAMPGN02.DAT", test::fileNameCase()), 0);
        QCOMPARE(found.at(0).squadron, QStringLiteral("Jasta 11"));
        QCOMPARE(found.at(1).squadron, QStringLiteral("No. 56 Squadron RFC"));
        QCOMPARE(found.at(2).squadron, QString());
        QCOMPARE(recent::gameCampaigns(QString()).size(), 0);
        QCOMPARE(recent::gameCampaigns(m_dir.filePath("nowhere/")).size(), 0);
    }

    // clang-format off
    void dropRule_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<bool>("opens");
        // The @ is replaced in dropRule by the temporary folder and a slash.
        QTest::newRow("one campaign") << QStringList{"file:@SAVES/campgn01.dat"} << true;
        QTest::newRow("a folder") << QStringList{"file:@SAVES"} << false;
        QTest::newRow("two files") << QStringList{"file:@SAVES/campgn01.dat", "file:@SAVES/campgn02.dat"} << false;
        QTest::newRow("a missing file") << QStringList{"file:@SAVES/campgn77.dat"} << false;
        QTest::newRow("not local") << QStringList{"https://example.org/campgn01.dat"} << false;
        QTest::newRow("nothing") << QStringList{} << false;
    }
    // clang-format on

    void dropRule()
    {
        QFETCH(QStringList, urls);
        QFETCH(bool, opens);
        QList<QUrl> list;
        // Each url is a copy because replace changes the string in place.
        for (QString url : urls)
            list << QUrl(url.replace(QLatin1Char('@'), m_dir.path() + QLatin1Char('/')));
        const QString path = recent::singleLocalFile(list);
        // A refused drop gives an empty path. Rows that open are compared with campaign 1, so a
        // new one must name campgn01.dat.
        QCOMPARE(path, opens ? campaign(1) : QString());
    }
};

QTEST_GUILESS_MAIN(TestRecent)
#include "tst_recent.moc"
