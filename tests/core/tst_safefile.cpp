#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/platform.h"
#include "campaign/safefile.h"
#include "faulthook.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <thread>
#include <utility>

using vz::test::entriesOf;
using vz::test::errorOf;
using vz::test::FileSizeCap;
using vz::test::readFile;
using vz::test::writeFile;

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writeReplacesContent_data();
    void writeReplacesContent();
    void writeKeepsPermissions();
    void writeToUnreachableFolder_data();
    void writeToUnreachableFolder();
    void writeOverFolderIsRefused();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeInReadOnlyFolder();
    void writeOverReadOnlyFile();

    void patchWritesInPlace_data();
    void patchWritesInPlace();
    void patchPastEndIsRefused_data();
    void patchPastEndIsRefused();
    void patchMissingFile();
    void patchFolder();
    void patchReadOnlyFile();

    void leftoversOfOurPatternAreRemoved_data();
    void leftoversOfOurPatternAreRemoved();
    void otherNamesAreKeptUnlessSplit_data();
    void otherNamesAreKeptUnlessSplit();
    void patchNoticesAReplacement();
    void lockOrdersEdits_data();
    void lockOrdersEdits();
};

void TestSafeFile::initTestCase()
{
    // The expected error texts are in French, so the locale must be set before the first
    // comparison; Qt Test calls initTestCase once, ahead of the tests.
    vz::test::pinFrenchLocale();
}

// clang-format off
void TestSafeFile::writeReplacesContent_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("new file is created") << false << QByteArray() << QByteArray("[A]\r\nk=1\r\n");
    QTest::newRow("shorter content leaves no old tail")
        << true << QByteArray("a long old content with many bytes") << QByteArray("short");
    QTest::newRow("longer content") << true << QByteArray("old") << QByteArray(70000, 'x');
    QTest::newRow("empty content empties the file") << true << QByteArray("old") << QByteArray();
    // The explicit length of 6 is needed because the content starts with a zero byte, where a
    // constructor without a length would stop.
    QTest::newRow("binary bytes kept as they are")
        << true << QByteArray("old") << QByteArray("\0\r\n\xe9\xff\r", 6);
}
// clang-format on

void TestSafeFile::writeReplacesContent()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    if (exists)
        writeFile(dir, "settings.ini", before);

    vz::writeFileAtomically(path, content);

    QCOMPARE(readFile(path), content);
    QCOMPARE(QFileInfo(path).size(), content.size());
    // No temporary file left behind.
    QCOMPARE(entriesOf(dir.path()), QStringList{"settings.ini"});
}

void TestSafeFile::writeKeepsPermissions()
{
    if (!vz::test::hasUnixPermissions())
        QSKIP("no Unix permission bits here");
    QTemporaryDir dir;
    const QString path = writeFile(dir, "settings.ini", "old");
    const QFile::Permissions odd =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser;
    QVERIFY(QFile::setPermissions(path, odd));

    vz::writeFileAtomically(path, "new");

    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(QFile::permissions(path), odd);
}

// clang-format off
void TestSafeFile::writeToUnreachableFolder_data()
{
    QTest::addColumn<QString>("relative");

    QTest::newRow("missing folder") << "missing/settings.ini";
    // Works as root too: no one can create a file under a regular file.
    QTest::newRow("parent is a regular file") << "plain.txt/settings.ini";
}
// clang-format on

void TestSafeFile::writeToUnreachableFolder()
{
    QFETCH(QString, relative);

    QTemporaryDir dir;
    writeFile(dir, "plain.txt", "not a folder");
    const QString path = dir.filePath(relative);

    // The wording tells the stage: "créer" when no temporary file can be made, "écrire dans" when
    // the target cannot be replaced or the writing fails.
    QCOMPARE(errorOf([&] { vz::writeFileAtomically(path, "x"); }), "Ne peut créer le fichier " + path);
    QCOMPARE(entriesOf(dir.path()), QStringList{"plain.txt"});
    QCOMPARE(readFile(dir.filePath("plain.txt")), QByteArray("not a folder"));
}

void TestSafeFile::writeOverFolderIsRefused()
{
    QTemporaryDir dir;
    writeFile(dir, "campaign.ini/inside.txt", "kept");
    const QString path = dir.filePath("campaign.ini");

    QCOMPARE(errorOf([&] { vz::writeFileAtomically(path, "x"); }), "Ne peut écrire dans " + path);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(readFile(dir.filePath("campaign.ini/inside.txt")), QByteArray("kept"));
    QCOMPARE(entriesOf(dir.path()), QStringList{"campaign.ini"});
}

