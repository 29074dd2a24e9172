/*
 * Turns the small integers stored in the game's files into display texts, using constant arrays in
 * which position is meaning: an entry's index is its code or, for airfields, its code minus the
 * first code of its region. Airfield lookups walk the table of regions, while the other lookups
 * check the bounds of one array and index it. The full lists are built from the same arrays on
 * first request and then shared, whereas a single name is made per call without building a list. A
 * code outside its table gives an empty optional, so the caller decides what to show instead.
 */
#include "campaign/tables.h"

#include <iterator>

namespace vz::tables {

namespace {

// Places of each region, in the order of their airfield codes.
// clang-format off
constexpr QStringView marnePlaces[] = {
    u"La Fère", u"Roupy", u"Moreuil", u"La Ferté Chèvresis", u"Toulis", u"Villers Le Sec", u"Vivaise", u"Foreste",
    u"Bellevue", u"Matigny", u"Chéry", u"Champien", u"Mesnil St George", u"Esquennoy", u"Bonneuil",
    u"Chéry les Pouilly", u"Cuirieux", u"Golancourt", u"Chambry", u"Liesse", u"Dizy Le Gros", u"Barenton",
    u"Concle Les Herpy", u"Hétomesnil", u"Pusieux Ferme", u"Quinquemoix", u"Le Haut Chemin Ferme", u"Catigny",
    u"St Just", u"Vaux", u"Laon", u"Marchais", u"Alpha", u"Gomont", u"Suzanne", u"Gamma", u"Bêta", u"Ravenel",
    u"Annelles", u"La Malmaison", u"Nenteuil", u"Sissone", u"Ramecourt", u"Tille", u"Vouziers", u"Leffincourt",
    u"Juniville", u"Hauvine", u"Vrizy", u"Warmerville", u"Pomacle", u"Longavesne", u"Palesne", u"Foquerolles",
    u"Mont De Soissons", u"Chaudin", u"Sacy Le Grand", u"Verines", u"Maison Neuve", u"Raray", u"Plessis-Belleville",
    u"Fismes", u"Auve", u"La Noblette Ferme", u"Bonne Maison", u"Saponay", u"Cramaille", u"Lhéry",
    u"Fere En Tardenois", u"Goussancourt", u"Coincy", u"Roissy En France", u"Le Bourget", u"Mitry", u"Saints",
    u"Champaubert", u"Malette", u"Villers St George", u"Ferme De Greves", u"Touquin", u"Francheville", u"Marson",
    u"Trécon", u"Villeneuve Le Vertus", u"Cernon", u"Herbisse",
};
// Index 0 is code 200, so Ghistelles is 200 and Fieulaine, the 163rd entry, is 362. Inserting or
// removing a name in the middle would move the code of each place after it.
constexpr QStringView flandresPlaces[] = {
    u"Ghistelles", u"Jabbecke", u"Varsenaire", u"Coxyd", u"Aertrycke", u"Bray Dunes", u"Teteghem", u"Wynghene",
    u"Cappelle", u"Leffrinckhaucke", u"Coude Kerque Nord", u"Hooey Hoek", u"St Pol sur Mer", u"Beveren", u"Thielt",
    u"Cruyshauten", u"Bergues", u"Ingelmunster", u"Roulers", u"Bierne", u"Bavichove", u"Petite Synthe", u"Rumbeke",
    u"La Lovie", u"Harlebecke", u"Courtrai", u"Heule", u"Crochte", u"Cuerne", u"Droglandt", u"Hoog Huys",
    u"Poperinghe", u"Wervicq", u"Abeele", u"Bisseghem", u"Marcke", u"Clairmarais", u"Halluin", u"Le Belcamp",
    u"Avelgem", u"Bailleul", u"St Omer", u"Linselles", u"Boisdemshen", u"Ste Marguerite", u"Merville",
    u"Ste Marie Chapelle", u"Wambrechies", u"Templevue", u"Esquerdes", u"Ascq", u"Roville", u"La Gorgue", u"Bachy",
    u"Treizennes", u"Temple Mars", u"Quelmes", u"St Maur", u"Houplin", u"Lomme", u"Ronchin", u"Choques", u"Hesdin",
    u"Provin", u"Beuvry", u"Sechin", u"Haubordin", u"Estrée Blanche", u"Lozinghem", u"Auchel", u"Avelin", u"Liettres",
    u"Carvin", u"Serny", u"Conteville", u"Tramecourt", u"Bruay", u"St André Au Bois", u"Lione", u"Auchy", u"Chievres",
    u"Moncheaux", u"Bryas", u"Le Quesnoy", u"Lens", u"La Brayelle", u"Camblain L'Abbaye", u"Aniche", u"Douai",
    u"Boffles", u"Erchin", u"Roisin", u"Aubry", u"Masny", u"Savy", u"Le Hammeau", u"Emerchincourt", u"Roucourt",
    u"Virty en Artois", u"Wagenlieu", u"Cantin", u"Lieu St Amanel", u"Marquion", u"Avesnes Le Comte", u"Epinoy",
    u"Eswars", u"Avesnes Le Sec", u"Boiry St Martin", u"Remaisnil", u"Raillencourt", u"Escarmain", u"Soncamp",
    u"Auxy Le Chateau", u"Boistrancourt", u"Seranvillers", u"La Bellevue", u"Pronville", u"Awoingt", u"Caudry",
    u"Albainzeville", u"Murieux", u"Neuvilly", u"Fienvillers", u"Valheureux", u"Le Cateau", u"Montecouvaix Ferme",
    u"Lagnicourt", u"Iris Ferme", u"Bertry", u"Bazeul", u"Candas", u"Villers Outreaux", u"Lealvillers", u"Warloy",
    u"Vignacourt", u"Busigny", u"Liéramont", u"Beaureuoir", u"Nurlu", u"Lechelle", u"Bohain", u"Prémont", u"Baizeux",
    u"Bertangles", u"Lavieville", u"Cappy", u"Champlain", u"Lahoussoye", u"Guise", u"Fontaine-Uterte", u"Airaines",
    u"Poulaineville", u"Proyart", u"Moislains", u"Villers Bretonneux", u"Allonville", u"Ennemain",
    u"Fontaine Notre Dame", u"Vraignes", u"Cachy", u"Estrées En Chausse", u"Flez", u"Fieulaine",
};
// Codes 396 to 463. The "?" holds index 0, code 396: dropping it would move Etreval from 397 to
// 396 and shift the places behind it as well.
constexpr QStringView verdunPlaces[] = {
    u"?", u"Etreval", u"Dameliziers", u"Azelot", u"Neufchateau", u"Ourches", u"Epiez", u"Gondrecourt", u"Voucoleurs",
    u"Ligny En Barrois", u"Bar le Duc", u"Villers En Lieu", u"Amanty", u"Malzeville", u"Toul", u"Béhonne",
    u"Mannoncourt", u"Rancourt", u"Brabant Le Roi", u"Many", u"Vavincourt", u"Manonville", u"Vatimont", u"Belrain",
    u"Montoy", u"Ferme de Marimba", u"Lisle en Barrois", u"Frescaty", u"Bussières", u"Remicourt",
    u"Beauzée Sur Aire", u"Avilliers Ste Croix", u"Puxieuy", u"Rembercourt", u"Metz", u"St Ménehould",
    u"Mars La Tour", u"Pretz En Argonne", u"Souilly", u"Boulay", u"Lemmes", u"Sénard", u"Vadelaicourt",
    u"Brabant En Argonne", u"Courcelles", u"Doncourt", u"Anitlly", u"St Ail", u"Conflans", u"Lubey", u"Fléville",
    u"Banthville", u"Vrizy", u"Sivry", u"Longuyon", u"Spincourt", u"Anoux", u"Jametz", u"Ferme de Chassonge",
    u"Mercy Le Haut", u"Buzancy", u"Basileux", u"Marville", u"Mercy Le Bas", u"Martincourt", u"Virton", u"Le Chesne",
    u"Montmedy",
};
// Codes 499 to 533. The first entry is a name like the others, so code 499 gives "Alsace- Pas
// d'aérodrome" and not an empty optional. Etreval, Dameliziers and Azelot stand in the Verdun list
// too; only the region prefix keeps the full names apart.
constexpr QStringView alsacePlaces[] = {
    u"Pas d'aérodrome", u"Rougemont", u"La Chapelle Sous Chaux", u"Habsheim", u"Luxeuil", u"Thann", u"Ensisheim",
    u"Reguishem", u"St Loup", u"Colmar", u"Doonoux", u"Epinal", u"Fontaine", u"Ostheim", u"Sélestat", u"Girecourt",
    u"Gironcourt", u"Bettoncourt", u"Roville", u"Flin", u"La Neuveville", u"Xafferville", u"Etreval", u"Dameliziers",
    u"Haroldsbourg", u"Stotzheim", u"Frolois", u"Azelot", u"Strasbourg", u"Hattigny", u"Buhl-Lorraine", u"Dieuze",
    u"Kerprich", u"Cutting", u"Burlincourt",
};
// clang-format on

constexpr int marneCount = 86;
constexpr int flandresCount = 163;
constexpr int verdunCount = 68;
constexpr int alsaceCount = 35;
// The arrays take their size from their initialisers, so a name lost or added by mistake stops the
// build here instead of shifting codes and rows unnoticed. Two names swapped would still pass.
static_assert(std::size(marnePlaces) == marneCount);
static_assert(std::size(flandresPlaces) == flandresCount);
static_assert(std::size(verdunPlaces) == verdunCount);
static_assert(std::size(alsacePlaces) == alsaceCount);

// The game numbers each region's airfields from its own first code, leaving gaps between regions.
struct Region
{
    // Unsigned like the codes compared with it, so the range test mixes no signed and unsigned
    // values.
    quint32 firstCode;
    QStringView prefix;
    // A pointer to the first place carries no length, so count must go with it and is the only
    // bound the lookups have.
    const QStringView *places;
    int count;
};
// The order fixes the rows of airfields(): the regions start at rows 0, 86, 249 and 317. The code
// ranges are 0 to 85, 200 to 362, 396 to 463 and 499 to 533; they must not overlap, since the
// first region that matches wins.
constexpr Region regions[] = {
    {0, u"Marne- ", marnePlaces, marneCount},
    {200, u"Flandres- ", flandresPlaces, flandresCount},
    {396, u"Verdun- ", verdunPlaces, verdunCount},
    {499, u"Alsace- ", alsacePlaces, alsaceCount},
};

// Taking the array by reference lets the compiler deduce N, so the list has one string per entry,
// in array order, with no count to keep in step.
template<std::size_t N>
QStringList listOf(const QStringView (&texts)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const QStringView text : texts)
        list.append(text.toString());
    return list;
}

// Shared lookup for the tables whose code is simply the index. The text is copied into a QString
// of its own, so the caller may change it freely.
std::optional<QString> rowOf(QStringView const *texts, std::size_t count, qint32 row)
{
    // The negative test has to come first: cast to size_t, -1 would become a huge number, and the
    // cast is only meaningful once the row is known to be 0 or more.
    if (row < 0 || std::size_t(row) >= count)
        return std::nullopt;
    return texts[row].toString();
}

// clang-format off
constexpr QStringView planeTypeTexts[] = {
    u"Fokker E.III", u"Aviatik C.I", u"Albatros C.III", u"Roland CL.II", u"Albatros D.II", u"Halberstadt D.II",
    u"Albatros D.III", u"Rumpler C.IV", u"Albatros D.Va", u"Gotha G.IV", u"Fokker Dr.I", u"Hannover CL.III",
    u"Pfalz D.III", u"Halberstadt CL.II", u"Chasseur", u"Fokker D.VII", u"Pfalz D.XII", u"Zeppelin", u"Drachen",
    u"Morane Saulnier \"N\"", u"Nieuport 11", u"Nieuport 17", u"Bombardier", u"Spad VII", u"Nieuport 24",
    u"Salmson 2a2", u"Breguet 14", u"Spad XIII", u"Nieuport 28", u"B.E.2c", u"D.H.2", u"F.E.2b", u"Sopwith 1 1/2",
    u"Sopwith Pup", u"Sopwith Triplane", u"R.E.8", u"Sopwith Camel", u"S.E.5a", u"D.H.4", u"Handley Page O/400",
    u"Sopwith Snipe", u"Ballon Caquot", u"Bristol Fighter", u"Probable",
};
// The row is the stored plane type, so the count guards against a lost entry; "Probable" has to
// remain the last, at row 43.
static_assert(std::size(planeTypeTexts) == 44);

// The trailing blanks belong to the texts: the viewer shows them as stored.
constexpr QStringView partTexts[] = {
    u"Fuselage ",
    u"Aile supérieure dessus ",
    u"Aile supérieure dessous ",
    u"Aile intermédiaire dessus ",
    u"Aile intermédiaire dessous ",
    u"Aile inférieure dessus  ",
    u"Aile inférieure dessous ",
    u"Dérive ",
    u"Roue",
    u"Empénage dessus ",
    u"Empénage dessous ",
    u"2nd Empénage dessus ",
    u"2nd Empénage dessous ",
    u"Aile supérieure dessus du cockpit ",
    u"Aile supérieure dessous du cockpit",
};
// clang-format on
static_assert(std::size(partTexts) == 15);

} // namespace

