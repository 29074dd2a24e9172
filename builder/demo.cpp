/*
 * Builds a made-up game folder: four campaigns, a squadron table, a bitmap list, portraits and
 * insignias, and settings files. Three campaigns are written out pilot by pilot and the fourth is
 * computed from a loop index, as are the squadrons; no clock or random source is read, so repeated
 * runs describe the same data. makeDemoGameFolder drives it all: it creates the folders, writes
 * each campaign while gathering the portraits and insignias it names, then draws those pictures
 * and writes the tables. The same squadron list feeds both the table and the bitmap codes. A
 * folder or picture that cannot be written ends the run with an Error.
 */
#include "builder/demo.h"

#include "pictures/bitmap.h"
#include "campaign/error.h"
#include "campaign/gamedate.h"
#include "pictures/portraits/portraits.h"
#include "campaign/safefile.h"
#include "campaign/squadronpanel.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <set>

namespace vz::demo {

namespace {

using build::Campaign;
using build::Entry;
using build::Pilot;

// clang-format off
enum Nation : qint32 { German = 0, French = 1, British = 2, American = 3 };

// Rows of the plane-type list: German types first, then the Allied ones.
enum Plane : qint32 {
    // The rows are numbered by position, so inserting a type shifts those after it. The explicit
    // values restate what counting gives (Drachen is 18, MoraneN 19) and mark where the Allied
    // rows begin.
    FokkerE3 = 0, AviatikC1, AlbatrosC3, RolandCL2, AlbatrosD2, HalberstadtD2, AlbatrosD3, RumplerC4,
    AlbatrosD5a, GothaG4, FokkerDr1, HannoverCL3, PfalzD3, HalberstadtCL2, Chasseur, FokkerD7, PfalzD12,
    Zeppelin, Drachen,
    MoraneN = 19, Nieuport11, Nieuport17, Bombardier, Spad7, Nieuport24, Salmson2A2, Breguet14, Spad13,
    Nieuport28, BE2c, DH2, FE2b, Strutter, Pup, Triplane, RE8, Camel, SE5a, DH4, HandleyPage, Snipe,
    Caquot, BristolFighter,
    // Comes right after BristolFighter at 42. It is used as the type of a victory in all four
    // campaigns, but no squadron group lists it among its planes.
    Probable = 43
};

// Medal codes come in blocks of a nation, from the commonest award to the rarest.
enum Medal : qint32 {
    // Each block starts at a multiple of four, so the nation of a code is its quotient by four: 9
    // / 4 = 2, British. The American block uses three of its four places.
    German1 = 0, German2, German3, German4,
    French1 = 4, French2, French3, French4,
    British1 = 8, British2, British3, British4,
    American1 = 12, American2, American3
};
// clang-format on

qint32 day(int year, int month, int dayOfMonth)
{
    // Enlistments, promotion dates and the current date are stored as day numbers and go through
    // here; victories and medals keep a calendar triple instead and go through on().
    return static_cast<qint32>(dayNumberFromDate(QDate(year, month, dayOfMonth)));
}

// Serves victories and medals alike; the caller's constant decides which table the type belongs
// to. The arguments run year, month, day, but GameDate is laid out month, day, year, hence the
// reordering: on(1917, 6, 18, AlbatrosD3) gives {6, 18, 1917} with type 6.
Entry on(int year, int month, int dayOfMonth, qint32 type)
{
    return {{month, dayOfMonth, year}, type};
}

// Both paths are relative to the demo folder. Creating the portrait folder also creates Data,
// which the squadron table and the bitmap list are written into later.
const QString SavesFolder = QStringLiteral("SAVES");
const QString PortraitFolder = QStringLiteral("Data/Shellpat");

// clang-format off
Campaign frenchCampaign()
{
    // Fields left unset keep the builder's defaults: the marker is on, no false counts are stored,
    // and the gap and trailer are 48 and 32 zero bytes. The file built is thus a plain, undamaged
    // one.
    Campaign c;
    c.squadronName = QStringLiteral("Escadrille SPA 158");
    c.airfield = 434; // Verdun- Souilly
    c.fallbackAirfield = 434;
    // Three nonzero slots go with four promotion dates below, one more than the slots. The other
    // three campaigns keep the same relation, so a slot filled or emptied here needs a date added
    // or removed.
    c.promotions = {2, 3, 4, 0};
    // Equal to the rank in the player's own record, here and in the other campaigns; the two
    // fields are set separately and have to be changed together.
    c.currentRank = 5;
    c.promotionDates = {day(1917, 3, 14), day(1917, 8, 2), day(1917, 12, 20), day(1918, 5, 1), 0, 0};
    // The latest date of the campaign: no enlistment, victory or medal below falls after it. A
    // pilot added here has to respect that too.
    c.currentDate = day(1918, 6, 12);
    // Designated initializers must follow the order in which Pilot declares its fields. The
    // insignia given here, 0x1F or 31, is later copied to the whole squadron and also decides
    // which insignia picture is drawn.
    c.player = {.tag = 100, .nationality = French, .traits = {68, 74, 61, 70, 66},
                .lastName = QStringLiteral("Vauquelin"), .firstName = QStringLiteral("Étienne"),
                .enlistment = day(1917, 3, 14), .portrait = QStringLiteral("USRACE01.BMP"), .insignia = 0x1F,
                .rank = 5, .flyingTime = 186.5f,
                .victories = {on(1917, 6, 18, AlbatrosD3), on(1917, 9, 5, RumplerC4), on(1917, 11, 23, AlbatrosD5a),
                              on(1918, 2, 11, Probable), on(1918, 3, 27, PfalzD3), on(1918, 4, 16, Drachen),
                              on(1918, 5, 30, FokkerDr1)},
                .medals = {on(1917, 6, 25, French1), on(1917, 9, 12, French1), on(1917, 12, 1, French2),
                           on(1918, 4, 20, French1), on(1918, 6, 5, French3)},
                .score = 42.75f, .status = 1};
    // Twelve records, of which eleven have a tag above 64 and are listed; with the player that
    // makes twelve pilots shown. The listed tags go down from 140 to 102 in file order. The
    // insignia is not set on these records because withSquadronInsignia overwrites it.
    c.squadron = {
        {.tag = 140, .nationality = French, .traits = {82, 77, 70, 85, 74},
         .lastName = QStringLiteral("Lefèvre"), .firstName = QStringLiteral("Gérard"),
         .enlistment = day(1916, 2, 10), .portrait = QStringLiteral("FRNACE01.BMP"), .rank = 6, .flyingTime = 412.25f,
         .victories = {on(1916, 5, 21, FokkerE3), on(1916, 7, 9, AviatikC1), on(1916, 9, 14, RolandCL2),
                       on(1916, 11, 2, AlbatrosD2), on(1917, 2, 17, AlbatrosC3), on(1917, 4, 29, AlbatrosD3),
                       on(1917, 7, 12, Probable), on(1917, 10, 8, AlbatrosD5a), on(1918, 1, 19, Drachen),
                       on(1918, 3, 30, PfalzD3), on(1918, 5, 28, FokkerDr1)},
         .medals = {on(1916, 6, 1, French1), on(1916, 9, 20, French2), on(1916, 11, 10, French1),
                    on(1917, 5, 5, French1), on(1917, 10, 15, French3), on(1918, 4, 2, French4)},
         .score = 96.5f, .status = 1},
        {.tag = 135, .nationality = French, .traits = {75, 69, 72, 66, 71},
         .lastName = QStringLiteral("Marchand"), .firstName = QStringLiteral("Lucien"),
         .enlistment = day(1916, 6, 3), .portrait = QStringLiteral("FRNACE02.BMP"), .rank = 5, .flyingTime = 330.0f,
         .victories = {on(1916, 10, 12, AlbatrosC3), on(1917, 3, 4, HalberstadtD2), on(1917, 5, 17, AlbatrosD3),
                       on(1917, 8, 21, GothaG4), on(1917, 12, 2, AlbatrosD5a), on(1918, 4, 11, HannoverCL3)},
         .medals = {on(1916, 10, 20, French1), on(1917, 6, 1, French2), on(1917, 12, 10, French1)},
         .score = 61.25f, .status = 1},
        {.tag = 131, .nationality = French, .traits = {64, 71, 58, 69, 62},
         .lastName = QStringLiteral("Dubois-Ferrière"), .firstName = QStringLiteral("Henri"),
         .enlistment = day(1916, 9, 18), .portrait = QStringLiteral("FRNACE03.BMP"), .rank = 4, .flyingTime = 254.5f,
         .victories = {on(1917, 4, 6, AlbatrosD3), on(1917, 9, 30, RumplerC4), on(1918, 5, 19, Probable),
                       on(1918, 6, 3, HalberstadtCL2)},
         .medals = {on(1917, 4, 15, French1), on(1917, 10, 5, French1)},
         .score = 33.0f, .status = 1},
        {.tag = 128, .nationality = French, .traits = {59, 66, 63, 55, 60},
         .lastName = QStringLiteral("Bérenger"), .firstName = QStringLiteral("Théophile"),
         .enlistment = day(1917, 1, 8), .portrait = QStringLiteral("FRNACE04.BMP"), .rank = 3, .flyingTime = 198.75f,
         .victories = {on(1917, 7, 22, AlbatrosD5a), on(1917, 10, 30, Probable)},
         .medals = {on(1917, 8, 1, French1), on(1917, 11, 10, French2)},
         .score = 18.5f, .status = 6},
        // Transferred out: the game keeps the record but the editor does not list it.
        {.tag = 40, .nationality = French, .traits = {52, 48, 57, 50, 45},
         .lastName = QStringLiteral("Benoît"), .firstName = QStringLiteral("Noël"),
         .enlistment = day(1916, 12, 1), .portrait = QStringLiteral("FRNACE11.BMP"), .rank = 2, .flyingTime = 75.0f,
         .score = 1.5f, .status = 1},
        {.tag = 124, .nationality = French, .traits = {61, 63, 67, 58, 64},
         .lastName = QStringLiteral("Castaing"), .firstName = QStringLiteral("René"),
         .enlistment = day(1917, 4, 2), .portrait = QStringLiteral("FRNACE05.BMP"), .rank = 3, .flyingTime = 161.0f,
         .victories = {on(1917, 11, 11, AlbatrosD5a), on(1918, 3, 9, RumplerC4), on(1918, 5, 31, FokkerDr1)},
         .medals = {on(1918, 3, 20, French1)},
         .score = 21.75f, .status = 1},
        {.tag = 121, .nationality = French, .traits = {55, 60, 52, 62, 57},
         .lastName = QStringLiteral("Rousselot"), .firstName = QStringLiteral("Aimé"),
         .enlistment = day(1917, 6, 25), .portrait = QStringLiteral("FRNACE06.BMP"), .rank = 2, .flyingTime = 132.5f,
         .victories = {on(1918, 2, 26, Drachen)},
         .medals = {on(1918, 3, 5, French1)},
         .score = 9.5f, .status = 1},
        {.tag = 118, .nationality = French, .traits = {57, 54, 61, 49, 58},
         .lastName = QStringLiteral("Chénier"), .firstName = QStringLiteral("Maurice"),
         .enlistment = day(1917, 8, 14), .portrait = QStringLiteral("FRNACE07.BMP"), .rank = 2, .flyingTime = 104.25f,
         .victories = {on(1918, 1, 4, HalberstadtCL2)},
         .score = 6.0f, .status = 8},
        // An American volunteer flying with the French.
        {.tag = 115, .nationality = American, .traits = {63, 70, 56, 66, 61},
         .lastName = QStringLiteral("Hartwell"), .firstName = QStringLiteral("James"),
         .enlistment = day(1917, 7, 1), .portrait = QStringLiteral("AMRACE01.BMP"), .rank = 4, .flyingTime = 143.5f,
         .victories = {on(1917, 12, 18, AlbatrosD5a), on(1918, 4, 24, PfalzD3)},
         .medals = {on(1918, 1, 5, French1), on(1918, 5, 10, American1)},
         .score = 14.25f, .status = 1},
        {.tag = 110, .nationality = French, .traits = {50, 58, 54, 53, 51},
         .lastName = QStringLiteral("Thibault"), .firstName = QStringLiteral("Joseph"),
         .enlistment = day(1917, 10, 2), .portrait = QStringLiteral("FRNACE08.BMP"), .rank = 1, .flyingTime = 88.0f,
         .victories = {on(1918, 5, 27, Probable)},
         .score = 4.5f, .status = 1},
        {.tag = 106, .nationality = French, .traits = {47, 52, 60, 45, 49},
         .lastName = QStringLiteral("Le Goff"), .firstName = QStringLiteral("Yves"),
         .enlistment = day(1918, 1, 15), .portrait = QStringLiteral("FRNACE09.BMP"), .rank = 1, .flyingTime = 61.75f,
         .score = 2.0f, .status = 5},
        {.tag = 102, .nationality = French, .traits = {44, 49, 51, 47, 46},
         .lastName = QStringLiteral("Mazière"), .firstName = QStringLiteral("Félix"),
         .enlistment = day(1918, 4, 8), .portrait = QStringLiteral("FRNACE10.BMP"), .rank = 0, .flyingTime = 23.5f,
         .score = 0.0f, .status = 1},
    };
    return c;
}

Campaign britishCampaign()
{
    Campaign c;
    c.squadronName = QStringLiteral("No. 93 Squadron RFC");
    c.airfield = 267; // Flandres- Estrée Blanche
    c.fallbackAirfield = 267;
    // The empty second slot: the promotion dates count only the nonzero slots.
    c.promotions = {2, 0, 3, 0};
    c.currentRank = 4;
    // Two nonzero slots, so three dates. Had the empty slot been counted, a reader pairing slots
    // with dates would go wrong from the third slot on, which is the case this campaign exercises.
    c.promotionDates = {day(1917, 2, 1), day(1917, 6, 15), day(1917, 10, 1), 0, 0, 0};
    c.currentDate = day(1917, 11, 14);
    c.player = {.tag = 100, .nationality = British, .traits = {71, 66, 73, 64, 69},
                .lastName = QStringLiteral("Whitcombe"), .firstName = QStringLiteral("Arthur"),
                .enlistment = day(1916, 11, 20), .portrait = QStringLiteral("USRACE02.BMP"), .insignia = 0x0A,
                .rank = 4, .flyingTime = 221.5f,
                .victories = {on(1917, 2, 15, HalberstadtD2), on(1917, 4, 22, AlbatrosD3), on(1917, 5, 9, AlbatrosC3),
                              on(1917, 6, 7, Probable), on(1917, 7, 31, AlbatrosD3), on(1917, 8, 16, AlbatrosD5a),
                              on(1917, 9, 26, FokkerDr1), on(1917, 10, 27, Drachen)},
                .medals = {on(1917, 5, 1, British1), on(1917, 8, 20, British1), on(1917, 10, 10, British2)},
                .score = 38.5f, .status = 1};
    // Thirteen records, eleven of them listed. Tag 64 tests the edge, since a tag has to be above
    // 64 to be shown, and the closing record with tag 12 makes the file end on a hidden pilot: a
    // reader has to walk past the last name it displays.
    c.squadron = {
        {.tag = 150, .nationality = British, .traits = {84, 79, 76, 81, 80},
         .lastName = QStringLiteral("O'Brien"), .firstName = QStringLiteral("Desmond"),
         .enlistment = day(1915, 9, 12), .portrait = QStringLiteral("BRTACE01.BMP"), .rank = 6, .flyingTime = 498.0f,
         .victories = {on(1916, 1, 14, FokkerE3), on(1916, 3, 2, AviatikC1), on(1916, 4, 19, FokkerE3),
                       on(1916, 7, 1, RolandCL2), on(1916, 9, 22, HalberstadtD2), on(1916, 11, 17, AlbatrosD2),
                       on(1917, 4, 8, AlbatrosD3), on(1917, 6, 24, Probable), on(1917, 9, 3, AlbatrosD5a)},
         .medals = {on(1916, 5, 1, British2), on(1916, 12, 2, British3), on(1917, 7, 1, British2)},
         .score = 84.0f, .status = 1},
        {.tag = 142, .nationality = British, .traits = {76, 72, 70, 74, 68},
         .lastName = QStringLiteral("Fairbairn"), .firstName = QStringLiteral("Hugh"),
         .enlistment = day(1916, 5, 2), .portrait = QStringLiteral("BRTACE02.BMP"), .rank = 5, .flyingTime = 356.75f,
         .victories = {on(1916, 8, 11, RolandCL2), on(1916, 10, 25, HalberstadtD2), on(1917, 3, 11, AlbatrosD2),
                       on(1917, 4, 30, AlbatrosD3), on(1917, 7, 6, GothaG4), on(1917, 10, 5, AlbatrosD5a)},
         .medals = {on(1917, 5, 15, British2), on(1917, 10, 20, British2)},
         .score = 52.5f, .status = 1},
        {.tag = 137, .nationality = British, .traits = {66, 62, 68, 60, 65},
         .lastName = QStringLiteral("Pennington"), .firstName = QStringLiteral("Cecil"),
         .enlistment = day(1916, 10, 9), .portrait = QStringLiteral("BRTACE03.BMP"), .rank = 4, .flyingTime = 248.0f,
         .victories = {on(1917, 3, 24, AlbatrosC3), on(1917, 5, 26, AlbatrosD3), on(1917, 8, 9, Probable),
                       on(1917, 9, 19, AlbatrosD5a)},
         .medals = {on(1917, 6, 10, British2)},
         .score = 27.25f, .status = 7},
        {.tag = 133, .nationality = British, .traits = {63, 67, 59, 64, 61},
         .lastName = QStringLiteral("MacAllister"), .firstName = QStringLiteral("Ewan"),
         .enlistment = day(1917, 1, 22), .portrait = QStringLiteral("BRTACE04.BMP"), .rank = 3, .flyingTime = 187.5f,
         .victories = {on(1917, 6, 14, AlbatrosD3), on(1917, 8, 22, RumplerC4), on(1917, 10, 31, AlbatrosD5a)},
         .medals = {on(1917, 11, 5, British1)},
         .score = 22.0f, .status = 1},
        {.tag = 129, .nationality = British, .traits = {58, 61, 55, 57, 60},
         .lastName = QStringLiteral("Hargreaves"), .firstName = QStringLiteral("Thomas"),
         .enlistment = day(1917, 3, 5), .portrait = QStringLiteral("BRTACE05.BMP"), .rank = 2, .flyingTime = 142.25f,
         .victories = {on(1917, 7, 17, AlbatrosD3), on(1917, 9, 28, Probable)},
         .score = 11.5f, .status = 1},
        // A French-Canadian in the RFC.
        {.tag = 126, .nationality = British, .traits = {60, 64, 62, 58, 63},
         .lastName = QStringLiteral("Lévesque"), .firstName = QStringLiteral("Armand"),
         .enlistment = day(1917, 4, 16), .portrait = QStringLiteral("BRTACE06.BMP"), .rank = 2, .flyingTime = 131.0f,
         .victories = {on(1917, 8, 18, AlbatrosD5a), on(1917, 10, 12, Drachen)},
         .medals = {on(1917, 10, 25, British1)},
         .score = 15.75f, .status = 1},
        {.tag = 122, .nationality = British, .traits = {54, 59, 57, 52, 56},
         .lastName = QStringLiteral("Lyle-Carrington"), .firstName = QStringLiteral("Geoffrey"),
         .enlistment = day(1917, 5, 28), .portrait = QStringLiteral("BRTACE07.BMP"), .rank = 4, .flyingTime = 118.5f,
         .victories = {on(1917, 9, 10, RumplerC4)},
         .score = 6.5f, .status = 8},
        {.tag = 119, .nationality = American, .traits = {59, 62, 53, 60, 58},
         .lastName = QStringLiteral("Calloway"), .firstName = QStringLiteral("Jesse"),
         .enlistment = day(1917, 6, 11), .portrait = QStringLiteral("AMRACE02.BMP"), .rank = 4, .flyingTime = 96.0f,
         .victories = {on(1917, 10, 20, AlbatrosD5a)},
         .medals = {on(1917, 11, 8, British2)},
         .score = 8.25f, .status = 1},
        // Posted home: walked over by the editor, right at the limit of the listed tags.
        {.tag = 64, .nationality = British, .traits = {50, 55, 48, 52, 51},
         .lastName = QStringLiteral("Pryce"), .firstName = QStringLiteral("Owen"),
         .enlistment = day(1917, 2, 19), .portrait = QStringLiteral("BRTACE11.BMP"), .rank = 2, .flyingTime = 66.5f,
         .victories = {on(1917, 5, 3, AlbatrosD3)},
         .score = 3.5f, .status = 1},
        {.tag = 113, .nationality = British, .traits = {51, 56, 50, 54, 49},
         .lastName = QStringLiteral("Dunmore"), .firstName = QStringLiteral("Reginald"),
         .enlistment = day(1917, 7, 30), .portrait = QStringLiteral("BRTACE08.BMP"), .rank = 4, .flyingTime = 74.25f,
         .score = 3.0f, .status = 6},
        {.tag = 108, .nationality = British, .traits = {48, 53, 55, 46, 50},
         .lastName = QStringLiteral("Kavanagh"), .firstName = QStringLiteral("Seán"),
         .enlistment = day(1917, 9, 3), .portrait = QStringLiteral("BRTACE09.BMP"), .rank = 1, .flyingTime = 48.5f,
         .victories = {on(1917, 11, 6, Probable)},
         .score = 1.5f, .status = 1},
        {.tag = 103, .nationality = British, .traits = {45, 50, 47, 44, 48},
         .lastName = QStringLiteral("Thornton"), .firstName = QStringLiteral("William"),
         .enlistment = day(1917, 10, 22), .portrait = QStringLiteral("BRTACE10.BMP"), .rank = 4, .flyingTime = 17.0f,
         .score = 0.0f, .status = 1},
        {.tag = 12, .nationality = British, .traits = {42, 46, 44, 40, 43},
         .lastName = QStringLiteral("Stanforth"), .firstName = QStringLiteral("Giles"),
         .enlistment = day(1917, 8, 6), .portrait = QStringLiteral("BRTACE12.BMP"), .rank = 1, .flyingTime = 9.5f,
         .score = 0.0f, .status = 6},
    };
    return c;
}

Campaign germanCampaign()
{
    Campaign c;
    c.squadronName = QStringLiteral("Jagdstaffel 63");
    // No airfield of its own in the header: the game then reads the code at offset 8.
    c.airfield = -1;
    // Differs in kind from the other three campaigns, where this code and the airfield hold the
    // same number. Here it is the one usable code, because the airfield is -1.
    c.fallbackAirfield = 30; // Marne- Laon
    c.promotions = {2, 3, 0, 0};
    c.currentRank = 4;
    c.promotionDates = {day(1916, 12, 1), day(1917, 5, 15), day(1917, 11, 20), 0, 0, 0};
    c.currentDate = day(1918, 3, 28);
    // Status 0 appears in this campaign alone, for the player and several of his pilots; the other
    // campaigns use 1 for most of theirs. The entries name Allied planes and balloons, rows 19 to
    // 42, or Probable.
    c.player = {.tag = 100, .nationality = German, .traits = {70, 73, 67, 72, 64},
                .lastName = QStringLiteral("Schäfer"), .firstName = QStringLiteral("Jürgen"),
                .enlistment = day(1916, 8, 15), .portrait = QStringLiteral("USRACE03.BMP"), .insignia = 3,
                .rank = 4, .flyingTime = 268.25f,
                .victories = {on(1916, 10, 22, FE2b), on(1916, 12, 11, DH2), on(1917, 2, 4, BE2c),
                              on(1917, 4, 9, Strutter), on(1917, 4, 28, Nieuport17), on(1917, 6, 13, Probable),
                              on(1917, 8, 19, Spad7), on(1917, 11, 30, Camel), on(1918, 1, 25, Caquot),
                              on(1918, 3, 21, SE5a)},
                .medals = {on(1916, 11, 1, German1), on(1917, 4, 20, German2), on(1917, 12, 15, German3)},
                .score = 55.5f, .status = 0};
    // Twelve records, eleven of them listed. The hidden one has tag 0, the lowest of the demo, and
    // lies in the middle, so the listed pilots are not one unbroken run of records.
    c.squadron = {
        {.tag = 160, .nationality = German, .traits = {86, 81, 78, 83, 77},
         .lastName = QStringLiteral("von Reitzenstein"), .firstName = QStringLiteral("Konrad"),
         .enlistment = day(1915, 7, 1), .portrait = QStringLiteral("GERACE01.BMP"), .rank = 6, .flyingTime = 520.5f,
         .victories = {on(1916, 1, 12, MoraneN), on(1916, 3, 18, BE2c), on(1916, 5, 6, Nieuport11),
                       on(1916, 8, 29, DH2), on(1916, 10, 17, FE2b), on(1917, 1, 23, Nieuport17),
                       on(1917, 4, 13, BE2c), on(1917, 5, 20, Triplane), on(1917, 7, 27, Pup),
                       on(1917, 9, 15, Spad7), on(1917, 12, 3, Camel), on(1918, 3, 10, BristolFighter)},
         .medals = {on(1916, 1, 20, German1), on(1916, 5, 15, German2), on(1916, 11, 1, German3),
                    on(1917, 6, 1, German4)},
         .score = 102.0f, .status = 0},
        {.tag = 151, .nationality = German, .traits = {77, 74, 71, 75, 70},
         .lastName = QStringLiteral("Müller"), .firstName = QStringLiteral("Friedrich"),
         .enlistment = day(1916, 1, 20), .portrait = QStringLiteral("GERACE02.BMP"), .rank = 5, .flyingTime = 401.75f,
         .victories = {on(1916, 6, 21, Nieuport11), on(1916, 9, 15, FE2b), on(1917, 1, 5, Strutter),
                       on(1917, 4, 24, BE2c), on(1917, 6, 16, Nieuport24), on(1917, 9, 2, RE8),
                       on(1917, 11, 21, Spad13), on(1918, 2, 18, Breguet14)},
         .medals = {on(1916, 7, 1, German1), on(1917, 5, 1, German2)},
         .score = 70.25f, .status = 0},
        {.tag = 146, .nationality = German, .traits = {69, 72, 66, 70, 65},
         .lastName = QStringLiteral("Böhm"), .firstName = QStringLiteral("Ernst"),
         .enlistment = day(1916, 4, 11), .portrait = QStringLiteral("GERACE03.BMP"), .rank = 4, .flyingTime = 312.0f,
         .victories = {on(1916, 11, 28, DH2), on(1917, 3, 17, Nieuport17), on(1917, 5, 11, Pup),
                       on(1917, 8, 5, Probable), on(1917, 10, 14, SE5a), on(1918, 3, 23, Camel)},
         .medals = {on(1917, 1, 10, German1), on(1917, 9, 1, German2)},
         .score = 41.5f, .status = 0},
        {.tag = 139, .nationality = German, .traits = {62, 65, 60, 63, 59},
         .lastName = QStringLiteral("Weißkopf"), .firstName = QStringLiteral("Hans"),
         .enlistment = day(1916, 9, 5), .portrait = QStringLiteral("GERACE04.BMP"), .rank = 3, .flyingTime = 236.5f,
         .victories = {on(1917, 2, 25, BE2c), on(1917, 6, 2, Nieuport17), on(1917, 9, 24, Spad7),
                       on(1918, 1, 7, Caquot)},
         .medals = {on(1917, 3, 10, German1)},
         .score = 24.75f, .status = 6},
        {.tag = 134, .nationality = German, .traits = {60, 58, 64, 61, 57},
         .lastName = QStringLiteral("Krüger"), .firstName = QStringLiteral("Otto"),
         .enlistment = day(1917, 1, 3), .portrait = QStringLiteral("GERACE05.BMP"), .rank = 3, .flyingTime = 190.25f,
         .victories = {on(1917, 6, 30, Strutter), on(1917, 10, 18, DH4), on(1918, 3, 26, BristolFighter)},
         .medals = {on(1917, 7, 15, German1)},
         .score = 19.0f, .status = 0},
        // Sent back to the infantry: the record stays but is not listed.
        {.tag = 0, .nationality = German, .traits = {41, 45, 43, 39, 44},
         .lastName = QStringLiteral("Dietz"), .firstName = QStringLiteral("Paul"),
         .enlistment = day(1917, 2, 12), .portrait = QStringLiteral("GERACE06.BMP"), .rank = 0, .flyingTime = 41.0f,
         .score = 0.5f, .status = 9},
        {.tag = 127, .nationality = German, .traits = {56, 60, 58, 55, 59},
         .lastName = QStringLiteral("Lindner"), .firstName = QStringLiteral("Karl"),
         .enlistment = day(1917, 3, 19), .portrait = QStringLiteral("GERACE07.BMP"), .rank = 2, .flyingTime = 155.0f,
         .victories = {on(1917, 8, 26, Spad13), on(1918, 1, 29, Probable)},
         .score = 12.5f, .status = 0},
        {.tag = 123, .nationality = German, .traits = {54, 57, 52, 58, 55},
         .lastName = QStringLiteral("Hölzl"), .firstName = QStringLiteral("Xaver"),
         .enlistment = day(1917, 5, 7), .portrait = QStringLiteral("GERACE08.BMP"), .rank = 2, .flyingTime = 121.75f,
         .victories = {on(1917, 11, 2, Nieuport24)},
         .score = 9.25f, .status = 9},
        {.tag = 117, .nationality = German, .traits = {52, 55, 50, 53, 51},
         .lastName = QStringLiteral("Brandt"), .firstName = QStringLiteral("Walter"),
         .enlistment = day(1917, 7, 23), .portrait = QStringLiteral("GERACE09.BMP"), .rank = 1, .flyingTime = 88.5f,
         .victories = {on(1918, 2, 2, RE8)},
         .score = 5.0f, .status = 0},
        {.tag = 112, .nationality = German, .traits = {49, 51, 53, 47, 50},
         .lastName = QStringLiteral("Vogel"), .firstName = QStringLiteral("Günther"),
         .enlistment = day(1917, 9, 10), .portrait = QStringLiteral("GERACE10.BMP"), .rank = 1, .flyingTime = 57.0f,
         .score = 2.5f, .status = 8},
        {.tag = 107, .nationality = German, .traits = {46, 50, 48, 45, 47},
         .lastName = QStringLiteral("Oberländer"), .firstName = QStringLiteral("Max"),
         .enlistment = day(1917, 11, 26), .portrait = QStringLiteral("GERACE11.BMP"), .rank = 1, .flyingTime = 34.25f,
         .victories = {on(1918, 3, 24, Probable)},
         .score = 0.5f, .status = 0},
        {.tag = 104, .nationality = German, .traits = {43, 47, 45, 42, 46},
         .lastName = QStringLiteral("Strauß"), .firstName = QStringLiteral("Wilhelm"),
         .enlistment = day(1918, 2, 12), .portrait = QStringLiteral("GERACE12.BMP"), .rank = 1, .flyingTime = 12.0f,
         .score = 0.0f, .status = 0},
    };
    return c;
}
// clang-format on

// A full squadron of forty for the squadron window: the 94th Aero Squadron in the last weeks of
// the war, its wingmen made from lists so that each has his own record, seniority and fortune.
Campaign americanCampaign()
{
    // Holds 39 names, one for each wingman who is shown; the loop below indexes it modulo 39, a
    // number to change along with the list. The accented names are read as UTF-8.
    static const char *const lastNames[] = {
        "Rickard",   "Meissner", "Coolidge",  "Winslow",   "Cassady",  "Taber",     "Lufbery",  "Chambers",
        "Hartney",   "Peterson", "Marr",      "Kaye",      "Loomis",   "Thorne",    "Brewster", "Fairbanks",
        "Holloway",  "McKenzie", "Prescott",  "Sewall",    "Dwyer",    "O'Connell", "Whitaker", "Langdon",
        "Ashby",     "Garfield", "Hobart",    "Pemberton", "Quincy",   "Renshaw",   "Stratton", "Tolliver",
        "Underhill", "Vance",    "Wadsworth", "Yardley",   "Bélanger", "Lefèbvre",  "Ziegler"};
    // Sixteen entries read in steps of five. As 5 and 16 share no factor, all sixteen places are
    // visited before one returns: 0, 5, 10, 15, 4 and so on. One name fills two places, so it
    // comes up twice as often.
    static const char *const firstNames[] = {"James",   "Douglas", "Hamilton", "Reed",  "Thomas",  "Walter",
                                             "Raoul",   "Reed",    "Harold",   "David", "Kenneth", "Samuel",
                                             "Elliott", "Frank",   "Joseph",   "Lucien"};
    // Nine types, indexed modulo 9 below; an entry added or removed means changing that number.
    static const qint32 enemies[] = {FokkerDr1,   PfalzD3,        FokkerD7,    PfalzD12, RumplerC4,
                                     HannoverCL3, HalberstadtCL2, AlbatrosD5a, Drachen};
    Campaign c;
    c.squadronName = QStringLiteral("94th Aero Squadron");
    c.airfield = 440;
    c.fallbackAirfield = 440;
    c.promotions = {2, 4, 0, 0};
    c.currentRank = 5;
    c.promotionDates = {day(1918, 3, 1), day(1918, 5, 20), day(1918, 8, 15), 0, 0, 0};
    c.currentDate = day(1918, 10, 30);
    c.player = {.tag = 100,
                .nationality = American,
                .traits = {72, 69, 75, 66, 70},
                .lastName = QStringLiteral("Carrington"),
                .firstName = QStringLiteral("Edward"),
                .enlistment = day(1918, 3, 1),
                .portrait = QStringLiteral("USRACE04.BMP"),
                .insignia = 0x5E,
                .rank = 5,
                .flyingTime = 188.5f,
                .victories = {on(1918, 4, 29, PfalzD3), on(1918, 5, 30, AlbatrosD5a), on(1918, 7, 2, FokkerD7),
                              on(1918, 8, 11, Probable), on(1918, 9, 14, Drachen), on(1918, 10, 3, FokkerD7)},
                .medals = {on(1918, 6, 1, American1), on(1918, 10, 10, American2)},
                .score = 31.5f,
                .status = 1};
    const QDate first(1917, 9, 10);
    // The stored day number is turned back into a calendar date, so the victories and flying hours
    // below are bounded by the same day that is written in the file.
    const QDate today = dateFromDayNumber(c.currentDate);
    // Makes 41 records: 39 listed pilots and two hidden ones. With the player, forty are shown.
    // All values come from the index i, where a low i means an early enlistment, a high tag and a
    // high rank.
    for (int i = 0; i < 41; ++i) {
        Pilot p;
        // Two records of pilots who left the squadron: kept in the file, not shown.
        p.tag = i == 12 || i == 30 ? 40 : 160 - i;
        p.nationality = American;
        // Keeps each trait between 45 and 84. For i = 1 and t = 2 the sum is 7 + 22 = 29, which
        // gives 74.
        for (int t = 0; t < 5; ++t)
            p.traits[t] = 45 + (i * 7 + t * 11) % 40;
        // Numbers the names without spending one on the two hidden records, so the listed pilots
        // use 0 to 38 once each. A hidden record takes the same n as the pilot after it: i = 12
        // and i = 13 both give 12, hence the same name and portrait.
        const int n = i - (i > 12) - (i > 30);
        p.lastName = QString::fromUtf8(lastNames[n % 39]);
        p.firstName = QString::fromUtf8(firstNames[(n * 5) % 16]);
        // One enlistment every nine days, from 10 September 1917 for i = 0 to 5 September 1918 for
        // i = 40, which is still before the campaign's current date.
        const QDate enlisted = first.addDays(i * 9);
        p.enlistment = day(enlisted.year(), enlisted.month(), enlisted.day());
        // Twenty portraits serve 39 pilots: n = 0 and n = 20 both give AMRACE01.BMP. The number is
        // padded to two digits. The American pilots of the French and British campaigns use the
        // first two of these files as well.
        p.portrait = QStringLiteral("AMRACE%1.BMP").arg(n % 20 + 1, 2, 10, QLatin1Char('0'));
        // One rank lower for every seven records: 5 for i = 0 to 6, down to 0 from i = 35. The
        // floor at zero keeps a longer list from turning a negative rank into a large quint8,
        // which would start at i = 42.
        p.rank = quint8(qMax(0, 5 - i / 7));
        // The first factor shrinks with i and rewards seniority; the second runs from 1 to 5 and
        // spreads luck among neighbours. The division drops the fraction: i = 4 gives 37 * 5 / 25
        // = 7, while i = 0 gives 41 / 25 = 1.
        const int wins = (41 - i) * (i % 5 + 1) / 25;
        // The first victory comes thirty days after enlistment, so none can precede the pilot's
        // arrival.
        QDate when = enlisted.addDays(30);
        // Stops at the wins drawn above or at the campaign's date, whichever comes first, so no
        // victory is dated on or after the current day. Where i + v leaves 3 when divided by 7,
        // the entry is a Probable: for i = 4 that is the seventh, v = 6.
        for (int v = 0; v < wins && when < today; ++v) {
            p.victories.append(on(when.year(), when.month(), when.day(),
                                  (i + v) % 7 == 3 ? qint32(Probable) : enemies[(i + 2 * v) % 9]));
            // Moves ahead 9 to 25 days, which keeps the victories in strict date order. For i = 4
            // the first step is 9 + 12 = 21 days.
            when = when.addDays(9 + (i * 3 + v * 5) % 17);
        }
        // The day runs from 1 to 28, valid in any month; i = 4 receives his on 5 September 1918.
        if (wins >= 5)
            p.medals.append(on(1918, 9, 1 + i % 28, American1));
        if (wins >= 10)
            p.medals.append(on(1918, 10, 2 + i % 20, American2));
        // Three quarters of an hour for each day since enlistment, plus up to three quarters more.
        // For i = 0 that is 415 days, or 311.25 hours. Quarters are exact in a float, so the value
        // survives being stored and read back.
        p.flyingTime = float(enlisted.daysTo(today)) * 0.75f + float(i % 4) * 0.25f;
        // Has to follow the filling of both lists, since it counts their entries, Probable ones
        // included. For i = 4, seven victories and one medal give 35 - 0.25 + 2.5 = 37.25.
        p.score = float(p.victories.size()) * 5.0f - float(i % 3) * 0.25f + float(p.medals.size()) * 2.5f;
        // The first test wins when both hold: i = 40 leaves 4 by 9 and 7 by 11, and gets 6, not 8.
        p.status = quint8(i % 9 == 4 ? 6 : i % 11 == 7 ? 8 : 1);
        c.squadron.append(p);
    }
    return c;
}

// Squadrons of one service and type, named by a pattern and a list of numbers.
struct SquadronGroup
{
    qint32 nationality;
    // One of the SquadronType values. It is copied as it is into the squadron table, and
    // bitmapCodes uses it to pick out the fighters.
    qint32 type;
    // A plain function pointer, so the lambdas that fill it cannot capture anything; the number is
    // all they know.
    QString (*name)(int number);
    // The position in this list matters as well as the number, because it feeds the running index
    // from which demoSquadrons derives dates, airfields and identifiers.
    QVector<int> numbers;
    QVector<qint32> planes; // in the order the squadrons flew them
};

// These values end up in the squadron table through Squadron::type, so their order is part of the
// data written and not a free choice.
enum SquadronType : qint32 { Bombing = 0, Fighter, Reconnaissance, BombingReconnaissance };

QString ordinal(int n)
{
    // The last two digits are looked at first because 11, 12 and 13 take "th" in spite of their
    // last digit: 11 gives 11th, where 22 gives 22nd and 91 gives 91st.
    const int lastTwo = n % 100;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return QString::number(n) + QLatin1String(suffix);
}

// Both ends are included, so numbersFrom(1, 39) gives 39 numbers; a last below first gives an
// empty list.
QVector<int> numbersFrom(int first, int last)
{
    QVector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.append(n);
    return numbers;
}

// The groups add up to 190 squadrons: 70 German, 60 French, 45 British and 15 American. The order
// of groups and numbers fixes each squadron's index, so an insertion changes the derived data of
// those that follow. Past 190 squadrons the indexes would also run into the ace numbers, which
// bitmapCodes starts at 190.
QVector<SquadronGroup> squadronGroups()
{
    QVector<int> jastas = numbersFrom(1, 39);
    // The squadron of the German campaign, added on its own so that the table has an entry of that
    // name. The squadrons of the other three campaigns, 158, 93 and 94, are in the lists of their
    // groups too.
    jastas.append(63);
    QVector<int> spa{3, 12, 15, 23, 26, 31, 37, 38, 48, 57, 62, 65, 67, 73};
    spa += numbersFrom(75, 90);
    spa += numbersFrom(150, 159);
    // clang-format off
    return {
        {German, Fighter, [](int n) { return QStringLiteral("Jagdstaffel %1").arg(n); }, jastas,
         {FokkerE3, AlbatrosD2, HalberstadtD2, AlbatrosD3, AlbatrosD5a, FokkerDr1, PfalzD3, FokkerD7, PfalzD12}},
        {German, Bombing, [](int n) { return QStringLiteral("Bombenstaffel %1").arg(n); }, numbersFrom(1, 12),
         {AlbatrosC3, RumplerC4, GothaG4}},
        {German, Reconnaissance, [](int n) { return QStringLiteral("Fliegerabteilung %1").arg(n); },
         numbersFrom(201, 212), {AviatikC1, AlbatrosC3, RumplerC4, HannoverCL3}},
        {German, BombingReconnaissance, [](int n) { return QStringLiteral("Schutzstaffel %1").arg(n); },
         numbersFrom(1, 6), {RolandCL2, HalberstadtCL2, HannoverCL3}},
        {French, Fighter, [](int n) { return QStringLiteral("Escadrille SPA %1").arg(n); }, spa,
         {MoraneN, Nieuport11, Nieuport17, Spad7, Nieuport24, Spad13}},
        {French, Bombing, [](int n) { return QStringLiteral("Escadrille BR %1").arg(n); },
         {29, 66, 111, 117, 120, 127, 128, 129}, {Bombardier, Breguet14}},
        {French, Reconnaissance, [](int n) { return QStringLiteral("Escadrille SAL %1").arg(n); },
         {1, 6, 10, 16, 18, 33, 39, 40}, {Strutter, Salmson2A2, Breguet14}},
        {French, BombingReconnaissance, [](int n) { return QStringLiteral("Escadrille SOP %1").arg(n); },
         {66, 101, 102, 111}, {Strutter, Breguet14}},
        {British, Fighter, [](int n) { return QStringLiteral("No. %1 Squadron RFC").arg(n); },
         {1, 3, 19, 20, 22, 23, 24, 29, 32, 40, 41, 43, 46, 54, 56, 60, 64, 65, 66, 70, 73, 74, 79, 80, 84, 85, 87,
          92, 93},
         {DH2, FE2b, Pup, Triplane, Camel, SE5a, Snipe}},
        {British, Bombing, [](int n) { return QStringLiteral("No. %1 Squadron RFC").arg(n); },
         {25, 27, 55, 57, 99, 100, 101, 102}, {FE2b, DH4, HandleyPage}},
        {British, Reconnaissance, [](int n) { return QStringLiteral("No. %1 Squadron RFC").arg(n); },
         {2, 4, 5, 6, 7, 9}, {BE2c, RE8}},
        {British, BombingReconnaissance, [](int n) { return QStringLiteral("No. %1 Squadron RFC").arg(n); }, {11, 48},
         {Strutter, BristolFighter, DH4}},
        {American, Fighter, [](int n) { return ordinal(n) + QStringLiteral(" Aero Squadron"); },
         {13, 17, 22, 27, 94, 95, 147}, {Nieuport28, Spad13, Camel}},
        {American, Bombing, [](int n) { return ordinal(n) + QStringLiteral(" Aero Squadron"); }, {11, 20, 96},
         {Breguet14, DH4}},
        {American, Reconnaissance, [](int n) { return ordinal(n) + QStringLiteral(" Aero Squadron"); },
         {1, 12, 50, 88, 91}, {Salmson2A2, DH4}},
    };
    // clang-format on
}

build::GameDate gameDate(const QDate &date)
{
    // GameDate takes the month first, unlike the arguments of QDate.
    return {date.month(), date.day(), date.year()};
}

// The airfields of the four regions, by their first code and number of fields; the first field of
// Verdun and of Alsace stands for no airfield and is never used.
struct Region
{
    // The codes of a region are consecutive, from firstCode to firstCode + count - 1.
    qint32 firstCode;
    int count;
    // How many fields to pass over at the start of the region: 0 or 1.
    int firstUsable;
};
// Marne covers codes 0 to 85, Flandres 200 to 362, Verdun 396 to 463 and Alsace 499 to 533. In the
// last two the usable codes begin at 397 and 500. The gaps between regions belong to no field
// here, so a code has to be built from a region and not from a plain range.
const Region Regions[] = {{0, 86, 0}, {200, 163, 0}, {396, 68, 1}, {499, 35, 1}};

// Every record of a squadron carries its insignia number; only the player's is read.
Campaign withSquadronInsignia(Campaign c)
{
    // Replaces the builder's default of 10, which the wingmen carry until now; in the French
    // campaign they go to 31. The campaign is taken by value, so the changes are made on this
    // function's own copy.
    for (Pilot &p : c.squadron)
        p.insignia = c.player.insignia;
    return c;
}

QByteArray windowsText(const QStringList &lines)
{
    // Each line, the last one included, ends in a carriage return and a line feed.
    QByteArray out;
    for (const QString &line : lines) {
        QByteArray raw;
        // The texts are fixed in this program, so one that cannot be encoded is a programming
        // mistake: qFatal ends the process, where the failures of disk writes below throw an
        // Error.
        if (!encodeText(line, &raw))
            qFatal("demo: text not storable in Windows-1252");
        out += raw + "\r\n";
    }
    return out;
}

QByteArray simulationIni()
{
    // Every line of the two INI files is ASCII, so neither can trip the encoding check in
    // windowsText.
    return windowsText({
        QStringLiteral("; Korvane 3D simulation settings"),
        QStringLiteral("[Vornel]"),
        QStringLiteral("BulletMassFactor=180"),
        QStringLiteral("TailGunnerNoise=160"),
        QStringLiteral("TailGunnerBase=800"),
        QStringLiteral("TailGunnerConvergence=180"),
        QStringLiteral("GroundGunnerNoise=160"),
        QStringLiteral("GroundGunnerBase=800"),
        QStringLiteral("GroundGunnerConvergence=180"),
        QStringLiteral("Bunny=0"),
        QStringLiteral("CloudLayers=2"),
        QStringLiteral("BlackoutThreshold=650"),
        QStringLiteral(""),
        QStringLiteral("[Controls]"),
        QStringLiteral("RudderIsThirdAxis=0"),
        QStringLiteral("JoystickDeadZone=8"),
        QStringLiteral("ThrottleAxis=2"),
        QStringLiteral(""),
        QStringLiteral("[Display]"),
        QStringLiteral("Width=1024"),
        QStringLiteral("Height=768"),
        QStringLiteral("ColorDepth=16"),
    });
}

QByteArray campaignIni()
{
    return windowsText({
        QStringLiteral("[Campaign]"),
        QStringLiteral("Missions=250"),
        QStringLiteral("RealisticLosses=1"),
        QStringLiteral("ReplacementPilots=4"),
    });
}

QByteArray readme()
{
    // Accented French text stored as UTF-8 with bare line feeds, so it does not pass through
    // windowsText as the INI files do.
    return QStringLiteral("Dossier de démonstration généré par Vazavod.\n"
                          "\n"
                          "Il imite le dossier d'installation du jeu Korvane 3D : quatre campagnes dans SAVES\n"
                          "(une escadrille française, une britannique, une allemande et une américaine de quarante\n"
                          "pilotes), les portraits et les insignes d'escadrille dans Data/Shellpat, la table des "
                          "escadrilles Data/Squadron.dat,\n"
                          "la liste des bitmaps Data/Filelist.dat, et les fichiers Da2Sim.ini et Campaign.ini.\n"
                          "\n"
                          "Toutes les données sont fictives : escadrilles, pilotes, victoires et médailles ont été\n"
                          "inventés pour la démonstration. Relancez scripts/make-demo pour retrouver l'état initial.\n")
        .toUtf8();
}

// Bitmaps of the squadrons, the aces and the nationalities, for the planes each of them flew.
QVector<qint32> bitmapCodes(const QVector<build::Squadron> &squadrons)
{
    // A set, because several sources may yield the same code; it drops repeats and hands the codes
    // back in ascending order.
    std::set<qint32> codes;
    for (int k = 0; k < squadrons.size(); ++k) {
        const build::Squadron &s = squadrons.at(k);
        // Takes one fighter squadron in three, counted by index in the whole table and not within
        // its group. The list passed in must therefore be the full one in table order, since k
        // also goes into the code. The check for no planes protects the call to last() below.
        if (s.type != Fighter || k % 3 != 0 || s.planes.isEmpty())
            continue;
        // The planes are in order of service, so the last entry is the type flown at the
        // armistice; earlier types get no squadron bitmap.
        for (const int part : {0, 1, 5, 7, 9})
            codes.insert(build::bitmapCode(s.planes.last().type, part, k));
    }
    // Three German types, then five Allied ones; the 3 and the 5 in the selection below depend on
    // this split.
    const qint32 acePlanes[] = {FokkerDr1, AlbatrosD5a, FokkerD7, Spad13, Camel, SE5a, Nieuport28, Spad7};
    for (int ace = 0; ace < 24; ++ace) {
        // The first twelve aces cycle through the German types and the other twelve through the
        // Allied ones. Ace 12 gets index 3 + 12 % 5 = 5, the SE5a.
        const qint32 plane = ace < 12 ? acePlanes[ace % 3] : acePlanes[3 + ace % 5];
        for (const int part : {0, 1, 7})
            codes.insert(build::bitmapCode(plane, part, 190 + ace));
    }
    // Default bitmaps by owner: the four nations under their own values, and 4, which is not a
    // Nation, for the airship and the balloons.
    const QVector<std::pair<int, QVector<qint32>>> defaults{{German, {AlbatrosD3, FokkerDr1, FokkerD7}},
                                                            {French, {Spad7, Spad13}},
                                                            {British, {Camel, SE5a}},
                                                            {American, {Nieuport28}},
                                                            {4, {Zeppelin, Drachen, Caquot}}};
    for (const auto &[owner, planes] : defaults) {
        for (const qint32 plane : planes) {
            // Owners 0 to 4 overlap the indexes of the first squadrons. Adding 0x10 gives parts
            // 0x10, 0x11, 0x12 and 0x17, apart from the 0 to 9 used above, so a nation's default
            // is not asked for as a squadron's bitmap.
            for (const int part : {0, 1, 2, 7})
                codes.insert(build::bitmapCode(plane, 0x10 + part, owner));
        }
    }
    return QVector<qint32>(codes.begin(), codes.end());
}

void makeFolder(const QString &path)
{
    // mkpath creates the missing parents too and succeeds when the folder is already there, so the
    // demo can be made again over an earlier one.
    if (!QDir().mkpath(path))
        throw Error(msg::cannotCreate(path));
}

void savePicture(const QImage &image, const QString &path)
{
    // Turns the false returned by saveBmp into an Error, so that a picture that fails stops the
    // whole run instead of leaving a silent hole among the portraits.
    if (!pictures::saveBmp(image, path))
        throw Error(msg::cannotWrite(path));
}

} // namespace

// Rebuilt at each call from fixed values, so separate calls give equal campaigns. The insignia is
// spread here, after each campaign is complete, so that it reaches every wingman.
QVector<DemoCampaign> demoCampaigns()
{
    return {
        {QStringLiteral("campgn01.dat"), withSquadronInsignia(frenchCampaign())},
        {QStringLiteral("campgn02.dat"), withSquadronInsignia(britishCampaign())},
        {QStringLiteral("campgn03.dat"), withSquadronInsignia(germanCampaign())},
        {QStringLiteral("campgn04.dat"), withSquadronInsignia(americanCampaign())},
    };
}

QVector<build::Squadron> demoSquadrons()
{
    QVector<build::Squadron> squadrons;
    for (const SquadronGroup &group : squadronGroups()) {
        int inGroup = 0;
        for (const int number : group.numbers) {
            // The index in the whole table, taken before the squadron is appended; inGroup
            // restarts at zero for each group. The first French squadron has k = 70 and inGroup =
            // 0.
            const int k = squadrons.size();
            build::Squadron s;
            s.name = group.name(number);
            // The nationality sits above the low byte and the index within it: k = 70 for a French
            // squadron gives 256 + 70 = 326. Identifiers stay unique, and the nationality
            // readable, while k is below 256.
            s.identifier = group.nationality * 0x100 + k;
            s.type = group.type;
            s.nationality = group.nationality;
            // Varies from 0 to 4.
            s.quality = (k * 7 + number) % 5;

            // Moves every few months, from one region to the next.
            const QDate formed = QDate(1915, 10, 1).addDays((k * 37) % 420);
            // Two to four stays, 150 days apart. Squadrons are formed by 23 November 1916 at the
            // latest, so even a fourth stay starts by 16 February 1918, before the armistice.
            const int moves = 2 + k % 3;
            for (int i = 0; i < moves; ++i) {
                // With at most four stays and four regions, a squadron does not return to a region
                // it has left.
                const Region &region = Regions[(k + i) % 4];
                const int usable = region.count - region.firstUsable;
                // The remainder is taken over the usable fields alone and the skipped ones are
                // added back, so the code stays inside the region. For k = 2 and i = 0, Verdun has
                // 67 usable fields and the code is 396 + 1 + 26 = 423.
                const qint32 code = region.firstCode + region.firstUsable + (k * 13 + i * 29) % usable;
                s.airfields.append(build::AirfieldStay{code, gameDate(formed.addDays(i * 150))});
            }

            // From its forming to the armistice, in a few periods; each period flies the group's type
            // of its time of the war (the types are listed in the order they came), so that two
            // periods of the same era make one entry.
            const QDate warStart(1915, 7, 1);
            const QDate armistice(1918, 11, 11);
            // 1229 days, the scale on which the types of a group are spread. It starts at a fixed
            // date and not at the squadron's forming, so that squadrons of one group change types
            // at about the same time.
            const qint64 warDays = warStart.daysTo(armistice);
            const qint64 span = formed.daysTo(armistice);
            // Two to four periods. Adding inGroup to k makes the pattern differ from that of the
            // moves, which depends on k alone, except in groups where the two stay in step.
            const int periods = 2 + (k + inGroup) % 3;
            const int types = int(group.planes.size());
            for (int j = 0; j < periods; ++j) {
                // Multiplying before dividing spreads the rounding over the periods. The first
                // squadron is formed on 1 October 1915 with a span of 1137 days, so its second
                // period starts 568 days later, on 21 April 1917.
                const QDate from = formed.addDays(span * j / periods);
                // Each period ends the day before the next begins, leaving no gap or overlap. The
                // last is set to the armistice itself, so rounding cannot move the end.
                const QDate to = j == periods - 1 ? armistice : formed.addDays(span * (j + 1) / periods - 1);
                const QDate middle = from.addDays(from.daysTo(to) / 2);
                // Places the middle of the period on the scale of the war and reads off a type.
                // The first squadron has nine types: its middles fall 375 and 944 days into the
                // war, which gives eras 2 and 6, HalberstadtD2 and PfalzD3.
                const int era = int(warStart.daysTo(middle) * types / warDays);
                // The bound keeps the index valid should the dates ever give an era outside the
                // list. It needs at least one type in the group; each group above lists two or
                // more.
                const qint32 type = group.planes.at(qBound(0, era, types - 1));
                // Comparing with the last entry is enough, because the era does not go back from
                // one period to the next. Four periods over a group of two types therefore leave
                // at most two entries.
                if (!s.planes.isEmpty() && s.planes.last().type == type)
                    s.planes.last().to = gameDate(to);
                else
                    s.planes.append(build::PlaneService{type, gameDate(from), gameDate(to)});
            }
            squadrons.append(s);
            ++inGroup;
        }
    }
    return squadrons;
}

QVector<qint32> demoBitmapCodes()
{
    // Works from the same squadrons as Squadron.dat, with the same indexes, so the bitmap list and
    // the table agree.
    return bitmapCodes(demoSquadrons());
}

QString missingPortrait()
{
    // Named by the British pilot with tag 129, whose picture is deliberately not written: the demo
    // then shows what a reader does when a portrait file is absent.
    return QStringLiteral("BRTACE05.BMP");
}

QString lowerCasePortrait()
{
    // Named in capitals by the French pilot with tag 118, while the file is saved in lower case.
    // On a file system that tells the two apart, opening the name exactly as stored does not find
    // it.
    return QStringLiteral("FRNACE07.BMP");
}

// Can be run again on the same folder: it writes its own files anew, removes just the two special
// portraits and leaves other files alone. Nothing is rolled back, so an Error part of the way
// leaves the files written so far.
void makeDemoGameFolder(const QString &folder)
{
    const QDir root(folder);
    const QString saves = root.filePath(SavesFolder);
    const QString shellpat = root.filePath(PortraitFolder);
    makeFolder(saves);
    makeFolder(shellpat);
    const QDir portraits(shellpat);

    // Ordered by name, so the seeds (and the pictures) are the same on every run.
    QMap<QString, qint32> portraitNationalities;
    // The four players give four different numbers, 3, 10, 31 and 94; the wingmen need not be
    // looked at, since they carry the player's.
    std::set<qint32> insignias;
    for (const DemoCampaign &demo : demoCampaigns()) {
        const Campaign &c = demo.campaign;
        writeFileAtomically(QDir(saves).filePath(demo.fileName), build::buildCampaign(c).bytes);
        insignias.insert(c.player.insignia);
        // A portrait shared by several pilots keeps one entry, with the nationality inserted last.
        // Pilots sharing a file here have the same nationality, so the order of insertion does not
        // alter the picture.
        portraitNationalities.insert(c.player.portrait, c.player.nationality);
        for (const Pilot &p : c.squadron)
            portraitNationalities.insert(p.portrait, p.nationality);
    }

    // A stale copy from an earlier run would hide the missing portrait or the lower-case name.
    QFile::remove(portraits.filePath(missingPortrait()));
    // The result of the removal is ignored because the file is normally absent on a first run.
    QFile::remove(portraits.filePath(lowerCasePortrait()));

    int seed = 1;
    // The seed advances in the loop header, so it also moves past the portrait that is skipped.
    // BRTACE05.BMP stands 25th by name, after twenty AMRACE files and four BRTACE ones; the next
    // portrait gets 26 whether or not this one is drawn.
    for (auto it = portraitNationalities.cbegin(); it != portraitNationalities.cend(); ++it, ++seed) {
        if (it.key() == missingPortrait())
            continue;
        // Changes the name on disk alone; the campaign already written keeps the capitals.
        const QString name = it.key() == lowerCasePortrait() ? it.key().toLower() : it.key();
        savePicture(pictures::pilotPortrait(seed, it.value()), portraits.filePath(name));
    }
    for (const qint32 number : insignias) {
        const QString name = QStringLiteral("Insig%1.BMP").arg(hexCode(number, 2));
        savePicture(pictures::squadronInsignia(number), portraits.filePath(name));
    }

    // Squadrons and codes are built again here and not passed along, which is harmless since both
    // come out the same at each call. The Data folder exists by now, created as the parent of the
    // portrait folder.
    writeFileAtomically(root.filePath(QStringLiteral("Data/Squadron.dat")), build::squadronFile(demoSquadrons()));
    writeFileAtomically(root.filePath(QStringLiteral("Data/Filelist.dat")), build::filelistFile(demoBitmapCodes()));
    writeFileAtomically(root.filePath(QStringLiteral("Da2Sim.ini")), simulationIni());
    writeFileAtomically(root.filePath(QStringLiteral("Campaign.ini")), campaignIni());
    writeFileAtomically(root.filePath(QStringLiteral("LISEZMOI.txt")), readme());
}

} // namespace vz::demo
