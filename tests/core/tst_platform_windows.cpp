// What Windows does to our reads and writes that Linux does not: device names, files held without
// sharing, the read-only attribute, long and Unicode paths, the lock and hard links.
#include "campaign/appfolders.h"
#include "campaign/bytes.h"
#include "campaign/error.h"
#include "campaign/platform.h"
#include "campaign/readfile.h"
#include "campaign/safefile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <functional>

using vz::test::entriesOf;
using vz::test::errorOf;
using vz::test::readFile;
using vz::test::writeFile;

namespace {
using Action = std::function<void(const QString &path)>;

// The pointer goes into the string's own UTF-16 buffer, so it is good only while that string lives
// and is unchanged. The calls below pass the temporary of toNativeSeparators, which lasts until
// the end of the full expression, after the Windows call has returned. Keep the result in no
// variable.
LPCWSTR wide(const QString &path)
{
    return reinterpret_cast<LPCWSTR>(path.utf16());
}

// A handle of another program on the file, sharing it with no one, as long as it lives.
struct Unshared
{
    HANDLE handle;
    // The share mode of 0 makes Windows refuse other opens for reading or writing until the handle
    // is closed. A failed open is only visible as INVALID_HANDLE_VALUE in handle, which the user
    // of the struct has to check.
    explicit Unshared(const QString &path)
        : handle(CreateFileW(wide(QDir::toNativeSeparators(path)), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~Unshared() { CloseHandle(handle); }
};
} // namespace

// Qt Test runs a slot once for each row its _data twin adds, and QFETCH picks the columns by name
// and type, so both must change together. Each test works in a temporary folder of its own, so
// none depends on what another left.
class TestPlatformWindows : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots: the messages expected below are written in French.
    void initTestCase() { vz::test::pinFrenchLocale(); }

    // clang-format off
    void deviceNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");  // in a folder of ours; a path of its own when it starts with a backslash
        QTest::addColumn<Action>("action");
        const QList<QPair<QString, Action>> actions{
            {"read", [](const QString &p) { vz::readFileBytes(p); }},
            {"read whole", [](const QString &p) { vz::readRegularFile(p, 1000); }},
            {"patch", [](const QString &p) { vz::patchFile(p, 0, "x"); }},
        };
        // Nine names with three actions each give 27 rows, bare names and names with an extension
        // alike.
        for (const QString name : {"CON", "NUL", "nul.txt", "COM1", "LPT1", "aux.dat", "\\\\.\\NUL", "\\\\.\\COM1",
                                   "\\\\.\\pipe\\vazavod"}) {
            for (const auto &[what, action] : actions)
                QTest::addRow("%s: %s", qPrintable(name), qPrintable(what)) << name << action;
        }
    }
    // clang-format on

