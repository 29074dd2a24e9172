#include "app/mainwindow.h"
#include "builder/campaignbuilder.h"
#include "testsupport.h"
#include "uitestsupport.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace vz;
using namespace vz::ui;
using vz::test::find;

// Fichier > Campagnes récentes and Campagnes du jeu, and a campaign dropped on the window.
class TestRecentMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::RecordingSeams m_seams;
    QString m_editor;
    QString m_game;

    QString campaign(int n) const { return m_game + QStringLiteral("SAVES/campgn0%1.dat").arg(n); }

    // The items of a menu as it opens: their texts and tool tips, and which are enabled.
    static QStringList itemsOf(QMenu *menu)
    {
        emit menu->aboutToShow();
        QStringList items;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                items << QStringLiteral("%1|%2|%3").arg(a->text(), a->toolTip(), a->isEnabled() ? "on" : "off");
        return items;
    }

    bool dragAccepted(TVEVoduroAppForm *w, const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        return enter.isAccepted();
    }

private slots:
    void initTestCase()
    {
        test::pinFrenchLocale();
        setSeams(&m_seams);
        m_editor = m_dir.filePath("editor/");
        QDir().mkpath(m_editor);
        QVERIFY(test::copyEditorTables(QStringLiteral(VAZAVOD_DATA_DIR), m_editor));
        m_game = m_dir.filePath("JEU/");
        for (int n : {1, 2, 3}) {
            build::Campaign c = build::sampleCampaign();
            c.squadronName = QStringLiteral("Escadrille SPA %1").arg(n);
            test::writeBytes(campaign(n), build::buildCampaign(c).bytes);
        }
    }

    void cleanupTestCase() { setSeams(nullptr); }

    void init()
    {
        QFile::remove(m_editor + "VEVoduro.ini");
        m_seams = test::RecordingSeams();
    }

    // Three opens, newest first, each with its squadron, file and folder; a failed open changes
    // nothing; the settings file keeps its other lines byte for byte; the list can be cleared.
    void recentCampaigns()
    {
        const QByteArray before = "; à la main\r\n[Outils]\r\nLoupe=2\r\n";
        test::writeBytes(m_editor + "VEVoduro.ini", before);
        TVEVoduroAppForm w(m_editor);
        auto *menu = find<QMenu>(&w, "RecentMenu");
        QCOMPARE(itemsOf(menu), QStringList{"&Effacer la liste|Effacer la liste|off"});
        for (int n : {1, 2, 3})
            w.openCampaign(campaign(n));
        const QString folder = QDir::toNativeSeparators(m_game + "SAVES");
        const QStringList three{
            QStringLiteral("&1 Escadrille SPA 3 — campgn03.dat — %1|%2|on").arg(folder, campaign(3)),
            QStringLiteral("&2 Escadrille SPA 2 — campgn02.dat — %1|%2|on").arg(folder, campaign(2)),
            QStringLiteral("&3 Escadrille SPA 1 — campgn01.dat — %1|%2|on").arg(folder, campaign(1)),
            "&Effacer la liste|Effacer la liste|on"};
        QCOMPARE(itemsOf(menu), three);

        test::writeBytes(m_dir.filePath("AILLEURS/campgn09.dat"), "trop court");
        w.openCampaign(m_dir.filePath("AILLEURS/campgn09.dat"));
        QCOMPARE(m_seams.errors.size(), 1);
        QCOMPARE(itemsOf(menu), three);
        QVERIFY(test::readFile(m_editor + "VEVoduro.ini").startsWith(before));

        // An item opens its campaign through the same command.
        menu->actions().at(2)->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("campgn01.dat"));
        QCOMPARE(itemsOf(menu).first().section('|', 1, 1), campaign(1));

        find<QAction>(menu, "ClearRecentItem")->trigger();
        QCOMPARE(itemsOf(menu), QStringList{"&Effacer la liste|Effacer la liste|off"});
        QVERIFY(test::readFile(m_editor + "VEVoduro.ini").startsWith(before));
    }

    // A drop of one campaign opens it; a folder, two files or nothing local is refused before the
    // drop, so the pointer shows that nothing would happen.
    void dropOpensOneCampaign()
    {
        TVEVoduroAppForm w(m_editor);
        QVERIFY(w.acceptDrops());
        QVERIFY(!dragAccepted(&w, {QUrl::fromLocalFile(m_game + "SAVES")}));
        QVERIFY(!dragAccepted(&w, {QUrl::fromLocalFile(campaign(1)), QUrl::fromLocalFile(campaign(2))}));
        QVERIFY(!dragAccepted(&w, {QUrl(QStringLiteral("https://example.org/campgn01.dat"))}));
        QVERIFY(dragAccepted(&w, {QUrl::fromLocalFile(campaign(2))}));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(campaign(2))});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &drop);
        QCOMPARE(w.windowTitle(), QStringLiteral("campgn02.dat"));
        QVERIFY(m_seams.errors.isEmpty());
        QCOMPARE(itemsOf(find<QMenu>(&w, "RecentMenu")).first().section('|', 1, 1), campaign(2));
    }

    // The game's campaigns: disabled until a game folder is known, then each with its squadron.
    void gameCampaigns()
    {
        TVEVoduroAppForm w(m_editor);
        auto *menu = find<QMenu>(&w, "GameCampaignsMenu");
        QVERIFY(!menu->menuAction()->isEnabled());
        w.openCampaign(campaign(1));
        QVERIFY(menu->menuAction()->isEnabled());
        const QStringList items = itemsOf(menu);
        QCOMPARE(items.size(), 3);
        for (int n : {1, 2, 3})
            QVERIFY2(items.filter(QStringLiteral("Escadrille SPA %1 — campgn0%1.dat — enregistrée le ").arg(n)).size()
                         == 1,
                     qPrintable(items.join('\n')));
        menu->actions().at(items.indexOf(items.filter("campgn03.dat").first()))->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("campgn03.dat"));
    }
};

QTEST_MAIN(TestRecentMenu)
#include "tst_recentmenu.moc"
