#pragma once

#include "campaign/pilotsheet.h"
#include "campaign/texttable.h"
#include "campaign/undo.h"

#include <QDialog>
#include <QString>
#include <QUndoCommand>

#include <functional>
#include <optional>

class QUndoStack;

class QPushButton;
class QUndoView;

namespace vz::ui {

// What the window showed of the values an edit changes, before or after it.
struct ShownValues
{
    std::optional<PilotSheet> sheet;
    QString currentDate;
};

// The text of an edit in the Édition menu and the history: "Score de Lefèvre : 1250 → 1234",
// "Victoire du 05/03/1917 rendue probable". statuses names the status codes.
QString editText(const edit::WrittenEdit &written, const ShownValues &before, const ShownValues &after,
                 const TTextData &statuses);

// One edit on the window's undo stack. Its undo and redo hand the record to step, which writes;
// the first redo, when the command is pushed, writes nothing: the edit is already in the file.
class EditCommand : public QUndoCommand
{
public:
    using Step = std::function<void(const edit::WrittenEdit &written, bool undo)>;

    EditCommand(edit::WrittenEdit written, const QString &text, Step step);
    void undo() override;
    void redo() override;

private:
    edit::WrittenEdit m_written;
    Step m_step;
    bool m_pushed = false;
};

// "Historique des modifications": the edits of the campaign shown, the current one selected; a
// click on a line undoes or redoes up to it.
class THistoryForm : public QDialog
{
    Q_OBJECT
public:
    THistoryForm(QUndoStack *stack, QWidget *parent);

private:
    void retranslateUi();

    QUndoView *m_view = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace vz::ui
