/*
 * Lists the bitmap names of a game's file list and explains the one selected. openViewer fills the
 * list through ReadFilelist, then has the squadron viewer load the names that BitmapsListBoxClick
 * later hands to decodeBitmapName, so it has to run before an entry is decoded. The decoded part
 * and owner stay in m_part and m_owner under the core's names, and showPartAndOwner turns them
 * into the interface language. A change of language can therefore show them again without decoding
 * anew.
 */
#include "tools/filelistviewer.h"

#include "campaign/error.h"
#include "campaign/filelist.h"
#include "widgets/seams.h"
#include "campaign/squadronfile.h"
#include "campaign/tables.h"
#include "tools/squadronviewer.h"
#include "widgets/retranslation.h"
#include "widgets/widgethelpers.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace vz::ui {

// The form keeps the squadrons pointer without a null check and uses it in openViewer and at each
// decoding, so that viewer must exist for as long as this one is used.
TFilelistEditorForm::TFilelistEditorForm(TSquadronEditorForm *squadrons, QWidget *parent)
    : QDialog(parent), m_squadrons(squadrons)
{
    setObjectName(QStringLiteral("TFilelistEditorForm"));
    setFixedSize(520, 400);

    m_fileLabel = label(this, "FileLabel", QString(), QRect(8, 8, 504, 18));
    m_numberOfFilesEdit = make<QLineEdit>(this, "NumberOfFilesEdit", QRect(8, 32, 120, 22));
    m_numberOfFilesEdit->setText(QStringLiteral("NumberOfFilesEdit"));
    label(this, "Label1", QString(), QRect(136, 32, 80, 22));
    m_bitmapsListBox = make<QListWidget>(this, "BitmapsListBox", QRect(8, 62, 180, 290));

    m_groupBox = make<QGroupBox>(this, "GroupBox1", QRect(196, 62, 316, 140));
    m_planeTypeLabel = label(m_groupBox, "PlaneTypeLabel", QString(), QRect(10, 28, 296, 22));
    m_planepartLabel = label(m_groupBox, "PlanepartLabel", QString(), QRect(10, 62, 296, 22));
    m_squadronAceLabel = label(m_groupBox, "SquadronAceLabel", QString(), QRect(10, 96, 296, 22));

    m_cancelButton = rejectButton(this, "BitBtn1", QString(), QRect(312, 364, 96, 28));
    m_okButton = acceptButton(this, "BitBtn2", QString(), QRect(416, 364, 96, 28));

    // A selection by mouse or keys; the focus alone does not select.
    connect(m_bitmapsListBox, &QListWidget::itemSelectionChanged, this, &TFilelistEditorForm::BitmapsListBoxClick);
    // A click on the entry already selected reads and shows it again, as a first click does.
    m_bitmapsListBox->viewport()->installEventFilter(this);
    // A click on another entry already decodes through itemSelectionChanged, and this handler must
    // not do it twice. With row 1 selected, a click on row 3 finds m_rowAtPress at 1 and does
    // nothing; a second click on row 3 finds 3 and decodes again.
    connect(m_bitmapsListBox, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == m_rowAtPress)
            BitmapsListBoxClick();
    });
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void TFilelistEditorForm::retranslateUi()
{
    setWindowTitle(tr("FileList Editor"));
    setPlaceholder(m_fileLabel, tr("Fichier ouvert"));
    childNamed<QLabel>(this, "Label1")->setText(tr("fichiers"));
    m_groupBox->setTitle(tr("Fichier sélectionné"));
    setPlaceholder(m_planeTypeLabel, tr("Type d'avion"));
    setPlaceholder(m_planepartLabel, tr("Partie de l'avion"));
    setPlaceholder(m_squadronAceLabel, tr("Escadrille ou as"));
    m_cancelButton->setText(tr("Annuler"));
    m_okButton->setText(tr("OK"));
    // Runs after the placeholders, so that a part and owner already decoded end up on the labels
    // in the new language.
    showPartAndOwner();
}

