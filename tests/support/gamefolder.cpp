/*
 * Builds the temporary editor and game folders that tests of the game settings work in, and sets
 * up and checks writes that stop halfway. A GameFolder makes both folders, and record() then
 * points the editor's settings file at a game folder. For a partial write, the rows supply the
 * blocked name, blockForPartialWrite() turns it into a folder, the test makes its write, and
 * checkPartialWrite() compares what is left. The last two share Da2SimBefore, so the content
 * planted is the content expected back.
 */
#include "gamefolder.h"

#include "campaign/inifile.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

#include <algorithm>

namespace vz::test {

namespace {
const QByteArray Da2SimBefore = "[Vornel]\r\nBulletMassFactor=7\r\n";
}

// Both paths come from m_dir, which must stay declared ahead of them: members are initialised in
// declaration order.
GameFolder::GameFolder()
    : editor(m_dir.filePath(QStringLiteral("editor/"))), game(m_dir.filePath(QStringLiteral("JEU/")))
{
    QDir().mkpath(editor);
    QDir().mkpath(game);
}

void GameFolder::record(const QString &folder) const
{
    IniFile(editor + QStringLiteral("VEVoduro.ini")).writeString("Directories", "RA3D", folder);
}

GameProperties props(std::initializer_list<qint32> values)
{
    // std::copy checks no bounds, so the list must not be longer than p.values; a shorter one
    // leaves the remaining entries untouched.
    GameProperties p;
    std::copy(values.begin(), values.end(), p.values.begin());
    return p;
}

const GameProperties Missing = props({180, 160, 800, 180, 160, 800, 180, 0, 0, 250});

const QByteArray HandEditedDa2Sim = "; réglages faits à la main\r\n"
                                    "[Graphics]\r\n"
                                    "Resolution=1024x768\r\n"
                                    "\r\n"
                                    "[Vornel]\r\n"
                                    "tailgunnernoise = 5000 \r\n"
                                    "; la masse des balles\r\n"
                                    "BulletMassFactor=0x1F4\r\n"
                                    "Gravity=981\r\n"
                                    "\r\n"
                                    "[Sound]\r\n"
                                    "Volume=7\r\n"
                                    "RudderIsThirdAxis=1\r\n";

void inFolder(const QString &folder, const std::function<void()> &action)
{
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    const QString saved = QDir::currentPath();
    QDir::setCurrent(folder);
    action();
    QDir::setCurrent(saved);
}

void partialWriteRows()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<bool>("campaignWritten");
    QTest::newRow("Da2Sim.ini fails after Campaign.ini") << QStringLiteral("Da2Sim.ini") << true;
    QTest::newRow("Campaign.ini fails first") << QStringLiteral("Campaign.ini") << false;
}

void blockForPartialWrite(const GameFolder &folder, const QString &blocked)
{
    QVERIFY(QDir().mkpath(folder.game + blocked));
    // When Da2Sim.ini is itself the blocked name, it is now a folder and cannot take any content.
    if (QDir(folder.da2Sim()).exists())
        return;
    writeBytes(folder.da2Sim(), Da2SimBefore);
}

void checkPartialWrite(const GameFolder &folder, bool campaignWritten, int missions)
{
    if (campaignWritten)
        QCOMPARE(readFile(folder.campaign()), "[Campaign]\r\nMissions=" + QByteArray::number(missions) + "\r\n");
    else
        QCOMPARE(readFile(folder.da2Sim()), Da2SimBefore);
}

} // namespace vz::test
