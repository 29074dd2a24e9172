#pragma once

#include "campaign/gameproperties.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

namespace vz::test {

// An editor folder and an empty game folder side by side in a temporary folder, as the
// properties dialog and its command find them.
class GameFolder
{
public:
    GameFolder();

    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }
    QString da2Sim() const { return game + QStringLiteral("Da2Sim.ini"); }
    QString campaign() const { return game + QStringLiteral("Campaign.ini"); }
    // Records folder as the game folder in the editor's settings file.
    void record(const QString &folder) const;

private:
    QTemporaryDir m_dir;

public:
    const QString editor; // ends with a separator
    const QString game;   // ends with a separator
};

// The ten settings in the core's order.
GameProperties props(std::initializer_list<qint32> values);
// What a game folder without files shows.
extern const GameProperties Missing;
// A Da2Sim.ini with the player's own notes and keys no one edits; the known keys out of order,
// one in another case, and one in a section of the wrong name.
extern const QByteArray HandEditedDa2Sim;

// Runs an action with the current folder set to folder, so that a bare file name would land there.
void inFolder(const QString &folder, const std::function<void()> &action);

// The two game files are written one after the other, Campaign.ini first, and a write that fails
// stops there. Columns "blocked" (the file made a folder, which no one, root included, can write
// as a file) and "campaignWritten" (whether Campaign.ini was written before the failure).
void partialWriteRows();
// Blocks the file, and gives Da2Sim.ini the player's own content when it can hold one.
void blockForPartialWrite(const GameFolder &folder, const QString &blocked);
// Campaign.ini holds the missions written when it was written; Da2Sim.ini is as it was.
void checkPartialWrite(const GameFolder &folder, bool campaignWritten, int missions);

} // namespace vz::test
