// The replacement of a file under Linux's owners and users: root hands files to another user, a
// child process writes as that user.
#include "campaign/safefile.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using vz::test::entriesOf;
using vz::test::errorOf;
using vz::test::readFile;
using vz::test::writeFile;

class TestSafeFilePosix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writeKeepsOwner();
    void folderWithoutRoomForATemporaryFile_data();
    void folderWithoutRoomForATemporaryFile();
};

void TestSafeFilePosix::initTestCase()
{
    vz::test::pinFrenchLocale();
}

namespace {
// The owner and group the game's user would have; any id other than root's shows the point.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

struct stat statOf(const QString &path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}
} // namespace

void TestSafeFilePosix::writeKeepsOwner()
{
    if (geteuid() != 0)
        QSKIP("only root can give a file to another user");
    QTemporaryDir dir;
    const QString path = writeFile(dir, "campgn01.dat", "old");
    QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, NoGroup), 0);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));

    vz::writeFileAtomically(path, "new");

    const struct stat st = statOf(path);
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(st.st_uid, Nobody);
    QCOMPARE(st.st_gid, NoGroup);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
}

// clang-format off
void TestSafeFilePosix::folderWithoutRoomForATemporaryFile_data()
{
    QTest::addColumn<bool>("fallback");
    QTest::newRow("INI file: written over in place") << true;
    QTest::newRow("campaign: never written in place") << false;
}
// clang-format on

// The folder belongs to root, the file to the user: the user may change the file but not make a
// temporary one beside it.
void TestSafeFilePosix::folderWithoutRoomForATemporaryFile()
{
    QFETCH(bool, fallback);
    if (geteuid() != 0)
        QSKIP("needs root to hand the file to another user");

    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QString path = writeFile(dir, "VEVoduro.ini", "old");
    QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, NoGroup), 0);

    // The write runs as that user, in a child process.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
            ::_exit(9);
        vz::ReplaceOptions options;
        options.directWriteFallback = fallback;
        const QString error = errorOf([&] { vz::writeFileAtomically(path, "new content", options); });
        ::_exit(error.isEmpty() ? 0 : error == "Ne peut créer le fichier " + path ? 1 : 2);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));

    QCOMPARE(WEXITSTATUS(status), fallback ? 0 : 1);
    QCOMPARE(readFile(path), fallback ? QByteArray("new content") : QByteArray("old"));
    QCOMPARE(statOf(path).st_uid, Nobody);
    QCOMPARE(entriesOf(dir.path()), QStringList{"VEVoduro.ini"});
}

QTEST_GUILESS_MAIN(TestSafeFilePosix)
#include "tst_safefile_posix.moc"
