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

class QListWidget;
class QPushButton;

namespace vz::ui {

// What the window showed of the values an edit changes, before or after it.
struct ShownValues
{
    std::optional<PilotSheet> sheet;
    QString currentDate;
};

// The text of an edit in the Édition menu and the history: "Score de Lefèvre : 1250 → 1234",
// "Victoire de Lefèvre du 05/03/1917 rendue probable", in the language shown. statuses names the
// status codes.
QString editText(const edit::WrittenEdit &written, const ShownValues &before, const ShownValues &after,
                 const TTextData &statuses);

// One edit on the window's undo stack. Its undo and redo hand the record to step, which writes;
// the first redo, when the command is pushed, writes nothing: the edit is already in the file.
class EditCommand : public QUndoCommand
{
public:
    // Gets the command's text, which retranslate() asks again in the language shown then.
    using Text = std::function<QString()>;
    using Step = std::function<void(const edit::WrittenEdit &written, bool undo, const QString &text)>;

    EditCommand(edit::WrittenEdit written, Text text, Step step);
    void undo() override;
    void redo() override;
    void retranslate() { setText(m_text()); }

private:
    edit::WrittenEdit m_written;
    Text m_text;
    Step m_step;
    bool m_pushed = false;
};

// "Historique des modifications": the edits of the campaign shown, the current one selected and
// those undone greyed. The arrow keys only move the selection; a click or Enter on a line undoes
// or redoes up to it, and Ctrl+Z, Ctrl+Y work here as in the main window.
class THistoryForm : public QDialog
{
    Q_OBJECT
public:
    THistoryForm(QUndoStack *stack, QWidget *parent);
    // Shows the stack's lines again (their texts change with the language).
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void moveTo(int row);

    QUndoStack *m_stack = nullptr;
    QListWidget *m_view = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace vz::ui
