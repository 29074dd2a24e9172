/*
 * Shows a campaign's pilots in a table that can be sorted and filtered, with charts of the
 * selected pilot's career on a second tab. setCampaign only notes what to load; read() does the
 * loading, at once if the window is visible and otherwise when it is next shown. The data goes
 * from m_view into the model and through the proxy to the table, so the table's row numbers are
 * the proxy's and not the roster's. A selected pilot is therefore remembered by offset, which
 * still finds the row after a reload or a new filter. Other windows learn of a chosen pilot
 * through signals that carry the tab number.
 */
#include "tools/rosterform.h"

#include "campaign/error.h"
#include "campaign/regionalformat.h"
#include "widgets/careerchartswidget.h"
#include "widgets/retranslation.h"
#include "widgets/seams.h"
#include "widgets/widgethelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vz::ui {

TRosterForm::TRosterForm(std::function<CsvStyle()> csvStyle, QWidget *parent)
    : QDialog(parent), m_csvStyle(std::move(csvStyle))
{
    setObjectName(QStringLiteral("TRosterForm"));
    // A window of its own beside the main window, which stays usable.
    setModal(false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    resize(980, 560);

    m_model = new RosterTableModel(this);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(RosterTableModel::SortRole);
    // Sorting and filtering each read a role of their own from the model, so neither depends on
    // the text displayed in the cells.
    m_proxy->setFilterRole(RosterTableModel::FilterRole);

    auto *layout = new QVBoxLayout(this);
    m_tabs = named<QTabWidget>(this, "RosterTabWidget");
    layout->addWidget(m_tabs);

    auto *tablePage = named<QWidget>(m_tabs, "TablePage");
    auto *tableLayout = new QVBoxLayout(tablePage);
    auto *filterRow = new QHBoxLayout;
    m_filterLabel = label(tablePage, "RosterFilterLabel", QString());
    m_filterEdit = lineEdit(tablePage, "RosterFilterEdit", 60);
    m_filterEdit->setClearButtonEnabled(true);
    m_filterLabel->setBuddy(m_filterEdit);
    m_countLabel = label(tablePage, "RosterCountLabel", QString());
    filterRow->addWidget(m_filterLabel);
    filterRow->addWidget(m_filterEdit, 1);
    filterRow->addWidget(m_countLabel);
    tableLayout->addLayout(filterRow);

    m_table = named<QTableView>(tablePage, "RosterTableView");
    m_table->setModel(m_proxy);
    // Turning sorting on sorts at once by the header's current section, so the call that resets it
    // to column -1 has to come after this one.
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(-1, Qt::AscendingOrder); // the tabs' order until a header is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With cell navigation off, Tab leaves the table, which the tab order set further down relies
    // on.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setHighlightSections(false);
    tableLayout->addWidget(m_table, 1);
    m_problemsLabel = label(tablePage, "RosterProblemsLabel", QString());
    m_problemsLabel->setWordWrap(true);
    m_problemsLabel->hide();
    tableLayout->addWidget(m_problemsLabel);
    // The order of the addTab calls matters: retranslateUi and the Find shortcut address the table
    // as tab 0 and the charts as tab 1.
    m_tabs->addTab(tablePage, QString());

    m_charts = named<CareerChartsWidget>(m_tabs, "CareerChartsWidget");
    m_tabs->addTab(m_charts, QString());

    m_exportButton = button(this, "ExportCsvButton", QString());
    m_serviceRecordButton = button(this, "ServiceRecordButton", QString());
    m_serviceRecordButton->setEnabled(false);
    m_closeButton = button(this, "CloseButton", QString());
    for (QPushButton *b : {m_exportButton, m_serviceRecordButton, m_closeButton})
        b->setAutoDefault(false); // Enter opens the row, it presses no button
    layout->addLayout(buttonRow({m_exportButton, m_serviceRecordButton, m_closeButton}));

    // Each call puts its second widget right after its first, so the calls must follow the chain
    // from start to end.
    setTabOrder(m_filterEdit, m_table);
    setTabOrder(m_table, m_exportButton);
    setTabOrder(m_exportButton, m_serviceRecordButton);
    setTabOrder(m_serviceRecordButton, m_closeButton);
    setTabOrder(m_closeButton, m_tabs);

    auto *findShortcut = new QShortcut(QKeySequence::Find, this);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        m_tabs->setCurrentIndex(0);
        m_filterEdit->setFocus(Qt::ShortcutFocusReason);
        m_filterEdit->selectAll();
    });
    // Down from the filter goes to the rows, as in a search field of a list.
    m_filterEdit->installEventFilter(this);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &TRosterForm::RosterFilterEditChange);
    connect(m_filterEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_proxy->rowCount() > 0) {
            m_table->setFocus(Qt::OtherFocusReason);
            if (!m_table->currentIndex().isValid())
                m_table->selectRow(0);
        }
    });
    // activated comes with a double click and with Enter, as the style has it.
    connect(m_table, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { emit pilotChosen(index.data(RosterTableModel::TabRole).toInt()); });
    // setModel gives the table a new selection model, so these connections must be made after it.
    // Both signals are needed: a Ctrl+click can deselect a row that stays current, which changes
    // the selection but not the current row.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TRosterForm::showSelectedCareer);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TRosterForm::enableServiceRecord);
    connect(m_exportButton, &QPushButton::clicked, this, &TRosterForm::ExportCsvButtonClick);
    connect(m_serviceRecordButton, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_table->selectionModel()->currentIndex();
        if (current.isValid())
            emit serviceRecordRequested(current.data(RosterTableModel::TabRole).toInt());
    });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    // Comes once all the widgets, the model and the proxy exist, because it sets texts on them and
    // ends by counting the rows.
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TRosterForm::retranslateUi()
{
    setWindowTitle(tr("Escadrille"));
    m_tabs->setTabText(0, tr("Tableau"));
    m_tabs->setTabText(1, tr("Carrière"));
    m_filterLabel->setText(tr("&Filtrer :"));
    m_filterEdit->setPlaceholderText(tr("Nom ou prénom"));
    m_filterEdit->setToolTip(tr("Garde les pilotes dont le nom ou le prénom contient ce texte, sans regarder "
                                "aux majuscules ni aux accents (Ctrl+F)"));
    m_table->setToolTip(tr("Double-clic ou Entrée : montrer l'onglet du pilote dans la fenêtre principale"));
    m_exportButton->setText(tr("Exporter en &CSV…"));
    m_serviceRecordButton->setText(tr("Fiche de service (&PDF)…"));
    m_closeButton->setText(tr("Fermer"));
    m_model->retranslate();
    showCount();
}