// Joins prefix and place for the regions in turn, the same walk that airfieldRow counts through,
// so that a row found there points at the matching name here.
const QStringList &airfields()
{
    // A local static is initialised once, on the first call, even when several threads arrive
    // together. The reference returned stays valid until the program's statics are destroyed.
    static const QStringList list = [] {
        QStringList l;
        l.reserve(marneCount + flandresCount + verdunCount + alsaceCount);
        for (const Region &region : regions)
            for (int i = 0; i < region.count; ++i)
                l.append(region.prefix.toString().append(region.places[i]));
        return l;
    }();
    return list;
}

// Walks the regions while adding up the sizes of those passed. Code 400 is past Marne and past
// Flandres (400 - 200 is not below 163), then lies 4 into Verdun: row 86 + 163 + 4 = 253. Code 100
// falls in the gap after Marne and has no row.
std::optional<int> airfieldRow(qint32 code)
{
    // Unsigned on purpose: negative codes land far above every region.
    const quint32 c = quint32(code);
    int firstRow = 0;
    for (const Region &region : regions) {
        if (c >= region.firstCode && c - region.firstCode < quint32(region.count))
            return firstRow + int(c - region.firstCode);
        // Added only when the region did not match, so firstRow is the row of the next region's
        // first place.
        firstRow += region.count;
    }
    return std::nullopt;
}

