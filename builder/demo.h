#pragma once

#include "builder/campaignbuilder.h"
#include "builder/gamefilebuilder.h"

#include <QString>
#include <QVector>

namespace vz::demo {

struct DemoCampaign
{
    QString fileName; // inside SAVES/
    build::Campaign campaign;
};

// The four campaigns of the demo folder, in file order: a French, a British and a German squadron,
// and an American one of forty pilots.
QVector<DemoCampaign> demoCampaigns();

// The portrait that a shown wingman names but the folder leaves out, so the editor's fallback shows.
QString missingPortrait();
// The portrait that the records name in upper case and the folder holds in lower case.
QString lowerCasePortrait();

// The 190 invented records of Data/Squadron.dat, in file order: German, French, British and
// American squadrons of every type, the four campaigns' squadrons among them.
QVector<build::Squadron> demoSquadrons();
// The codes of Data/Filelist.dat, ascending: squadron bitmaps, aces' and nationality defaults.
QVector<qint32> demoBitmapCodes();

// Writes a complete game folder of invented data: SAVES/campgn0N.dat, the portraits and squadron
// insignias in Data/Shellpat/, Data/Squadron.dat, Data/Filelist.dat, Da2Sim.ini, Campaign.ini and LISEZMOI.txt. Every
// run writes the same bytes; files of an earlier run are replaced. Throws vz::Error when a folder or a file cannot be
// written.
void makeDemoGameFolder(const QString &folder);

} // namespace vz::demo