// clang-format off
void TestSafeFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("size");

    // The cap is 4096 bytes.
    QTest::newRow("one byte too many") << 4097;
    // Qt buffers writes, so a small overflow may surface only when the buffer is flushed; the
    // failure has to be noticed there as well as in the write call.
    QTest::newRow("less than a write buffer") << 10000;
    QTest::newRow("far too many") << 200000;
}
// clang-format on

void TestSafeFile::failedWriteKeepsOldFile()
{
    QFETCH(int, size);

    // A disk that fills up half-way: the temporary file is made, its writing fails.
    QTemporaryDir dir;
    const QByteArray old("[Vornel]\r\nBunny=1\r\n");
    const QString path = writeFile(dir, "Da2Sim.ini", old);

    QString error;
    {
        FileSizeCap cap(4096);
        if (!cap.active())
            QSKIP("cannot cap the file size here");
        error = errorOf([&] { vz::writeFileAtomically(path, QByteArray(size, 'x')); });
    }

    QCOMPARE(error, "Ne peut écrire dans " + path);
    QCOMPARE(readFile(path), old);
    QCOMPARE(entriesOf(dir.path()), QStringList{"Da2Sim.ini"});
}

void TestSafeFile::writeInReadOnlyFolder()
{
    // Root writes anywhere regardless of permissions; failedWriteKeepsOldFile covers the failure path then.
    if (!vz::test::unixPermissionsBind())
        QSKIP("folder permissions do not bind here");

    QTemporaryDir dir;
    const QString path = writeFile(dir, "VEVoduro.ini", "old");
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

    const QString error = errorOf([&] { vz::writeFileAtomically(path, "new"); });
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(error, "Ne peut créer le fichier " + path);
    QCOMPARE(readFile(path), QByteArray("old"));
    QCOMPARE(entriesOf(dir.path()), QStringList{"VEVoduro.ini"});
}

void TestSafeFile::writeOverReadOnlyFile()
{
    // Root may replace a read-only file.
    if (!vz::test::readOnlyBinds())
        QSKIP("permissions do not bind root");

    QTemporaryDir dir;
    const QString path = writeFile(dir, "Campaign.ini", "old");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));

    QCOMPARE(errorOf([&] { vz::writeFileAtomically(path, "new"); }), "Ne peut écrire dans " + path);
    QCOMPARE(readFile(path), QByteArray("old"));
    QCOMPARE(entriesOf(dir.path()), QStringList{"Campaign.ini"});
}

// clang-format off
void TestSafeFile::patchWritesInPlace_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray before("0123456789");
    QTest::newRow("at the start") << qint64(0) << QByteArray("ab") << QByteArray("ab23456789");
    // The expected literal is split after \xff because a hex escape takes in all the hex digits
    // that follow, and 6789 would join it. Lengths are given since both values contain a zero
    // byte.
    QTest::newRow("in the middle") << qint64(4) << QByteArray("\0\xff", 2) << QByteArray("0123\0\xff" "6789", 10);
    QTest::newRow("ending exactly at the end") << qint64(7) << QByteArray("xyz") << QByteArray("0123456xyz");
    QTest::newRow("whole file") << qint64(0) << QByteArray("abcdefghij") << QByteArray("abcdefghij");
    // Offset 10 with no bytes ends at 10, exactly the size, and is accepted; the same offset with
    // one byte is refused in patchPastEndIsRefused.
    QTest::newRow("nothing at the end") << qint64(10) << QByteArray() << before;
}
// clang-format on

void TestSafeFile::patchWritesInPlace()
{
    QFETCH(qint64, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "0123456789");

    vz::patchFile(path, offset, bytes);

    QCOMPARE(readFile(path), expected);
    QCOMPARE(QFileInfo(path).size(), qint64(10));
}

// clang-format off
void TestSafeFile::patchPastEndIsRefused_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // 8 + 3 = 11 is past the 10 bytes. The patch is refused as a whole: the two bytes that would
    // have fitted are not written either.
    QTest::newRow("straddling the end") << qint64(8) << QByteArray("xyz");
    QTest::newRow("starting at the end") << qint64(10) << QByteArray("x");
    QTest::newRow("far past the end") << qint64(1000) << QByteArray("x");
    QTest::newRow("negative offset") << qint64(-1) << QByteArray("x");
    // Adding the length to this offset overflows a signed 64-bit value, so comparing offset plus
    // length with the size could be fooled. Comparing the offset with size minus length avoids
    // that.
    QTest::newRow("offset near the 64-bit limit") << qint64(0x7fffffffffffffffll) << QByteArray("x");
}
// clang-format on