// One name, made from the constant table: the list of all 352 is built only for the viewers.
std::optional<QString> airfieldName(qint32 code)
{
    const auto parts = airfieldNameParts(code);
    if (!parts)
        return std::nullopt;
    QString name;
    // Both lengths are known, so the two appends need no further allocation.
    name.reserve(parts->prefix.size() + parts->place.size());
    return name.append(parts->prefix).append(parts->place);
}

// Uses the same range test as airfieldRow, and the two must agree on which codes exist. Code 400
// gives "Verdun- " and "Neufchateau". Both views point at string literals, so they stay valid for
// the whole run.
std::optional<AirfieldNameParts> airfieldNameParts(qint32 code)
{
    const quint32 c = quint32(code);
    for (const Region &region : regions) {
        if (c >= region.firstCode && c - region.firstCode < quint32(region.count))
            return AirfieldNameParts{region.prefix, region.places[c - region.firstCode]};
    }
    return std::nullopt;
}

namespace {
// Rows 0 to 3 follow the same order of countries as the nationality tables, but hold the names of
// the air services.
constexpr QStringView serviceTexts[] = {u"Luftstreikräft", u"Aviation Militaire Française", u"Royal Flying Corps",
                                        u"US Air Service"};
constexpr QStringView nationalityTexts[] = {u"Allemand", u"Français", u"Britannique", u"Américain"};
} // namespace

