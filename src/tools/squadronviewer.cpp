/*
 * Builds a read-only dialog that lists the squadrons of a file and shows one record at a time.
 * openViewer sets the file path, has ReadSquadrons fill the list and the parallel offsets, then
 * shows the record at offset 0. Later selections go through SquadronsListBoxClick, which turns the
 * list row into an offset and hands it to SquadronFillForm. Values and plane lines arrive in
 * French and are put into the chosen language only for display, so a language change needs no new
 * read.
 */
#include "tools/squadronviewer.h"

#include "campaign/bytes.h"
#include "widgets/elidedwidgets.h"
#include "campaign/error.h"
#include "widgets/seams.h"
#include "campaign/squadronfile.h"
#include "campaign/tables.h"
#include "widgets/retranslation.h"
#include "widgets/widgethelpers.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace vz::ui {

namespace {

// The box is editable so that it can show a value its list lacks, and NoInsert keeps typed text
// from becoming an item. Filling an empty combo selects its first item, hence the reset to -1; the
// edit text is set after it because the reset clears that text.
QComboBox *choice(QWidget *parent, const char *name, const QStringList &items, const QRect &geometry)
{
    auto *box = make<QComboBox>(parent, name, geometry);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QLatin1String(name));
    return box;
}

// The combo's text becomes the table's name for the value, or stays empty for a value out of it.
// The record names the value in French, as the core's tables do; the combo shows its own item,
// in the language chosen.
void showChoice(QComboBox *box, const QStringList &frenchItems, const QString &text)
{
    // The position in the French table picks the item: a text found at position 1 shows item 1,
    // whatever its language. A text that isn't in the table gives -1 and is shown as it came.
    const int index = text.isEmpty() ? -1 : int(frenchItems.indexOf(text));
    box->setCurrentIndex(index);
    box->setEditText(index >= 0 ? box->itemText(index) : text);
}

// The items in the language chosen; the text shown follows the item chosen.
void setItemTexts(QComboBox *box, const QStringList &items)
{
    // The shorter of the two lists sets the limit, so a difference in length leaves the remaining
    // items as they were.
    for (int i = 0; i < items.size() && i < box->count(); ++i)
        box->setItemText(i, items.at(i));
    if (box->currentIndex() >= 0)
        box->setEditText(box->currentText());
}

} // namespace

