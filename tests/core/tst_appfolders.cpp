// Where the editor and vazavod-cli find their tables and their settings file.
#include "campaign/appfolders.h"
#include "campaign/error.h"
#include "campaign/platform.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vz;

// Lays small trees of empty files in a temporary folder and checks which folders are chosen for
// the tables and the settings, and whether the copy counts as portable. Rows give paths relative
// to that folder; path() makes them absolute on both the input and the expected side.
class TstAppFolders : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, emptied by init() rather than replaced.
    QTemporaryDir m_dir;

    // Plain joining, with no cleaning: a final '/' in the argument survives, which the exact
    // comparisons of folder names rely on.
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    // Makes each entry under a fresh folder: a name ending in '/' is a folder, any other a file.
    void lay(const QStringList &entries) const
    {
        for (const QString &entry : entries) {
            if (entry.endsWith(QLatin1Char('/'))) {
                // A failed QVERIFY returns from this helper only; the calling test goes on,
                // already marked as failed.
                QVERIFY(QDir().mkpath(path(entry)));
                continue;
            }
            // Opening a file for writing does not create its parent folders.
            QVERIFY(QDir().mkpath(QFileInfo(path(entry)).path()));
            QFile f(path(entry));
            // Opening is enough to create the file, which stays empty: the rows depend on names
            // and kinds of entries, not on contents.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // This removes the folder itself along with its contents, hence the mkpath() that follows.
        // Without the clean-up, a marker left by an earlier row would make the next one portable.
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    // clang-format off
    void decide_data()
    {
        QTest::addColumn<QStringList>("entries");   // what the folder holds
        QTest::addColumn<QString>("executable");    // the executable's folder
        QTest::addColumn<QString>("installedData"); // the installation's data folder, from it
        QTest::addColumn<QString>("tables");        // expected, under the folder; "" for the config folder
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("portable");

        // Relative to the executable's folder: from usr/bin it leads to usr/share/vazavod.
        const QString share = QStringLiteral("../share/vazavod");
        // What makes a copy portable: Medals.txt on Linux, a ".portable" file on Windows.
        const QString marker = platform::portableMarker();
        QTest::newRow("build tree: the tables beside the executable")
            << QStringList{"build/bin/" + marker, "build/bin/Defaults/Insigna.BMP"} << "build/bin" << share
            << "build/bin/" << "build/bin/" << true;
        QTest::newRow("portable copy with its settings file")
            << QStringList{"usb/vazavod/" + marker, "usb/vazavod/VEVoduro.ini"} << "usb/vazavod" << share
            << "usb/vazavod/" << "usb/vazavod/" << true;
        QTest::newRow("installed under a prefix")
            << QStringList{"usr/bin/", "usr/share/vazavod/Medals.txt"} << "usr/bin" << share
            << "usr/share/vazavod/" << "" << false;
        // Tables also exist under dest/usr, but "../share/vazavod" from dest/usr/local/bin leads
        // to dest/usr/local/share/vazavod. The location follows the executable, so staging the
        // tree under another root changes nothing.
        QTest::newRow("installed under a DESTDIR and /usr/local")
            << QStringList{"dest/usr/local/bin/", "dest/usr/local/share/vazavod/Medals.txt", "dest/usr/share/vazavod/Medals.txt"}
            << "dest/usr/local/bin" << share << "dest/usr/local/share/vazavod/" << "" << false;
        QTest::newRow("installed with another data folder")
            << QStringList{"opt/v/bin/", "opt/v/data/Medals.txt"} << "opt/v/bin" << "../data" << "opt/v/data/" << "" << false;
        // Only the marker decides. VEVoduro.ini alone beside the executable changes neither the
        // tables nor the settings folder, which stays the user's.
        QTest::newRow("a settings file beside an installed executable is not portable mode")
            << QStringList{"usr/bin/VEVoduro.ini", "usr/share/vazavod/Medals.txt"} << "usr/bin" << share
            << "usr/share/vazavod/" << "" << false;
        QTest::newRow("tables both beside and installed: beside wins")
            << QStringList{"usr/bin/" + marker, "usr/share/vazavod/Medals.txt"} << "usr/bin" << share
            << "usr/bin/" << "usr/bin/" << true;
        // The added '/' makes lay() create a folder under the marker's name, so testing for mere
        // existence would wrongly choose portable mode.
        QTest::newRow("a folder named like the table does not count")
            << QStringList{"usr/bin/" + marker + "/", "usr/share/vazavod/Medals.txt"} << "usr/bin" << share
            << "usr/share/vazavod/" << "" << false;
        // cleanPath() resolves the ".." steps and drops a final separator, so one is added again
        // for the expected folder.
        QTest::newRow("installed as this system installs: the tables in its data folder")
            << QStringList{"inst/bin/", QDir::cleanPath("inst/bin/" + platform::installedDataFromExecutable()) + "/Medals.txt"}
            << "inst/bin" << platform::installedDataFromExecutable()
            << QDir::cleanPath("inst/bin/" + platform::installedDataFromExecutable()) + "/" << "" << false;
        // With no tables anywhere, a folder is still returned instead of an error, and the copy is
        // not taken for portable.
        QTest::newRow("missing tables: looked for where an installation has them")
            << QStringList{"usr/bin/"} << "usr/bin" << share << "usr/share/vazavod/" << "" << false;
        // The separator must not be doubled: the result is the same "build/bin/" as without it.
        QTest::newRow("executable folder given with a separator")
            << QStringList{"build/bin/" + marker} << "build/bin/" << share << "build/bin/" << "build/bin/" << true;
    }
    // clang-format on

    void decide()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, executable);
        QFETCH(QString, installedData);
        QFETCH(QString, tables);
        QFETCH(QString, settings);
        QFETCH(bool, portable);
        // The tree has to exist first, because the decision depends on what is on disk.
        lay(entries);
        // No row lays anything under "home", which lets the last check of this test detect a
        // folder created too early.
        const QString config = path(QStringLiteral("home/.config/vazavod/"));
        const AppFolders folders = decideAppFolders(path(executable), installedData, config);
        // Compared as text: the result must have its ".." steps resolved and end in exactly one
        // separator.
        QCOMPARE(folders.tables, path(tables));
        QCOMPARE(folders.settings, settings.isEmpty() ? config : path(settings));
        QCOMPARE(folders.portable, portable);
        // Nothing is made while deciding: the settings folder waits for the first write.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("home"))));
    }

    void oneFolderHoldsEverything()
    {
        // The folder gains its final separator, serves for both tables and settings, and counts as
        // portable.
        QCOMPARE(oneFolder(QStringLiteral("/x/editor")), (AppFolders{"/x/editor/", "/x/editor/", true}));
    }

    // The user's folder follows XDG_CONFIG_HOME (APPDATA on Windows), and is the one folder both
    // programs share.
    void userConfigFolderFollowsXdg()
    {
        const char *variable = test::configFolderVariable();
        // A null result means the variable was unset, as opposed to set but empty; the difference
        // is needed to restore it below.
        const QByteArray saved = qgetenv(variable);
        // Native separators, as the system itself would set the variable; the folder returned is
        // still expected with '/'.
        qputenv(variable, QDir::toNativeSeparators(path(QStringLiteral("xdg"))).toUtf8());
        const QString folder = userConfigFolder();
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the changed variable to later tests.
        if (saved.isNull())
            qunsetenv(variable);
        else
            qputenv(variable, saved);
        QCOMPARE(folder, path(QStringLiteral("xdg/")) + test::programConfigFolder());
    }

    // clang-format off
    void makeSettingsFolder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("error"); // "" when made
        QTest::newRow("missing, with its parent") << QStringList{} << "home/.config/vazavod/" << "";
        QTest::newRow("already there") << QStringList{"cfg/vazavod/"} << "cfg/vazavod/" << "";
        // "cfg" is a file, so no folder can be made below it. The message names the settings file
        // that could not be created, not the folder; %1 stands for the temporary folder.
        QTest::newRow("a file in the way") << QStringList{"cfg"} << "cfg/vazavod/"
                                           << "Ne peut créer le fichier %1cfg/vazavod/VEVoduro.ini";
    }
    // clang-format on

    void makeSettingsFolder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        lay(entries);
        // The qualification is needed: inside the class, the plain name finds this test method,
        // which takes no argument, and hides the function under test.
        const QString message = test::errorOf([&] { vz::makeSettingsFolder(path(folder)); });
        if (error.isEmpty()) {
            QCOMPARE(message, QString());
            // Checked on disk, since the absence of an error alone does not show that the folder
            // was made.
            QVERIFY(QFileInfo(path(folder)).isDir());
        } else {
            QCOMPARE(message, error.arg(m_dir.path() + QLatin1Char('/')));
        }
    }
};

QTEST_GUILESS_MAIN(TstAppFolders)
#include "tst_appfolders.moc"
