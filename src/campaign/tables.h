#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The fixed name tables of the program: the texts the windows show for the codes stored in the game's files.
namespace vz::tables {

// 352 airfields, each "Region- Place": Marne, Flandres, Verdun, Alsace, in that order.
const QStringList &airfields();
// Airfield code to row of airfields(). The game numbers each region's airfields from its own base,
// with gaps between regions; codes are taken as unsigned, so a negative code has no row.
std::optional<int> airfieldRow(qint32 code);
std::optional<QString> airfieldName(qint32 code);
// The same name as its region's prefix and its place, without a string of its own.
struct AirfieldNameParts
{
    QStringView prefix;
    QStringView place;
};
std::optional<AirfieldNameParts> airfieldNameParts(qint32 code);

// Indexed by the squadron's service (0 German, 1 French, 2 British, 3 American).
const QStringList &serviceNames();
std::optional<QString> serviceName(qint32 index);
// Indexed by the low byte of a pilot's nationality.
const QStringList &nationalityNames();
std::optional<QString> nationalityName(qint32 index);

// 44 plane types; the row is the plane type of a victory, row 43 ("Probable") marks a probable victory.
const QStringList &planeTypes();
std::optional<QString> planeTypeName(qint32 row);
// The same without a copy, for a text built around it.
std::optional<QStringView> planeTypeText(qint32 row);

// The three lists of the squadron table viewer; the stored value is the row.
const QStringList &squadronTypes();
const QStringList &squadronNationalities(); // row 3 reads "US", not "Américain"
const QStringList &squadronQualities();

// Part names of the plane-part bitmaps. Most keep a trailing blank (one has two, two have none):
// the file list viewer shows them as they are.
const QStringList &partNames();
// Owners of the bitmaps that belong to no squadron and no ace.
const QStringList &defaultOwners();

} // namespace vz::tables
