// The readers see a campaign through small windows of the file: big files read right with little
// memory, searches and fields across the edges of what is read at once, the Windows-1252 table,
// lists too long to be a real campaign, and the bitmap list's names.

#include "builder/campaignbuilder.h"
#include "campaign/campaignview.h"
#include "campaign/campaignwriter.h"
#include "campaign/filelist.h"
#include "builder/gamefilebuilder.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/rosterdiscovery.h"
#include "campaign/squadronfile.h"
#include "campaign/squadronpanel.h"
#include "campaign/tables.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <functional>

using namespace vz;
namespace L = vz::layout;

namespace {

constexpr qint64 MB = 1000 * 1000;

// Peak resident memory since the last reset, in bytes.
qint64 peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Writes bytes with count zeros inserted at at, a megabyte at a time.
void writeWithZeros(const QString &path, const QByteArray &bytes, qint64 at, qint64 count)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.left(at));
    const QByteArray chunk(1 << 20, '\0');
    for (qint64 left = count; left > 0; left -= chunk.size())
        file.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    QCOMPARE(file.write(bytes.mid(at)), bytes.size() - at);
}

// Compares a file with bytes that have count zeros inserted at at, a megabyte at a time.
bool fileIsWithZeros(const QString &path, const QByteArray &bytes, qint64 at, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size() + count)
        return false;
    if (file.read(at) != bytes.left(at))
        return false;
    const QByteArray zeros(1 << 20, '\0');
    for (qint64 left = count; left > 0; left -= zeros.size()) {
        const qint64 n = qMin<qint64>(left, zeros.size());
        if (file.read(n) != QByteArrayView(zeros).first(n))
            return false;
    }
    return file.readAll() == bytes.mid(at);
}

QStringList linesOf(const PilotSheet &sheet)
{
    QStringList lines{sheet.lastName, sheet.firstName, sheet.portrait, sheet.scoreShown, sheet.enlistment.shown};
    for (const VictoryLine &v : sheet.victories)
        lines << victoryLineText(v);
    for (const MedalLine &m : sheet.medals)
        lines << medalLineText(m);
    return lines;
}

CampaignView load(const QString &path)
{
    return loadCampaignView(path, EditorTables(), RegionalFormat());
}

// Stands for a language chosen after a file was read: marks every text of the core.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "vz::Core") == 0 ? QStringLiteral("[en]") + QString::fromUtf8(source) : QString();
    }
};

// Reads a file, and gives what makes the message of what was read.
using MessageOfRead = std::function<std::function<QString()>()>;

} // namespace

Q_DECLARE_METATYPE(MessageOfRead)

class TestReaders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    build::Built m_built = build::buildCampaign(build::sampleCampaign());

    // Where the builder's gap begins: zeros inserted there make a bigger gap.
    qint64 gapAt() const { return m_built.pilotCountOffset - 4; }
    // The second record marker, at +79 of the first squadron record.
    qint64 secondMarker() const { return m_built.recordOffsets.first() + 79; }

