#include "tables.h"

#include <iterator>

namespace vz::tables {

namespace {

// Places of each region, in the order of their airfield codes.
const char *const marnePlaces[] = {
    "La Fère", "Roupy", "Moreuil", "La Ferté Chèvresis", "Toulis", "Villers Le Sec", "Vivaise", "Foreste",
    "Bellevue", "Matigny", "Chéry", "Champien", "Mesnil St George", "Esquennoy", "Bonneuil",
    "Chéry les Pouilly", "Cuirieux", "Golancourt", "Chambry", "Liesse", "Dizy Le Gros", "Barenton",
    "Concle Les Herpy", "Hétomesnil", "Pusieux Ferme", "Quinquemoix", "Le Haut Chemin Ferme", "Catigny",
    "St Just", "Vaux", "Laon", "Marchais", "Alpha", "Gomont", "Suzanne", "Gamma", "Bêta", "Ravenel",
    "Annelles", "La Malmaison", "Nenteuil", "Sissone", "Ramecourt", "Tille", "Vouziers", "Leffincourt",
    "Juniville", "Hauvine", "Vrizy", "Warmerville", "Pomacle", "Longavesne", "Palesne", "Foquerolles",
    "Mont De Soissons", "Chaudin", "Sacy Le Grand", "Verines", "Maison Neuve", "Raray", "Plessis-Belleville",
    "Fismes", "Auve", "La Noblette Ferme", "Bonne Maison", "Saponay", "Cramaille", "Lhéry",
    "Fere En Tardenois", "Goussancourt", "Coincy", "Roissy En France", "Le Bourget", "Mitry", "Saints",
    "Champaubert", "Malette", "Villers St George", "Ferme De Greves", "Touquin", "Francheville", "Marson",
    "Trécon", "Villeneuve Le Vertus", "Cernon", "Herbisse",
};
const char *const flandresPlaces[] = {
    "Ghistelles", "Jabbecke", "Varsenaire", "Coxyd", "Aertrycke", "Bray Dunes", "Teteghem", "Wynghene",
    "Cappelle", "Leffrinckhaucke", "Coude Kerque Nord", "Hooey Hoek", "St Pol sur Mer", "Beveren", "Thielt",
    "Cruyshauten", "Bergues", "Ingelmunster", "Roulers", "Bierne", "Bavichove", "Petite Synthe", "Rumbeke",
    "La Lovie", "Harlebecke", "Courtrai", "Heule", "Crochte", "Cuerne", "Droglandt", "Hoog Huys",
    "Poperinghe", "Wervicq", "Abeele", "Bisseghem", "Marcke", "Clairmarais", "Halluin", "Le Belcamp",
    "Avelgem", "Bailleul", "St Omer", "Linselles", "Boisdemshen", "Ste Marguerite", "Merville",
    "Ste Marie Chapelle", "Wambrechies", "Templevue", "Esquerdes", "Ascq", "Roville", "La Gorgue", "Bachy",
    "Treizennes", "Temple Mars", "Quelmes", "St Maur", "Houplin", "Lomme", "Ronchin", "Choques", "Hesdin",
    "Provin", "Beuvry", "Sechin", "Haubordin", "Estrée Blanche", "Lozinghem", "Auchel", "Avelin", "Liettres",
    "Carvin", "Serny", "Conteville", "Tramecourt", "Bruay", "St André Au Bois", "Lione", "Auchy", "Chievres",
    "Moncheaux", "Bryas", "Le Quesnoy", "Lens", "La Brayelle", "Camblain L'Abbaye", "Aniche", "Douai",
    "Boffles", "Erchin", "Roisin", "Aubry", "Masny", "Savy", "Le Hammeau", "Emerchincourt", "Roucourt",
    "Virty en Artois", "Wagenlieu", "Cantin", "Lieu St Amanel", "Marquion", "Avesnes Le Comte", "Epinoy",
    "Eswars", "Avesnes Le Sec", "Boiry St Martin", "Remaisnil", "Raillencourt", "Escarmain", "Soncamp",
    "Auxy Le Chateau", "Boistrancourt", "Seranvillers", "La Bellevue", "Pronville", "Awoingt", "Caudry",
    "Albainzeville", "Murieux", "Neuvilly", "Fienvillers", "Valheureux", "Le Cateau", "Montecouvaix Ferme",
    "Lagnicourt", "Iris Ferme", "Bertry", "Bazeul", "Candas", "Villers Outreaux", "Lealvillers", "Warloy",
    "Vignacourt", "Busigny", "Liéramont", "Beaureuoir", "Nurlu", "Lechelle", "Bohain", "Prémont", "Baizeux",
    "Bertangles", "Lavieville", "Cappy", "Champlain", "Lahoussoye", "Guise", "Fontaine-Uterte", "Airaines",
    "Poulaineville", "Proyart", "Moislains", "Villers Bretonneux", "Allonville", "Ennemain",
    "Fontaine Notre Dame", "Vraignes", "Cachy", "Estrées En Chausse", "Flez", "Fieulaine",
};
const char *const verdunPlaces[] = {
    "?", "Etreval", "Dameliziers", "Azelot", "Neufchateau", "Ourches", "Epiez", "Gondrecourt", "Voucoleurs",
    "Ligny En Barrois", "Bar le Duc", "Villers En Lieu", "Amanty", "Malzeville", "Toul", "Béhonne",
    "Mannoncourt", "Rancourt", "Brabant Le Roi", "Many", "Vavincourt", "Manonville", "Vatimont", "Belrain",
    "Montoy", "Ferme de Marimba", "Lisle en Barrois", "Frescaty", "Bussières", "Remicourt",
    "Beauzée Sur Aire", "Avilliers Ste Croix", "Puxieuy", "Rembercourt", "Metz", "St Ménehould",
    "Mars La Tour", "Pretz En Argonne", "Souilly", "Boulay", "Lemmes", "Sénard", "Vadelaicourt",
    "Brabant En Argonne", "Courcelles", "Doncourt", "Anitlly", "St Ail", "Conflans", "Lubey", "Fléville",
    "Banthville", "Vrizy", "Sivry", "Longuyon", "Spincourt", "Anoux", "Jametz", "Ferme de Chassonge",
    "Mercy Le Haut", "Buzancy", "Basileux", "Marville", "Mercy Le Bas", "Martincourt", "Virton", "Le Chesne",
    "Montmedy",
};
const char *const alsacePlaces[] = {
    "Pas d'aérodrome", "Rougemont", "La Chapelle Sous Chaux", "Habsheim", "Luxeuil", "Thann", "Ensisheim",
    "Reguishem", "St Loup", "Colmar", "Doonoux", "Epinal", "Fontaine", "Ostheim", "Sélestat", "Girecourt",
    "Gironcourt", "Bettoncourt", "Roville", "Flin", "La Neuveville", "Xafferville", "Etreval", "Dameliziers",
    "Haroldsbourg", "Stotzheim", "Frolois", "Azelot", "Strasbourg", "Hattigny", "Buhl-Lorraine", "Dieuze",
    "Kerprich", "Cutting", "Burlincourt",
};


constexpr int marneCount = 86;
constexpr int flandresCount = 163;
constexpr int verdunCount = 68;
constexpr int alsaceCount = 35;
static_assert(std::size(marnePlaces) == marneCount);
static_assert(std::size(flandresPlaces) == flandresCount);
static_assert(std::size(verdunPlaces) == verdunCount);
static_assert(std::size(alsacePlaces) == alsaceCount);

// The game numbers each region's airfields from its own first code, leaving gaps between regions.
struct Region
{
    quint32 firstCode;
    int count;
};
constexpr Region regions[] = {{0, marneCount}, {200, flandresCount}, {396, verdunCount}, {499, alsaceCount}};

template<std::size_t N>
void appendRegion(QStringList &list, const char *region, const char *const (&places)[N])
{
    const QString prefix = QString::fromUtf8(region) + QStringLiteral("- ");
    for (const char *place : places)
        list.append(prefix + QString::fromUtf8(place));
}

template<std::size_t N>
QStringList listOf(const char *const (&texts)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

const char *const planeTypeTexts[] = {
    "Fokker E.III", "Aviatik C.I", "Albatros C.III", "Roland CL.II", "Albatros D.II", "Halberstadt D.II",
    "Albatros D.III", "Rumpler C.IV", "Albatros D.Va", "Gotha G.IV", "Fokker Dr.I", "Hannover CL.III",
    "Pfalz D.III", "Halberstadt CL.II", "Chasseur", "Fokker D.VII", "Pfalz D.XII", "Zeppelin", "Drachen",
    "Morane Saulnier \"N\"", "Nieuport 11", "Nieuport 17", "Bombardier", "Spad VII", "Nieuport 24",
    "Salmson 2a2", "Breguet 14", "Spad XIII", "Nieuport 28", "B.E.2c", "D.H.2", "F.E.2b", "Sopwith 1 1/2",
    "Sopwith Pup", "Sopwith Triplane", "R.E.8", "Sopwith Camel", "S.E.5a", "D.H.4", "Handley Page O/400",
    "Sopwith Snipe", "Ballon Caquot", "Bristol Fighter", "Probable",
};
static_assert(std::size(planeTypeTexts) == 44);

// The trailing blanks belong to the texts: the viewer shows them as stored.
const char *const partTexts[] = {
    "Fuselage ",
    "Aile supérieure dessus ",
    "Aile supérieure dessous ",
    "Aile intermédiaire dessus ",
    "Aile intermédiaire dessous ",
    "Aile inférieure dessus  ",
    "Aile inférieure dessous ",
    "Dérive ",
    "Roue",
    "Empénage dessus ",
    "Empénage dessous ",
    "2nd Empénage dessus ",
    "2nd Empénage dessous ",
    "Aile supérieure dessus du cockpit ",
    "Aile supérieure dessous du cockpit",
};
static_assert(std::size(partTexts) == 15);

} // namespace

const QStringList &airfields()
{
    static const QStringList list = [] {
        QStringList l;
        l.reserve(marneCount + flandresCount + verdunCount + alsaceCount);
        appendRegion(l, "Marne", marnePlaces);
        appendRegion(l, "Flandres", flandresPlaces);
        appendRegion(l, "Verdun", verdunPlaces);
        appendRegion(l, "Alsace", alsacePlaces);
        Q_ASSERT(l.size() == 352);
        return l;
    }();
    return list;
}

std::optional<int> airfieldRow(qint32 code)
{
    // Unsigned on purpose: negative codes land far above every region.
    const quint32 c = quint32(code);
    int firstRow = 0;
    for (const Region &region : regions) {
        if (c >= region.firstCode && c - region.firstCode < quint32(region.count))
            return firstRow + int(c - region.firstCode);
        firstRow += region.count;
    }
    return std::nullopt;
}

std::optional<QString> airfieldName(qint32 code)
{
    if (const auto row = airfieldRow(code))
        return airfields().at(*row);
    return std::nullopt;
}

const QStringList &serviceNames()
{
    static const QStringList list = listOf(
        {"Luftstreikräft", "Aviation Militaire Française", "Royal Flying Corps", "US Air Service"});
    return list;
}

const QStringList &nationalityNames()
{
    static const QStringList list = listOf({"Allemand", "Français", "Britannique", "Américain"});
    return list;
}

const QStringList &planeTypes()
{
    static const QStringList list = listOf(planeTypeTexts);
    return list;
}

std::optional<QString> planeTypeName(qint32 row)
{
    const QStringList &list = planeTypes();
    if (row < 0 || row >= list.size())
        return std::nullopt;
    return list.at(row);
}

const QStringList &squadronTypes()
{
    static const QStringList list =
        listOf({"Bombardement", "Chasse", "Reconnaissance", "Bombardement/Reconnaissance"});
    return list;
}

const QStringList &squadronNationalities()
{
    static const QStringList list = listOf({"Allemand", "Français", "Britannique", "US"});
    return list;
}

const QStringList &squadronQualities()
{
    static const QStringList list = listOf({"Médiocre", "Passable", "Moyenne", "Bonne", "Elite"});
    return list;
}

const QStringList &partNames()
{
    static const QStringList list = listOf(partTexts);
    return list;
}

const QStringList &defaultOwners()
{
    static const QStringList list = listOf({"Allemand", "Français", "Britannique", "Américain", "Général"});
    return list;
}

} // namespace vz::tables
