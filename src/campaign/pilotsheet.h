#pragma once

#include "campaign/bytes.h"
#include "campaign/gamedate.h"
#include "campaign/regionalformat.h"
#include "campaign/squadronpanel.h"
#include "campaign/texttable.h"

#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace vz {

// A victory or medal line keeps its entry; its text is made where it is shown (victoryLineText,
// medalLineText): a view of thousands of lines shows a few dozen at a time.
struct VictoryLine
{
    qint32 planeType = 0;
    bool planeTypeKnown = true; // false: the line shows the date alone
    // The date triple as stored; a damaged entry may hold any numbers.
    qint32 month = 0;
    qint32 day = 0;
    qint32 year = 0;
};

struct MedalLine
{
    qint32 code = 0;
    qint32 month = 0;
    qint32 day = 0;
    qint32 year = 0;
    QString name; // the medal table's, as read with the sheet; empty when it has none
};

// What the kills list shows: the date text, then the plane's name (two blanks first).
QString victoryLineText(const VictoryLine &line);
// What the medals list shows: the date text, a blank, the medal's name.
QString medalLineText(const MedalLine &line);

// A line's text as its two parts: the head (the date text, and a medal line's blank: plain ASCII)
// written into head, which holds LineHeadLength bytes, then the name. An answer of thousands of
// lines writes them where they go rather than as a string each.
struct LineParts
{
    QLatin1StringView head;
    QStringView name;
};
constexpr int LineHeadLength = GameDateTextLength + 1;
LineParts victoryLineParts(const VictoryLine &line, char *head);
LineParts medalLineParts(const MedalLine &line, char *head);

// The same parts, with the heads kept by day: a view's thousands of lines share a few hundred
// days. A head given stays valid until the next call.
class LineHeads
{
public:
    LineParts victory(const VictoryLine &line);
    LineParts medal(const MedalLine &line);

private:
    struct Day
    {
        qint32 month = 0;
        qint32 day = 0;
        qint32 year = 0;
        int length = -1; // of the date text, which a blank follows
        char text[LineHeadLength];
    };
    const Day &day(qint32 month, qint32 day, qint32 year);
    std::array<Day, 64> m_days;
};

// One slot of the medal strip: medal image `code` with count image `count` over it, at (x, 1).
// Slots past the 240-pixel strip are kept; the window simply cannot show them.
struct MedalSlot
{
    int code = 0;
    int count = 0;
    int x = 1;
};

struct PilotStatus
{
    quint8 code = 0;
    qint64 offset = 0;
};

struct PilotSheet
{
    qint64 offset = 0;
    QString lastName;
    QString firstName;
    qint32 nationality = 0;
    QString nationalityName;
    quint8 rank = 0;
    QString rankName;
    std::array<qint32, 5> traits{};
    DayDate enlistment;
    QString portrait;
    float flyingTime = 0;
    QString flyingTimeLabel; // "Temps de vol : 3,25 h"
    float score = 0;
    QString scoreShown; // score × 100, no decimals
    qint32 victoryCount = 0;
    qint32 medalCount = 0;
    QVector<VictoryLine> victories; // the first MaximumShownEntries of victoryCount
    QVector<MedalLine> medals;      // the first MaximumShownEntries of medalCount
    QVector<MedalSlot> medalStrip;
    bool isPlayer = false;
    QStringList promotions;            // the player's pilot only
    std::optional<PilotStatus> status; // the player's pilot only
    QStringList problems;              // French texts, e.g. a plane type out of the list
};

// The war lasted about 1,560 days and its highest score was 80 victories: a pilot who won a
// victory, or a medal, on every day of it stays below this. A longer list is no real campaign
// (a damaged or hostile record): its first lines are shown and its count reported.
constexpr qint32 MaximumShownEntries = 2000;

constexpr int MedalSlotWidth = 40;
constexpr int MedalTallyCodes = 16;

// The texts of the last sheet built, for the next one of the same view (the same tables and
// formats): a squadron's pilots share a nationality and a few ranks, and often a score or a
// flying time, and each such text costs a lookup or a conversion.
struct SheetTexts
{
    qint32 nationality = 0;
    QString nationalityName;
    qint32 rankKey = 0;
    QString rankName;
    quint32 flyingTimeBits = 0;
    QString flyingTimeLabel;
    quint32 scoreBits = 0;
    QString scoreShown;
    DayDate enlistment;
    // The names of the medal codes of the strip, made the first time a line needs one.
    std::array<QString, MedalTallyCodes> medalNames;
    quint32 medalNamesMade = 0; // bit per code
    // msg::listIndexPattern(), made the first time a plane type is out of the list.
    QString listIndex;
    bool any = false; // whether the texts above were made
};

// Everything the sheet shows of the pilot record at offset. Throws vz::Error when the record
// cannot be read as a whole (cut by the end of the file, a negative count). At most maximumLines
// victory and medal lines are made, victories first (a view of many sheets shares a bound);
// the strip counts the first MaximumShownEntries medals, with or without their lines. kept, when
// given, holds the texts of the sheet built before with the same tables and format, and is
// given this sheet's. lastName, when given, is the record's last name already decoded (the roster
// walk's), taken rather than decoded again.
PilotSheet buildPilotSheet(const Bytes &bytes, qint64 offset, const TTextData &medals, const TTextData &ranks,
                           const RegionalFormat &format, qint64 maximumLines = 2 * qint64(MaximumShownEntries),
                           SheetTexts *kept = nullptr, const QString *lastName = nullptr);

// The victory and medal counts of a record, checked: throws when they are negative or when the
// record they describe runs past the end of the file.
std::pair<qint32, qint32> recordCounts(const Bytes &bytes, qint64 offset);
// The same without the exception: the message recordCounts would throw, empty when the counts are
// sound (then in *counts). A view tells each refused record of a damaged file, hundreds of them.
QString recordCountsProblem(const Bytes &bytes, qint64 offset, std::pair<qint32, qint32> *counts);

} // namespace vz
