#include "app/edithistory.h"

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
    const auto change = [&](const QString &what, auto field) {
        return QStringLiteral("%1 : %2 → %3").arg(what, value(before.sheet, field), value(after.sheet, field));
    };
    const QString pilot = value(before.sheet, [](const PilotSheet &s) { return s.lastName; });
    switch (written.change) {
    case Change::Names:
        return change(QStringLiteral("Nom"), [](const PilotSheet &s) { return s.lastName + QLatin1Char(' ') + s.firstName; });
    case Change::Score:
        return change(QStringLiteral("Score de %1").arg(pilot), [](const PilotSheet &s) { return s.scoreShown; });
    case Change::CurrentDate:
        return QStringLiteral("Date courante : %1 → %2").arg(orUnknown(before.currentDate), orUnknown(after.currentDate));
    case Change::Enlistment:
        return change(QStringLiteral("Date d'engagement de %1").arg(pilot),
                      [](const PilotSheet &s) { return s.enlistment.shown; });
    case Change::Status:
        return QStringLiteral("Statut de %1 : %2 → %3")
            .arg(pilot, statusName(before.sheet, statuses), statusName(after.sheet, statuses));
    case Change::VictoryProbable:
        return QStringLiteral("Victoire du %1 rendue probable").arg(victoryDate(before.sheet, written.victory));
    case Change::VictoryErased:
        return QStringLiteral("Victoire du %1 effacée").arg(victoryDate(before.sheet, written.victory));
    case Change::Portrait:
        return change(QStringLiteral("Portrait de %1").arg(pilot), [](const PilotSheet &s) { return s.portrait; });
    }
    return QString();
}

EditCommand::EditCommand(edit::WrittenEdit written, const QString &text, Step step)
    : m_written(std::move(written))
    , m_step(std::move(step))
{
    setText(text);
}

void EditCommand::undo()
{
    m_step(m_written, true);
}

void EditCommand::redo()
{
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_step(m_written, false);
}

THistoryForm::THistoryForm(QUndoStack *stack, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("THistoryForm"));
    setWindowTitle(QStringLiteral("Historique des modifications"));
    auto *layout = new QVBoxLayout(this);
    auto *view = new QUndoView(stack, this);
    view->setObjectName(QStringLiteral("HistoryView"));
    // The first line stands for the file as it was read, before any edit of this history.
    view->setEmptyLabel(QStringLiteral("Campagne telle que lue"));
    layout->addWidget(view);
    auto *close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(420, 320);
}

} // namespace vz::ui
