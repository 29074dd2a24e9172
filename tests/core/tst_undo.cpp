#include "builder/campaignbuilder.h"
#include "campaign/campaignwriter.h"
#include "campaign/layout.h"
#include "campaign/regionalformat.h"
#include "campaign/undo.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace vz;
using Edit = std::function<edit::WrittenEdit(const QString &path, const build::Built &built)>;

Q_DECLARE_METATYPE(Edit)

namespace L = vz::layout;

namespace {

edit::ShownPilot pilot(const QString &path, const build::Built &built, int tab)
{
    return edit::pilotInFile(path, built.rosterOffsets.at(tab));
}

} // namespace

// What each writer records of its write is enough to take it back and do it again, byte for byte,
// and nothing is written back over a file that no longer holds what the edit left.
class TestUndo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    build::Built m_built;

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    void init()
    {
        m_built = build::buildCampaign(build::sampleCampaign());
        QFile::remove(m_dir.filePath("campgn01.dat"));
        m_path = test::writeFile(m_dir, "campgn01.dat", m_built.bytes);
    }

    // clang-format off
    void undoAndRedoAreExact_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("lengthChange");
        const RegionalFormat french;
        QTest::newRow("names") << Edit([](const QString &p, const build::Built &b) {
            return edit::renamePilot(p, pilot(p, b, 0), QStringLiteral("Fonck"), QStringLiteral("René"));
        }) << 0;
        QTest::newRow("score") << Edit([](const QString &p, const build::Built &b) {
            return edit::setScore(p, pilot(p, b, 1), QStringLiteral("1234"));
        }) << 0;
        QTest::newRow("current date") << Edit([french](const QString &p, const build::Built &) {
            return edit::setCurrentDate(p, QStringLiteral("11/11/18"), 1917, french);
        }) << 0;
        QTest::newRow("enlistment date") << Edit([french](const QString &p, const build::Built &b) {
            return edit::setEnlistmentDate(p, pilot(p, b, 2), QStringLiteral("15/07/17"), 1917, french);
        }) << 0;
        QTest::newRow("status") << Edit([](const QString &p, const build::Built &b) {
            return edit::setStatus(p, pilot(p, b, 0), 8);
        }) << 0;
        QTest::newRow("victory made probable") << Edit([](const QString &p, const build::Built &b) {
            return edit::makeVictoryProbable(p, pilot(p, b, 1), 0);
        }) << 0;
        QTest::newRow("portrait") << Edit([](const QString &p, const build::Built &b) {
            return edit::setPortrait(p, pilot(p, b, 2), QStringLiteral("/jeu/FRNACE07.BMP"));
        }) << 0;
        // The cut entry right after the count, in the middle of a list, last before the medals.
        QTest::newRow("first victory struck out") << Edit([](const QString &p, const build::Built &b) {
            return edit::eraseVictory(p, pilot(p, b, 1), 0);
        }) << -int(L::EntrySize);
        QTest::newRow("middle victory struck out") << Edit([](const QString &p, const build::Built &b) {
            return edit::eraseVictory(p, pilot(p, b, 1), 1);
        }) << -int(L::EntrySize);
        QTest::newRow("last victory struck out") << Edit([](const QString &p, const build::Built &b) {
            return edit::eraseVictory(p, pilot(p, b, 1), 2);
        }) << -int(L::EntrySize);
        // Every squadron record after it moves.
        QTest::newRow("player's victory struck out") << Edit([](const QString &p, const build::Built &b) {
            return edit::eraseVictory(p, pilot(p, b, 0), 1);
        }) << -int(L::EntrySize);
    }
    // clang-format on

    void undoAndRedoAreExact()
    {
        QFETCH(Edit, edit);
        QFETCH(int, lengthChange);
        const edit::WrittenEdit written = edit(m_path, m_built);
        const QByteArray edited = test::readFile(m_path);
        QVERIFY(edited != m_built.bytes);
        QCOMPARE(edited.size(), m_built.bytes.size() + lengthChange);
        QVERIFY(!written.isEmpty());
        QCOMPARE(written.sizeAfter, edited.size());
        QCOMPARE(written.sizeBefore(), m_built.bytes.size());

        // Twice round, as the Édition menu allows.
        for (int round = 0; round < 2; ++round) {
            edit::undoEdit(m_path, written);
            QCOMPARE(test::readFile(m_path), m_built.bytes);
            edit::redoEdit(m_path, written);
            QCOMPARE(test::readFile(m_path), edited);
        }
        // No temporary file is left beside the campaign.
        QCOMPARE(test::entriesOf(m_dir.path()), QStringList{QStringLiteral("campgn01.dat")});
    }

    // The record holds the bytes as they were under the lock, not as the caller believed them.
    void theRecordHoldsWhatWasReplaced()
    {
        const edit::ShownPilot garros = pilot(m_path, m_built, 1);
        const edit::WrittenEdit written = edit::setScore(m_path, garros, QStringLiteral("1234"));
        QCOMPARE(written.change, edit::WrittenEdit::Change::Score);
        QCOMPARE(written.pilotOffset, m_built.rosterOffsets.at(1));
        QCOMPARE(written.offset, L::scoreOffset(garros.offset, garros.victories, garros.medals));
        QCOMPARE(written.before, m_built.bytes.mid(written.offset, 4));
        QCOMPARE(build::floatAt(written.after, 0), 12.34f);

        const edit::WrittenEdit erased = edit::eraseVictory(m_path, garros, 1);
        QCOMPARE(erased.change, edit::WrittenEdit::Change::VictoryErased);
        QCOMPARE(erased.victory, 1);
        QCOMPARE(erased.offset, garros.offset + L::VictoryCount);
        // The count, the victory kept before it, and the entry cut.
        QCOMPARE(erased.before.size(), 4 + 2 * L::EntrySize);
        QCOMPARE(build::int32At(erased.before, 0), 3);
        QCOMPARE(build::int32At(erased.after, 0), 2);
        QCOMPARE(erased.after.size(), 4 + L::EntrySize);
    }

    // Each way the file can stop holding what the edit left: the step writes nothing and says so.
    // clang-format off
    void aStepOverAChangedFileWritesNothing_data()
    {
        QTest::addColumn<bool>("erase");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QString>("change");
        for (const bool erase : {false, true}) {
            const char *kind = erase ? "struck-out victory" : "score";
            QTest::addRow("%s, undo, bytes written changed", kind) << erase << false << "bytes";
            QTest::addRow("%s, undo, file longer", kind) << erase << false << "longer";
            QTest::addRow("%s, redo, bytes put back changed", kind) << erase << true << "bytes";
            QTest::addRow("%s, redo, file shorter", kind) << erase << true << "shorter";
        }
    }
    // clang-format on

    void aStepOverAChangedFileWritesNothing()
    {
        QFETCH(bool, erase);
        QFETCH(bool, redo);
        QFETCH(QString, change);
        const edit::ShownPilot garros = pilot(m_path, m_built, 1);
        const edit::WrittenEdit written =
            erase ? edit::eraseVictory(m_path, garros, 1) : edit::setScore(m_path, garros, QStringLiteral("1234"));
        if (redo)
            edit::undoEdit(m_path, written);
        // Another program changes the file: within the range the step checks, or its length.
        QByteArray changed = test::readFile(m_path);
        if (change == QLatin1String("bytes"))
            changed[written.offset + (redo ? written.before : written.after).size() - 1] ^= 0x40;
        else if (change == QLatin1String("longer"))
            changed.append('\0');
        else
            changed.chop(1);
        test::writeBytes(m_path, changed);

        const QString error = test::errorOf([&] {
            if (redo)
                edit::redoEdit(m_path, written);
            else
                edit::undoEdit(m_path, written);
        });
        QCOMPARE(error,
                 QStringLiteral("La campagne %1 ne contient plus ce que cette modification y a écrit (elle a "
                                "changé sur le disque) : rien n'a été écrit. Elle est relue.")
                     .arg(m_path));
        QCOMPARE(test::readFile(m_path), changed);
        QCOMPARE(test::entriesOf(m_dir.path()), QStringList{QStringLiteral("campgn01.dat")});
    }

    // The refusal is the kind the window answers by reading the file again.
    void aRefusalIsAChangeOnDisk()
    {
        const edit::WrittenEdit written = edit::setScore(m_path, pilot(m_path, m_built, 0), QStringLiteral("1"));
        test::writeBytes(m_path, m_built.bytes);
        QVERIFY_THROWS_EXCEPTION(ChangedOnDisk, edit::undoEdit(m_path, written));
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
