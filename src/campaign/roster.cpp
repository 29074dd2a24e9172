/*
 * Turns a loaded campaign view into one flat row per pilot and serves those rows to Qt's views.
 * rosterOf copies each sheet's values next to their display texts, so a cell can be shown as text
 * and sorted as a number from the same row. The model owns the roster it is given and answers by
 * role: cellText for display, sortValue for order, folded names for filtering. A pilot whose sheet
 * could not be built keeps a row that carries only its error, and each reader of a row tests that
 * error first where the values would mislead.
 */
#include "campaign/roster.h"

#include "campaign/career.h"
#include "campaign/error.h"

namespace vz {

// The rows follow view.pilots one for one, so a row's tab is also its index in roster.rows;
// leaving an entry out would break that.
SquadronRoster rosterOf(const CampaignView &view, const TTextData &statuses, const RegionalFormat &format)
{
    SquadronRoster roster;
    roster.file = view.file;
    roster.squadronName = view.model.squadron.name;
    roster.problems = view.problems;
    roster.rows.reserve(view.pilots.size());
    for (int tab = 0; tab < view.pilots.size(); ++tab) {
        const PilotResult &result = view.pilots.at(tab);
        RosterRow row;
        row.tab = tab;
        row.offset = result.offset;
        // There is no sheet to dereference here. The row is still appended, with its tab, offset
        // and error, so that the pilots after it keep their tab numbers.
        if (!result.sheet) {
            row.error = result.error;
            roster.rows.append(std::move(row));
            continue;
        }
        const PilotSheet &s = *result.sheet;
        row.rank = s.rank;
        row.rankName = s.rankName;
        row.lastName = s.lastName;
        row.firstName = s.firstName;
        row.nationality = s.nationality;
        row.nationalityName = s.nationalityName;
        row.score = s.score;
        row.scoreShown = s.scoreShown;
        // Counted from the lines the sheet lists: a record past that bound is no real one.
        for (const VictoryLine &v : s.victories)
            ++(career::isConfirmed(v) ? row.confirmed : row.probable);
        row.medals = s.medalCount;
        row.flyingTime = s.flyingTime;
        // The raw hours stay in flyingTime for sorting and export; this text is for display only,
        // 12.5 giving "12,50" where the decimal separator is a comma.
        row.flyingTimeShown = format.fixed(s.flyingTime, 2);
        row.enlistment = s.enlistment;
        // Without a status the optional stays empty, which sortValue tells apart from a status
        // whose code is 0.
        if (s.status) {
            row.status = s.status->code;
            row.statusName = statuses.LookupCode(s.status->code);
            // A code the table gives no text for is shown as its number, so the cell is not
            // mistaken for that of a pilot without a status.
            if (row.statusName.isEmpty())
                row.statusName = QString::number(s.status->code);
        }
        row.portrait = s.portrait;
        roster.rows.append(std::move(row));
    }
    return roster;
}

// The same format serves both steps, the reading of the view and the flying time added by
// rosterOf.
SquadronRoster loadRoster(const QString &path, const EditorTables &tables, const TTextData &statuses,
                          const RegionalFormat &format)
{
    return rosterOf(loadCampaignView(path, tables, format), statuses, format);
}

QString foldedForSearch(const QString &text)
{
    // Decomposition splits "é" into "e" and a combining accent, a non-spacing mark that the loop
    // then drops: "Éloïse" ends as "eloise". Text compared with a folded name has to pass through
    // this function too.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    // ß and the ligatures have no decomposition: the spellings a reader types instead.
    folded.replace(QChar(0x00DF), QLatin1String("ss"));
    // The replacements are case sensitive and run before the case folding, so each ligature needs
    // both its small and its capital form.
    folded.replace(QChar(0x0153), QLatin1String("oe"));
    folded.replace(QChar(0x0152), QLatin1String("oe"));
    folded.replace(QChar(0x00E6), QLatin1String("ae"));
    folded.replace(QChar(0x00C6), QLatin1String("ae"));
    return folded.toCaseFolded();
}

namespace {
// The sheet's nationality names are French, as the CLI prints them; the table says them in the
// language of the windows. Any other text (an unknown code) stays.
QString shownNationality(const QString &name)
{
    // The macro only marks these texts for translation and leaves them French, so they can be
    // compared with the sheet's name. The match is translated at each call, and the row itself
    // keeps the French name.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("vz::Core", "Allemand"), QT_TRANSLATE_NOOP("vz::Core", "Français"),
        QT_TRANSLATE_NOOP("vz::Core", "Britannique"), QT_TRANSLATE_NOOP("vz::Core", "Américain")};
    for (const char *french : names) {
        if (name == QString::fromUtf8(french))
            return coreText(french);
    }
    return name;
}
} // namespace

RosterTableModel::RosterTableModel(QObject *parent) : QAbstractTableModel(parent) { }

// The reset makes views drop the indexes they hold, which could point past the end of a shorter
// roster. The swap has to stay between the two calls.
void RosterTableModel::setRoster(SquadronRoster roster)
{
    beginResetModel();
    m_roster = std::move(roster);
    endResetModel();
}

