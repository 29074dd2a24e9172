#pragma once

#include <QByteArray>
#include <QString>

namespace vz::edit {

// What one edit wrote into a campaign file, enough to take it back or write it again byte for
// byte: at offset, the bytes before became the bytes after. A struck-out victory is one such
// range too, from the victory count to the end of the entry cut out: before holds the count and
// the entry, after the lowered count and no entry, so the file is shorter by one entry.
struct WrittenEdit
{
    enum class Change { Names, Score, CurrentDate, Enlistment, Status, VictoryProbable, VictoryErased, Portrait };

    Change change = Change::Score;
    qint64 pilotOffset = -1; // the record written; -1 for the header
    int victory = -1;        // the victory made probable or struck out
    qint64 offset = 0;
    QByteArray before;
    QByteArray after;
    qint64 sizeAfter = -1; // the file's size once after is in place

    // Nothing was written (a dialog closed without a change).
    bool isEmpty() const { return sizeAfter < 0; }
    qint64 sizeBefore() const { return sizeAfter - after.size() + before.size(); }
};

// Undo and redo are writes like any other: under the campaign's lock, once the file still holds
// what the edit (or its undo) left there, at its place and with its size; else ChangedOnDisk and
// nothing is written. A range of unchanged length is patched in place; one that changes the
// file's length (a struck-out victory) is put back through an atomic replacement.
void undoEdit(const QString &path, const WrittenEdit &edit);
void redoEdit(const QString &path, const WrittenEdit &edit);

} // namespace vz::edit