void TestSafeFile::patchPastEndIsRefused()
{
    QFETCH(qint64, offset);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "0123456789");

    const QString error = errorOf([&] { vz::patchFile(path, offset, bytes); });

    QVERIFY2(error.startsWith("Le fichier " + path + " est plus court que prévu"), qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("0123456789"));
}

void TestSafeFile::patchMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("campgn09.dat");

    QCOMPARE(errorOf([&] { vz::patchFile(path, 0, "x"); }), "Ne peut ouvrir le fichier " + path);
    // Qt's plain read-write mode creates a missing file, so a patch has to insist on an existing
    // one.
    QVERIFY(!QFileInfo::exists(path));
}

void TestSafeFile::patchFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("campgn01.dat"));
    const QString path = dir.filePath("campgn01.dat");

    QCOMPARE(errorOf([&] { vz::patchFile(path, 0, "x"); }), "Ne peut ouvrir le fichier " + path);
    QVERIFY(QFileInfo(path).isDir());
}

void TestSafeFile::patchReadOnlyFile()
{
    // Root opens a read-only file for writing all the same.
    if (!vz::test::readOnlyBinds())
        QSKIP("permissions do not bind root");

    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "0123456789");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));

    QCOMPARE(errorOf([&] { vz::patchFile(path, 2, "xy"); }), "Ne peut ouvrir le fichier " + path);
    QCOMPARE(readFile(path), QByteArray("0123456789"));
}

// A killed replacement leaves its hidden temporary file; the next write of the same file, a
// replacement or a patch in place, removes exactly those, and nothing that merely looks like them.
// A write refused by its check removes nothing: it writes nothing anywhere.
// clang-format off
void TestSafeFile::leftoversOfOurPatternAreRemoved_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("replacement") << "replace" << QByteArray("new");
    QTest::newRow("patch in place") << "patch" << QByteArray("oNE");
    QTest::newRow("patch refused by its check") << "refused" << QByteArray("old");
}
// clang-format on

void TestSafeFile::leftoversOfOurPatternAreRemoved()
{
    QFETCH(QString, write);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "old");
    const QStringList kept{".campgn01.dat.vazavod-Ab12C",      // one letter short
                           ".campgn01.dat.vazavod-Ab12Cd.bak", // something after it
                           ".campgn02.dat.vazavod-Ab12Cd",     // another campaign's, not locked by us
                           "campgn01.dat.Ab12Cd",              // not our name
                           "campgn01.dat.vazavod-Ab12Cd"};     // not hidden: not ours
    const QStringList leftovers{".campgn01.dat.vazavod-Ab12Cd", ".campgn01.dat.vazavod-zzzzzz"};
    for (const QString &name : kept + leftovers)
        writeFile(dir, name, "leftover");

    if (write == "replace")
        vz::writeFileAtomically(path, "new");
    else if (write == "patch")
        vz::patchFile(path, 1, "NE");
    else
        QVERIFY(!errorOf([&] {
                     vz::patchFile(path, 1, "NE", [](const vz::Bytes &) { throw vz::Error(QStringLiteral("non")); });
                 }).isEmpty());

    QStringList expected = kept + QStringList{"campgn01.dat"} + (write == "refused" ? leftovers : QStringList());
    expected.sort();
    QCOMPARE(entriesOf(dir.path()), expected);
    QCOMPARE(readFile(path), after);
}

// clang-format off
void TestSafeFile::otherNamesAreKeptUnlessSplit_data()
{
    QTest::addColumn<bool>("split");
    QTest::newRow("refused") << false;
    QTest::newRow("split on request") << true;
}
// clang-format on

void TestSafeFile::otherNamesAreKeptUnlessSplit()
{
    QFETCH(bool, split);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "old");
    const QString other = dir.filePath("other.dat");
    QCOMPARE(vz::platform::linkNoReplace(path, other), vz::platform::Rename::Done);

    vz::ReplaceOptions options;
    options.splitLinks = split;
    bool hasOtherNames = false;
    QString error;
    try {
        vz::writeFileAtomically(path, "new", options);
    } catch (const vz::HasOtherNames &e) {
        hasOtherNames = true;
        error = e.message();
    }

    QCOMPARE(hasOtherNames, !split);
    if (!split)
        QVERIFY2(error.startsWith("Le fichier " + path + " porte 2 noms"), qPrintable(error));
    QCOMPARE(readFile(path), split ? QByteArray("new") : QByteArray("old"));
    QCOMPARE(readFile(other), QByteArray("old"));
    QCOMPARE(entriesOf(dir.path()), (QStringList{"campgn01.dat", "other.dat"}));
}

