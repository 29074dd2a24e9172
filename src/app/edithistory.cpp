/*
 * Puts a written edit into words, holds it as a command on the undo stack, and lists that stack in
 * a dialog. The text compares what the window showed before and after the write; the command keeps
 * the function that builds it, so it can be asked for again in another language. The dialog keeps
 * no history of its own: clicks, Enter and shortcuts move the stack's index, and the stack's
 * signals then redraw the list. List row n stands for stack index n, that is, the state with the
 * first n edits applied.
 */
#include "app/edithistory.h"

#include "widgets/retranslation.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QUndoStack>
#include <QVBoxLayout>

#include <utility>

namespace vz::ui {

namespace {

using Change = edit::WrittenEdit::Change;

const QString Unknown = QStringLiteral("?");

QString orUnknown(const QString &text)
{
    return text.isEmpty() ? Unknown : text;
}

// Falls back in two steps: "?" when the sheet or its status is absent, the bare number when the
// table has no name for the code, so code 7 without an entry reads "7".
QString statusName(const std::optional<PilotSheet> &sheet, const TTextData &statuses)
{
    if (!sheet || !sheet->status)
        return Unknown;
    const QString name = statuses.LookupCode(sheet->status->code);
    return name.isEmpty() ? QString::number(sheet->status->code) : name;
}

// The index is checked against the sheet given, as a victory number may not fit it. For a line
// "05/03/1917  Spad", the part before the double blank gives "05/03/1917".
QString victoryDate(const std::optional<PilotSheet> &sheet, int victory)
{
    if (!sheet || victory < 0 || victory >= sheet->victories.size())
        return Unknown;
    // A victory line starts with its date, two blanks, then the plane.
    return orUnknown(victoryLineText(sheet->victories.at(victory)).section(QStringLiteral("  "), 0, 0).trimmed());
}

} // namespace

QString editText(const edit::WrittenEdit &written, const ShownValues &before, const ShownValues &after,
                 const TTextData &statuses)
{
    const auto value = [](const std::optional<PilotSheet> &sheet, auto field) {
        return sheet ? orUnknown(field(*sheet)) : Unknown;
    };
    // The three values go in through one arg() call, so a "%2" inside a name is shown as it is and
    // not taken for a placeholder.
    const auto change = [&](const QString &what, auto field) {
        return THistoryForm::tr("%1 : %2 → %3").arg(what, value(before.sheet, field), value(after.sheet, field));
    };
    // The pilot is named from the sheet before the edit.
    const QString pilot = value(before.sheet, [](const PilotSheet &s) { return s.lastName; });
    switch (written.change) {
    case Change::Names:
        return change(THistoryForm::tr("Nom"),
                      [](const PilotSheet &s) { return s.lastName + QLatin1Char(' ') + s.firstName; });
    case Change::Score:
        return change(THistoryForm::tr("Score de %1").arg(pilot), [](const PilotSheet &s) { return s.scoreShown; });
    case Change::CurrentDate:
        return THistoryForm::tr("Date courante : %1 → %2")
            .arg(orUnknown(before.currentDate), orUnknown(after.currentDate));
    case Change::Enlistment:
        return change(THistoryForm::tr("Date d'engagement de %1").arg(pilot),
                      [](const PilotSheet &s) { return s.enlistment.shown; });
    case Change::Status:
        return THistoryForm::tr("Statut de %1 : %2 → %3")
            .arg(pilot, statusName(before.sheet, statuses), statusName(after.sheet, statuses));
    case Change::VictoryProbable:
        // The date is looked up in the earlier sheet, where written.victory still points at the
        // line the edit touched.
        return THistoryForm::tr("Victoire de %1 du %2 rendue probable")
            .arg(pilot, victoryDate(before.sheet, written.victory));
    case Change::VictoryErased:
        return THistoryForm::tr("Victoire de %1 du %2 effacée").arg(pilot, victoryDate(before.sheet, written.victory));
    case Change::Portrait:
        return change(THistoryForm::tr("Portrait de %1").arg(pilot), [](const PilotSheet &s) { return s.portrait; });
    }
    return QString();
}

EditCommand::EditCommand(edit::WrittenEdit written, Text text, Step step)
    : m_written(std::move(written)), m_text(std::move(text)), m_step(std::move(step))
{
    // Uses the members, since the parameters have been moved from. The text function runs here
    // already, so it must be callable before the command is pushed.
    setText(m_text());
}

void EditCommand::undo()
{
    m_step(m_written, true, text());
}

void EditCommand::redo()
{
    // QUndoStack::push() calls redo() at once. That call only sets the flag; later ones, each
    // after an undo, reach m_step.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_step(m_written, false, text());
}

THistoryForm::THistoryForm(QUndoStack *stack, QWidget *parent) : QDialog(parent), m_stack(stack)
{
    setObjectName(QStringLiteral("THistoryForm"));
    auto *layout = new QVBoxLayout(this);
    m_view = new QListWidget(this);
    m_view->setObjectName(QStringLiteral("HistoryView"));
    m_view->installEventFilter(this);
    layout->addWidget(m_view);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    // An auto-default button would be pressed by Enter in the dialog.
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    connect(m_view, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { moveTo(m_view->row(item)); });

    // The window has the focus, not the main window: its keys would not reach the Édition menu.
    auto *undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(undo, &QShortcut::activated, m_stack, &QUndoStack::undo);
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto *redo = new QShortcut(keys, this);
        connect(redo, &QShortcut::activated, m_stack, &QUndoStack::redo);
    }
    connect(m_stack, &QUndoStack::indexChanged, this, &THistoryForm::refresh);
    connect(m_stack, &QUndoStack::undoTextChanged, this, &THistoryForm::refresh);
    connect(m_stack, &QUndoStack::redoTextChanged, this, &THistoryForm::refresh);
    resize(420, 320);
    // Comes after both widgets are made, as it sets the button's text and fills the list.
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void THistoryForm::retranslateUi()
{
    setWindowTitle(tr("Historique des modifications"));
    m_closeButton->setText(tr("Fermer"));
    refresh();
}

void THistoryForm::refresh()
{
    // The first line stands for the file as it was read, before any edit of this history.
    QStringList texts{tr("Campagne telle que lue")};
    for (int i = 0; i < m_stack->count(); ++i)
        texts << m_stack->text(i);
    // Keeps the list's own signals quiet while rows and selection change.
    const QSignalBlocker blocker(m_view);
    // Existing rows are reused and only the difference is added or removed. takeItem() hands over
    // ownership, hence the delete.
    while (m_view->count() > texts.size())
        delete m_view->takeItem(m_view->count() - 1);
    while (m_view->count() < texts.size())
        m_view->addItem(QString());
    const QColor undone = palette().color(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < texts.size(); ++row) {
        QListWidgetItem *item = m_view->item(row);
        item->setText(texts.at(row));
        // With three edits and index 1, row 1 is current and rows 2 and 3 are grey. The empty
        // brush restores the normal colour of a reused row that was grey before.
        item->setForeground(row > m_stack->index() ? QBrush(undone) : QBrush());
    }
    m_view->setCurrentRow(m_stack->index());
}

void THistoryForm::moveTo(int row)
{
    // Row count() is valid: it means every edit is applied. setIndex() undoes or redoes one
    // command at a time, so going from 3 to 1 runs two undos.
    if (row >= 0 && row <= m_stack->count())
        m_stack->setIndex(row);
}

bool THistoryForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            moveTo(m_view->currentRow());
            // Enter stops here, so neither the list nor the dialog acts on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vz::ui
