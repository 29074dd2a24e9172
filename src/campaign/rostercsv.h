#pragma once

#include "campaign/roster.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace vz {

// The separators a spreadsheet expects in each language: ';' and the decimal comma in French,
// ',' and the decimal point in English.
enum class CsvStyle { French, English };

// The table as shown: the headers in the language installed, then rows in the order given.
// UTF-8 with a byte order mark, fields quoted when they hold the separator, a quote or a line
// break; dates as yyyy-mm-dd, which every spreadsheet reads as a date.
QByteArray rosterCsv(const QVector<RosterRow> &rows, CsvStyle style);

// The same written to path through a temporary file and a rename.
void writeRosterCsv(const QString &path, const QVector<RosterRow> &rows, CsvStyle style);

} // namespace vz
