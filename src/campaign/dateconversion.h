#pragma once

#include "campaign/integertext.h"
#include "campaign/regionalformat.h"

#include <QString>

#include <optional>

// The date converter's conversions, between typed dates, day numbers and their texts.
namespace vz {

struct DayNumberTexts
{
    qint64 dayNumber = 0;
    QString decimal; // "2421908"
    QString hex;     // "24F494": upper case, no leading zeros
    QString string;  // "94F4 2400": the stored bytes, as a hex dump shows them
};

// Upper-case hexadecimal of the 32-bit value, no leading zeros.
QString hexText(qint32 value);

// Characters 5-6, 3-4, a blank, 1-2 and "00" of a six-digit hexadecimal text: the four bytes of the
// little-endian day number. Missing characters are left out.
QString storedBytesText(const QString &hex);

// A typed date (two-digit years completed around DefaultReferenceYear) to its day number and texts;
// nothing when the text is no existing date.
std::optional<DayNumberTexts> convertTypedDate(const QString &text, const RegionalFormat &format);

} // namespace vz