    void deviceNamesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(Action, action);
        QTemporaryDir dir;
        // "CON" becomes a path inside the temporary folder, while "\\\\.\\NUL" is used as it
        // stands, since joining it to a folder would make another path of it.
        const QString path = name.startsWith('\\') ? name : dir.filePath(name);
        QCOMPARE(errorOf([&] { action(path); }), "Ne peut ouvrir le fichier " + path);
        // The refusal must leave nothing behind, not even an ordinary file that happens to be
        // called nul.txt.
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }

    // clang-format off
    void fileHeldWithoutSharing_data()
    {
        QTest::addColumn<Action>("action");
        QTest::newRow("read") << Action([](const QString &p) { vz::readFileBytes(p); });
        // Were this patch to go through, the file would read "01xy456789", so the comparison of
        // the content would show it.
        QTest::newRow("patch") << Action([](const QString &p) { vz::patchFile(p, 2, "xy"); });
        QTest::newRow("replace") << Action([](const QString &p) { vz::writeFileAtomically(p, "new"); });
    }
    // clang-format on

    // Another program holds the file and shares it with no one: told so, nothing written.
    void fileHeldWithoutSharing()
    {
        QFETCH(Action, action);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "campgn01.dat", "0123456789");
        // Declared outside the block so that it outlives the other handle: the file must be
        // released before readFile can open it for the checks.
        QString error;
        {
            const Unshared other(path);
            // Tells a failed setup from a failed test: without the handle, the action would find
            // the file free.
            QVERIFY(other.handle != INVALID_HANDLE_VALUE);
            error = errorOf([&] { action(path); });
        }
        QCOMPARE(error, vz::inUseMessage(path));
        QCOMPARE(readFile(path), QByteArray("0123456789"));
        QCOMPARE(entriesOf(dir.path()), QStringList{"campgn01.dat"});
    }

    // clang-format off
    void readOnlyAttribute_data()
    {
        QTest::addColumn<Action>("action");
        // The start of the expected message, to which the test adds the path. It differs by
        // action: the patch is refused on opening the file, the replacement on writing.
        QTest::addColumn<QString>("message");
        QTest::newRow("patch") << Action([](const QString &p) { vz::patchFile(p, 2, "xy"); })
                               << "Ne peut ouvrir le fichier ";
        QTest::newRow("replace") << Action([](const QString &p) { vz::writeFileAtomically(p, "new"); })
                                 << "Ne peut écrire dans ";
    }
    // clang-format on

    void readOnlyAttribute()
    {
        QFETCH(Action, action);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "campgn01.dat", "0123456789");
        QVERIFY(SetFileAttributesW(wide(QDir::toNativeSeparators(path)), FILE_ATTRIBUTE_READONLY));

        const QString error = errorOf([&] { action(path); });
        // Cleared before the comparisons, because a failing QCOMPARE leaves the slot at once and
        // the file would still be read-only when its folder is removed.
        SetFileAttributesW(wide(QDir::toNativeSeparators(path)), FILE_ATTRIBUTE_NORMAL);

        QCOMPARE(error, message + path);
        QCOMPARE(readFile(path), QByteArray("0123456789"));
        QCOMPARE(entriesOf(dir.path()), QStringList{"campgn01.dat"});
    }

    // clang-format off
    void pathsOfEveryShape_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("backslashes");
        QTest::newRow("backslashes") << "SAVES/campgn01.dat" << true;
        QTest::newRow("Cyrillic and accented folders") << "Кампания/Escadrille été/campgn01.dat" << false;
        // Each %1 takes the 70 letters: 4 x 70, 4 slashes and the 12 characters of the file name
        // make 296, already past 260 before the temporary folder is added. Each folder name alone
        // stays well under the limit for one name.
        QTest::newRow("past 260 characters")
            << QString("%1/%1/%1/%1/campgn01.dat").arg(QString(70, 'x')) << false;
    }
    // clang-format on

    void pathsOfEveryShape()
    {
        QFETCH(QString, relative);
        QFETCH(bool, backslashes);
        QTemporaryDir dir;
        QString path = dir.filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (backslashes)
            path = QDir::toNativeSeparators(path);

        // Three ways of writing on one path: creating the file, patching it in place (two bytes
        // from offset 2 give "01xy456789"), then replacing it with a shorter content, of which no
        // old tail may remain.
        vz::writeFileAtomically(path, "0123456789");
        vz::patchFile(path, 2, "xy");
        QCOMPARE(vz::readFileBytes(path).data(), QByteArray("01xy456789"));
        vz::writeFileAtomically(path, "replaced");
        QCOMPARE(vz::readRegularFile(path, 100), QByteArray("replaced"));
        QCOMPARE(entriesOf(QFileInfo(path).absolutePath()), QStringList{"campgn01.dat"});
    }

    // While an edit holds the lock, a second lock on the file fails, and readers still read it.
    void lockIsHeldAndReadersRead()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "campgn01.dat", "0123456789");
        // Starts as the value the test does not expect, so that a callback that never ran, or left
        // early at its QVERIFY, makes the comparison with Busy fail.
        vz::platform::Lock second = vz::platform::Lock::Taken;
        QByteArray seen;
        // Called from within patchFile, before the new byte is written: the content seen there
        // must still be the old one.
        const vz::BeforeChange during(path, [&](const vz::Bytes &) {
            const vz::platform::FileHandle other = vz::platform::openRegular(path, false);
            QVERIFY(other != vz::platform::NoFile);
            second = vz::platform::tryLock(other);
            vz::platform::close(other);
            seen = readFile(path);
        });
        vz::patchFile(path, 0, "A");
        QCOMPARE(second, vz::platform::Lock::Busy);
        QCOMPARE(seen, QByteArray("0123456789"));
        QCOMPARE(readFile(path), QByteArray("A123456789"));

        // Released with the handle: the next edit locks at once.
        const vz::platform::FileHandle again = vz::platform::openRegular(path, false);
        QCOMPARE(vz::platform::tryLock(again), vz::platform::Lock::Taken);
        vz::platform::close(again);
    }

    void hardLinkHasOtherNames()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "campgn01.dat", "old");
        const QString other = dir.filePath("other.dat");
        // The new name comes first, the existing file second.
        QVERIFY(CreateHardLinkW(wide(QDir::toNativeSeparators(other)), wide(QDir::toNativeSeparators(path)), nullptr));

        QString error;
        // Only this type is caught: another exception fails the test, and with none thrown the
        // error stays empty and the check of its text fails.
        try {
            vz::writeFileAtomically(path, "new");
        } catch (const vz::HasOtherNames &e) {
            error = e.message();
        }
        QVERIFY2(error.startsWith("Le fichier " + path + " porte 2 noms"), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("old"));

        vz::ReplaceOptions split;
        // With this option the replacement goes ahead and parts the two names: path gets the new
        // content, the other name keeps the old.
        split.splitLinks = true;
        vz::writeFileAtomically(path, "new", split);
        QCOMPARE(readFile(path), QByteArray("new"));
        QCOMPARE(readFile(other), QByteArray("old"));
    }

    // A replacement keeps the attributes the user gave the file; a new file is not hidden like
    // the temporary file it was.
    void attributesAreKept()
    {
        QTemporaryDir dir;
        const QString hidden = writeFile(dir, "campgn01.dat", "old");
        const DWORD given = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE;
        QVERIFY(SetFileAttributesW(wide(QDir::toNativeSeparators(hidden)), given));
        vz::writeFileAtomically(hidden, "new");
        QCOMPARE(readFile(hidden), QByteArray("new"));
        // Only the two given bits are compared, as the file may carry others.
        QCOMPARE(GetFileAttributesW(wide(QDir::toNativeSeparators(hidden))) & given, given);

        const QString made = dir.filePath("new.ini");
        vz::writeFileAtomically(made, "[A]");
        // A failed call returns a value with all bits set, so a missing file would fail here too.
        QCOMPARE(GetFileAttributesW(wide(QDir::toNativeSeparators(made))) & FILE_ATTRIBUTE_HIDDEN, DWORD(0));
    }

    // clang-format off
    void portableRule_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("portable");
        QTest::newRow("the zip: the marker beside the tables") << QStringList{".portable", "Medals.txt"} << true;
        QTest::newRow("installed: the tables alone") << QStringList{"Medals.txt"} << false;
    }
    // clang-format on

    void portableRule()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, portable);
        QTemporaryDir dir;
        // The files are empty: the decision is tested on their presence alone.
        for (const QString &file : files)
            writeFile(dir, file, "");
        const QString exe = dir.path() + '/';
        const vz::AppFolders folders = vz::decideAppFolders(dir.path(), vz::platform::installedDataFromExecutable(),
                                                            "C:/Users/x/AppData/Roaming/Vazavod/");
        QCOMPARE(folders.portable, portable);
        QCOMPARE(folders.tables, exe);
        // The tables stay beside the program in both rows; only the settings move, to the roaming
        // folder passed in when there is no marker. That folder is just a text to compare with,
        // and nothing here writes to it.
        QCOMPARE(folders.settings, portable ? exe : QString("C:/Users/x/AppData/Roaming/Vazavod/"));
    }
};

// Makes a main with a QCoreApplication, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPlatformWindows)
#include "tst_platform_windows.moc"
