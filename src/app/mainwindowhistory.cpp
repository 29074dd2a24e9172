// The main window's safety net: undo and redo of its edits.
#include "app/mainwindow.h"

#include "app/edithistory.h"
#include "campaign/error.h"
#include "widgets/seams.h"

#include <QStatusBar>
#include <QUndoStack>

#include <new>
#include <utility>

namespace vz::ui {

void TVEVoduroAppForm::HistoryItemClick()
{
    m_historyForm->show();
    m_historyForm->raise();
    m_historyForm->activateWindow();
}

void TVEVoduroAppForm::historyStep(const edit::WrittenEdit &written, bool undo)
{
    // A step refused stops the rest of this move (a click in the history undoes several edits):
    // nothing more is written.
    if (!m_historyError.isEmpty())
        return;
    try {
        if (undo)
            edit::undoEdit(m_campaignPath, written);
        else
            edit::redoEdit(m_campaignPath, written);
    } catch (const Error &e) {
        m_historyError = e.message();
    } catch (const std::bad_alloc &) {
        m_historyError = outOfMemoryMessage();
    }
    // The stack is still moving: it may neither be emptied nor wait on a message box now.
    if (!m_historyPending) {
        m_historyPending = true;
        QMetaObject::invokeMethod(this, &TVEVoduroAppForm::finishHistoryStep, Qt::QueuedConnection);
    }
}

void TVEVoduroAppForm::finishHistoryStep()
{
    m_historyPending = false;
    const int tab = currentTab();
    if (!m_historyError.isEmpty()) {
        // The stack now says a step was taken that the file does not hold: it is no guide any more.
        const QString error = std::exchange(m_historyError, QString());
        clearHistory(QStringLiteral("Historique des modifications vidé : la campagne ne contient plus ce qui y "
                                    "avait été écrit"));
        seams().showError(this, error);
    }
    reloadCampaign(tab);
}

void TVEVoduroAppForm::clearHistory(const QString &why)
{
    if (m_undoStack->count() == 0)
        return;
    m_undoStack->clear();
    statusBar()->showMessage(why);
}

} // namespace vz::ui