const QStringList &serviceNames()
{
    static const QStringList list = listOf(serviceTexts);
    return list;
}

std::optional<QString> serviceName(qint32 index)
{
    return rowOf(serviceTexts, std::size(serviceTexts), index);
}

const QStringList &nationalityNames()
{
    static const QStringList list = listOf(nationalityTexts);
    return list;
}

std::optional<QString> nationalityName(qint32 index)
{
    return rowOf(nationalityTexts, std::size(nationalityTexts), index);
}

const QStringList &planeTypes()
{
    static const QStringList list = listOf(planeTypeTexts);
    return list;
}

std::optional<QString> planeTypeName(qint32 row)
{
    return rowOf(planeTypeTexts, std::size(planeTypeTexts), row);
}

// Repeats the bounds check of rowOf because that one returns a copy. The view refers to a literal
// and can be kept without regard to lifetime.
std::optional<QStringView> planeTypeText(qint32 row)
{
    if (row < 0 || std::size_t(row) >= std::size(planeTypeTexts))
        return std::nullopt;
    return planeTypeTexts[row];
}

namespace {
constexpr QStringView squadronTypeTexts[] = {u"Bombardement", u"Chasse", u"Reconnaissance",
                                             u"Bombardement/Reconnaissance"};
// Kept apart from nationalityTexts because row 3 differs; merging the two would change a text on
// display.
constexpr QStringView squadronNationalityTexts[] = {u"Allemand", u"Français", u"Britannique", u"US"};
constexpr QStringView squadronQualityTexts[] = {u"Médiocre", u"Passable", u"Moyenne", u"Bonne", u"Elite"};
// The four nationalities plus "Général" at row 4, so this list is one longer than
// nationalityNames().
constexpr QStringView defaultOwnerTexts[] = {u"Allemand", u"Français", u"Britannique", u"Américain", u"Général"};
} // namespace

const QStringList &squadronTypes()
{
    static const QStringList list = listOf(squadronTypeTexts);
    return list;
}

const QStringList &squadronNationalities()
{
    static const QStringList list = listOf(squadronNationalityTexts);
    return list;
}

const QStringList &squadronQualities()
{
    static const QStringList list = listOf(squadronQualityTexts);
    return list;
}

// The conversion to QString trims nothing, so the trailing blanks of the texts reach the caller.
const QStringList &partNames()
{
    static const QStringList list = listOf(partTexts);
    return list;
}

const QStringList &defaultOwners()
{
    static const QStringList list = listOf(defaultOwnerTexts);
    return list;
}

} // namespace vz::tables
