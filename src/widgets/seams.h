#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QFileDialog;
class QWidget;

namespace vz::ui {

// Everything that would block a test: the error box and the file choosers.
// The program uses the real dialogs; tests install a recorder with setSeams().
class Seams
{
public:
    virtual ~Seams() = default;
    virtual void showError(QWidget *parent, const QString &message);
    // A file that looks damaged: what was read is shown, and the user is told what is wrong.
    virtual void showWarning(QWidget *parent, const QString &message);
    // A question with the answers yes and no (no is the default); true for yes.
    virtual bool ask(QWidget *parent, const QString &question);
    // Empty when the user cancels.
    virtual QString chooseCampaign(QWidget *parent, const QString &startFolder, const QString &filter);
    // Where to write a new file: suggested is the folder and name proposed. Empty when the user cancels.
    virtual QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggested,
                                   const QString &filter);
    // Runs a picture dialog already set up; the chosen file, empty when the user cancels.
    virtual QString choosePicture(QFileDialog *dialog);
    // Shows a modal window and returns its result.
    virtual int runDialog(QDialog *dialog);
    // Shows a folder in the desktop's file manager; false when none could be started.
    virtual bool openFolder(QWidget *parent, const QString &folder);
};

Seams &seams();
void setSeams(Seams *seams); // nullptr puts the real dialogs back

// Runs one user action: a vz::Error it throws is shown in the error box, and the event loop goes on.
// Memory running out is told the same way.
template<typename F>
void guarded(QWidget *parent, F &&action);

} // namespace vz::ui

#include "campaign/error.h"

#include <new>

template<typename F>
void vz::ui::guarded(QWidget *parent, F &&action)
{
    try {
        action();
    } catch (const vz::Error &e) {
        seams().showError(parent, e.message());
    } catch (const std::bad_alloc &) {
        seams().showError(parent, vz::outOfMemoryMessage());
    }
}