// The labels are created without text and get it from retranslateUi, which finds them again by
// object name; a name changed here must be changed there too.
TSquadronEditorForm::TSquadronEditorForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSquadronEditorForm"));
    setFixedSize(660, 432);

    label(this, "Label1", QString(), QRect(8, 8, 200, 16));
    m_squadronsListBox = make<QListWidget>(this, "SquadronsListBox", QRect(8, 26, 220, 358));

    m_descriptionGroupBox = make<QGroupBox>(this, "SquaddescriptionGroupBox", QRect(236, 8, 416, 376));
    QGroupBox *box = m_descriptionGroupBox;
    label(box, "Label2", QString(), QRect(10, 26, 170, 20));
    m_squadIdLabel = label(box, "SquadIDLabel", QString(), QRect(184, 26, 220, 20));
    label(box, "Label8", QString(), QRect(10, 52, 170, 22));
    m_squadronNameEdit = make<ShownValueEdit>(box, "SquadronNameEdit", QRect(184, 52, 222, 22));
    m_squadronNameEdit->setText(QStringLiteral("SquadronNameEdit"));
    label(box, "Label3", QString(), QRect(10, 80, 170, 22));
    m_typeComboBox = choice(box, "SquadronTypeComboBox", tables::squadronTypes(), QRect(184, 80, 222, 22));
    label(box, "Label6", QString(), QRect(10, 108, 170, 22));
    m_nationalityComboBox =
        choice(box, "SquadronNationalityComboBox", tables::squadronNationalities(), QRect(184, 108, 222, 22));
    label(box, "Label7", QString(), QRect(10, 136, 170, 22));
    m_qualityComboBox = choice(box, "SquadronQualityComboBox", tables::squadronQualities(), QRect(184, 136, 222, 22));
    label(box, "Label4", QString(), QRect(10, 166, 396, 16));
    m_airfieldsListBox = make<QListWidget>(box, "AirfieldsListBox", QRect(10, 184, 396, 80));
    label(box, "Label5", QString(), QRect(10, 270, 396, 16));
    m_planesListBox = make<QListWidget>(box, "PlanesListBox", QRect(10, 288, 396, 80));

    m_okButton = acceptButton(this, "BitBtn1", QString(), QRect(452, 396, 96, 28));
    m_cancelButton = rejectButton(this, "BitBtn2", QString(), QRect(556, 396, 96, 28));

    // A selection by mouse or keys; the focus alone does not select.
    connect(m_squadronsListBox, &QListWidget::itemSelectionChanged, this, &TSquadronEditorForm::SquadronsListBoxClick);
    // A click on the entry already selected reads and shows it again, as a first click does.
    m_squadronsListBox->viewport()->installEventFilter(this);
    // The press records the row selected before the click. With row 1 selected, a click on row 3
    // reads the record through the selection signal, and 3 differs from 1, so it isn't read twice.
    // A second click on row 3 changes no selection, but 3 now equals the recorded row and the
    // record is read again.
    connect(m_squadronsListBox, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == m_rowAtPress)
            SquadronsListBoxClick();
    });
    // Called once by hand for the first texts, after every control exists, since it uses them all.
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TSquadronEditorForm::retranslateUi()
{
    setWindowTitle(tr("SquadronsForm"));
    childNamed<QLabel>(this, "Label1")->setText(tr("Liste des escadrilles"));
    m_descriptionGroupBox->setTitle(tr("Escadrille sélectionnée"));
    childNamed<QLabel>(this, "Label2")->setText(tr("Identificateur"));
    setPlaceholder(m_squadIdLabel, tr("???"));
    childNamed<QLabel>(this, "Label8")->setText(tr("Nom de l'escadrille"));
    childNamed<QLabel>(this, "Label3")->setText(tr("Types d'escadrilles"));
    childNamed<QLabel>(this, "Label6")->setText(tr("Nationalité de l'escadrille"));
    childNamed<QLabel>(this, "Label7")->setText(tr("Qualité de l'escadrille"));
    childNamed<QLabel>(this, "Label4")->setText(tr("Terrains de l'escadrille"));
    childNamed<QLabel>(this, "Label5")->setText(tr("Appareils de l'escadrille"));
    // The core's tables, in the same order.
    setItemTexts(m_typeComboBox,
                 {tr("Bombardement"), tr("Chasse"), tr("Reconnaissance"), tr("Bombardement/Reconnaissance")});
    // showChoice uses positions in the French tables as item indexes, so the order here must
    // follow them; a swapped pair would show the wrong value without any error.
    setItemTexts(m_nationalityComboBox, {tr("Allemand"), tr("Français"), tr("Britannique"), tr("US")});
    setItemTexts(m_qualityComboBox, {tr("Médiocre"), tr("Passable"), tr("Moyenne"), tr("Bonne"), tr("Elite")});
    // Each line is made again from the French original, not from the text on screen, so repeated
    // language changes don't build on one another.
    for (int i = 0; i < m_planeLines.size() && i < m_planesListBox->count(); ++i)
        m_planesListBox->item(i)->setText(shownPlaneLine(m_planeLines.at(i)));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Annuler"));
}

bool TSquadronEditorForm::openViewer(const QString &gameFolder)
{
    bool opened = false;
    guarded(this, [&] {
        const QString path = squadronFilePath(gameFolder);
        // Set before the first record is shown, because SquadronFillForm takes its file from this
        // member.
        m_filePath = path;
        const QStringList problems = ReadSquadrons(path);
        if (!problems.isEmpty())
            seams().showWarning(this, problems.join(QLatin1Char('\n')));
        // Problems in the list only warn, but an error thrown here skips the next line, so the
        // result stays false.
        SquadronFillForm(0);
        opened = true;
    });
    return opened;
}

