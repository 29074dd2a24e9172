#pragma once

#include "campaign/campaignview.h"
#include "campaign/editorfolder.h"
#include "campaign/regionalformat.h"
#include "campaign/texttable.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace vz {

// One pilot of the tabs, with what the squadron table shows of him.
struct RosterRow
{
    int tab = 0; // the pilot's tab, its index in the roster
    qint64 offset = 0;
    QString error; // set when the sheet cannot be built: the other values stay empty
    quint8 rank = 0;
    QString rankName;
    QString lastName;
    QString firstName;
    qint32 nationality = 0;
    QString nationalityName;
    float score = 0;
    QString scoreShown; // as the sheet shows it: score × 100
    qint32 confirmed = 0;
    qint32 probable = 0;
    qint32 medals = 0;
    float flyingTime = 0;
    QString flyingTimeShown;
    DayDate enlistment;
    std::optional<quint8> status; // the player's pilot only
    QString statusName;
    QString portrait;
};

struct SquadronRoster
{
    QString file;
    QString squadronName;
    QVector<RosterRow> rows; // the tabs' order, at most MaximumShownPilots
    QStringList problems;
};

// The table's rows from the same view the sheets are built from.
SquadronRoster rosterOf(const CampaignView &view, const TTextData &statuses, const RegionalFormat &format);
// Reads the campaign once and builds its table. Throws vz::Error as loadCampaignView does.
SquadronRoster loadRoster(const QString &path, const EditorTables &tables, const TTextData &statuses,
                          const RegionalFormat &format);

// Lower case without accents, for sorting and filtering names as a reader compares them.
QString foldedForSearch(const QString &text);

// The squadron table for views: display texts, and through SortRole values that sort as numbers
// and dates (day numbers) do, through FilterRole the pilot's folded names.
class RosterTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        RankColumn,
        LastNameColumn,
        FirstNameColumn,
        NationalityColumn,
        ScoreColumn,
        ConfirmedColumn,
        ProbableColumn,
        MedalsColumn,
        FlyingTimeColumn,
        EnlistmentColumn,
        StatusColumn,
        PortraitColumn,
        ColumnCount
    };
    enum Role { SortRole = Qt::UserRole + 1, FilterRole, OffsetRole, TabRole };

    explicit RosterTableModel(QObject *parent = nullptr);

    void setRoster(SquadronRoster roster);
    const SquadronRoster &roster() const { return m_roster; }
    // The headers again in the language now installed.
    void retranslate();

    // The headers in the language installed (French without a translator).
    static QString columnTitle(int column);
    // What a cell shows; empty for a damaged record's values.
    static QString cellText(const RosterRow &row, int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SquadronRoster m_roster;
};

} // namespace vz
