/*
 * Turns an edit already written to the campaign into a line of the undo history. editText words
 * the difference between the values shown before and after the write; EditCommand carries that
 * text, the record of the write and the function that replays it; THistoryForm lists the commands
 * of the stack. Nothing here writes to the file: a command passes its record to its step, with a
 * flag that tells undo from redo.
 */
#include "app/edithistory.h"

#include "widgets/retranslation.h"

#include <QEvent>
#include <QPushButton>
#include <QUndoStack>
#include <QUndoView>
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

// A code the table has no name for is shown as its number, so "?" is left for a sheet or a status
// that is missing.
QString statusName(const std::optional<PilotSheet> &sheet, const TTextData &statuses)
{
    if (!sheet || !sheet->status)
        return Unknown;
    const QString name = statuses.LookupCode(sheet->status->code);
    return name.isEmpty() ? QString::number(sheet->status->code) : name;
}

QString victoryDate(const std::optional<PilotSheet> &sheet, int victory)
{
    if (!sheet || victory < 0 || victory >= sheet->victories.size())
        return Unknown;
    // A victory line starts with its date, two blanks, then the plane.
    return orUnknown(sheet->victories.at(victory).text.section(QStringLiteral("  "), 0, 0).trimmed());
}

} // namespace

QString editText(const edit::WrittenEdit &written, const ShownValues &before, const ShownValues &after,
                 const TTextData &statuses)
{
    const auto value = [](const std::optional<PilotSheet> &sheet, auto field) {
        return sheet ? orUnknown(field(*sheet)) : Unknown;
    };
    // A sheet that could not be read shows "?" on its own side: "Score de Lefèvre : 1250 → ?". The
    // three texts go into a single arg call, so a "%1" inside a name is not replaced in its turn.
    const auto change = [&](const QString &what, auto field) {
        return THistoryForm::tr("%1 : %2 → %3").arg(what, value(before.sheet, field), value(after.sheet, field));
    };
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
    // The index counts in the list as it stood before the write, so this case and the next look
    // the date up in the earlier sheet.
    case Change::VictoryProbable:
        return THistoryForm::tr("Victoire du %1 rendue probable").arg(victoryDate(before.sheet, written.victory));
    case Change::VictoryErased:
        return THistoryForm::tr("Victoire du %1 effacée").arg(victoryDate(before.sheet, written.victory));
    case Change::Portrait:
        return change(THistoryForm::tr("Portrait de %1").arg(pilot), [](const PilotSheet &s) { return s.portrait; });
    }
    return QString();
}

EditCommand::EditCommand(edit::WrittenEdit written, const QString &text, Step step)
    : m_written(std::move(written)), m_step(std::move(step))
{
    setText(text);
}

void EditCommand::undo()
{
    m_step(m_written, true);
}

// QUndoStack::push itself calls redo. The flag absorbs that one call and is never cleared, so a
// redo that follows an undo does write.
void EditCommand::redo()
{
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_step(m_written, false);
}

// The view works on the window's own stack. Clicking a line three steps back calls undo on three
// commands in turn, hence three calls of their step.
THistoryForm::THistoryForm(QUndoStack *stack, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("THistoryForm"));
    auto *layout = new QVBoxLayout(this);
    m_view = new QUndoView(stack, this);
    m_view->setObjectName(QStringLiteral("HistoryView"));
    layout->addWidget(m_view);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    resize(420, 320);
    retranslateUi();
    onLanguageChange(this, [this] { retranslateUi(); });
}

void THistoryForm::retranslateUi()
{
    setWindowTitle(tr("Historique des modifications"));
    // The first line stands for the file as it was read, before any edit of this history.
    m_view->setEmptyLabel(tr("Campagne telle que lue"));
    m_closeButton->setText(tr("Fermer"));
}

} // namespace vz::ui
