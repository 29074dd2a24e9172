#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/filelist.h"
#include "campaign/gameproperties.h"
#include "campaign/inifile.h"
#include "campaign/readfile.h"
#include "campaign/squadronfile.h"
#include "testsupport.h"
#include "campaign/texttable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace vz;
using vz::test::errorOf;

// Every reader of an outside file opens only regular files and reads at most its cap: a FIFO,
// a device or a link to one answers at once with a French message, never a wait or a flood.
class TestReadLimits : public QObject
{
    Q_OBJECT

    using Reader = std::function<void(const QString &path)>;
    QTemporaryDir m_dir;

    // Puts a thing of that kind at path.
    static void make(const QString &kind, const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (kind == "fifo")
            QVERIFY(test::makeFifo(path));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (kind == "link to /dev/zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "link to /dev/urandom")
            QVERIFY(QFile::link("/dev/urandom", path));
        else
            qFatal("unknown kind");
    }

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    // clang-format off
    void everyReaderOpensOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Reader>("read");

        const QList<QPair<QString, Reader>> readers{
            {"campgn01.dat", [](const QString &p) { readFileBytes(p); }},
            {"Medals.txt", [](const QString &p) { TTextData().LoadFromFile(p); }},
            {"Da2Sim.ini", [](const QString &p) { IniFile(p).readString("Vornel", "Bunny"); }},
            {"VEVoduro.ini", [](const QString &p) { IniFile(p, IniFile::Encoding::Utf8).readString("Directories", "RA3D"); }},
            {"Squadron.dat", [](const QString &p) { readSquadronNames(p); }},
            {"Filelist.dat", [](const QString &p) { readFilelist(p); }},
        };
        for (const QString kind : {"fifo", "folder", "link to /dev/zero", "link to /dev/urandom"}) {
            for (const auto &[name, read] : readers) {
                // An INI file's folder reads as a missing file; writing it is refused.
                if (kind == "folder" && name.endsWith(".ini"))
                    continue;
                QTest::addRow("%s as %s", qPrintable(kind), qPrintable(name)) << kind << name << read;
            }
        }
    }
    // clang-format on

    void everyReaderOpensOnlyRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(Reader, read);

