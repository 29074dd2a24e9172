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
#include <QStringDecoder>
#include <QStringEncoder>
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

    // The settings file as players' editors leave it (a byte order mark, a stray byte, UTF-16):
    // the list reads, the open adds to it, no second [Recent] appears, an accented path stays, and
    // every other line keeps its bytes.
    // clang-format off
    void settingsFileFromAnotherEditor_data()
    {
        QTest::addColumn<QByteArray>("head"); // what comes before [Recent]
        QTest::addColumn<bool>("utf16");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF; \xc3\xa0 la main\r\n") << false;
        QTest::newRow("a stray byte") << QByteArray("; \xe0 la main \xff\r\n") << false;
        QTest::newRow("UTF-16") << QByteArray() << true;
    }
    // clang-format on

    void settingsFileFromAnotherEditor()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, utf16);
        const QString first = m_dir.filePath(QString::fromUtf8("Été/SAVES/campgn04.dat"));
        const QString second = m_dir.filePath(QString::fromUtf8("Été/SAVES/campgn05.dat"));
        for (const QString &path : {first, second})
            test::writeBytes(path, build::buildCampaign(build::sampleCampaign()).bytes);
        const QString text = QString::fromUtf8("; à la main\r\n[Recent]\r\nFile1=") + first + "\r\n";
        QStringEncoder encoder(QStringConverter::Utf16LE);
        const QByteArray before = utf16 ? QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text))
                                        : head + "[Recent]\r\nFile1=" + first.toUtf8() + "\r\n";
        test::writeBytes(m_editor + "VEVoduro.ini", before);

        TVEVoduroAppForm w(m_editor);
        auto *menu = find<QMenu>(&w, "RecentMenu");
        QCOMPARE(itemsOf(menu).first().section('|', 1, 1), first);
        w.openCampaign(second);
        QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
        const QStringList items = itemsOf(menu);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).section('|', 1, 1), second);
        QCOMPARE(items.at(1).section('|', 1, 1), first);

        const QByteArray after = test::readFile(m_editor + "VEVoduro.ini");
        QVERIFY(after.startsWith(utf16 ? before.left(2 + 2 * 13) : head));
        QStringDecoder decoder(utf16 ? QStringConverter::Utf16LE : QStringConverter::Utf8);
        const QString afterText = decoder.decode(utf16 ? after.mid(2) : after);
        QCOMPARE(afterText.count("[Recent]"), 1);
    }

    // A campaign in a folder whose name holds a line break opens, and is listed in the next run.
    void lineBreakInTheFolder()
    {
        const QString path = m_dir.filePath("un\ndeux/SAVES/campgn01.dat");
        if (!test::namesHoldLineBreaksAndEndBlanks()) {
            // Such a folder cannot exist here: asking for it is an error told, nothing more.
            TVEVoduroAppForm w(m_editor);
            w.openCampaign(path);
            QCOMPARE(m_seams.errors.size(), 1);
            QSKIP("no file name holds a line break on this system");
        }
        test::writeBytes(path, build::buildCampaign(build::sampleCampaign()).bytes);
        {
            TVEVoduroAppForm w(m_editor);
            w.openCampaign(path);
            QVERIFY2(m_seams.errors.isEmpty(), qPrintable(m_seams.errors.join('\n')));
            QCOMPARE(w.windowTitle(), QStringLiteral("campgn01.dat"));
        }
        TVEVoduroAppForm next(m_editor);
        QCOMPARE(itemsOf(find<QMenu>(&next, "RecentMenu")).first().section('|', 1, 1), path);
    }

    // A settings file past its size cap is the editor's own, and is told so; campaigns open all the
    // same, and the file is left as it is.
    void settingsFileTooLarge()
    {
        QByteArray big;
        while (big.size() <= 2 * 1024 * 1024)
            big += "; une note\r\n";
        test::writeBytes(m_editor + "VEVoduro.ini", big);
        TVEVoduroAppForm w(m_editor);
        const QString tooLarge = QStringLiteral("Le fichier de réglages de l'éditeur %1VEVoduro.ini dépasse 2 Mo : il "
                                                "n'est pas lu.")
                                     .arg(m_editor);
        QCOMPARE(m_seams.errors, QStringList{tooLarge});
        w.openCampaign(campaign(1));
        QCOMPARE(m_seams.errors, QStringList{tooLarge});
        QCOMPARE(w.windowTitle(), QStringLiteral("campgn01.dat"));
        QCOMPARE(m_seams.warnings.size(), 1);
        QVERIFY2(m_seams.warnings.first().startsWith(tooLarge), qPrintable(m_seams.warnings.first()));
        QVERIFY2(m_seams.warnings.first().contains("les réglages ne sont pas enregistrés"),
                 qPrintable(m_seams.warnings.first()));
        QCOMPARE(test::readFile(m_editor + "VEVoduro.ini"), big);
        // The game's folder comes from the campaign all the same.
        QVERIFY(find<QMenu>(&w, "GameCampaignsMenu")->menuAction()->isEnabled());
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
