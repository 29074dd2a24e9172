/*
 * Turns the bytes of a campaign file into the model that is displayed: a squadron panel and a list
 * of pilot captions. buildCampaignModel reads the panel from fixed offsets, then takes the pilots'
 * positions from discoverRoster. The panel's service must be read before the captions are made,
 * since it forms part of each rank's key. The small helpers turn raw numbers into dates,
 * hexadecimal codes and names, with a text of their own for an unknown service or nationality.
 */
#include "campaign/squadronpanel.h"

#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/layout.h"
#include "campaign/rosterdiscovery.h"
#include "campaign/tables.h"

#include <charconv>

namespace vz {

using namespace Qt::StringLiterals;

namespace L = vz::layout;

// The number and its shown text are always filled in; the date stays unset when the day number
// gives none that can be displayed.
DayDate makeDayDate(qint32 dayNumber, const RegionalFormat &format)
{
    DayDate d;
    d.dayNumber = dayNumber;
    d.shown = shownDayNumber(dayNumber, format);
    const QDate date = dateFromDayNumber(dayNumber);
    if (isDisplayableDate(date))
        d.date = date;
    return d;
}

namespace {
// hexCode's text between before and after, in one allocation (a panel has two such labels).
QString withHexCode(QLatin1StringView before, qint32 value, int minimumDigits, QLatin1StringView after)
{
    // Eight digits hold any 32-bit value, so the conversion cannot run out of room. The unsigned
    // cast shows a negative value as its bit pattern: -1 gives FFFFFFFF, without a sign.
    char digits[8];
    const qsizetype length =
        std::to_chars(digits, digits + sizeof digits, static_cast<quint32>(value), 16).ptr - digits;
    // Pads but never cuts: 0x1A with a minimum of 4 gives 001A, while 0x12345 keeps its five
    // digits.
    const qsizetype zeros = qMax<qsizetype>(0, minimumDigits - length);
    QString text;
    text.reserve(before.size() + zeros + length + after.size());
    text.append(before);
    for (qsizetype i = 0; i < zeros; ++i)
        text.append(QLatin1Char('0'));
    for (qsizetype i = 0; i < length; ++i)
        text.append(QLatin1Char(digits[i] >= 'a' ? char(digits[i] - 'a' + 'A') : digits[i]));
    text.append(after);
    return text;
}
} // namespace

QString hexCode(qint32 value, int minimumDigits)
{
    return withHexCode({}, value, minimumDigits, {});
}

QString serviceName(qint32 service)
{
    // Only the low byte counts: 257 is looked up as 1, and -1 as 255.
    const int index = service & 0xFF;
    if (const auto name = tables::serviceName(index))
        return *name;
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Service inconnu (%1)")).arg(index);
}

QString nationalityName(qint32 nationality)
{
    const int index = nationality & 0xFF;
    if (const auto name = tables::nationalityName(index))
        return *name;
    return coreText(QT_TRANSLATE_NOOP("vz::Core", "Nationalité inconnue (%1)")).arg(index);
}

// Rank keys carry the nationality or service in their high digits; the game's values are small,
// and a damaged one wraps as the 32-bit key it would make.
qint32 rankKey(qint32 high, qint32 rank)
{
    // Unsigned arithmetic makes the wrap well defined, where a signed overflow would not be.
    // Service 2 with rank 5 gives 517.
    return static_cast<qint32>(static_cast<quint32>(high) * 256u + static_cast<quint32>(rank));
}

CampaignModel buildCampaignModel(const Bytes &bytes, const TTextData &shortRanks, const RegionalFormat &format,
                                 const ListedPilot &listed)
{
    // Must come before the reads at fixed offsets below.
    if (bytes.size() < L::MinimumFileSize)
        throw Error(coreText(QT_TRANSLATE_NOOP(
                                 "vz::Core", "Fichier de campagne trop court : %1 (%2 octets, il en faut au moins %3)"))
                        .arg(bytes.path())
                        .arg(bytes.size())
                        .arg(L::MinimumFileSize));

    CampaignModel model;
    SquadronPanel &panel = model.squadron;
    panel.airfieldCode = bytes.int32At(L::AirfieldCode);
    if (panel.airfieldCode == -1)
        panel.airfieldCode = bytes.int32At(L::FallbackAirfieldCode);
    panel.airfieldLabel = withHexCode("Terrain (Code "_L1, panel.airfieldCode, 4, " )"_L1);
    panel.airfield = tables::airfieldName(panel.airfieldCode);
    panel.name = ReadString(bytes, L::SquadronName, L::SquadronNameLimit);
    panel.insigniaNumber = bytes.int32At(L::SquadronInsignia);
    panel.insigniaFile = withHexCode("Insig"_L1, panel.insigniaNumber, 2, ".BMP"_L1);
    panel.currentDate = makeDayDate(bytes.int32At(L::CurrentDate), format);
    panel.service = bytes.int32At(L::Service);
    panel.serviceName = serviceName(panel.service);
    // Tests the whole value, unlike serviceName: 256 is named as service 0 but gets -1 here.
    panel.serviceImage = panel.service >= 0 && panel.service <= 3 ? panel.service : -1;

    const Roster roster = discoverRoster(bytes, listed);
    model.pilotCountOffset = roster.pilotCountOffset;
    model.problems = roster.problems;
    model.roster.reserve(roster.offsets.size());
    for (qsizetype i = 0; i < roster.offsets.size(); ++i) {
        const qint64 offset = roster.offsets.at(i);
        // The player's record is not walked; the others' fields come from the walk.
        const bool walked = i > 0 && i - 1 < roster.ranks.size();
        // The walk's lists start one pilot later than offsets: pilot 1 takes ranks[0]. lastNames
        // is indexed under the same test, so it must be at least as long as ranks.
        const quint8 rank = walked ? roster.ranks.at(i - 1) : bytes.byteAt(offset + L::Rank);
        const QString lastName =
            walked ? roster.lastNames.at(i - 1) : ReadString(bytes, offset + L::LastName, L::LastNameWidth);
        const QStringView shortRank = shortRanks.textOf(rankKey(panel.service, rank));
        QString caption;
        caption.reserve(shortRank.size() + 1 + lastName.size());
        caption.append(shortRank).append(QLatin1Char(' ')).append(lastName);
        model.roster.append({offset, std::move(caption)});
    }
    return model;
}

} // namespace vz
