#pragma once

#include "campaign/bytes.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// The game's squadron table, Data/Squadron.dat: 190 records back to back, no header.
namespace vz::squadronfile {

constexpr int RecordCount = 190;
// Record layout, relative to the record's start.
constexpr qint64 Name = 0;
constexpr int NameWidth = 40;
constexpr qint64 Identifier = 40;
constexpr qint64 Type = 44;
constexpr qint64 Nationality = 48;
constexpr qint64 Quality = 52;
constexpr qint64 AirfieldCount = 56;
constexpr qint64 Airfields = 60;
constexpr qint64 AirfieldEntrySize = 16; // code, then a date triple
constexpr qint64 PlaneEntrySize = 28;    // type, then the from and to date triples
constexpr qint64 FixedSize = 64;         // + 16n + 28m

constexpr qint64 recordSize(qint64 airfields, qint64 planes)
{
    return FixedSize + AirfieldEntrySize * airfields + PlaneEntrySize * planes;
}

} // namespace vz::squadronfile

namespace vz {

// Offset of a list entry whose record lies past the end of the file.
constexpr qint64 NoRecord = -1;

// What is wrong with the list, told by squadronProblemText() when shown: a damaged table has a
// problem in nearly every record, and the fuzzer reads thousands of tables a second.
struct SquadronProblem
{
    enum class Kind : quint8 { NegativeAirfieldCount, NegativePlaneCount, ShortFile };
    Kind kind = Kind::ShortFile;
    int record = -1;   // a negative count's record; the record the end of a short file cuts, or -1
    qint64 offset = 0; // a negative count's record's position
    qint32 value = 0;  // the negative count; for a short file, the first record past its end (190: none)
    friend bool operator==(const SquadronProblem &, const SquadronProblem &) = default;
};

constexpr std::array<qint64, squadronfile::RecordCount> noRecords()
{
    std::array<qint64, squadronfile::RecordCount> offsets{};
    for (qint64 &offset : offsets)
        offset = NoRecord;
    return offsets;
}

// The names and offsets of the 190 records, as the squadron viewer lists them.
struct SquadronList
{
    QString path;
    qint64 size = 0; // of the file
    // NoRecord past the end of the file; in place, as the names' ends are: no allocation a list.
    std::array<qint64, squadronfile::RecordCount> offsets = noRecords();
    QVector<SquadronProblem> problems;
    // The names one after another, name k ending at nameEnds[k]: one string for the 190.
    QString nameText;
    std::array<qint16, squadronfile::RecordCount> nameEnds{};

    // Empty past the end of the file.
    QStringView name(int k) const
    {
        const int start = k == 0 ? 0 : nameEnds[k - 1];
        return QStringView(nameText).mid(start, nameEnds[k] - start);
    }
    // Always 190, parallel to offsets.
    QStringList names() const;
    friend bool operator==(const SquadronList &, const SquadronList &) = default;
};

QString squadronProblemText(const SquadronList &list, const SquadronProblem &problem);
QStringList squadronProblemTexts(const SquadronList &list);

// A squadron that changed airfield or plane every day of the war's 1,560 days stays below this:
// a longer list is no real squadron table (a damaged or hostile file). Its first lines are
// shown, the count is told, and the rest is only walked over.
constexpr qint32 MaximumShownSquadronLines = 2000;

// A date triple as the file stores it: any three numbers, shown as they are.
struct StoredDate
{
    qint32 month = 0;
    qint32 day = 0;
    qint32 year = 0;
    friend bool operator==(const StoredDate &, const StoredDate &) = default;
};

struct SquadronAirfield
{
    qint32 code = 0;
    StoredDate since;
    friend bool operator==(const SquadronAirfield &, const SquadronAirfield &) = default;
};

struct SquadronPlane
{
    qint32 type = 0; // a row of tables::planeTypes(): the record stops before any other
    StoredDate from;
    StoredDate to;
    friend bool operator==(const SquadronPlane &, const SquadronPlane &) = default;
};

// One record as the viewer shows it. The airfield and plane entries are kept as stored and made
// into lines only where they are shown (squadronAirfieldLine, squadronPlaneLine): a damaged table
// holds thousands of them, and the fuzzer checks the entries without making every line.
struct SquadronRecord
{
    qint64 offset = NoRecord;
    QString name;
    QString identifier; // upper-case hexadecimal, at least two digits
    QString type;       // empty when the value is no row of its table
    QString nationality;
    QString quality;
    QVector<SquadronAirfield> airfields;
    QVector<SquadronPlane> planes;
    // Why the display stopped, told by squadronRecordError(); the fields and entries read before
    // it are kept.
    enum class Stop : quint8 { None, FileEnd, PlaneType, TooManyAirfields, TooManyPlanes };
    Stop stop = Stop::None;
    qint64 stopValue = 0; // the first position past the end, the plane type, or the count
    QString path;         // of the file, and its size, for the message of its end
    qint64 fileSize = 0;
};

// The message of a record whose display stopped ("Index de liste hors limites (%d)", the end of
// the file, a list too long to show whole); empty for a record shown whole.
QString squadronRecordError(const SquadronRecord &record);

// "dd/mm/yyyy  " + airfield name, or "? (code)" for a code with no name.
QString squadronAirfieldLine(const SquadronAirfield &airfield);
// "Du " + from + "au " + to + plane name, in French as the CLI gives it.
QString squadronPlaneLine(const SquadronPlane &plane);
QStringList squadronAirfieldLines(const SquadronRecord &record);
QStringList squadronPlaneLines(const SquadronRecord &record);

// Data/Squadron.dat of a game folder, in whatever case it is stored; the plain path when there is none.
QString squadronFilePath(const QString &gameFolder);

// Walks the 190 records. A negative airfield or plane count is taken as 0. Throws vz::Error
// "Ne peut ouvrir le fichier %s" when the file cannot be opened.
SquadronList readSquadronNames(const QString &path);
SquadronList readSquadronNames(const Bytes &bytes);

// The record at that offset; NoRecord, or an offset at or past the end of the file, gives an empty record.
SquadronRecord squadronRecord(const Bytes &bytes, qint64 offset);

} // namespace vz

// Entries are plain numbers: a list of them is copied as bytes.
Q_DECLARE_TYPEINFO(vz::StoredDate, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(vz::SquadronAirfield, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(vz::SquadronPlane, Q_PRIMITIVE_TYPE);