// A hidden window only becomes stale here, so several campaigns set in a row cost a single read at
// the next showing.
void TRosterForm::setCampaign(const QString &path, const EditorTables &tables, const QString &tablesFolder)
{
    m_path = path;
    m_tables = tables;
    m_tablesFolder = tablesFolder;
    m_unreadable.clear();
    m_stale = true;
    if (isVisible())
        read();
}

void TRosterForm::clearCampaign(const QString &why)
{
    m_path.clear();
    m_unreadable = why;
    // Nothing is left to load, so later showings do not try again; the reason stays on view until
    // setCampaign is called.
    m_stale = false;
    m_view = {};
    m_model->setRoster({});
    // The tab number -1 tells the charts that no pilot is selected.
    m_charts->setData(m_view, -1);
    enableServiceRecord();
    m_problemsLabel->setText(why);
    m_problemsLabel->setVisible(!why.isEmpty());
    showCount();
}

void TRosterForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A show event also comes when a minimized window is restored; the flag keeps that from
    // reading the campaign again.
    if (m_stale)
        read();
}

bool TRosterForm::eventFilter(QObject *watched, QEvent *event)
{
    // With no rows to go to, Down is left to the edit field. Otherwise the key is consumed, and
    // the first row is selected only if the table has no current row yet.
    if (watched == m_filterEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down && m_proxy->rowCount() > 0) {
        m_table->setFocus(Qt::OtherFocusReason);
        if (!m_table->currentIndex().isValid())
            m_table->selectRow(0);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TRosterForm::read()
{
    // Cleared before loading, so that a campaign that fails to load is not tried again at every
    // showing.
    m_stale = false;
    // Must be taken before setRoster replaces the rows it is read from.
    const std::optional<qint64> selected = selectedOffset();
    TTextData statuses;
    try {
        // The name is appended without a separator, so m_tablesFolder has to end with one.
        statuses.LoadFromFile(m_tablesFolder + QStringLiteral("Status.txt"));
    } catch (const Error &) {
        // The sheet's status button tells of a missing table; here the code stands in.
    }
    // One format serves both the view and the roster, so the two are built with the same regional
    // settings.
    const RegionalFormat format;
    try {
        m_view = loadCampaignView(m_path, m_tables, format);
    } catch (const Error &e) {
        clearCampaign(e.message());
        return;
    } catch (const std::bad_alloc &) {
        clearCampaign(outOfMemoryMessage());
        return;
    }
    m_model->setRoster(rosterOf(m_view, statuses, format));
    const QStringList &problems = m_model->roster().problems;
    m_problemsLabel->setText(problems.join(QLatin1Char('\n')));
    m_problemsLabel->setVisible(!problems.isEmpty());
    m_table->resizeColumnsToContents();
    if (selected)
        selectOffset(*selected);
    // Called directly because the charts need the new data even when no row was selected or the
    // pilot is gone, cases in which selectOffset changes nothing and sends no signal.
    showSelectedCareer();
    showCount();
}

// Gives the offset of the current row only if that row is also selected, since a row can stay
// current after it is deselected.
std::optional<qint64> TRosterForm::selectedOffset() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    if (!current.isValid() || !m_table->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return std::nullopt;
    return current.data(RosterTableModel::OffsetRole).toLongLong();
}

// Searches the rows the table shows, since a pilot's row number changes with the sorting and the
// filter. If the offset is not among them, as when the filter hides the pilot, the selection is
// left alone.
void TRosterForm::selectOffset(qint64 offset)
{
    for (int r = 0; r < m_proxy->rowCount(); ++r) {
        const QModelIndex index = m_proxy->index(r, 0);
        if (index.data(RosterTableModel::OffsetRole).toLongLong() == offset) {
            m_table->selectionModel()->setCurrentIndex(index,
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_table->scrollTo(index);
            return;
        }
    }
}

void TRosterForm::showSelectedCareer()
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    // This goes by the current row, selected or not, so deselecting a row keeps its charts while
    // the service record button is disabled.
    m_charts->setData(m_view, current.isValid() ? current.data(RosterTableModel::TabRole).toInt() : -1);
    enableServiceRecord();
}

void TRosterForm::enableServiceRecord()
{
    const std::optional<qint64> selected = selectedOffset();
    bool readable = false;
    if (selected) {
        // The button needs a selected pilot whose roster row carries no error. The search goes
        // through the model's rows, so it does not depend on the filter or the sorting.
        for (const RosterRow &row : m_model->roster().rows)
            readable = readable || (row.offset == *selected && row.error.isEmpty());
    }
    m_serviceRecordButton->setEnabled(readable);
}

void TRosterForm::showCount()
{
    const int all = m_model->rowCount();
    const int shown = m_proxy->rowCount();
    // With 12 pilots and a filter that matches 3, the label reads "3 pilotes sur 12"; when all are
    // shown it reads "12 pilotes".
    m_countLabel->setText(shown == all ? tr("%1 pilotes").arg(all) : tr("%1 pilotes sur %2").arg(shown).arg(all));
}

void TRosterForm::RosterFilterEditChange(const QString &text)
{
    // Taken before the filter changes, since hiding a row also drops its selection.
    const std::optional<qint64> selected = selectedOffset();
    // The proxy matches case-sensitively and, by default, on column 0 only, so ignoring capitals
    // and accents rests on the folding. The model's filter text must be folded in the same way. A
    // fixed string also makes characters such as "." or "*" match literally.
    m_proxy->setFilterFixedString(foldedForSearch(text));
    if (selected)
        selectOffset(*selected);
    showCount();
}

QVector<RosterRow> TRosterForm::shownRows() const
{
    QVector<RosterRow> rows;
    rows.reserve(m_proxy->rowCount());
    // Goes through the rows in the order shown, so an export follows the filter and the sorting.
    // Each proxy row must be mapped back before it can index the roster: in a sorted table, row 0
    // may be roster row 5.
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        rows.append(m_model->roster().rows.at(m_proxy->mapToSource(m_proxy->index(r, 0)).row()));
    return rows;
}

void TRosterForm::ExportCsvButtonClick()
{
    guarded(this, [this] {
        // The user's documents, never the game folder, unless an export of this run went elsewhere.
        QString folder = m_exportFolder;
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // completeBaseName drops only the last suffix, so a file named "a.b.dat" gives "a.b".
        const QString campaign = m_path.isEmpty() ? tr("campagne") : QFileInfo(m_path).completeBaseName();
        const QString suggested = QDir(folder).filePath(tr("Escadrille - %1.csv").arg(campaign));
        const QString chosen =
            seams().chooseSaveFile(this, tr("Exporter en CSV"), suggested, tr("Fichiers CSV (*.csv)"));
        if (chosen.isEmpty())
            return;
        // The style is asked for at each export, so a changed setting takes effect without
        // reopening the window. Without a style function the French style is used.
        writeRosterCsv(chosen, shownRows(), m_csvStyle ? m_csvStyle() : CsvStyle::French);
        // Reached only once the file is written; a cancelled or failed export leaves the
        // remembered folder as it was.
        m_exportFolder = QFileInfo(chosen).absolutePath();
    });
}

} // namespace vz::ui
