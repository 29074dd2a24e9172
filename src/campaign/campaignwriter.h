#pragma once

#include "campaign/bytes.h"
#include "campaign/contenthash.h"
#include "campaign/error.h"
#include "campaign/regionalformat.h"
#include "campaign/safefile.h"
#include "campaign/undo.h"

#include <QDateTime>

#include <QString>

#include <optional>

namespace vz::edit {

// The campaign file as the window last read it: its size, its modification time and the record
// shown, by its place, its length and a digest of its bytes (a record can be the whole file: it is
// never held). A write that finds anything else writes nothing (the game may have saved the
// campaign meanwhile). An empty stamp checks nothing (the command line reads just before).
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;
    qint64 recordOffset = -1;
    qint64 recordLength = 0;
    quint64 recordHash = 0;
    bool isEmpty() const { return size < 0; }
};
FileStamp stampOf(const Bytes &bytes, qint64 recordOffset = -1, qint64 recordLength = 0);

// Takes the digest of the record at recordOffset (its counts read now) from the reads of bytes
// that follow, as they pass over it: the roster discovery reads the player's record through for
// the first marker after it, so that a record of a hundred megabytes is not read again for its
// stamp. Watches nothing when the record's counts do not read.
class StampWatch
{
public:
    StampWatch(const Bytes &bytes, qint64 recordOffset);
    // stampOf(bytes, recordOffset, recordLength), with what was watched when it is that record.
    FileStamp stampOf(qint64 recordOffset, qint64 recordLength);

private:
    Bytes m_bytes;
    std::optional<RangeDigest> m_record;
};

// Thrown when the file is no longer the one that was read; the window then reads it again.
using ChangedOnDisk = vz::ChangedOnDisk;

// The pilot an edit was opened for, with the counts the sheet showed. Every writer checks them
// against the record in the file before it writes, so that an offset computed from a stale
// sheet never lands in the wrong place.
struct ShownPilot
{
    qint64 offset = 0;
    qint32 victories = 0;
    qint32 medals = 0;
    FileStamp stamp;
};

// Inputs are converted before the file is opened: a failed conversion writes nothing. Each
// writer returns what it wrote, read under the lock just before the write.

// Last name (at most 25 characters) and first name (at most 20), padded with '*';
// the byte between them is left alone.
WrittenEdit renamePilot(const QString &path, const ShownPilot &pilot, const QString &lastName,
                        const QString &firstName);

// The score as typed: a whole number, the score shown (stored divided by 100).
bool scoreTextPasses(const QString &text); // the check while typing
WrittenEdit setScore(const QString &path, const ShownPilot &pilot, const QString &typed);
float scoreValue(const QString &typed); // throws "'%s' n'est pas une valeur flottante correcte"

// Typed dates; referenceYear completes a two-digit year (the year of the date shown).
WrittenEdit setCurrentDate(const QString &path, const QString &typed, int referenceYear, const RegionalFormat &format,
                           const FileStamp &stamp = {});
WrittenEdit setEnlistmentDate(const QString &path, const ShownPilot &pilot, const QString &typed, int referenceYear,
                              const RegionalFormat &format);

// The seven choices of the status dialog.
constexpr int StatusItems = 7;
quint8 statusCodeForItem(int item, const QString &nationalityName);
int statusItemForCode(int code);
WrittenEdit setStatus(const QString &path, const ShownPilot &pilot, quint8 code);

// Victories: make one probable (plane type 43), or strike it out (count lowered and the entry cut
// out, in one atomic replacement of the file). A campaign with other names (hard links) throws
// HasOtherNames unless splitLinks: the other names would keep the old file.
WrittenEdit makeVictoryProbable(const QString &path, const ShownPilot &pilot, int victory);
WrittenEdit eraseVictory(const QString &path, const ShownPilot &pilot, int victory, bool splitLinks = false);
// The same on a campaign its caller has open already, so that the file is read once.
WrittenEdit eraseVictory(const Bytes &campaign, const ShownPilot &pilot, int victory, bool splitLinks = false);
enum class KillChoice { Confirmed, Probable, Doubtful };
QString killPreview(const QString &line, KillChoice choice);

// Only the name part of a chosen picture is stored, cut to 12 characters. A name the game could
// not use as a file name (empty, "." or "..", control characters) is refused, nothing written.
QString portraitFieldName(const QString &chosenPath);
WrittenEdit setPortrait(const QString &path, const ShownPilot &pilot, const QString &chosenPath);

// The counts of a record as the file holds them now (checked as the sheet checks them).
ShownPilot pilotInFile(const QString &path, qint64 offset);

} // namespace vz::edit