void TFilelistEditorForm::showPartAndOwner()
{
    // The core's French names, in the order of its tables; an owner may also be a squadron or an
    // ace, whose name stays as the game's files give it.
    const QStringList parts{
        tr("Fuselage "),
        tr("Aile supérieure dessus "),
        tr("Aile supérieure dessous "),
        tr("Aile intermédiaire dessus "),
        tr("Aile intermédiaire dessous "),
        tr("Aile inférieure dessus  "),
        tr("Aile inférieure dessous "),
        tr("Dérive "),
        tr("Roue"),
        tr("Empénage dessus "),
        tr("Empénage dessous "),
        tr("2nd Empénage dessus "),
        tr("2nd Empénage dessous "),
        tr("Aile supérieure dessus du cockpit "),
        tr("Aile supérieure dessous du cockpit"),
    };
    const QStringList owners{tr("Allemand"), tr("Français"), tr("Britannique"), tr("Américain"), tr("Général")};
    // A name missing from the core's table gives index -1, for which value() returns its second
    // argument, the name itself. This is how a squadron or an ace passes through untranslated. The
    // lists here must keep the order of the core's tables, or a name would be shown as another.
    if (!m_part.isEmpty())
        m_planepartLabel->setText(parts.value(tables::partNames().indexOf(m_part), m_part));
    if (!m_owner.isEmpty())
        m_squadronAceLabel->setText(owners.value(tables::defaultOwners().indexOf(m_owner), m_owner));
}

bool TFilelistEditorForm::openViewer(const QString &gameFolder)
{
    bool opened = false;
    guarded(this, [&] {
        const QString path = filelistPath(gameFolder);
        m_fileLabel->setText(QDir::toNativeSeparators(path));
        QStringList problems = ReadFilelist(path);
        problems += m_squadrons->ReadSquadrons(squadronFilePath(gameFolder));
        // Problems found in the files only warn, and the viewer still opens. An exception from
        // either reading skips the rest of the block and leaves opened false.
        if (!problems.isEmpty())
            seams().showWarning(this, problems.join(QLatin1Char('\n')));
        opened = true;
    });
    return opened;
}

QStringList TFilelistEditorForm::ReadFilelist(const QString &path)
{
    // Keeps clear() and addItems() from sending selection changes to BitmapsListBoxClick while the
    // list is being refilled.
    const QSignalBlocker blocker(m_bitmapsListBox);
    m_bitmapsListBox->clear();
    const FileList list = readFilelist(path);
    m_numberOfFilesEdit->setText(QString::number(list.count));
    m_bitmapsListBox->addItems(list.names());
    return filelistProblems(list);
}

void TFilelistEditorForm::BitmapsListBoxClick()
{
    const QList<QListWidgetItem *> selected = m_bitmapsListBox->selectedItems();
    if (selected.size() != 1)
        return;
    const BitmapDecoding decoding = decodeBitmapName(selected.first()->text(), m_squadrons->squadronNames());
    // Each piece of the decoding is optional. One that is absent leaves the label, or m_part and
    // m_owner, as the previous entry set them.
    if (decoding.plane)
        m_planeTypeLabel->setText(*decoding.plane);
    if (decoding.part)
        m_part = *decoding.part;
    if (decoding.owner)
        m_owner = *decoding.owner;
    showPartAndOwner();
    // Comes last, so that the pieces that could be decoded are on the labels before the error
    // appears.
    if (decoding.failure != BitmapDecoding::Failure::None)
        seams().showError(this, bitmapDecodingError(decoding));
}

bool TFilelistEditorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bitmapsListBox->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QList<QListWidgetItem *> selected = m_bitmapsListBox->selectedItems();
        // The filter sees the press before the list does, so this is still the old selection. The
        // value -1 stands for no single selection and matches no clicked row.
        m_rowAtPress = selected.size() == 1 ? m_bitmapsListBox->row(selected.first()) : -1;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vz::ui