// Another program puts a new file under the name while the patch is written: the patch went into
// the old file, which no one reads again, so the user is told.
void TestSafeFile::patchNoticesAReplacement()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "0123456789");
    const QString replacement = writeFile(dir, "saved.tmp", "ABCDEFGHIJ");
    bool replaced = false;
    bool changedOnDisk = false;
    QString error;
    {
        vz::test::HookGuard guard([&](vz::io::Step step) {
            // The old file moved aside, then the new one under its name: what every system lets
            // another program do to a file we hold open (Windows lets no one remove or replace it
            // until we close it, but it may be renamed).
            if (step == vz::io::Step::Flush && !std::exchange(replaced, true))
                replaced = QFile::rename(path, dir.filePath("old.dat")) && QFile::rename(replacement, path);
            return false;
        });
        try {
            vz::patchFile(path, 2, "xy");
        } catch (const vz::ChangedOnDisk &e) {
            changedOnDisk = true;
            error = e.message();
        }
    }

    QVERIFY(replaced);
    QVERIFY2(changedOnDisk, qPrintable(error));
    QVERIFY2(error.startsWith("Le fichier " + path + " a été remplacé pendant l'écriture"), qPrintable(error));
    QCOMPARE(readFile(path), QByteArray("ABCDEFGHIJ"));
}

// clang-format off
void TestSafeFile::lockOrdersEdits_data()
{
    QTest::addColumn<bool>("holderReplaces");
    QTest::addColumn<bool>("replacement");

    QTest::newRow("patch after an edit in place") << false << false;
    QTest::newRow("patch after a replacement") << true << false;
    QTest::newRow("replacement after an edit in place") << false << true;
    QTest::newRow("replacement after a replacement") << true << true;
}
// clang-format on

// Another edit holds the lock: ours waits for it, then checks and writes the file as that edit
// left it, even when that edit put a new file under the name.
void TestSafeFile::lockOrdersEdits()
{
    QFETCH(bool, holderReplaces);
    QFETCH(bool, replacement);

    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "0123456789");
    // The lock as another edit takes it.
    vz::platform::FileHandle held = vz::platform::openRegular(path, true);
    QVERIFY(held != vz::platform::NoFile);
    QCOMPARE(vz::platform::tryLock(held), vz::platform::Lock::Taken);

    bool holderWrote = true;
    std::thread holder([&] {
        // Long enough for our edit to reach the lock first.
        QThread::msleep(300);
        if (holderReplaces) {
            writeFile(dir, "next.tmp", "H123456789");
            // As our own writes do where an open file cannot be replaced: the lock goes first.
            vz::platform::Replace done = vz::platform::replaceFile(dir.filePath("next.tmp"), path);
            if (done == vz::platform::Replace::TargetOpen) {
                vz::platform::close(std::exchange(held, vz::platform::NoFile));
                done = vz::platform::replaceFile(dir.filePath("next.tmp"), path);
            }
            holderWrote = done == vz::platform::Replace::Done;
            QFile::remove(dir.filePath("next.tmp"));
        } else {
            vz::platform::writeAt(held, "H", 1, 0);
        }
        if (held != vz::platform::NoFile)
            vz::platform::close(held);
    });

    char seen = 0;
    const vz::WriteCheck check = [&](const vz::Bytes &now) { seen = char(now.byteAt(0)); };
    const QString error = errorOf([&] {
        if (replacement) {
            vz::ReplaceOptions options;
            options.check = check;
            vz::writeFileAtomically(path, "0123456789xy", options);
        } else {
            vz::patchFile(path, 8, "xy", check);
        }
    });
    holder.join();

    // Where an open file blocks a rename, the other edit's replacement fails when it comes at the
    // instant ours looks at the lock, or takes it first: refused there, and ours then edits the
    // old file. Either way, never one edit lost under the other.
    if (!vz::test::openFilesMayBlockReplacement())
        QVERIFY(holderWrote);
    const char first = holderWrote ? 'H' : '0';
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(seen, first);
    QCOMPARE(readFile(path), replacement ? QByteArray("0123456789xy") : first + QByteArray("1234567xy"));
    QCOMPARE(entriesOf(dir.path()), QStringList{"campgn01.dat"});
}

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
