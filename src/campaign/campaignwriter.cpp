#include "campaign/campaignwriter.h"

#include "campaign/bytes.h"
#include "campaign/contenthash.h"
#include "campaign/error.h"
#include "campaign/filecopy.h"
#include "campaign/gamedate.h"
#include "campaign/integertext.h"
#include "campaign/layout.h"
#include "campaign/pilotsheet.h"
#include "campaign/safefile.h"

#include <QtEndian>

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace vz::edit {

namespace L = vz::layout;

namespace {

QByteArray int32Bytes(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// Copies the bit pattern of the float unchanged and lets int32Bytes put it in little-endian order,
// the reverse of Bytes::float32At.
QByteArray floatBytes(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return int32Bytes(static_cast<qint32>(bits));
}

ChangedOnDisk changedOnDisk(const QString &path)
{
    return ChangedOnDisk(
        coreText(QT_TRANSLATE_NOOP("vz::Core",
                                   "La campagne %1 a changé sur le disque depuis sa lecture (le jeu l'a peut-être "
                                   "enregistrée) : rien n'a été écrit. Elle est relue."))
            .arg(path));
}

// Whether the record is compared too: the erase compares it as it copies it, under the lock.
enum class Record { Compared, Left };

void checkStamp(const Bytes &bytes, const FileStamp &stamp, Record record = Record::Compared)
{
    if (stamp.isEmpty())
        return;
    const bool same = bytes.size() == stamp.size && bytes.modified() == stamp.modified
        && (record == Record::Left || stamp.recordOffset < 0
            || (bytes.has(stamp.recordOffset, stamp.recordLength)
                && hashOf(bytes, stamp.recordOffset, stamp.recordLength) == stamp.recordHash));
    if (!same)
        throw changedOnDisk(bytes.path());
}

// Refuses when the file is not the one the window read, or when the record no longer holds the
// counts the sheet showed (every offset after the names follows from them).
void checkRecord(const Bytes &bytes, const ShownPilot &pilot, Record record = Record::Compared)
{
    checkStamp(bytes, pilot.stamp, record);
    const auto [k, m] = recordCounts(bytes, pilot.offset);
    if (k != pilot.victories || m != pilot.medals)
        throw Error(coreText(QT_TRANSLATE_NOOP(
                                 "vz::Core",
                                 "La campagne %1 a changé sur le disque depuis son affichage (fiche à la position %2 : "
                                 "%3 victoire(s) et %4 médaille(s) au lieu de %5 et %6). Rien n'a été écrit ; "
                                 "rouvrez la campagne."))
                        .arg(bytes.path())
                        .arg(pilot.offset)
                        .arg(k)
                        .arg(m)
                        .arg(pilot.victories)
                        .arg(pilot.medals));
}

// This check is made before the lock is taken. A caller that writes afterwards must check again
// inside its patch callback, as renamePilot does.
Bytes checkedRecord(const QString &path, const ShownPilot &pilot)
{
    Bytes bytes = readFileBytes(path);
    checkRecord(bytes, pilot);
    return bytes;
}

// Patches bytes at offset once check passes, and returns what they replaced, as the file held it
// under the lock.
WrittenEdit patchRecorded(const QString &path, WrittenEdit::Change change, qint64 pilotOffset, qint64 offset,
                          const QByteArray &bytes, const WriteCheck &check)
{
    // An OK that changes no byte (the same score typed again) writes nothing and records nothing;
    // it is still refused on a file that is not the one shown.
    {
        const Bytes now = readFileBytes(path);
        if (check)
            check(now);
        if (now.has(offset, bytes.size()) && now.rawAt(offset, bytes.size()) == bytes)
            return {};
    }
    WrittenEdit written;
    written.change = change;
    written.pilotOffset = pilotOffset;
    written.offset = offset;
    written.after = bytes;
    patchFile(path, offset, bytes, [&](const Bytes &now) {
        if (check)
            check(now);
        written.before = now.rawAt(offset, bytes.size());
        written.sizeAfter = now.size();
    });
    return written;
}

// Writes a field of the pilot's record once the file, as it is at that very moment, still holds
// what the window showed.
WrittenEdit patchRecord(const QString &path, WrittenEdit::Change change, const ShownPilot &pilot, qint64 offset,
                        const QByteArray &bytes)
{
    return patchRecorded(path, change, pilot.offset, offset, bytes, [&](const Bytes &now) { checkRecord(now, pilot); });
}

QByteArray storableText(const QString &text, const QString &what)
{
    QByteArray raw;
    if (!encodeText(text, &raw)) {
        QString bad;
        for (const QChar c : text) {
            QByteArray ignored;
            if (!encodeText(QString(c), &ignored)) {
                bad = c;
                break;
            }
        }
        throw Error(
            coreText(QT_TRANSLATE_NOOP("vz::Core",
                                       "%1 « %2 » contient un caractère que le jeu ne peut pas enregistrer (« %3 ») : "
                                       "rien n'a été écrit."))
                .arg(what, text, bad));
    }
    return raw;
}

QByteArray starPadded(const QString &text, int width, const QString &what)
{
    if (text.size() > width)
        throw Error(coreText(QT_TRANSLATE_NOOP("vz::Core", "%1 « %2 » dépasse %3 caractères : rien n'a été écrit."))
                        .arg(what, text)
                        .arg(width));
    QByteArray raw = storableText(text, what);
    raw.append(QByteArray(width - raw.size(), '*'));
    return raw;
}

void checkVictory(const ShownPilot &pilot, int victory)
{
    // Victories are numbered from 0 and tested against the count shown. checkRecord then makes
    // sure that the file holds the same count.
    if (victory < 0 || victory >= pilot.victories)
        throw Error(msg::listIndex(victory));
}

} // namespace

FileStamp stampOf(const Bytes &bytes, qint64 recordOffset, qint64 recordLength)
{
    FileStamp stamp;
    stamp.size = bytes.size();
    stamp.modified = bytes.modified();
    if (recordOffset >= 0 && bytes.has(recordOffset, recordLength)) {
        stamp.recordOffset = recordOffset;
        stamp.recordLength = recordLength;
        stamp.recordHash = hashOf(bytes, recordOffset, recordLength);
    }
    return stamp;
}

StampWatch::StampWatch(const Bytes &bytes, qint64 recordOffset) : m_bytes(bytes)
{
    try {
        const auto [k, m] = recordCounts(bytes, recordOffset);
        m_record.emplace(bytes, recordOffset, L::recordSize(k, m));
    } catch (const Error &) {
        // A damaged record is the readers' to tell; its stamp is taken the usual way, if at all.
    }
}

FileStamp StampWatch::stampOf(qint64 recordOffset, qint64 recordLength)
{
    if (!m_record || m_record->offset() != recordOffset || m_record->length() != recordLength)
        return edit::stampOf(m_bytes, recordOffset, recordLength);
    FileStamp stamp = edit::stampOf(m_bytes);
    stamp.recordOffset = recordOffset;
    stamp.recordLength = recordLength;
    stamp.recordHash = m_record->result();
    m_record.reset();
    return stamp;
}

ShownPilot pilotInFile(const QString &path, qint64 offset)
{
    const Bytes bytes = readFileBytes(path);
    const auto [k, m] = recordCounts(bytes, offset);
    // The stamp is left empty on purpose: an edit made with this pilot is guarded by the two
    // counts alone.
    return {offset, k, m, {}};
}

WrittenEdit renamePilot(const QString &path, const ShownPilot &pilot, const QString &lastName, const QString &firstName)
{
    const QByteArray last = starPadded(lastName, L::LastNameWidth, coreText(QT_TRANSLATE_NOOP("vz::Core", "Le nom")));
    const QByteArray first =
        starPadded(firstName, L::FirstNameWidth, coreText(QT_TRANSLATE_NOOP("vz::Core", "Le prénom")));
    // One write from the last name to the end of the first name: the byte between them is
    // written back as it stands, so that a failure can never leave one name changed alone.
    const char between = char(checkedRecord(path, pilot).byteAt(pilot.offset + L::AfterLastName));
    return patchRecorded(path, WrittenEdit::Change::Names, pilot.offset, pilot.offset + L::LastName,
                         last + between + first, [&](const Bytes &now) {
                             checkRecord(now, pilot);
                             if (char(now.byteAt(pilot.offset + L::AfterLastName)) != between)
                                 throw changedOnDisk(path);
                         });
}

bool scoreTextPasses(const QString &text)
{
    // An empty field passes without being parsed, which lets the user clear it while typing.
    // setScore does not rely on this test: scoreValue makes its own.
    return text.isEmpty() || parseFieldInteger(text).has_value();
}

float scoreValue(const QString &typed)
{
    // The '$' form passes the check while typing but is no floating-point number.
    const auto value = parseFieldInteger(typed);
    if (!value || typed.trimmed().startsWith(QLatin1Char('$')))
        throw Error(msg::notFloat(typed));
    // The typed number is scaled in double and rounded to float once: 250 is stored as 2.5.
    return static_cast<float>(double(*value) * 0.01);
}

WrittenEdit setScore(const QString &path, const ShownPilot &pilot, const QString &typed)
{
    const float value = scoreValue(typed);
    // The score lies after the victories and medals, so its offset comes from the counts shown.
    // checkRecord refuses the write if the file's counts differ.
    return patchRecord(path, WrittenEdit::Change::Score, pilot,
                       L::scoreOffset(pilot.offset, pilot.victories, pilot.medals), floatBytes(value));
}

WrittenEdit setCurrentDate(const QString &path, const QString &typed, int referenceYear, const RegionalFormat &format,
                           const FileStamp &stamp)
{
    const qint64 day = typedDateToDayNumber(typed, referenceYear, format);
    return patchRecorded(path, WrittenEdit::Change::CurrentDate, -1, L::CurrentDate,
                         int32Bytes(static_cast<qint32>(day)), [&](const Bytes &now) {
                             checkStamp(now, stamp);
                             // A file every other edit refuses (no player's record) takes no date either.
                             recordCounts(now, L::PlayerPilot);
                         });
}

WrittenEdit setEnlistmentDate(const QString &path, const ShownPilot &pilot, const QString &typed, int referenceYear,
                              const RegionalFormat &format)
{
    const qint64 day = typedDateToDayNumber(typed, referenceYear, format);
    // This field sits at a fixed distance from the start of the record, whatever the counts, but
    // they are still checked to confirm that the record is the one shown.
    return patchRecord(path, WrittenEdit::Change::Enlistment, pilot, pilot.offset + L::EnlistmentDate,
                       int32Bytes(static_cast<qint32>(day)));
}

// Item 0 stands for two codes, 0 for "Allemand" and 1 for any other nationality. Items 1 to 6 map
// to codes 5 to 10.
quint8 statusCodeForItem(int item, const QString &nationalityName)
{
    if (item < 0 || item >= StatusItems)
        throw Error(msg::listIndex(item));
    if (item == 0)
        return nationalityName == QLatin1String("Allemand") ? 0 : 1;
    return static_cast<quint8>(item + 4);
}

// The inverse of statusCodeForItem: item 3 gives code 7, which comes back as item 3. Every code
// below 5 falls back to item 0 and every code above 10 to the last item, so the result is always a
// valid item.
int statusItemForCode(int code)
{
    if (code < 5)
        return 0;
    if (code <= 10)
        return code - 4;
    return StatusItems - 1;
}

WrittenEdit setStatus(const QString &path, const ShownPilot &pilot, quint8 code)
{
    return patchRecord(path, WrittenEdit::Change::Status, pilot,
                       L::statusOffset(pilot.offset, pilot.victories, pilot.medals), QByteArray(1, char(code)));
}

WrittenEdit makeVictoryProbable(const QString &path, const ShownPilot &pilot, int victory)
{
    checkVictory(pilot, victory);
    // Only the plane type of the entry is overwritten. The entry stays in place and the victory
    // count is unchanged, so the offsets of the rest of the record still hold.
    WrittenEdit written =
        patchRecord(path, WrittenEdit::Change::VictoryProbable, pilot,
                    L::victoryOffset(pilot.offset, victory) + L::EntryTypeField, int32Bytes(L::ProbablePlaneType));
    written.victory = victory;
    return written;
}

WrittenEdit eraseVictory(const QString &path, const ShownPilot &pilot, int victory, bool splitLinks)
{
    return eraseVictory(readFileBytes(path), pilot, victory, splitLinks);
}

WrittenEdit eraseVictory(const Bytes &bytes, const ShownPilot &pilot, int victory, bool splitLinks)
{
    checkVictory(pilot, victory);
    const qint64 recordLength = L::recordSize(pilot.victories, pilot.medals);
    const qint64 recordEnd = pilot.offset + recordLength;
    const FileStamp &stamp = pilot.stamp;
    const bool stampedRecord =
        !stamp.isEmpty() && stamp.recordOffset == pilot.offset && stamp.recordLength == recordLength;
    // The pilot's record is compared once, under the lock, as it is copied.
    checkRecord(bytes, pilot, stampedRecord ? Record::Left : Record::Compared);
    const QString &path = bytes.path();
    const quint64 shownRecord = stampedRecord ? stamp.recordHash : hashOf(bytes, pilot.offset, recordLength);
    const qint64 countAt = pilot.offset + L::VictoryCount;
    const qint64 cut = L::victoryOffset(pilot.offset, victory);
    ReplaceOptions options;
    options.splitLinks = splitLinks;
    WrittenEdit written;
    written.change = WrittenEdit::Change::VictoryErased;
    written.pilotOffset = pilot.offset;
    written.victory = victory;
    written.offset = countAt;
    // The lowered count and the cut entry reach the disk together: the file is replaced whole,
    // copied around the two places that change from the file as it is under the lock, so that no
    // edit made meanwhile can be lost.
    writeFileAtomically(
        path,
        [&](QFileDevice &out, const Bytes &now) {
            if (now.size() != bytes.size() || now.modified() != bytes.modified()
                || !now.has(pilot.offset, recordLength))
                throw changedOnDisk(path);
            written.before = now.rawAt(countAt, cut + L::EntrySize - countAt);
            written.after = int32Bytes(pilot.victories - 1) + written.before.mid(4, cut - countAt - 4);
            written.sizeAfter = now.size() - L::EntrySize;
            // The record is read once: digested on its way into the new file.
            ContentHash record;
            FileCopy copy(now, out);
            copy.range(0, pilot.offset);
            copy.range(pilot.offset, countAt, &record);
            record.add(written.before);
            copy.bytes(written.after);
            copy.range(cut + L::EntrySize, recordEnd, &record);
            // Should the game save the campaign meanwhile, its save is kept and nothing is written.
            if (record.result() != shownRecord)
                throw changedOnDisk(path);
            copy.range(recordEnd, now.size());
        },
        options);
    return written;
}

QString killPreview(const QString &line, KillChoice choice)
{
    if (choice == KillChoice::Confirmed)
        return line;
    QString preview = line;
    preview.remove(11, 24);
    return preview
        // "Probable" is the plane type the game shows; the other is our own word.
        + (choice == KillChoice::Probable ? QStringLiteral("Probable")
                                          : coreText(QT_TRANSLATE_NOOP("vz::Core", "Douteuse (effacée)")));
}

QString portraitFieldName(const QString &chosenPath)
{
    // With no separator cut stays at -1, so mid(0) takes the whole text. "C:\Pics\ace.bmp" gives
    // "ace.bmp". The limit on length counts the extension too.
    qsizetype cut = -1;
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        cut = qMax(cut, chosenPath.lastIndexOf(separator));
    return chosenPath.mid(cut + 1).left(L::PortraitWidth);
}

WrittenEdit setPortrait(const QString &path, const ShownPilot &pilot, const QString &chosenPath)
{
    const QString name = portraitFieldName(chosenPath);
    const bool control =
        std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || control)
        throw Error(
            coreText(QT_TRANSLATE_NOOP("vz::Core",
                                       "« %1 » ne peut pas servir de nom de fichier de portrait : rien n'a été écrit."))
                .arg(QString(name).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1F\\x7F]")),
                                           QStringLiteral("?"))));
    QByteArray field = storableText(name, coreText(QT_TRANSLATE_NOOP("vz::Core", "Le nom du portrait")));
    field.append(QByteArray(L::PortraitWidth - field.size(), '\0'));
    return patchRecord(path, WrittenEdit::Change::Portrait, pilot, pilot.offset + L::Portrait, field);
}

} // namespace vz::edit
