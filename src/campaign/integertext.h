#pragma once

#include <QString>

#include <optional>

namespace vz {

// An integer as the game's tools read one from a number field (the score dialog, the date
// converter): leading blanks, then an optional sign and decimal digits, or "$" and hexadecimal
// digits of at most 32 bits (read as two's complement); nothing after. Nothing for any other text.
std::optional<qint32> parseFieldInteger(const QString &text);

} // namespace vz
