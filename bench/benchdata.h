#pragma once

#include <QString>
#include <QVector>

// The inputs of the benchmarks, all made by our own builders.
namespace vz::bench {

// A campaign of about bigSize bytes, valid, big in its own way.
struct Shape
{
    QString name;        // short, for the tables and the file name
    QString description; // French, for the tables
    QString path;
    int eraseTab = -1; // a tab whose pilot has a victory; -1 when none
};

struct BenchFiles
{
    QString demoFolder;    // the demo game folder: a 12-pilot campaign, the game's tables and INI files
    QString small;         // its first campaign
    QString gap;           // the same campaign with a gap of bigSize bytes before the pilot count
    QString trailer;       // the same campaign with bigSize bytes after its last record
    QString bigFolder;     // a game folder whose Squadron.dat and Filelist.dat end in bigSize bytes
    QString manyPilots;    // a roster walk that finds 600,000 records (for 100 MB)
    QString manyVictories; // a player with 6.5 million victories (for 100 MB)
    QString bigTextTable;  // a text table of about bigSize bytes, at most the tables' cap
    QString bigIni;        // an INI file of about bigSize bytes, at most the INI cap, the keys at its end
    int eraseTab = 0;      // a tab whose pilot has a victory, in every campaign above but the last two
    // Every big campaign: the four above (gap, trailer, manypilots, manyvictories) first, then
    // shapes that make each search, walk and loop of the show path run as far as it can.
    QVector<Shape> shapes;
};

// Writes the files into folder (made when missing) unless they are there already with the same
// size; returns their paths. Big files are written by chunks, never held whole.
BenchFiles makeBenchFiles(const QString &folder, qint64 bigSize);

} // namespace vz::bench
