// The main window's safety net: undo and redo of its edits, and reading the campaign again when
// another program (the game) changes it on disk.
#include "app/mainwindow.h"

#include "app/campaignwatcher.h"
#include "app/edithistory.h"
#include "campaign/campaignview.h"
#include "campaign/error.h"
#include "widgets/seams.h"

#include <QApplication>
#include <QFileInfo>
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

void TVEVoduroAppForm::historyStep(const edit::WrittenEdit &written, bool undo, const QString &text)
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
        // The pilot's own offset is the same before and after the step: only later records move.
        if (written.pilotOffset >= 0)
            m_historyPilot = written.pilotOffset;
        m_historyDone = undo ? tr("Annulé : %1").arg(text) : tr("Rétabli : %1").arg(text);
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
    const qint64 pilot = std::exchange(m_historyPilot, -1);
    const QString done = std::exchange(m_historyDone, QString());
    int tab = currentTab();
    if (!m_historyError.isEmpty()) {
        // The stack now says a step was taken that the file does not hold: it is no guide any more.
        const QString error = std::exchange(m_historyError, QString());
        clearHistory(tr("Historique des modifications vidé : la campagne ne contient plus ce qui y "
                        "avait été écrit"));
        seams().showError(this, error);
        reloadCampaign(tab);
        return;
    }
    if (!LoadCampaign(m_campaignPath))
        return;
    // The pilot the step changed is shown, not the one that happened to be.
    for (int i = 0; pilot >= 0 && i < m_roster.size(); ++i) {
        if (m_roster.at(i).offset == pilot)
            tab = i;
    }
    if (tab < 0 || tab >= m_roster.size())
        tab = 0;
    if (m_roster.isEmpty())
        return;
    setCurrentTab(tab);
    FillFormPilot(m_roster.at(tab).offset);
    if (!done.isEmpty())
        statusBar()->showMessage(done);
}

void TVEVoduroAppForm::clearHistory(const QString &why)
{
    if (m_undoStack->count() == 0)
        return;
    m_undoStack->clear();
    statusBar()->showMessage(why);
}

void TVEVoduroAppForm::campaignChangedOnDisk()
{
    if (m_campaignPath.isEmpty())
        return;
    // An open dialog keeps the values it was opened on: its OK is then refused by the write's
    // own check, which reads the file again. An undo still moving reads it itself.
    if (QApplication::activeModalWidget() || m_historyPending) {
        m_watcher->retryLater();
        return;
    }
    const QFileInfo now(m_campaignPath);
    // Still gone once the changes have settled (a save renames its new file over the old one, so
    // the name is never missing while the game saves): nothing of it may stay on the screen.
    if (!now.exists()) {
        if (m_unreadable.isEmpty())
            showUnreadable(msg::cannotOpen(m_campaignPath));
        return;
    }
    // As the window last read it, after its own write as after any other read: nothing new.
    if (m_unreadable.isEmpty() && now.size() == m_stamp.size && now.lastModified() == m_stamp.modified)
        return;
    rereadAfterOutsideChange();
}

void TVEVoduroAppForm::rereadAfterOutsideChange()
{
    const int previousTab = currentTab();
    const std::optional<PilotSheet> previous = m_sheet;
    const bool hadHistory = m_undoStack->count() > 0;
    // The edits were made to a file that is no more.
    m_undoStack->clear();
    if (!LoadCampaign(m_campaignPath))
        return;
    if (m_roster.isEmpty())
        return;
    // The same pilot, found by name: the game may have moved the records, or promoted the pilot.
    int tab = previousTab >= 0 && previousTab < m_roster.size() ? previousTab : 0;
    if (previous) {
        QVector<int> order{tab};
        for (int i = 0; i < m_roster.size(); ++i) {
            if (i != tab)
                order << i;
        }
        tab = 0;
        for (const int candidate : order) {
            try {
                const PilotSheet sheet =
                    readPilotSheet(m_campaignPath, m_roster.at(candidate).offset, m_tables, RegionalFormat()).sheet;
                if (sheet.lastName == previous->lastName && sheet.firstName == previous->firstName) {
                    tab = candidate;
                    break;
                }
            } catch (const Error &) {
                // A record that cannot be read is not the pilot shown before.
            }
        }
    }
    setCurrentTab(tab);
    FillFormPilot(m_roster.at(tab).offset);
    QString message = tr("Campagne relue : le fichier a changé sur le disque");
    if (hadHistory)
        message += tr(" ; historique des modifications vidé");
    statusBar()->showMessage(message);
}

} // namespace vz::ui
