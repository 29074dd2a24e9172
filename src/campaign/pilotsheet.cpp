#include "campaign/pilotsheet.h"

#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "campaign/layout.h"
#include "campaign/tables.h"

#include <QtEndian>

#include <algorithm>

namespace vz {

namespace L = vz::layout;

std::pair<qint32, qint32> recordCounts(const Bytes &bytes, qint64 p)
{
    const auto damaged = [&](const QString &what) {
        return Error(coreText(QT_TRANSLATE_NOOP("vz::Core", "Fiche du pilote endommagée à la position %1 : %2"))
                         .arg(p)
                         .arg(what));
    };
    if (!bytes.has(p, L::RecordFixedSize))
        throw damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "le fichier se termine avant la fin de la fiche.")));
    const qint32 k = bytes.int32At(p + L::VictoryCount);
    if (k < 0)
        throw damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "nombre de victoires négatif (%1).")).arg(k));
    if (!bytes.has(L::medalCountOffset(p, k), 4))
        throw damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "le fichier se termine avant la fin de la fiche.")));
    const qint32 m = bytes.int32At(L::medalCountOffset(p, k));
    if (m < 0)
        throw damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "nombre de médailles négatif (%1).")).arg(m));
    if (!bytes.has(p, L::recordSize(k, m)))
        throw damaged(coreText(QT_TRANSLATE_NOOP("vz::Core", "le fichier se termine avant la fin de la fiche.")));
    return {k, m};
}