        if (kind != "folder" && !test::hasFifosAndDevices())
            QSKIP("no FIFOs or /dev here");
        const QString path = m_dir.filePath(QString(QTest::currentDataTag()).replace('/', '_') + "/" + name);
        make(kind, path);
        QCOMPARE(errorOf([&] { read(path); }), "Ne peut ouvrir le fichier " + path);
    }

    // The game properties read both game INI files: one linked to a device is told, not read.
    void gamePropertiesWithDeviceIni()
    {
        if (!test::hasFifosAndDevices())
            QSKIP("no /dev here");
        const QString folder = m_dir.filePath("game/");
        make("link to /dev/zero", folder + "Da2Sim.ini");
        QCOMPARE(errorOf([&] { readGameProperties(folder); }), "Ne peut ouvrir le fichier " + folder + "Da2Sim.ini");
    }

    // clang-format off
    void readStopsAtTheCap_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<bool>("sparse");
        QTest::addColumn<bool>("read");

        QTest::newRow("empty") << qint64(0) << qint64(1000) << false << true;
        QTest::newRow("exactly the cap") << qint64(1000) << qint64(1000) << false << true;
        QTest::newRow("one byte past the cap") << qint64(1001) << qint64(1000) << false << false;
        // Claims 64 GB without holding them: refused before any of it is read.
        QTest::newRow("huge sparse file") << (qint64(64) << 30) << qint64(1000) << true << false;
        // The reads grow (4 KB, 8 KB, 16 KB...): a file ending at a read's end, or one byte after
        // it, and a cap inside a later read.
        QTest::newRow("exactly the first read") << qint64(4096) << qint64(100000) << false << true;
        QTest::newRow("one byte into the second read") << qint64(4097) << qint64(100000) << false << true;
        QTest::newRow("end of the second read") << qint64(12288) << qint64(100000) << false << true;
        QTest::newRow("several reads") << qint64(70001) << qint64(100000) << false << true;
        QTest::newRow("the cap in the third read") << qint64(20000) << qint64(20000) << false << true;
        QTest::newRow("past the cap in the third read") << qint64(20001) << qint64(20000) << false << false;
    }
    // clang-format on

    void readStopsAtTheCap()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, cap);
        QFETCH(bool, sparse);
        QFETCH(bool, read);

        const QString path = m_dir.filePath(QStringLiteral("cap/%1.bin").arg(size));
        QDir().mkpath(m_dir.filePath("cap"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Bytes that tell their place, so that a read landing elsewhere shows.
        QByteArray bytes;
        if (sparse) {
            QVERIFY(file.resize(size));
        } else {
            bytes.resize(size);
            for (qint64 i = 0; i < size; ++i)
                bytes[i] = char(i % 251);
            file.write(bytes);
        }
        file.close();

        QByteArray data;
        const QString error = errorOf([&] { data = readRegularFile(path, cap); });
        if (read) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(data.size(), size);
            QVERIFY(data == bytes);
        } else {
            QCOMPARE(error, "Fichier trop volumineux pour être un fichier du jeu : " + path);
        }
    }

    // The game files are read in windows, never whole: their cap is on the size the file claims,
    // checked before any read, so a sparse file shows it without filling the disk.
    // clang-format off
    void gameFilesHaveTheirCap_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        QTest::newRow("exactly the cap") << caps::GameFile << false;
        QTest::newRow("one byte past the cap") << caps::GameFile + 1 << true;
    }
    // clang-format on

    void gameFilesHaveTheirCap()
    {
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        const QString path = m_dir.filePath(QStringLiteral("gamecap/%1.dat").arg(size));
        QDir().mkpath(m_dir.filePath("gamecap"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
        file.close();
        qint64 seen = -1;
        const QString error = errorOf([&] { seen = readFileBytes(path).size(); });
        if (refused) {
            QCOMPARE(error, "Fichier trop volumineux pour être un fichier du jeu : " + path);
        } else {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(seen, size);
        }
        QFile::remove(path);
    }

    // The INI files and the text tables have the small cap: a larger one is refused at once,
    // never parsed key by key. The editor's own settings file is told as such, not as a game file.
    // clang-format off
    void textFilesHaveTheSmallCap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<Reader>("read");
        QTest::addColumn<QString>("message"); // %1: the path
        const QString gameFile = QStringLiteral("Fichier trop volumineux pour être un fichier du jeu : %1");
        QTest::newRow("game INI") << "Da2Sim.ini" << caps::IniFile << Reader([](const QString &p) { IniFile(p).readString("Vornel", "Bunny"); })
                                  << gameFile;
        QTest::newRow("settings file") << "VEVoduro.ini" << caps::IniFile
                                       << Reader([](const QString &p) {
                                              IniFile(p, IniFile::Encoding::Utf8).readString("Directories", "RA3D");
                                          })
                                       << QStringLiteral("Le fichier de réglages de l'éditeur %1 dépasse 2 Mo : il n'est pas lu.");
        QTest::newRow("text table") << "Ranks.txt" << caps::TextTable << Reader([](const QString &p) { TTextData().LoadFromFile(p); })
                                    << gameFile;
    }
    // clang-format on

    void textFilesHaveTheSmallCap()
    {
        QFETCH(QString, name);
        QFETCH(qint64, cap);
        QFETCH(Reader, read);
        QFETCH(QString, message);
        QByteArray big;
        while (big.size() <= cap)
            big += "Key=1\r\n";
        const QString path = test::writeFile(m_dir, "big/" + name, big);
        QCOMPARE(errorOf([&] { read(path); }), message.arg(path));
    }
};

QTEST_GUILESS_MAIN(TestReadLimits)
#include "tst_readlimits.moc"