QStringList TSquadronEditorForm::ReadSquadrons(const QString &path)
{
    // Holds back the list's signals so that the selection slot can't run while the names and
    // offsets are out of step.
    const QSignalBlocker blocker(m_squadronsListBox);
    m_squadronsListBox->clear();
    // Names and offsets are both emptied before the read, so if it throws, no old offset remains
    // beside an empty list.
    m_offsets.clear();
    const SquadronList list = readSquadronNames(path);
    m_squadronsListBox->addItems(list.names());
    m_offsets = QVector<qint64>(list.offsets.begin(), list.offsets.end());
    return squadronProblemTexts(list);
}

void TSquadronEditorForm::SquadronFillForm(qint64 offset)
{
    // Emptied before the file is read, so a failed read leaves no planes or airfields of the
    // previous squadron. The list and m_planeLines are cleared together because retranslateUi
    // pairs them by row.
    m_planesListBox->clear();
    m_planeLines.clear();
    m_airfieldsListBox->clear();
    // The file is read afresh for each record, while the offsets remain those of the last
    // ReadSquadrons.
    const Bytes bytes = readFileBytes(m_filePath);
    const SquadronRecord record = squadronRecord(bytes, offset);
    m_squadronNameEdit->setText(record.name);
    m_squadIdLabel->setText(record.identifier);
    showChoice(m_typeComboBox, tables::squadronTypes(), record.type);
    showChoice(m_nationalityComboBox, tables::squadronNationalities(), record.nationality);
    showChoice(m_qualityComboBox, tables::squadronQualities(), record.quality);
    m_airfieldsListBox->addItems(squadronAirfieldLines(record));
    m_planeLines = squadronPlaneLines(record);
    for (const QString &line : m_planeLines)
        m_planesListBox->addItem(shownPlaneLine(line));
    // Thrown last, so the fields that could be read are already on screen when the error is
    // reported.
    if (record.stop != SquadronRecord::Stop::None)
        throw Error(squadronRecordError(record));
}

QString TSquadronEditorForm::shownPlaneLine(const QString &line)
{
    // The core writes "Du " + from + "au " + to + plane, in French as the CLI gives it; the
    // dates hold no "au ", so the two words can be said in the language chosen.
    const qsizetype to = line.indexOf(QLatin1String("au "), 3);
    if (!line.startsWith(QLatin1String("Du ")) || to < 0)
        return line;
    // In "Du 1 mai au 3 juin Spad", "au " is found at 9: %1 becomes "1 mai " and %2 "3 juin Spad".
    // The first part keeps its trailing space, which is why the pattern has none before "au".
    return tr("Du %1au %2").arg(line.mid(3, to - 3), line.mid(to + 3));
}

QStringList TSquadronEditorForm::squadronNames() const
{
    QStringList names;
    for (int i = 0; i < m_squadronsListBox->count(); ++i)
        names.append(m_squadronsListBox->item(i)->text());
    return names;
}

void TSquadronEditorForm::SquadronsListBoxClick()
{
    // An emptied selection also raises the signal; the record last shown then stays.
    const QList<QListWidgetItem *> selected = m_squadronsListBox->selectedItems();
    if (selected.size() != 1)
        return;
    const int index = m_squadronsListBox->row(selected.first());
    guarded(this, [&] {
        // Checked inside guarded, so a row without an offset is reported like a failed read.
        if (index < 0 || index >= m_offsets.size())
            throw Error(msg::listIndex(index));
        SquadronFillForm(m_offsets.at(index));
    });
}

// The filter sees the press before the list does, so the selection is still the old one. With
// nothing selected it stores -1, which no clicked row equals. The event is passed on, so the list
// still handles it.
bool TSquadronEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_squadronsListBox->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QList<QListWidgetItem *> selected = m_squadronsListBox->selectedItems();
        m_rowAtPress = selected.size() == 1 ? m_squadronsListBox->row(selected.first()) : -1;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vz::ui
