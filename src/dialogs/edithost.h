#pragma once

#include "campaign/backups.h"
#include "campaign/campaignwriter.h"

#include <QString>

#include <functional>

class QWidget;

namespace vz::ui {

// How a write backs the campaign up (backups::BackupOnWrite): as an edit, before the campaign's first
// change in this run; or as a restore, before every write, never removing the backup put back.
struct WriteBackup
{
    backups::When when = backups::When::FirstChangeOfRun;
    QString spare;
};

// What an edit dialog needs of the window it edits for: the campaign, the pilot shown, the tab,
// and one way to run its write so that the window then shows what the file holds.
class EditHost
{
public:
    // What a write changes on the screen: the pilot's sheet only, or the campaign as a whole
    // (the header, a tab caption, or a record's length that moves the records after it).
    enum class Reread { Sheet, Campaign };

    virtual ~EditHost() = default;

    virtual const QString &campaignPath() const = 0;
    // The pilot on the sheet with the counts shown and the file's stamp; throws when no sheet
    // could be read (the dialogs then refuse).
    virtual edit::ShownPilot shownPilot() const = 0;
    // The campaign file as last read, for writes that concern no pilot.
    virtual const edit::FileStamp &stamp() const = 0;
    virtual int currentTab() const = 0;
    // A write returns what it wrote (empty when it wrote nothing), so that the host can take it back.
    using Write = std::function<edit::WrittenEdit()>;

    // Runs a write, backing the campaign up first as backup says. A backup that cannot be made is
    // told, and the write runs again without one only if the user wants. Its error is shown over
    // parent, and the window reads the file again all the same (the game may have saved it, or a
    // failed write may have gone through). After a write that went through, the window reads what
    // reread says: the sheet shown before the write, or the whole campaign with the tab selected
    // before the write. write may run twice: its first run wrote nothing.
    virtual void runWrite(QWidget *parent, Reread reread, const Write &write, const WriteBackup &backup = {}) = 0;
    // Says what a write did where the window says what happened (its status bar).
    virtual void tellDone(const QString &what) { (void)what; }
};

} // namespace vz::ui
