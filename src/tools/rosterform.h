#pragma once

#include "campaign/campaignview.h"
#include "campaign/editorfolder.h"
#include "campaign/roster.h"
#include "campaign/rostercsv.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;

namespace vz::ui {

class CareerChartsWidget;

// The squadron window: every pilot of the tabs in one table that sorts and filters, and the
// career charts. Shown beside the main window, which hands it each campaign it reads.
class TRosterForm : public QDialog
{
    Q_OBJECT

public:
    // csvStyle: the separators of the language the windows speak now.
    explicit TRosterForm(std::function<CsvStyle()> csvStyle, QWidget *parent = nullptr);

    // The campaign the main window shows, after each of its reads: read again now when the
    // window is shown, else when it next is. The sort, the filter and the pilot selected stay.
    void setCampaign(const QString &path, const EditorTables &tables, const QString &tablesFolder);
    // The campaign shown cannot be read: the table empties and says why.
    void clearCampaign(const QString &why);

    // The record of the pilot selected; nothing when no row is.
    std::optional<qint64> selectedOffset() const;
    // The rows as shown: sorted and filtered.
    QVector<RosterRow> shownRows() const;
    const SquadronRoster &roster() const { return m_model->roster(); }

signals:
    // A row was opened (double click, Enter): the main window shows that pilot's tab.
    void pilotChosen(int tab);
    // "Fiche de service (PDF)…" for the pilot selected: the main window writes his record.
    void serviceRecordRequested(int tab);

public slots:
    void ExportCsvButtonClick();
    void RosterFilterEditChange(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void read();
    void selectOffset(qint64 offset);
    void showSelectedCareer();
    void showCount();
    // The service record needs one readable pilot selected.
    void enableServiceRecord();

    std::function<CsvStyle()> m_csvStyle;
    // What the next read reads; m_stale while the table does not show it yet.
    QString m_path;
    EditorTables m_tables;
    QString m_tablesFolder;
    bool m_stale = false;
    QString m_unreadable;
    CampaignView m_view;
    QString m_exportFolder; // where the last export of this run went

    RosterTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_filterLabel = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_problemsLabel = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_serviceRecordButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    CareerChartsWidget *m_charts = nullptr;
};

} // namespace vz::ui
