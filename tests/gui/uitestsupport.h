#pragma once

#include "widgets/seams.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace vz::test {

// Stands in for everything modal, so that no test blocks: records every box instead of showing it,
// answers the choosers from what the test set, and plays the user's part in each dialog.
class RecordingSeams : public ui::Seams
{
public:
    QStringList errors;
    QStringList warnings;

    QStringList questions;
    bool answer = false; // to every question

    QStringList campaignAnswers; // taken in turn; none left is a cancel
    QStringList startFolders;

    QStringList savePrompts; // the path each save chooser proposed
    QString saveAnswer;      // its answer; empty: cancelled

    QString picture; // the chooser's answer
    QString pictureStart;
    QStringList pictureFilters;
    int pictureFilter = -1; // the filter the chooser starts on
    int pictureRuns = 0;
    std::function<void(QFileDialog *)> pictureScript; // acts on the chooser before it answers

    std::function<void(QDialog *)> script; // acts on each dialog, which is refused unless it sets a result
    QStringList shownDialogs;

    QStringList openedFolders;
    bool folderOpens = true; // whether a file manager shows the folder

    void showError(QWidget *, const QString &message) override { errors << message; }
    void showWarning(QWidget *, const QString &message) override { warnings << message; }
    bool ask(QWidget *, const QString &question) override
    {
        questions << question;
        return answer;
    }
    QString chooseCampaign(QWidget *, const QString &startFolder, const QString &) override
    {
        startFolders << startFolder;
        return campaignAnswers.isEmpty() ? QString() : campaignAnswers.takeFirst();
    }
    QString chooseSaveFile(QWidget *, const QString &, const QString &suggested, const QString &) override
    {
        savePrompts << suggested;
        return saveAnswer;
    }
    QString choosePicture(QFileDialog *dialog) override
    {
        ++pictureRuns;
        pictureStart = dialog->selectedFiles().value(0);
        pictureFilters = dialog->nameFilters();
        // The filter shown, with or without its patterns.
        const QString shown = dialog->selectedNameFilter();
        pictureFilter = -1;
        for (int i = 0; i < pictureFilters.size() && pictureFilter < 0; ++i) {
            if (pictureFilters.at(i) == shown || pictureFilters.at(i).startsWith(shown + QLatin1String(" (")))
                pictureFilter = i;
        }
        if (pictureScript)
            pictureScript(dialog);
        return picture;
    }
    bool openFolder(QWidget *, const QString &folder) override
    {
        openedFolders << folder;
        return folderOpens;
    }
    int runDialog(QDialog *dialog) override
    {
        shownDialogs << dialog->objectName();
        dialog->setResult(0);
        if (script)
            script(dialog);
        return dialog->result();
    }
};

// The control of that name below w; a missing one ends the test program.
template<typename T>
T *find(QWidget *w, const char *name)
{
    T *child = w->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

inline QString caption(QWidget *w, const char *name)
{
    return find<QLabel>(w, name)->text();
}

// The rows of a list box, top to bottom.
inline QStringList lines(QWidget *w, const char *name)
{
    QStringList out;
    auto *list = find<QListWidget>(w, name);
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Copies the editor's French text tables from dataDir into editorFolder; false when one is missing.
inline bool copyEditorTables(const QString &dataDir, const QString &editorFolder)
{
    for (const char *table : {"Medals.txt", "Ranks.txt", "Short Ranks.txt", "Status.txt"})
        if (!QFile::copy(dataDir + QLatin1Char('/') + QLatin1String(table), editorFolder + QLatin1String(table)))
            return false;
    return true;
}

} // namespace vz::test