private slots:
    void initTestCase() { test::pinFrenchLocale(); }

    // The table stands in for Qt's codec: same text for every byte, same refusals for every character.
    void windows1252AsQt()
    {
        if (!QStringDecoder("windows-1252").isValid())
            QSKIP("this Qt has no Windows-1252 codec to compare with (built without ICU, as ours for Windows)");
        for (int b = 0; b < 256; ++b) {
            const QByteArray raw(1, char(b));
            QStringDecoder decoder("windows-1252");
            QCOMPARE(decodeText(raw), QString(decoder.decode(raw)));
        }
        for (int c = 1; c <= 0xFFFF; ++c) {
            const QString text{QChar(char16_t(c))};
            QStringEncoder encoder("windows-1252");
            const QByteArray qt = encoder.encode(text);
            const bool qtEncodes =
                !encoder.hasError() && qt.size() == 1 && QString(QStringDecoder("windows-1252").decode(qt)) == text;
            QByteArray ours = "unchanged";
            QCOMPARE(encodeText(text, &ours), qtEncodes);
            QCOMPARE(ours, qtEncodes ? qt : QByteArray("unchanged"));
        }
    }

    // Zeros inserted in the gap before the pilot count or after the last record: the same roster
    // and sheets, every squadron offset moved by the gap. The sizes put the second marker across
    // the edges of the search's chunks and the records across the edges of the read windows.
    // clang-format off
    void bigFile_data()
    {
        QTest::addColumn<bool>("inGap");
        QTest::addColumn<qint64>("extra");
        // The second search starts after the player's marker and reads a megabyte at a time,
        // each chunk keeping the last three bytes of the one before.
        const qint64 searchStart = L::PlayerPilot + 79 + 1;
        for (const qint64 edge : {qint64(1) << 20, (qint64(2) << 20) - 3}) {
            for (int k = -5; k <= 1; ++k) {
                const qint64 extra = searchStart + edge + k - secondMarker();
                QTest::addRow("marker %d bytes before the edge at %lld", -k, edge) << true << extra;
            }
        }
        for (const qint64 window : {qint64(64) << 10, qint64(128) << 10}) {
            for (const qint64 field : {L::LastName + 10, L::VictoryCount + 2, qint64(L::Victories) + 18,
                                       qint64(L::RecordFixedSize) + 16 * 3 - 2}) {
                const qint64 extra = window - (m_built.recordOffsets.first() + field);
                QTest::addRow("record field +%lld across the %lld-byte window", field, window) << true << extra;
            }
        }
        QTest::newRow("100 MB gap") << true << 100 * MB;
        QTest::newRow("100 MB after the last record") << false << 100 * MB;
    }
    // clang-format on

    void bigFile()
    {
        QFETCH(bool, inGap);
        QFETCH(qint64, extra);
        QVERIFY(extra > 0);
        const QString small = test::writeFile(m_dir, "small/campgn01.dat", m_built.bytes);
        const QString big = m_dir.filePath("campgn01.dat");
        writeWithZeros(big, m_built.bytes, inGap ? gapAt() : m_built.bytes.size(), extra);
        if (QTest::currentTestFailed())
            return;

        const CampaignView expected = load(small);
        resetPeakResident();
        const qint64 before = peakResident();
        const CampaignView view = load(big);
        const qint64 used = peakResident() - before;

        QCOMPARE(view.problems, expected.problems);
        QCOMPARE(view.model.roster.size(), expected.model.roster.size());
        QCOMPARE(view.pilots.size(), expected.pilots.size());
        for (int i = 0; i < view.model.roster.size(); ++i) {
            const qint64 shift = inGap && i > 0 ? extra : 0;
            QCOMPARE(view.model.roster.at(i).offset, expected.model.roster.at(i).offset + shift);
            QCOMPARE(view.model.roster.at(i).caption, expected.model.roster.at(i).caption);
            QVERIFY2(view.pilots.at(i).sheet, qPrintable(view.pilots.at(i).error));
            QCOMPARE(linesOf(*view.pilots.at(i).sheet), linesOf(*expected.pilots.at(i).sheet));
        }
        if (extra >= 100 * MB)
            QVERIFY2(used < 16 * MB, qPrintable(QStringLiteral("%1 bytes for a %2-byte file").arg(used).arg(extra)));
        QFile::remove(big);
    }

    // The erase copies the file around the cut: every other byte of a 100 MB file stays, with
    // little memory.
    // clang-format off
    void eraseBigFile_data()
    {
        QTest::addColumn<bool>("inGap");
        QTest::newRow("100 MB gap") << true;
        QTest::newRow("100 MB after the last record") << false;
    }
    // clang-format on

    void eraseBigFile()
    {
        QFETCH(bool, inGap);
        const qint64 extra = 100 * MB;
        const qint64 wingman = m_built.rosterOffsets.at(1);
        const QString small = test::writeFile(m_dir, "small/campgn01.dat", m_built.bytes);
        edit::eraseVictory(small, edit::pilotInFile(small, wingman), 1);
        const QByteArray smallAfter = test::readFile(small);

        const qint64 at = inGap ? gapAt() : m_built.bytes.size();
        const QString big = m_dir.filePath("campgn01.dat");
        writeWithZeros(big, m_built.bytes, at, extra);
        const qint64 bigWingman = wingman + (inGap ? extra : 0);
        resetPeakResident();
        const qint64 before = peakResident();
        edit::eraseVictory(big, edit::pilotInFile(big, bigWingman), 1);
        const qint64 used = peakResident() - before;

        QVERIFY(fileIsWithZeros(big, smallAfter, inGap ? at : smallAfter.size(), extra));
        QVERIFY2(used < 16 * MB, qPrintable(QStringLiteral("%1 bytes").arg(used)));
        QCOMPARE(test::entriesOf(m_dir.path()), (QStringList{"campgn01.dat", "small"}));
        QFile::remove(big);
    }

    // Lists longer than a real campaign holds: the first ones shown, the count told in French.
    // clang-format off
    void absurdCounts_data()
    {
        QTest::addColumn<int>("pilots");
        QTest::addColumn<int>("victories");
        QTest::addColumn<int>("medals");
        QTest::addColumn<QString>("problem");
        QTest::newRow("pilots at the bound") << int(MaximumShownPilots) << 0 << 0 << QString();
        QTest::newRow("pilots past the bound") << int(MaximumShownPilots) + 501 << 0 << 0
                                               << QStringLiteral("Le fichier compte plus de %1 fiches de pilote, bien plus "
                                                                 "qu'une vraie campagne n'en tient : seules les %1 premières "
                                                                 "sont affichées.")
                                                      .arg(MaximumShownPilots);
        // -1: the sample's squadron.
        QTest::newRow("victories at the bound") << -1 << int(MaximumShownEntries) << 0 << QString();
        QTest::newRow("victories past the bound")
            << -1 << int(MaximumShownEntries) + 1 << 0
            << QStringLiteral("Le pilote à la position 3208 compte %1 victoires, bien plus qu'une vraie campagne n'en "
                              "tient : seules les %2 premières sont affichées.")
                   .arg(MaximumShownEntries + 1)
                   .arg(MaximumShownEntries);
        QTest::newRow("medals past the bound")
            << -1 << 0 << int(MaximumShownEntries) + 7
            << QStringLiteral("Le pilote à la position 3208 compte %1 médailles, bien plus qu'une vraie campagne n'en "
                              "tient : seules les %2 premières sont affichées.")
                   .arg(MaximumShownEntries + 7)
                   .arg(MaximumShownEntries);
    }
    // clang-format on

    void absurdCounts()
    {
        QFETCH(int, pilots);
        QFETCH(int, victories);
        QFETCH(int, medals);
        QFETCH(QString, problem);
        build::Campaign c = build::sampleCampaign();
        if (pilots >= 0)
            c.squadron.resize(pilots);
        c.player.victories.clear();
        for (int i = 0; i < victories; ++i)
            c.player.victories.append({{1, 1 + i % 28, 1917}, i % 43});
        c.player.medals.clear();
        for (int i = 0; i < medals; ++i)
            c.player.medals.append({{2, 1 + i % 28, 1917}, 3});
        const build::Built built = build::buildCampaign(c);
        const CampaignView view = load(test::writeFile(m_dir, "absurd/campgn01.dat", built.bytes));

        QCOMPARE(view.model.roster.size(), qMin(built.rosterOffsets.size(), MaximumShownPilots));
        const PilotSheet &player = *view.pilots.first().sheet;
        QCOMPARE(qsizetype(player.victoryCount), c.player.victories.size());
        QCOMPARE(player.victories.size(), qMin(c.player.victories.size(), qsizetype(MaximumShownEntries)));
        QCOMPARE(player.medals.size(), qMin(c.player.medals.size(), qsizetype(MaximumShownEntries)));
        // The strip counts the medals the list holds, no more.
        const auto slot = std::find_if(player.medalStrip.cbegin(), player.medalStrip.cend(),
                                       [](const MedalSlot &m) { return m.code == 3; });
        QCOMPARE(slot == player.medalStrip.cend() ? 0 : slot->count, qMin(medals, MaximumShownEntries));
        if (problem.isEmpty())
            QVERIFY2(view.problems.isEmpty(), qPrintable(view.problems.join('\n')));
        else
            QCOMPARE(view.problems, QStringList{problem});
    }

    // Many full sheets share one bound on their lines: the first lines are made, victories before
    // medals, the sheets after have none, and the counts of all of them are told; the strips still
    // count the medals each sheet's own bound lists, lines made or not.
    // clang-format off
    void viewLinesBound_data()
    {
        QTest::addColumn<int>("pilots");
        QTest::addColumn<int>("victories");
        QTest::addColumn<int>("medals");
        QTest::addColumn<int>("lastMedals"); // the last pilot's medals
        QTest::addColumn<QVector<int>>("shown"); // lines made per pilot
        const int b = int(MaximumShownViewLines);
        const int e = MaximumShownEntries;
        QTest::newRow("at the bound") << b / e << e << 0 << 0 << QVector<int>(b / e, e);
        QVector<int> oneMore(b / e, e);
        oneMore.last() = e;
        QTest::newRow("one medal past the bound") << b / e << e << 0 << 1 << oneMore;
        // 3,000 lines a sheet: the seventh shows 2,000 of its lines, its victories first.
        QVector<int> full(10, 0);
        for (int i = 0; i < 6; ++i)
            full[i] = 3000;
        full[6] = b - 6 * 3000;
        QTest::newRow("full sheets past the bound") << 10 << 1500 << 1500 << 1500 << full;
        // Each sheet's own bound comes first.
        QVector<int> own(b / e + 2, 0);
        for (int i = 0; i < b / e; ++i)
            own[i] = e;
        QTest::newRow("sheets past their own bound") << b / e + 2 << e + 1 << 0 << 0 << own;
        QVector<int> medalsOnly(b / e + 1, e);
        medalsOnly.last() = 0;
        QTest::newRow("medals past both bounds") << b / e + 1 << 0 << e + 3 << e + 3 << medalsOnly;
    }
    // clang-format on

    void viewLinesBound()
    {
        QFETCH(int, pilots);
        QFETCH(int, victories);
        QFETCH(int, medals);
        QFETCH(int, lastMedals);
        QFETCH(QVector<int>, shown);
        build::Campaign c = build::sampleCampaign();
        c.squadron.clear();
        const auto withEntries = [](build::Pilot p, int v, int m) {
            p.victories.clear();
            p.medals.clear();
            for (int i = 0; i < v; ++i)
                p.victories.append({{1, 1 + i % 28, 1917}, i % 43});
            for (int i = 0; i < m; ++i)
                p.medals.append({{2, 1 + i % 28, 1917}, 3});
            return p;
        };
        c.player = withEntries(c.player, victories, medals);
        build::Pilot wingman = build::sampleCampaign().squadron.first();
        for (int i = 1; i < pilots; ++i)
            c.squadron.append(withEntries(wingman, victories, i == pilots - 1 ? lastMedals : medals));
        const build::Built built = build::buildCampaign(c);
        const CampaignView view = load(test::writeFile(m_dir, "viewbound/campgn01.dat", built.bytes));

        QCOMPARE(view.pilots.size(), qsizetype(pilots));
        qint64 entries = 0;
        bool cut = false;
        for (int i = 0; i < pilots; ++i) {
            QVERIFY2(view.pilots.at(i).sheet, qPrintable(view.pilots.at(i).error));
            const PilotSheet &sheet = *view.pilots.at(i).sheet;
            const int m = i == pilots - 1 ? lastMedals : medals;
            QCOMPARE(sheet.victoryCount, victories);
            QCOMPARE(sheet.medalCount, m);
            QCOMPARE(sheet.victories.size() + sheet.medals.size(), qsizetype(shown.at(i)));
            QCOMPARE(sheet.victories.size(),
                     qMin(qsizetype(shown.at(i)), qsizetype(qMin(victories, MaximumShownEntries))));
            const int strip = sheet.medalStrip.isEmpty() ? 0 : sheet.medalStrip.first().count;
            QCOMPARE(strip, qMin(m, MaximumShownEntries));
            entries += victories + m;
            cut = cut || shown.at(i) < qMin(victories, MaximumShownEntries) + qMin(m, MaximumShownEntries);
        }
        const QString problem = QStringLiteral("Les pilotes de la campagne comptent %1 victoires et médailles, bien "
                                               "plus qu'une vraie campagne n'en tient : seules les %2 premières sont "
                                               "affichées.")
                                    .arg(entries)
                                    .arg(MaximumShownViewLines);
        QCOMPARE(view.problems.contains(problem), cut);
        if (cut)
            QCOMPARE(view.problems.last(), problem);
    }

    // The squadron table's lists likewise; the planes after a long airfield list are still found.
    // clang-format off
    void squadronLinesPastBound_data()
    {
        QTest::addColumn<int>("airfields");
        QTest::addColumn<int>("planes");
        QTest::addColumn<QString>("error");
        const int bound = MaximumShownSquadronLines;
        const auto message = [](int count, const char *what) {
            return QStringLiteral("Escadrille à la position 0 : %1 %2, bien plus qu'une vraie escadrille n'en compte : "
                                  "seuls les %3 premiers sont affichés.")
                .arg(count)
                .arg(QLatin1String(what))
                .arg(MaximumShownSquadronLines);
        };
        QTest::newRow("at the bound") << bound << bound << QString();
        QTest::newRow("airfields past the bound") << bound + 3 << 2 << message(bound + 3, "terrains");
        QTest::newRow("planes past the bound") << 1 << bound + 1 << message(bound + 1, "appareils");
    }
    // clang-format on

    void squadronLinesPastBound()
    {
        QFETCH(int, airfields);
        QFETCH(int, planes);
        QFETCH(QString, error);
        build::Squadron s;
        for (int i = 0; i < airfields; ++i)
            s.airfields.append(build::AirfieldStay{i % 86, {1, 1 + i % 28, 1917}});
        for (int i = 0; i < planes; ++i)
            s.planes.append(build::PlaneService{i % 43, {1, 1, 1917}, {2, 1, 1917}});
        const SquadronRecord r = squadronRecord(Bytes(build::squadronFile({s}), QStringLiteral("Squadron.dat")), 0);
        QCOMPARE(squadronRecordError(r), error);
        QCOMPARE(r.airfields.size(), qMin(airfields, MaximumShownSquadronLines));
        QCOMPARE(r.planes.size(), qMin(planes, MaximumShownSquadronLines));
        QVERIFY(squadronPlaneLine(r.planes.first()).endsWith(tables::planeTypes().first()));
        // Every entry kept is the one written at its place, across the windows the read goes through.
        for (qsizetype i = 0; i < r.airfields.size(); ++i) {
            const SquadronAirfield expected{int(i % 86), {1, int(1 + i % 28), 1917}};
            QCOMPARE(r.airfields.at(i), expected);
        }
        for (qsizetype i = 0; i < r.planes.size(); ++i) {
            const SquadronPlane expected{int(i % 43), {1, 1, 1917}, {2, 1, 1917}};
            QCOMPARE(r.planes.at(i), expected);
        }
    }
    // Codes as the viewers show them (a squadron's identifier, a pilot's insignia): upper-case
    // hexadecimal of the 32 bits, padded with zeros to the width asked for.
    // clang-format off
    void hexCodes_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << 2 << "00";
        QTest::newRow("one digit padded") << 7 << 2 << "07";
        QTest::newRow("letters in upper case") << 0xab << 2 << "AB";
        QTest::newRow("wider than asked") << 0x1f2 << 2 << "1F2";
        QTest::newRow("padded to eight") << 0xabc << 8 << "00000ABC";
        QTest::newRow("no padding asked") << 5 << 0 << "5";
        QTest::newRow("minus one as its 32 bits") << -1 << 2 << "FFFFFFFF";
        QTest::newRow("lowest value") << INT_MIN << 2 << "80000000";
        QTest::newRow("highest value") << INT_MAX << 10 << "007FFFFFFF";
    }
    // clang-format on

    void hexCodes()
    {
        QFETCH(qint32, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(hexCode(value, digits), text);
    }

    // A record cut by the end of the file shows what lies before the cut and names the first field
    // past the end, wherever the cut falls (a date triple cut after its month names its day).
    // clang-format off
    void squadronRecordCut_data()
    {
        QTest::addColumn<int>("size");     // of the file: the record's first bytes
        QTest::addColumn<int>("position"); // named in the message
        QTest::addColumn<int>("airfields");
        QTest::addColumn<int>("planes");
        QTest::addColumn<bool>("identified");
        // The record: 64 fixed bytes with the two counts, airfields at 60 (16 bytes each), then
        // the plane count and the planes (28 bytes each).
        QTest::newRow("in the identifier") << 42 << 40 << 0 << 0 << false;
        QTest::newRow("in the airfield count") << 58 << 56 << 0 << 0 << true;
        QTest::newRow("before an airfield's code") << 76 << 76 << 1 << 0 << true;
        QTest::newRow("before an airfield's month") << 80 << 80 << 1 << 0 << true;
        QTest::newRow("after an airfield's month") << 84 << 84 << 1 << 0 << true;
        QTest::newRow("in an airfield's year") << 90 << 88 << 1 << 0 << true;
        QTest::newRow("in the plane count") << 93 << 92 << 2 << 0 << true;
        QTest::newRow("after a plane's type") << 100 << 100 << 2 << 0 << true;
        QTest::newRow("in a plane's last date") << 118 << 116 << 2 << 0 << true;
        QTest::newRow("in the second plane") << 124 << 124 << 2 << 1 << true;
    }
    // clang-format on

    void squadronRecordCut()
    {
        QFETCH(int, size);
        QFETCH(int, position);
        QFETCH(int, airfields);
        QFETCH(int, planes);
        QFETCH(bool, identified);
        build::Squadron s;
        s.identifier = 0x12C;
        s.airfields = {{0, {3, 15, 1918}}, {1, {4, 15, 1918}}};
        s.planes = {{27, {4, 1, 1917}, {11, 11, 1918}}, {27, {1, 1, 1918}, {2, 2, 1918}}};
        const QByteArray record = build::squadronRecord(s);
        const SquadronRecord whole = squadronRecord(Bytes(record, QStringLiteral("Squadron.dat")), 0);
        QVERIFY2(squadronRecordError(whole).isEmpty(), qPrintable(squadronRecordError(whole)));
        const SquadronRecord r = squadronRecord(Bytes(record.left(size), QStringLiteral("Squadron.dat")), 0);
        QCOMPARE(squadronRecordError(r), truncatedMessage(QStringLiteral("Squadron.dat"), position, size));
        QCOMPARE(r.name, whole.name);
        QCOMPARE(r.identifier, identified ? whole.identifier : QString());
        QCOMPARE(r.quality, identified ? whole.quality : QString());
        QCOMPARE(squadronAirfieldLines(r), squadronAirfieldLines(whole).mid(0, airfields));
        QCOMPARE(squadronPlaneLines(r), squadronPlaneLines(whole).mid(0, planes));
    }

    // The bitmap list's names: each pair of characters is read as "$" and two hexadecimal digits,
    // the characters around the digit ranges refused with the pair in the message.
    // clang-format off
    void bitmapNameDigits_data()
    {
        QTest::addColumn<QString>("pair"); // characters 3-4: the plane type
        QTest::addColumn<int>("plane");    // its row; -1 when the pair is refused
        QTest::addColumn<QString>("error");
        const auto notInteger = [](const QString &pair) {
            return QStringLiteral("'$%1' n'est pas une valeur entière correcte").arg(pair);
        };
        QTest::newRow("decimal digits") << "19" << 25 << "";
        QTest::newRow("upper-case digits") << "0A" << 10 << "";
        QTest::newRow("lower-case digits") << "0a" << 10 << "";
        QTest::newRow("the last plane type") << "2B" << 43 << "";
        QTest::newRow("past the last plane type") << "2C" << -1 << "Index de liste hors limites (44)";
        QTest::newRow("'/' before '0'") << "0/" << -1 << notInteger("0/");
        QTest::newRow("':' after '9'") << ":0" << -1 << notInteger(":0");
        QTest::newRow("'@' before 'A'") << "@0" << -1 << notInteger("@0");
        QTest::newRow("'G' after 'F'") << "0G" << -1 << notInteger("0G");
        QTest::newRow("'`' before 'a'") << "`0" << -1 << notInteger("`0");
        QTest::newRow("'g' after 'f'") << "g0" << -1 << notInteger("g0");
        QTest::newRow("a sign") << "+1" << -1 << notInteger("+1");
        QTest::newRow("a blank") << " 1" << -1 << notInteger(" 1");
        QTest::newRow("a full-width digit") << QString::fromUtf8("1１") << -1 << notInteger(QString::fromUtf8("1１"));
    }
    // clang-format on

    void bitmapNameDigits()
    {
        QFETCH(QString, pair);
        QFETCH(int, plane);
        QFETCH(QString, error);
        const BitmapDecoding d = decodeBitmapName("01" + pair + "0000.BMP", {QStringLiteral("Escadrille")});
        QCOMPARE(bitmapDecodingError(d), error);
        QCOMPARE(d.plane.has_value(), plane >= 0);
        if (plane >= 0) {
            QCOMPARE(*d.plane, tables::planeTypes().at(plane));
            QCOMPARE(d.owner.value_or(QString()), QStringLiteral("Escadrille"));
        }
    }

    // A name too short for a pair: the message quotes what there is of it, nothing included.
    // clang-format off
    void bitmapNameCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plane");
        QTest::addColumn<bool>("part");
        QTest::addColumn<QString>("error");
        const auto notInteger = [](const QString &pair) {
            return QStringLiteral("'$%1' n'est pas une valeur entière correcte").arg(pair);
        };
        QTest::newRow("empty") << "" << false << false << notInteger("");
        QTest::newRow("before the plane") << "01" << false << false << notInteger("");
        QTest::newRow("one plane digit") << "011" << false << false << notInteger("1");
        QTest::newRow("before the part") << "0119" << true << false << notInteger("");
        QTest::newRow("one part digit") << "01190" << true << false << notInteger("0");
        QTest::newRow("before the owner") << "011900" << true << true << notInteger("");
        QTest::newRow("one owner digit") << "0119001" << true << true << notInteger("1");
    }
    // clang-format on

    // The squadron table's and the bitmap list's messages are made when shown, from what the
    // read kept: in the language of that moment, the same text as the read would have made.
    void messagesInTheLanguageShown_data()
    {
        QTest::addColumn<MessageOfRead>("read");
        const auto squadrons = [](QVector<build::Squadron> list, int size) {
            return [=] {
                const SquadronList read =
                    readSquadronNames(Bytes(build::squadronFile(list).left(size), QStringLiteral("Squadron.dat")));
                return std::function<QString()>([=] { return squadronProblemTexts(read).join(u'|'); });
            };
        };
        const auto record = [](build::Squadron s, int size) {
            return [=] {
                const SquadronRecord read =
                    squadronRecord(Bytes(build::squadronRecord(s).left(size), QStringLiteral("Squadron.dat")), 0);
                return std::function<QString()>([=] { return squadronRecordError(read); });
            };
        };
        const auto bitmap = [](QString name) {
            return [=] {
                const BitmapDecoding read = decodeBitmapName(name, {QStringLiteral("Escadrille")});
                return std::function<QString()>([=] { return bitmapDecodingError(read); });
            };
        };
        const auto filelist = [](QByteArray file) {
            return [=] {
                const FileList read = readFilelist(Bytes(file, QStringLiteral("Filelist.dat")));
                return std::function<QString()>([=] { return filelistProblems(read).join(u'|'); });
            };
        };
        QVector<build::Squadron> negative = build::numberedSquadrons();
        negative[4].airfields.clear();
        negative[4].storedAirfieldCount = -3;
        negative[6].planes.clear();
        negative[6].storedPlaneCount = -1;
        build::Squadron s;
        s.planes = {{27, {4, 1, 1917}, {11, 11, 1918}}, {44, {1, 1, 1918}, {2, 2, 1918}}};
        build::Squadron many;
        for (int i = 0; i < MaximumShownSquadronLines + 1; ++i)
            many.airfields.append(build::AirfieldStay{0, {1, 1, 1917}});
        QTest::newRow("negative counts") << MessageOfRead(squadrons(negative, INT_MAX));
        QTest::newRow("short squadron table, a record cut") << MessageOfRead(squadrons(negative, 70));
        QTest::newRow("record cut by the end") << MessageOfRead(record(s, 70));
        QTest::newRow("plane type out of the list") << MessageOfRead(record(s, INT_MAX));
        QTest::newRow("airfields past the bound") << MessageOfRead(record(many, INT_MAX));
        QTest::newRow("pair that is no number") << MessageOfRead(bitmap(QStringLiteral("01G00000.BMP")));
        QTest::newRow("plane type past the list") << MessageOfRead(bitmap(QStringLiteral("012C0000.BMP")));
        QTest::newRow("bitmap list cut") << MessageOfRead(filelist(build::filelistFile({1, 2}, 7)));
        QTest::newRow("bitmap list without a count") << MessageOfRead(filelist(QByteArray(21, '\0')));
    }

    void messagesInTheLanguageShown()
    {
        QFETCH(MessageOfRead, read);
        const std::function<QString()> message = read();
        const QString french = message();
        QVERIFY(!french.isEmpty());
        QVERIFY2(!french.contains(QStringLiteral("[en]")), qPrintable(french));
        MarkingTranslator other;
        QCoreApplication::installTranslator(&other);
        const QString shown = message();
        QCoreApplication::removeTranslator(&other);
        QVERIFY2(shown.startsWith(QStringLiteral("[en]")), qPrintable(shown));
        QCOMPARE(QString(shown).remove(QStringLiteral("[en]")), french);
        QCOMPARE(message(), french);
    }

    void bitmapNameCut()
    {
        QFETCH(QString, name);
        QFETCH(bool, plane);
        QFETCH(bool, part);
        QFETCH(QString, error);
        const BitmapDecoding d = decodeBitmapName(name, {QStringLiteral("Escadrille")});
        QCOMPARE(bitmapDecodingError(d), error);
        QCOMPARE(d.plane.has_value(), plane);
        QCOMPARE(d.part.has_value(), part);
        QVERIFY(!d.owner);
    }
};

QTEST_GUILESS_MAIN(TestReaders)
#include "tst_readers.moc"