// No title is stored: headerData asks columnTitle each time, so the views only need to be told to
// ask again. The last section is inclusive, hence the - 1.
void RosterTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QString RosterTableModel::columnTitle(int column)
{
    switch (column) {
    case RankColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Grade"));
    case LastNameColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Nom"));
    case FirstNameColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Prénom"));
    case NationalityColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Nationalité"));
    case ScoreColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Score"));
    case ConfirmedColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Victoires confirmées"));
    case ProbableColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Victoires probables"));
    case MedalsColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Médailles"));
    case FlyingTimeColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Temps de vol (h)"));
    case EnlistmentColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Date d'engagement"));
    case StatusColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Etat"));
    case PortraitColumn:
        return coreText(QT_TRANSLATE_NOOP("vz::Core", "Portrait"));
    default:
        return {};
    }
}

QString RosterTableModel::cellText(const RosterRow &row, int column)
{
    // The message takes the last name's cell and the others stay blank, so that default values
    // such as a score of 0 do not pass for the pilot's own.
    if (!row.error.isEmpty())
        return column == LastNameColumn ? row.error : QString();
    switch (column) {
    case RankColumn:
        return row.rankName;
    case LastNameColumn:
        return row.lastName;
    case FirstNameColumn:
        return row.firstName;
    case NationalityColumn:
        return shownNationality(row.nationalityName);
    case ScoreColumn:
        return row.scoreShown;
    case ConfirmedColumn:
        return QString::number(row.confirmed);
    case ProbableColumn:
        return QString::number(row.probable);
    case MedalsColumn:
        return QString::number(row.medals);
    case FlyingTimeColumn:
        return row.flyingTimeShown;
    case EnlistmentColumn:
        return row.enlistment.shown;
    case StatusColumn:
        return row.statusName;
    case PortraitColumn:
        return row.portrait;
    default:
        return {};
    }
}

// A table has no children: under a valid parent both counts must be 0, or a view would take each
// cell for the root of another table.
int RosterTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_roster.rows.size());
}

int RosterTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

namespace {
// Numbers and dates sort as such; a damaged record has no value and sorts after every pilot.
QVariant sortValue(const RosterRow &row, int column)
{
    using M = RosterTableModel;
    if (!row.error.isEmpty())
        return {};
    // Values go out instead of texts because "10" would come before "9" as text. Names are folded
    // so that accents and case do not scatter them.
    switch (column) {
    case M::RankColumn:
        return int(row.rank);
    case M::LastNameColumn:
        return foldedForSearch(row.lastName);
    case M::FirstNameColumn:
        return foldedForSearch(row.firstName);
    case M::NationalityColumn:
        // Sorted by the name as displayed, so the order follows the language of the windows and
        // not the nationality's code.
        return foldedForSearch(M::cellText(row, column));
    case M::ScoreColumn:
        return double(row.score);
    case M::ConfirmedColumn:
        return row.confirmed;
    case M::ProbableColumn:
        return row.probable;
    case M::MedalsColumn:
        return row.medals;
    case M::FlyingTimeColumn:
        return double(row.flyingTime);
    // As text, "02/01/1917" would come before "15/12/1916"; the day number keeps the calendar's
    // order.
    case M::EnlistmentColumn:
        return row.enlistment.dayNumber;
    case M::StatusColumn:
        return row.status ? QVariant(int(*row.status)) : QVariant();
    case M::PortraitColumn:
        return foldedForSearch(row.portrait);
    default:
        return {};
    }
}

bool isNumberColumn(int column)
{
    using M = RosterTableModel;
    return column == M::ScoreColumn || column == M::ConfirmedColumn || column == M::ProbableColumn
        || column == M::MedalsColumn || column == M::FlyingTimeColumn;
}
} // namespace

QVariant RosterTableModel::data(const QModelIndex &index, int role) const
{
    // A valid index has no negative row or column, so only the upper bounds are left to test
    // before at().
    if (!index.isValid() || index.row() >= m_roster.rows.size() || index.column() >= ColumnCount)
        return {};
    const RosterRow &row = m_roster.rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return cellText(row, index.column());
    case Qt::ToolTipRole:
        return row.error.isEmpty() ? QVariant() : QVariant(row.error);
    case Qt::TextAlignmentRole:
        return isNumberColumn(index.column()) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case SortRole:
        return sortValue(row, index.column());
    // "Durand" and "René" give "durand rene", a line break, then "rene durand", so "rene d" finds
    // him as well. The line break keeps a one-line search from matching across the two halves. A
    // damaged row has no names here, and no typed letter matches it.
    case FilterRole:
        // Either order, as a reader may type the names.
        return foldedForSearch(row.lastName + QLatin1Char(' ') + row.firstName + QLatin1Char('\n') + row.firstName
                               + QLatin1Char(' ') + row.lastName);
    // These two identify the pilot whatever the order on screen; the row number in a sorted view
    // does not.
    case OffsetRole:
        return row.offset;
    case TabRole:
        return row.tab;
    default:
        return {};
    }
}

QVariant RosterTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 for the reader, while tab counts from 0.
    if (orientation == Qt::Vertical)
        return section + 1;
    return columnTitle(section);
}

} // namespace vz