PilotSheet buildPilotSheet(const Bytes &bytes, qint64 p, const TTextData &medals, const TTextData &ranks,
                           const RegionalFormat &format, qint64 maximumLines)
{
    const auto [k, m] = recordCounts(bytes, p);

    PilotSheet sheet;
    sheet.offset = p;
    sheet.nationality = bytes.int32At(p + L::Nationality);
    sheet.nationalityName = nationalityName(sheet.nationality);
    sheet.rank = bytes.byteAt(p + L::Rank);
    sheet.rankName = ranks.LookupCode(rankKey(sheet.nationality, sheet.rank));
    for (int i = 0; i < L::TraitCount; ++i)
        sheet.traits[i] = bytes.int32At(p + L::Traits + 4 * i);
    sheet.lastName = ReadString(bytes, p + L::LastName, L::LastNameWidth);
    sheet.firstName = ReadString(bytes, p + L::FirstName, L::FirstNameWidth);
    sheet.enlistment = makeDayDate(bytes.int32At(p + L::EnlistmentDate), format);
    sheet.portrait = ReadString(bytes, p + L::Portrait, L::PortraitWidth);
    sheet.flyingTime = bytes.float32At(p + L::FlyingTime);
    sheet.flyingTimeLabel =
        QStringLiteral("Temps de vol : ") + format.fixed(sheet.flyingTime, 2) + QStringLiteral(" h");

    const auto tooMany = [&](qint32 count, const QString &what) {
        sheet.problems << coreText(QT_TRANSLATE_NOOP(
                                       "vz::Core",
                                       "Le pilote à la position %1 compte %2 %3, bien plus qu'une vraie campagne n'en "
                                       "tient : seules les %4 premières sont affichées."))
                              .arg(p)
                              .arg(count)
                              .arg(what)
                              .arg(MaximumShownEntries);
    };
    sheet.victoryCount = k;
    if (k > MaximumShownEntries)
        tooMany(k, QStringLiteral("victoires"));
    const qint32 victoryLines = qint32(std::clamp<qint64>(maximumLines, 0, qMin(k, MaximumShownEntries)));
    sheet.victories.reserve(victoryLines);
    // Each line is made in one buffer and kept as an exact copy: one allocation a line.
    QString text;
    const auto made = [&text] { return QString(text.constData(), text.size()); };
    for (qint32 i = 0; i < victoryLines; ++i) {
        const qint64 at = L::victoryOffset(p, i);
        VictoryLine line;
        line.planeType = bytes.int32At(at + L::EntryTypeField);
        line.month = bytes.int32At(at);
        line.day = bytes.int32At(at + 4);
        line.year = bytes.int32At(at + 8);
        text.resize(0);
        appendGameDate(text, line.month, line.day, line.year);
        if (const auto name = tables::planeTypeText(line.planeType)) {
            text += *name;
        } else {
            line.planeTypeKnown = false;
            sheet.problems << msg::listIndex(line.planeType);
        }
        line.text = made();
        sheet.victories.append(std::move(line));
    }

    sheet.medalCount = m;
    if (m > MaximumShownEntries)
        tooMany(m, coreText(QT_TRANSLATE_NOOP("vz::Core", "médailles")));
    const qint32 medalLines = qint32(std::clamp<qint64>(maximumLines - victoryLines, 0, qMin(m, MaximumShownEntries)));
    std::array<int, MedalTallyCodes> tally{};
    const auto count = [&](qint32 code) {
        // Codes outside the tally are listed but have no place in the strip.
        if (code >= 0 && code < MedalTallyCodes)
            ++tally[code];
    };
    sheet.medals.reserve(medalLines);
    for (qint32 i = 0; i < medalLines; ++i) {
        const qint64 at = L::medalOffset(p, k, i);
        const qint32 code = bytes.int32At(at + L::EntryTypeField);
        count(code);
        text.resize(0);
        appendGameDate(text, bytes.int32At(at), bytes.int32At(at + 4), bytes.int32At(at + 8));
        text += QLatin1Char(' ');
        text += medals.LookupCode(code);
        sheet.medals.append({code, made()});
    }
    // The strip counts the medals the sheet's own bound lists, whether the view's bound let their
    // lines be made or not: the window, which reads one sheet, shows the same strip. Those without
    // a line are only counted, a view at a time, not a checked read per field (recordCounts has
    // checked that they all lie inside the file).
    const qint64 tallied = qMin(m, MaximumShownEntries);
    constexpr qint64 PerView = Bytes::ViewLength / L::EntrySize;
    for (qint64 i = medalLines; i < tallied;) {
        const qint64 n = qMin<qint64>(PerView, tallied - i);
        const qint64 at = L::medalOffset(p, k, i);
        const QByteArrayView entries = bytes.viewAt(at, n * L::EntrySize);
        if (entries.size() < n * L::EntrySize)
            throw Error(truncatedMessage(bytes.path(), at, bytes.size()));
        const char *field = entries.data() + L::EntryTypeField;
        for (qint64 j = 0; j < n; ++j, field += L::EntrySize)
            count(qFromLittleEndian<qint32>(field));
        i += n;
    }
    sheet.medalStrip.reserve(MedalTallyCodes - std::count(tally.cbegin(), tally.cend(), 0));
    int x = 1;
    for (int code = 0; code < MedalTallyCodes; ++code) {
        if (tally[code] == 0)
            continue;
        sheet.medalStrip.append({code, tally[code], x});
        x += MedalSlotWidth;
    }

    sheet.score = bytes.float32At(L::scoreOffset(p, k, m));
    sheet.scoreShown = format.fixed(double(sheet.score) * 100.0, 0);

    sheet.isPlayer = p == L::PlayerPilot;
    if (sheet.isPlayer) {
        int n = 0;
        const auto promotionLine = [&](qint32 rank) {
            return shownDayNumber(bytes.int32At(L::PromotionDates + 4 * n), format) + QLatin1Char(' ')
                + ranks.LookupCode(rankKey(sheet.nationality, rank));
        };
        for (int slot = 0; slot < L::PromotionSlots; ++slot) {
            const qint32 rank = bytes.int32At(L::PromotionRanks + 4 * slot);
            if (rank != 0) {
                sheet.promotions << promotionLine(rank);
                ++n;
            }
        }
        sheet.promotions << promotionLine(qMax(0, bytes.int32At(L::CurrentRank)));
        const qint64 statusOffset = L::statusOffset(p, k, m);
        sheet.status = PilotStatus{bytes.byteAt(statusOffset), statusOffset};
    }
    return sheet;
}

} // namespace vz
