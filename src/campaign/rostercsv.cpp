/*
 * Builds the squadron table as CSV, whole in memory, before handing the bytes to the file writer.
 * Each row passes through field for its text, then quoted, then the joined line, in the column
 * order of RosterTableModel. The style sets the separator and the decimal mark together.
 */
#include "campaign/rostercsv.h"

#include "campaign/safefile.h"

#include <QStringList>

namespace vz {

namespace {
// A quote inside the field is doubled: Le "Vieux" becomes "Le ""Vieux""".
QString quoted(const QString &field, QChar separator)
{
    if (!field.contains(separator) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString text = field;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Two decimals at most and no grouping, in the style's notation, whatever the user's own formats.
QString number(double value, CsvStyle style)
{
    QString text = QString::number(value, 'f', 2);
    // Zeros go only while a point remains: "12.50" gives "12.5", and "100.00" stops at "100"
    // instead of shrinking to "1".
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (style == CsvStyle::French)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString field(const RosterRow &row, int column, CsvStyle style)
{
    using M = RosterTableModel;
    // Tested first, as a damaged row's flying time would otherwise be written as 0.
    if (!row.error.isEmpty())
        return M::cellText(row, column);
    switch (column) {
    case M::FlyingTimeColumn:
        return number(row.flyingTime, style);
    case M::EnlistmentColumn:
        // ISO dates do not depend on the regional format; without a date, the sheet's own text is
        // kept.
        return row.enlistment.date ? row.enlistment.date->toString(Qt::ISODate) : row.enlistment.shown;
    default:
        return M::cellText(row, column);
    }
}
} // namespace

QByteArray rosterCsv(const QVector<RosterRow> &rows, CsvStyle style)
{
    // The French style writes decimals with a comma, so its fields are parted by semicolons.
    const QChar separator = style == CsvStyle::French ? QLatin1Char(';') : QLatin1Char(',');
    QString text;
    auto line = [&](const QStringList &fields) {
        QStringList out;
        for (const QString &f : fields)
            out << quoted(f, separator);
        text += out.join(separator) + QLatin1String("\r\n");
    };
    QStringList headers;
    for (int c = 0; c < RosterTableModel::ColumnCount; ++c)
        headers << RosterTableModel::columnTitle(c);
    line(headers);
    for (const RosterRow &row : rows) {
        QStringList fields;
        for (int c = 0; c < RosterTableModel::ColumnCount; ++c)
            fields << field(row, c, style);
        line(fields);
    }
    // The UTF-8 byte order mark lets spreadsheets recognise the encoding and show accents
    // correctly.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void writeRosterCsv(const QString &path, const QVector<RosterRow> &rows, CsvStyle style)
{
    writeFileAtomically(path, rosterCsv(rows, style));
}

} // namespace vz
