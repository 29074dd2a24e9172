<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>vz::CareerCharts</name>
    <message>
        <source>janv.,févr.,mars,avr.,mai,juin,juil.,août,sept.,oct.,nov.,déc.</source>
        <comment>short month names, comma separated</comment>
        <translation>Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec</translation>
    </message>
    <message>
        <source>Victoires homologuées de l&apos;escadrille par mois</source>
        <translation>The squadron&apos;s confirmed victories per month</translation>
    </message>
    <message>
        <source>Aucune victoire homologuée.</source>
        <translation>No confirmed victory.</translation>
    </message>
    <message>
        <source>Dates illisibles : %1 victoire(s) non comptée(s).</source>
        <translation>Unreadable dates: %1 victory(ies) not counted.</translation>
    </message>
    <message>
        <source>probables : %1</source>
        <translation>probable: %1</translation>
    </message>
    <message>
        <source>dates illisibles : %1</source>
        <translation>unreadable dates: %1</translation>
    </message>
    <message>
        <source>Non comptées : %1.</source>
        <translation>Not counted: %1.</translation>
    </message>
    <message>
        <source>%1 : %2 (victoire n° %3)</source>
        <translation>%1: %2 (victory no. %3)</translation>
    </message>
    <message>
        <source>%1 : victoires homologuées</source>
        <translation>%1: confirmed victories</translation>
    </message>
</context>
<context>
    <name>vz::Core</name>
    <message>
        <source>Ne peut ouvrir le fichier %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>Ne peut créer le fichier %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>Index de liste hors limites (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur flottante correcte</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une date et heure correcte</source>
        <translation>&apos;%1&apos; is not a valid date and time</translation>
    </message>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Invalid bitmap image</translation>
    </message>
    <message>
        <source>Valeur d&apos;entrée incorrecte. Utiliser Echap pour abandonner les modifications</source>
        <translation>Invalid input value. Use Esc to abandon changes</translation>
    </message>
    <message>
        <source>Mémoire insuffisante : l&apos;opération a été abandonnée.</source>
        <translation>Out of memory: the operation was abandoned.</translation>
    </message>
    <message>
        <source>Le fichier %1 est plus court que prévu : la position %2 est au-delà de sa fin (%3 octets)</source>
        <translation>The file %1 is shorter than expected: position %2 lies beyond its end (%3 bytes)</translation>
    </message>
    <message>
        <source>Le fichier de réglages %1 semble écrit en UTF-16, mais ne se lit pas comme tel : enregistrez-le en UTF-8.</source>
        <translation>The settings file %1 looks like UTF-16 but does not read as such: save it as UTF-8.</translation>
    </message>
    <message>
        <source>Le fichier de réglages de l&apos;éditeur %1 dépasse %2 Mo : il n&apos;est pas lu.</source>
        <translation>The editor&apos;s settings file %1 is larger than %2 MB: it is not read.</translation>
    </message>
    <message>
        <source>Fichier trop volumineux pour être un fichier du jeu : %1</source>
        <translation>File too large to be one of the game&apos;s files: %1</translation>
    </message>
    <message>
        <source>Le fichier %1 est en cours de modification par un autre programme : rien n&apos;a été écrit. Réessayez dans un instant.</source>
        <translation>The file %1 is being changed by another program: nothing was written. Try again in a moment.</translation>
    </message>
    <message>
        <source>Le fichier %1 a été remplacé pendant l&apos;écriture (le jeu l&apos;a peut-être enregistré) : la modification n&apos;y a pas été enregistrée. Il est relu.</source>
        <translation>The file %1 was replaced while it was being written (perhaps the game saved it): the change was not recorded in it. It is read again.</translation>
    </message>
    <message>
        <source>Les fiches des pilotes de l&apos;escadrille sont introuvables (marqueur absent) : seul votre pilote est affiché.</source>
        <translation>The squadron&apos;s pilot records cannot be found (marker missing): only your pilot is shown.</translation>
    </message>
    <message>
        <source>Service inconnu (%1)</source>
        <translation>Unknown service (%1)</translation>
    </message>
    <message>
        <source>Nationalité inconnue (%1)</source>
        <translation>Unknown nationality (%1)</translation>
    </message>
    <message>
        <source>Fichier de campagne trop court : %1 (%2 octets, il en faut au moins %3)</source>
        <translation>Campaign file too short: %1 (%2 bytes, at least %3 are needed)</translation>
    </message>
    <message>
        <source>Fiche du pilote endommagée à la position %1 : %2</source>
        <translation>Damaged pilot record at position %1: %2</translation>
    </message>
    <message>
        <source>le fichier se termine avant la fin de la fiche.</source>
        <translation>the file ends before the end of the record.</translation>
    </message>
    <message>
        <source>nombre de victoires négatif (%1).</source>
        <translation>negative number of victories (%1).</translation>
    </message>
    <message>
        <source>nombre de médailles négatif (%1).</source>
        <translation>negative number of medals (%1).</translation>
    </message>
    <message>
        <source>médailles</source>
        <translation>medals</translation>
    </message>
    <message>
        <source>La campagne %1 a changé sur le disque depuis sa lecture (le jeu l&apos;a peut-être enregistrée) : rien n&apos;a été écrit. Elle est relue.</source>
        <translation>The campaign %1 has changed on disk since it was read (perhaps the game saved it): nothing was written. It is read again.</translation>
    </message>
    <message>
        <source>La campagne %1 a changé sur le disque depuis son affichage (fiche à la position %2 : %3 victoire(s) et %4 médaille(s) au lieu de %5 et %6). Rien n&apos;a été écrit ; rouvrez la campagne.</source>
        <translation>The campaign %1 has changed on disk since it was shown (record at position %2: %3 victory(ies) and %4 medal(s) instead of %5 and %6). Nothing was written; open the campaign again.</translation>
    </message>
    <message>
        <source>%1 « %2 » contient un caractère que le jeu ne peut pas enregistrer (« %3 ») : rien n&apos;a été écrit.</source>
        <translation>%1 “%2” contains a character the game cannot store (“%3”): nothing was written.</translation>
    </message>
    <message>
        <source>%1 « %2 » dépasse %3 caractères : rien n&apos;a été écrit.</source>
        <translation>%1 “%2” is longer than %3 characters: nothing was written.</translation>
    </message>
    <message>
        <source>Le nom</source>
        <translation>The last name</translation>
    </message>
    <message>
        <source>Le prénom</source>
        <translation>The first name</translation>
    </message>
    <message>
        <source>« %1 » ne peut pas servir de nom de fichier de portrait : rien n&apos;a été écrit.</source>
        <translation>“%1” cannot be used as a portrait file name: nothing was written.</translation>
    </message>
    <message>
        <source>Le nom du portrait</source>
        <translation>The portrait&apos;s name</translation>
    </message>
    <message>
        <source>La campagne %1 ne contient plus ce que cette modification y a écrit (elle a changé sur le disque) : rien n&apos;a été écrit. Elle est relue.</source>
        <translation>The campaign %1 no longer holds what this change wrote into it (it has changed on disk): nothing was written. It is read again.</translation>
    </message>
    <message>
        <source>Le fichier %1 est plus court que prévu (%2 octets)</source>
        <translation>The file %1 is shorter than expected (%2 bytes)</translation>
    </message>
    <message>
        <source> : l&apos;escadrille n° %1 n&apos;y tient pas en entier</source>
        <translation>: squadron no. %1 does not fit in it whole</translation>
    </message>
    <message>
        <source>%1 les escadrilles n° %2 à %3 sont au-delà de sa fin et restent vides</source>
        <translation>%1 squadrons no. %2 to %3 lie beyond its end and stay empty</translation>
    </message>
    <message>
        <source> et</source>
        <translation> and</translation>
    </message>
    <message>
        <source> :</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Escadrille à la position %1 : %2 %3, bien plus qu&apos;une vraie escadrille n&apos;en compte : seuls les %4 premiers sont affichés.</source>
        <translation>Squadron at position %1: %2 %3, far more than a real squadron has: only the first %4 are shown.</translation>
    </message>
    <message>
        <source>Escadrille n° %1 (position %2) : nombre %3 négatif (%4), compté comme 0.</source>
        <translation>Squadron no. %1 (position %2): negative %3 count (%4), counted as 0.</translation>
    </message>
    <message>
        <source>Le fichier %1 est plus court que prévu (%2 octets) : il ne contient pas le nombre de fichiers.</source>
        <translation>The file %1 is shorter than expected (%2 bytes): it does not hold the number of files.</translation>
    </message>
    <message>
        <source>Le fichier %1 annonce un nombre de fichiers négatif (%2) : aucun fichier n&apos;est listé.</source>
        <translation>The file %1 gives a negative number of files (%2): no file is listed.</translation>
    </message>
    <message>
        <source>Le fichier %1 est plus court que prévu (%2 octets) : seuls %3 codes sur %4 y figurent.</source>
        <translation>The file %1 is shorter than expected (%2 bytes): only %3 codes out of %4 are in it.</translation>
    </message>
    <message>
        <source>Aucun dossier du jeu n&apos;est encore connu : ouvrez d&apos;abord une campagne.</source>
        <translation>No game folder is known yet: open a campaign first.</translation>
    </message>
    <message>
        <source>Les fiches des pilotes de l&apos;escadrille sont introuvables : %1 ne se lit pas comme une campagne.</source>
        <translation>The squadron&apos;s pilot records cannot be found: %1 does not read as a campaign.</translation>
    </message>
    <message>
        <source>Le dossier des sauvegardes %1 est dans le dossier de la campagne %2, que le jeu parcourt : aucune sauvegarde n&apos;y est faite.</source>
        <translation>The backups folder %1 is inside the campaign&apos;s folder %2, which the game reads: no backup is made there.</translation>
    </message>
    <message>
        <source>Aucun dossier ne peut recevoir les sauvegardes de %1.</source>
        <translation>No folder can take the backups of %1.</translation>
    </message>
    <message>
        <source>Score de %1 : %2 → %3</source>
        <translation>Score of %1: %2 → %3</translation>
    </message>
    <message>
        <source>Victoires de %1 : %2 → %3</source>
        <translation>Victories of %1: %2 → %3</translation>
    </message>
    <message>
        <source>Votre pilote : %1 → %2</source>
        <translation>Your pilot: %1 → %2</translation>
    </message>
    <message>
        <source>Pilote absent du fichier actuel : %1</source>
        <translation>Pilot missing from the current file: %1</translation>
    </message>
    <message>
        <source>Pilote absent de la sauvegarde : %1</source>
        <translation>Pilot missing from the backup: %1</translation>
    </message>
    <message>
        <source>La campagne %1 ne se lit pas comme une campagne : %2</source>
        <translation>The campaign %1 does not read as a campaign: %2</translation>
    </message>
    <message>
        <source>La sauvegarde %1 est celle d&apos;une autre campagne (escadrille « %2 », pilote « %3 ») que %4 (escadrille « %5 », pilote « %6 »).</source>
        <translation>The backup %1 is of another campaign (squadron “%2”, pilot “%3”) than %4 (squadron “%5”, pilot “%6”).</translation>
    </message>
    <message>
        <source>Le fichier actuel ne peut pas être lu : %1</source>
        <translation>The current file cannot be read: %1</translation>
    </message>
    <message>
        <source>La sauvegarde %1 ne peut pas être restaurée : %2 Rien n&apos;a été écrit.</source>
        <translation>The backup %1 cannot be restored: %2 Nothing was written.</translation>
    </message>
    <message>
        <source>La campagne %1 n&apos;existe pas : rien n&apos;a été écrit.</source>
        <translation>The campaign %1 does not exist: nothing was written.</translation>
    </message>
    <message>
        <source> Rien n&apos;a été écrit.</source>
        <translation> Nothing was written.</translation>
    </message>
    <message>
        <source>Estropié</source>
        <translation>Crippled</translation>
    </message>
    <message>
        <source>Tué au combat</source>
        <translation>Killed in action</translation>
    </message>
    <message>
        <source>Amputé</source>
        <translation>Amputee</translation>
    </message>
    <message>
        <source>Prisonnier de guerre</source>
        <translation>Prisoner of war</translation>
    </message>
    <message>
        <source>Emprisonné</source>
        <translation>Imprisoned</translation>
    </message>
    <message>
        <source>Fusillé</source>
        <translation>Executed</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Le fichier %1 porte %2 noms (liens physiques) : en le récrivant, les autres noms garderaient l&apos;ancien contenu. Rien n&apos;a été écrit.</source>
        <translation>The file %1 has %2 names (hard links): rewriting it, the other names would keep the old content. Nothing was written.</translation>
    </message>
    <message>
        <source>Les fiches des pilotes de l&apos;escadrille sont introuvables (fin des noms absente) : seul votre pilote est affiché.</source>
        <translation>The squadron&apos;s pilot records cannot be found (end of the names missing): only your pilot is shown.</translation>
    </message>
    <message>
        <source>Nombre de pilotes de l&apos;escadrille négatif (%1) : seul votre pilote est affiché.</source>
        <translation>Negative number of squadron pilots (%1): only your pilot is shown.</translation>
    </message>
    <message>
        <source>Le fichier se termine avant la fin des fiches de l&apos;escadrille : %1 fiche(s) lue(s) sur %2.</source>
        <translation>The file ends before the end of the squadron&apos;s records: %1 record(s) read out of %2.</translation>
    </message>
    <message>
        <source>Fiche d&apos;escadrille endommagée à la position %1 (nombre de %2 négatif) : les fiches suivantes ne sont pas lues.</source>
        <translation>Damaged squadron record at position %1 (negative number of %2): the records after it are not read.</translation>
    </message>
    <message>
        <source>victoires</source>
        <translation>victories</translation>
    </message>
    <message>
        <source>Le fichier compte plus de %1 fiches de pilote, bien plus qu&apos;une vraie campagne n&apos;en tient : seules les %2 premières sont affichées.</source>
        <translation>The file holds more than %1 pilot records, far more than a real campaign holds: only the first %2 are shown.</translation>
    </message>
    <message>
        <source>Le pilote à la position %1 compte %2 %3, bien plus qu&apos;une vraie campagne n&apos;en tient : seules les %4 premières sont affichées.</source>
        <translation>The pilot at position %1 has %2 %3, far more than a real campaign holds: only the first %4 are shown.</translation>
    </message>
    <message>
        <source>Douteuse (effacée)</source>
        <translation>Doubtful (erased)</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert par un autre programme, qui en interdit l&apos;accès : fermez-le et réessayez. Rien n&apos;a été écrit.</source>
        <translation>The file %1 is open in another program, which allows no one else to use it: close it and try again. Nothing was written.</translation>
    </message>
    <message>
        <source>Le fichier %1 est ouvert par un autre programme, et le système ne remplace pas un fichier ouvert : rien n&apos;a été écrit. Réessayez quand il l&apos;aura fermé.</source>
        <translation>The file %1 is open in another program, and the system does not replace a file that is open: nothing was written. Try again once it is closed.</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nationalité</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Victoires confirmées</source>
        <translation>Confirmed victories</translation>
    </message>
    <message>
        <source>Victoires probables</source>
        <translation>Probable victories</translation>
    </message>
    <message>
        <source>Médailles</source>
        <translation>Medals</translation>
    </message>
    <message>
        <source>Temps de vol (h)</source>
        <translation>Flying time (h)</translation>
    </message>
    <message>
        <source>Date d&apos;engagement</source>
        <translation>Enlistment date</translation>
    </message>
    <message>
        <source>Etat</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Britannique</source>
        <translation>British</translation>
    </message>
    <message>
        <source>Américain</source>
        <translation>American</translation>
    </message>
</context>
<context>
    <name>vz::ServiceRecord</name>
    <message>
        <source>Fiche de service.pdf</source>
        <translation>Service record.pdf</translation>
    </message>
    <message>
        <source>Fiche de service - %1.pdf</source>
        <translation>Service record - %1.pdf</translation>
    </message>
    <message>
        <source>Fiche de service : %1</source>
        <translation>Service record: %1</translation>
    </message>
    <message>
        <source>Fiche de service</source>
        <translation>Service record</translation>
    </message>
    <message>
        <source>Nationalité : %1</source>
        <translation>Nationality: %1</translation>
    </message>
    <message>
        <source>Engagé le : %1</source>
        <translation>Enlisted on: %1</translation>
    </message>
    <message>
        <source>Temps de vol : %1 h</source>
        <translation>Flying time: %1 h</translation>
    </message>
    <message>
        <source>Score : %1 points</source>
        <translation>Score: %1 points</translation>
    </message>
    <message>
        <source>Statut : votre pilote</source>
        <translation>Status: your pilot</translation>
    </message>
    <message>
        <source>Statut : votre pilote, %1</source>
        <translation>Status: your pilot, %1</translation>
    </message>
    <message>
        <source>Statut : pilote de l&apos;escadrille</source>
        <translation>Status: pilot of the squadron</translation>
    </message>
    <message>
        <source>Escadrille</source>
        <translation>Squadron</translation>
    </message>
    <message>
        <source>Terrain : %1</source>
        <translation>Airfield: %1</translation>
    </message>
    <message>
        <source>Service : %1</source>
        <translation>Service: %1</translation>
    </message>
    <message>
        <source>Grade et promotions</source>
        <translation>Rank and promotions</translation>
    </message>
    <message>
        <source>Grade : %1</source>
        <translation>Rank: %1</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Victoires (%1)</source>
        <translation>Victories (%1)</translation>
    </message>
    <message>
        <source>Aucune victoire.</source>
        <translation>No victory.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Appareil</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>Homologation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>type %1, hors de la liste</source>
        <translation>type %1, not in the list</translation>
    </message>
    <message>
        <source>Probable</source>
        <translation>Probable</translation>
    </message>
    <message>
        <source>Homologuée</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>… et %1 autres.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>Médailles (%1)</source>
        <translation>Medals (%1)</translation>
    </message>
    <message>
        <source>Aucune médaille.</source>
        <translation>No medal.</translation>
    </message>
    <message>
        <source>La fiche de service ne peut pas remplacer la campagne %1.</source>
        <translation>The service record cannot replace the campaign %1.</translation>
    </message>
    <message>
        <source>Les pilotes de la campagne comptent %1 victoires et médailles, bien plus qu&apos;une vraie campagne n&apos;en tient : seules les %2 premières sont affichées.</source>
        <translation>The campaign&apos;s pilots have %1 victories and medals, far more than a real campaign holds: only the first %2 are shown.</translation>
    </message>
</context>
<context>
    <name>vz::ui::CommandLine</name>
    <message>
        <source>Éditeur des campagnes de Korvane 3D.</source>
        <translation>Editor of Korvane 3D campaigns.</translation>
    </message>
    <message>
        <source>Affiche cette aide et quitte.</source>
        <translation>Shows this help and quits.</translation>
    </message>
    <message>
        <source>Affiche la version du programme et quitte.</source>
        <translation>Shows the program&apos;s version and quits.</translation>
    </message>
    <message>
        <source>campagne</source>
        <translation>campaign</translation>
    </message>
    <message>
        <source>Fichier de campagne à ouvrir (campgn*.dat). Sans fichier, l&apos;éditeur s&apos;ouvre vide.</source>
        <translation>Campaign file to open (campgn*.dat). Without a file, the editor opens empty.</translation>
    </message>
    <message>
        <source>[campagne]</source>
        <translation>[campaign]</translation>
    </message>
    <message>
        <source>Langue des fenêtres pour cette fois : fr ou en.</source>
        <translation>Language of the windows for this run: fr or en.</translation>
    </message>
    <message>
        <source>langue</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Utilisation : vazavod [options] [campagne]
</source>
        <translation>Usage: vazavod [options] [campaign]
</translation>
    </message>
    <message>
        <source>langue inconnue : %1 (fr ou en).</source>
        <translation>unknown language: %1 (fr or en).</translation>
    </message>
    <message>
        <source>un seul fichier de campagne à la fois.</source>
        <translation>one campaign file at a time.</translation>
    </message>
</context>
<context>
    <name>vz::ui::DateEntry</name>
    <message>
        <source>Valeur d&apos;entrée incorrecte. Utiliser Echap pour abandonner les modifications</source>
        <translation>Invalid input value. Use Esc to abandon the changes</translation>
    </message>
</context>
<context>
    <name>vz::ui::PortraitChooser</name>
    <message>
        <source>Portraits</source>
        <translation>Portraits</translation>
    </message>
    <message>
        <source>Pilotes Allemands</source>
        <translation>German pilots</translation>
    </message>
    <message>
        <source>Pilotes Français</source>
        <translation>French pilots</translation>
    </message>
    <message>
        <source>Pilotes Britanniques</source>
        <translation>British pilots</translation>
    </message>
    <message>
        <source>Pilotes US</source>
        <translation>US pilots</translation>
    </message>
    <message>
        <source>Pilotes joués</source>
        <translation>Played pilots</translation>
    </message>
    <message>
        <source>As du jeu</source>
        <translation>The game&apos;s aces</translation>
    </message>
    <message>
        <source>Tous portraits</source>
        <translation>All portraits</translation>
    </message>
</context>
<context>
    <name>vz::ui::ScoreChart</name>
    <message>
        <source>Victoires homologuées du pilote choisi</source>
        <translation>Confirmed victories of the chosen pilot</translation>
    </message>
</context>
<context>
    <name>vz::ui::TAboutBox</name>
    <message>
        <source>A propos de l&apos;Vazavod KV</source>
        <translation>About Vazavod KV</translation>
    </message>
    <message>
        <source>&lt;b&gt;Vazavod KV 3D&lt;/b&gt;&lt;br&gt;Éditeur des campagnes de Korvane 3D&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Vazavod KV 3D&lt;/b&gt;&lt;br&gt;Campaign editor for Korvane 3D&lt;br&gt;Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vz::ui::TBackupsForm</name>
    <message>
        <source>Sauvegardes</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Pilote</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Date de la campagne</source>
        <translation>Campaign date</translation>
    </message>
    <message>
        <source>Différences (sauvegarde → maintenant)</source>
        <translation>Differences (backup → now)</translation>
    </message>
    <message>
        <source>&amp;Restaurer</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Ouvrir le dossier</source>
        <translation>&amp;Open the folder</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aucune campagne ouverte</source>
        <translation>No campaign open</translation>
    </message>
    <message>
        <source>Campagne : %1</source>
        <translation>Campaign: %1</translation>
    </message>
    <message>
        <source>Dossier : %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Aucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Remplacer la campagne %1 par la sauvegarde du %2 ?

La campagne telle qu&apos;elle est maintenant sera d&apos;abord sauvegardée.</source>
        <translation>Replace the campaign %1 with the backup of %2?

The campaign as it is now will be backed up first.</translation>
    </message>
    <message>
        <source>

Restaurer quand même ? Seul ce nom-ci recevra la sauvegarde ; les autres noms garderont le fichier actuel.</source>
        <translation>

Restore all the same? Only this name will get the backup; the other names will keep the current file.</translation>
    </message>
    <message>
        <source>Nommée par une version antérieure d&apos;après le dossier et le fichier de la campagne seulement : elle peut venir d&apos;une autre campagne du même nom.</source>
        <translation>Named by an earlier version after the campaign&apos;s folder and file only: it may come from another campaign of the same name.</translation>
    </message>
    <message>
        <source>

Restaurer quand même ?</source>
        <translation>

Restore all the same?</translation>
    </message>
    <message>
        <source>Sauvegarde du %1 restaurée</source>
        <translation>Backup of %1 restored</translation>
    </message>
    <message>
        <source>Aucun gestionnaire de fichiers n&apos;a pu ouvrir le dossier des sauvegardes. Il se trouve ici :
%1</source>
        <translation>No file manager could open the backups folder. It is here:
%1</translation>
    </message>
</context>
<context>
    <name>vz::ui::TCurrentDateEditionForm</name>
    <message>
        <source>Edition de la date courante</source>
        <translation>Edit the current date</translation>
    </message>
    <message>
        <source>Ancienne date courante : </source>
        <translation>Old current date: </translation>
    </message>
    <message>
        <source>Nouvelle date courante : </source>
        <translation>New current date: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>vz::ui::TDateConverterForm</name>
    <message>
        <source>Date Converter</source>
        <translation>Date Converter</translation>
    </message>
    <message>
        <source>Date to number</source>
        <translation>Date to number</translation>
    </message>
    <message>
        <source>Convertir</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Décimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hexadécimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Chaîne représentant la date</source>
        <translation>Date as a string</translation>
    </message>
    <message>
        <source>Number to date</source>
        <translation>Number to date</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Chaîne</source>
        <translation>String</translation>
    </message>
</context>
<context>
    <name>vz::ui::TEnlistmentDateEditionForm</name>
    <message>
        <source>Edition de la date d&apos;engagement</source>
        <translation>Edit the enlistment date</translation>
    </message>
    <message>
        <source>Date d&apos;engagement initiale : </source>
        <translation>Initial enlistment date: </translation>
    </message>
    <message>
        <source>Nouvelle date d&apos;engagement : </source>
        <translation>New enlistment date: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vz::ui::TFilelistEditorForm</name>
    <message>
        <source>FileList Editor</source>
        <translation>FileList Editor</translation>
    </message>
    <message>
        <source>Fichier ouvert</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>fichiers</source>
        <translation>files</translation>
    </message>
    <message>
        <source>Fichier sélectionné</source>
        <translation>Selected file</translation>
    </message>
    <message>
        <source>Type d&apos;avion</source>
        <translation>Plane type</translation>
    </message>
    <message>
        <source>Partie de l&apos;avion</source>
        <translation>Plane part</translation>
    </message>
    <message>
        <source>Escadrille ou as</source>
        <translation>Squadron or ace</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fuselage </source>
        <translation>Fuselage</translation>
    </message>
    <message>
        <source>Aile supérieure dessus </source>
        <translation>Upper wing, top</translation>
    </message>
    <message>
        <source>Aile supérieure dessous </source>
        <translation>Upper wing, underside</translation>
    </message>
    <message>
        <source>Aile intermédiaire dessus </source>
        <translation>Middle wing, top</translation>
    </message>
    <message>
        <source>Aile intermédiaire dessous </source>
        <translation>Middle wing, underside</translation>
    </message>
    <message>
        <source>Aile inférieure dessus  </source>
        <translation>Lower wing, top</translation>
    </message>
    <message>
        <source>Aile inférieure dessous </source>
        <translation>Lower wing, underside</translation>
    </message>
    <message>
        <source>Dérive </source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Roue</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>Empénage dessus </source>
        <translation>Tailplane, top</translation>
    </message>
    <message>
        <source>Empénage dessous </source>
        <translation>Tailplane, underside</translation>
    </message>
    <message>
        <source>2nd Empénage dessus </source>
        <translation>2nd tailplane, top</translation>
    </message>
    <message>
        <source>2nd Empénage dessous </source>
        <translation>2nd tailplane, underside</translation>
    </message>
    <message>
        <source>Aile supérieure dessus du cockpit </source>
        <translation>Upper wing over the cockpit, top</translation>
    </message>
    <message>
        <source>Aile supérieure dessous du cockpit</source>
        <translation>Upper wing over the cockpit, underside</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Britannique</source>
        <translation>British</translation>
    </message>
    <message>
        <source>Américain</source>
        <translation>American</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>vz::ui::THistoryForm</name>
    <message>
        <source>%1 : %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score de %1</source>
        <translation>Score of %1</translation>
    </message>
    <message>
        <source>Date courante : %1 → %2</source>
        <translation>Current date: %1 → %2</translation>
    </message>
    <message>
        <source>Date d&apos;engagement de %1</source>
        <translation>Enlistment date of %1</translation>
    </message>
    <message>
        <source>Statut de %1 : %2 → %3</source>
        <translation>Status of %1: %2 → %3</translation>
    </message>
    <message>
        <source>Portrait de %1</source>
        <translation>Portrait of %1</translation>
    </message>
    <message>
        <source>Historique des modifications</source>
        <translation>Edit history</translation>
    </message>
    <message>
        <source>Campagne telle que lue</source>
        <translation>Campaign as read</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Victoire de %1 du %2 rendue probable</source>
        <translation>Victory of %1 on %2 made probable</translation>
    </message>
    <message>
        <source>Victoire de %1 du %2 effacée</source>
        <translation>Victory of %1 on %2 struck out</translation>
    </message>
</context>
<context>
    <name>vz::ui::TKV3DPropertiesForm</name>
    <message>
        <source>Propriétés RA3D</source>
        <translation>RA3D Properties</translation>
    </message>
    <message>
        <source>Mitrailleurs</source>
        <translation>Gunners</translation>
    </message>
    <message>
        <source>&amp;Mitrailleurs : valeurs par défaut</source>
        <translation>&amp;Gunners: default values</translation>
    </message>
    <message>
        <source>D.C.A.</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>&amp;D.C.A. : Valeurs par défaut</source>
        <translation>&amp;AAA: default values</translation>
    </message>
    <message>
        <source>Calibre de vos mitrailleuses</source>
        <translation>Calibre of your machine guns</translation>
    </message>
    <message>
        <source>Durée maximum des Campagnes</source>
        <translation>Maximum length of campaigns</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Précision</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Précision : </source>
        <translation>Accuracy: </translation>
    </message>
    <message>
        <source>Visée Initiale</source>
        <translation>Initial aim</translation>
    </message>
    <message>
        <source>Visée intitiale : </source>
        <translation>Initial aim: </translation>
    </message>
    <message>
        <source>Correction de la visée</source>
        <translation>Aim correction</translation>
    </message>
    <message>
        <source>Correction de la visée : </source>
        <translation>Aim correction: </translation>
    </message>
    <message>
        <source>Visée initiale : </source>
        <translation>Initial aim: </translation>
    </message>
    <message>
        <source>Calibre</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Calibre : </source>
        <translation>Calibre: </translation>
    </message>
    <message>
        <source>Nombre maximum de missions</source>
        <translation>Maximum number of missions</translation>
    </message>
    <message>
        <source>Nombre maximum de missions : </source>
        <translation>Maximum number of missions: </translation>
    </message>
    <message>
        <source>Gag !!!</source>
        <translation>Gag!!!</translation>
    </message>
    <message>
        <source>Palonnier : axe 3</source>
        <translation>Rudder: axis 3</translation>
    </message>
    <message>
        <source>Aucun dossier du jeu n&apos;est encore connu : ouvrez d&apos;abord une campagne.</source>
        <translation>No game folder is known yet: open a campaign first.</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Le dossier %1 ne ressemble pas à celui du jeu (ni Data, ni Da2Sim.ini) : OK y créera Da2Sim.ini et Campaign.ini.</source>
        <translation>The folder %1 does not look like the game&apos;s (neither Data nor Da2Sim.ini): OK will create Da2Sim.ini and Campaign.ini there.</translation>
    </message>
</context>
<context>
    <name>vz::ui::TKillsConfirmationForm</name>
    <message>
        <source>Modification des victoires</source>
        <translation>Change a victory</translation>
    </message>
    <message>
        <source>Confirmation ?</source>
        <translation>Confirmation?</translation>
    </message>
    <message>
        <source>Homologuée</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>Probable</source>
        <translation>Probable</translation>
    </message>
    <message>
        <source>Douteuse (effacée)</source>
        <translation>Doubtful (erased)</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>

Effacer la victoire quand même ? Seul ce nom-ci recevra le fichier modifié ; les autres noms garderont l&apos;ancien.</source>
        <translation>

Erase the victory all the same? Only this name will get the changed file; the other names will keep the old one.</translation>
    </message>
</context>
<context>
    <name>vz::ui::TNameEditionForm</name>
    <message>
        <source>Edition du nom et du prénom</source>
        <translation>Edit the last and first names</translation>
    </message>
    <message>
        <source>Nouveau nom (25 caractère au maximum)</source>
        <translation>New last name (25 characters at most)</translation>
    </message>
    <message>
        <source>Nouveau prénom (20 caractères au maximum)</source>
        <translation>New first name (20 characters at most)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vz::ui::TRosterForm</name>
    <message>
        <source>Escadrille</source>
        <translation>Squadron</translation>
    </message>
    <message>
        <source>Tableau</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Carrière</source>
        <translation>Career</translation>
    </message>
    <message>
        <source>&amp;Filtrer :</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Nom ou prénom</source>
        <translation>Last or first name</translation>
    </message>
    <message>
        <source>Garde les pilotes dont le nom ou le prénom contient ce texte, sans regarder aux majuscules ni aux accents (Ctrl+F)</source>
        <translation>Keeps the pilots whose last or first name holds this text, whatever the case and the accents (Ctrl+F)</translation>
    </message>
    <message>
        <source>Double-clic ou Entrée : montrer l&apos;onglet du pilote dans la fenêtre principale</source>
        <translation>Double click or Enter: show the pilot&apos;s tab in the main window</translation>
    </message>
    <message>
        <source>Exporter en &amp;CSV…</source>
        <translation>Export as &amp;CSV…</translation>
    </message>
    <message>
        <source>Fiche de service (&amp;PDF)…</source>
        <translation>Service record (&amp;PDF)…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 pilotes</source>
        <translation>%1 pilots</translation>
    </message>
    <message>
        <source>%1 pilotes sur %2</source>
        <translation>%1 pilots of %2</translation>
    </message>
    <message>
        <source>campagne</source>
        <translation>campaign</translation>
    </message>
    <message>
        <source>Escadrille - %1.csv</source>
        <translation>Squadron - %1.csv</translation>
    </message>
    <message>
        <source>Fichiers CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Exporter en CSV</source>
        <translation>Export as CSV</translation>
    </message>
</context>
<context>
    <name>vz::ui::TScoreForm</name>
    <message>
        <source>Edition du score</source>
        <translation>Edit the score</translation>
    </message>
    <message>
        <source>Ancien score :</source>
        <translation>Old score:</translation>
    </message>
    <message>
        <source>Nouveau score :</source>
        <translation>New score:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>vz::ui::TSquadronEditorForm</name>
    <message>
        <source>SquadronsForm</source>
        <translation>SquadronsForm</translation>
    </message>
    <message>
        <source>Liste des escadrilles</source>
        <translation>Squadrons</translation>
    </message>
    <message>
        <source>Escadrille sélectionnée</source>
        <translation>Selected squadron</translation>
    </message>
    <message>
        <source>Identificateur</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>Nom de l&apos;escadrille</source>
        <translation>Squadron name</translation>
    </message>
    <message>
        <source>Types d&apos;escadrilles</source>
        <translation>Squadron type</translation>
    </message>
    <message>
        <source>Nationalité de l&apos;escadrille</source>
        <translation>Squadron&apos;s nationality</translation>
    </message>
    <message>
        <source>Qualité de l&apos;escadrille</source>
        <translation>Squadron&apos;s quality</translation>
    </message>
    <message>
        <source>Terrains de l&apos;escadrille</source>
        <translation>Squadron&apos;s airfields</translation>
    </message>
    <message>
        <source>Appareils de l&apos;escadrille</source>
        <translation>Squadron&apos;s planes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bombardement</source>
        <translation>Bombing</translation>
    </message>
    <message>
        <source>Chasse</source>
        <translation>Fighter</translation>
    </message>
    <message>
        <source>Reconnaissance</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>Bombardement/Reconnaissance</source>
        <translation>Bombing/Reconnaissance</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Britannique</source>
        <translation>British</translation>
    </message>
    <message>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <source>Médiocre</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Bonne</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Elite</source>
        <translation>Elite</translation>
    </message>
    <message>
        <source>Du %1au %2</source>
        <translation>From %1to %2</translation>
    </message>
</context>
<context>
    <name>vz::ui::TStatusChangeForm</name>
    <message>
        <source>Changement de statut</source>
        <translation>Change of status</translation>
    </message>
    <message>
        <source>Statut actuel :</source>
        <translation>Current status:</translation>
    </message>
    <message>
        <source>Nouveau statut</source>
        <translation>New status</translation>
    </message>
    <message>
        <source>Actif</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Estropié</source>
        <translation>Crippled</translation>
    </message>
    <message>
        <source>Mort au combat</source>
        <translation>Killed in action</translation>
    </message>
    <message>
        <source>Amputé</source>
        <translation>Amputee</translation>
    </message>
    <message>
        <source>Prisonnier de guerre</source>
        <translation>Prisoner of war</translation>
    </message>
    <message>
        <source>Emprisonné</source>
        <translation>Imprisoned</translation>
    </message>
    <message>
        <source>Fusillé</source>
        <translation>Executed</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vz::ui::TVEVoduroAppForm</name>
    <message>
        <source>Fichiers campagne (campgn*.dat CAMPGN*.DAT Campgn*.dat)</source>
        <translation>Campaign files (campgn*.dat CAMPGN*.DAT Campgn*.dat)</translation>
    </message>
    <message>
        <source>Ce fichier de campagne semble endommagé :
- </source>
        <translation>This campaign file looks damaged:
- </translation>
    </message>
    <message>
        <source>Temps de vol (en heures)</source>
        <translation>Flying time (hours)</translation>
    </message>
    <message>
        <source>???</source>
        <translation>???</translation>
    </message>
    <message>
        <source>La fiche de ce pilote n&apos;a pas pu être lue : rien ne peut y être modifié.</source>
        <translation>This pilot&apos;s sheet could not be read: nothing can be changed in it.</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Préférences</source>
        <translation>&amp;Preferences</translation>
    </message>
    <message>
        <source>&amp;RA3D</source>
        <translation>&amp;RA3D</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Outils</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Convertisseur de date</source>
        <translation>&amp;Date converter</translation>
    </message>
    <message>
        <source>Visionneur d&apos;escadrillle</source>
        <translation>Squadron viewer</translation>
    </message>
    <message>
        <source>Visionneur de Filelist.dat</source>
        <translation>Filelist.dat viewer</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;A propos...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Ouvrir une campagne</source>
        <translation>Open a campaign</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Propriétés de RA3D</source>
        <translation>RA3D properties</translation>
    </message>
    <message>
        <source>Insigne de l&apos;escadrille (non modifiable)</source>
        <translation>The squadron&apos;s insignia (cannot be changed)</translation>
    </message>
    <message>
        <source>Terrain et Région de l&apos;escadrille (non modifiable)</source>
        <translation>The squadron&apos;s airfield and region (cannot be changed)</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Nationalité de l&apos;escadrille (non modifiable)</source>
        <translation>The squadron&apos;s nationality (cannot be changed)</translation>
    </message>
    <message>
        <source>Insigne du service (non modifiable)</source>
        <translation>The service&apos;s insignia (cannot be changed)</translation>
    </message>
    <message>
        <source>Date courante</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>Cliquer pour modifier la date courante</source>
        <translation>Click to change the current date</translation>
    </message>
    <message>
        <source>Les pilotes sont rangés, à part celui du joueur, par ordre d&apos;ancienneté dans l&apos;escadrille.</source>
        <translation>Apart from the player&apos;s, the pilots are ordered by seniority in the squadron.</translation>
    </message>
    <message>
        <source>Etat-civil</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Cliquer pour modifier le nom ou le prénom du pilote</source>
        <translation>Click to change the pilot&apos;s last or first name</translation>
    </message>
    <message>
        <source>Nationalité du pilote</source>
        <translation>Pilot&apos;s nationality</translation>
    </message>
    <message>
        <source>Nationalité du pilote (non modifiable)</source>
        <translation>The pilot&apos;s nationality (cannot be changed)</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Grades et dates des promotions (non modifiables)</source>
        <translation>Ranks and dates of promotion (cannot be changed)</translation>
    </message>
    <message>
        <source>Grade courant (non modifiable)</source>
        <translation>Current rank (cannot be changed)</translation>
    </message>
    <message>
        <source>Promotions</source>
        <translation>Promotions</translation>
    </message>
    <message>
        <source>Promotions et dates (non modifiable)</source>
        <translation>Promotions and dates (cannot be changed)</translation>
    </message>
    <message>
        <source>Cliquer pour modifier le portrait</source>
        <translation>Click to change the portrait</translation>
    </message>
    <message>
        <source>Caractéristiques</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Caractéristiques des pilotes (non modifiables)</source>
        <translation>The pilot&apos;s traits (cannot be changed)</translation>
    </message>
    <message>
        <source>Engagé le :</source>
        <translation>Enlisted on:</translation>
    </message>
    <message>
        <source>Cliquer pour modifier la date de la première mission de guerre</source>
        <translation>Click to change the date of the first war mission</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Cliquer pour modifier le score du pilote</source>
        <translation>Click to change the pilot&apos;s score</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Nombre de victoires :</source>
        <translation>Victories:</translation>
    </message>
    <message>
        <source>Cliquer sur la victoire qu&apos;on désire rendre probable ou douteuse (effacée)</source>
        <translation>Click the victory to make probable or doubtful (erased)</translation>
    </message>
    <message>
        <source>Nombre de médailles :</source>
        <translation>Medals:</translation>
    </message>
    <message>
        <source>Médailles et date d&apos;attribution (non modifiable)</source>
        <translation>Medals and dates awarded (cannot be changed)</translation>
    </message>
    <message>
        <source>&amp;Changement de statut</source>
        <translation>&amp;Change of status</translation>
    </message>
    <message>
        <source>Cliquer pour modifier le statut (mort, prisonnier etc.)</source>
        <translation>Click to change the status (dead, prisoner, etc.)</translation>
    </message>
    <message>
        <source>Fichier de campagne</source>
        <translation>Campaign file</translation>
    </message>
    <message>
        <source>Escadrille</source>
        <translation>Squadron</translation>
    </message>
    <message>
        <source>Terrain</source>
        <translation>Airfield</translation>
    </message>
    <message>
        <source>Nom du terrain</source>
        <translation>Airfield name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Mon pilote</source>
        <translation>My pilot</translation>
    </message>
    <message>
        <source>Equipier %1</source>
        <translation>Wingman %1</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Grade courant</source>
        <translation>Current rank</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Enlistment</translation>
    </message>
    <message>
        <source>Terrain (Code %1 )</source>
        <translation>Airfield (Code %1 )</translation>
    </message>
    <message>
        <source>Temps de vol : %1 h</source>
        <translation>Flying time: %1 h</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Britannique</source>
        <translation>British</translation>
    </message>
    <message>
        <source>Américain</source>
        <translation>American</translation>
    </message>
    <message>
        <source>&amp;Sauvegardes…</source>
        <translation>&amp;Backups…</translation>
    </message>
    <message>
        <source>É&amp;dition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Historique des modifications</source>
        <translation>Edit &amp;history</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Annuler %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Rétablir %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>Historique des modifications vidé : une autre campagne est ouverte</source>
        <translation>Edit history cleared: another campaign is open</translation>
    </message>
    <message>
        <source>

La campagne n&apos;a pas pu être sauvegardée. La modifier quand même ?</source>
        <translation>

The campaign could not be backed up. Change it all the same?</translation>
    </message>
    <message>
        <source>Historique des modifications vidé : la campagne a été remplacée</source>
        <translation>Edit history cleared: the campaign was replaced</translation>
    </message>
    <message>
        <source>Historique des modifications vidé : la campagne ne contient plus ce qui y avait été écrit</source>
        <translation>Edit history cleared: the campaign no longer holds what was written to it</translation>
    </message>
    <message>
        <source>Campagne relue : le fichier a changé sur le disque</source>
        <translation>Campaign read again: the file changed on disk</translation>
    </message>
    <message>
        <source> ; historique des modifications vidé</source>
        <translation>; edit history cleared</translation>
    </message>
    <message>
        <source>(escadrille inconnue)</source>
        <translation>(unknown squadron)</translation>
    </message>
    <message>
        <source>&amp;%1 %2 — %3 — %4</source>
        <translation>&amp;%1 %2 — %3 — %4</translation>
    </message>
    <message>
        <source>&amp;Effacer la liste</source>
        <translation>&amp;Clear the list</translation>
    </message>
    <message>
        <source>%1 — %2 — enregistrée le %3</source>
        <translation>%1 — %2 — saved on %3</translation>
    </message>
    <message>
        <source>Campagnes &amp;récentes</source>
        <translation>&amp;Recent campaigns</translation>
    </message>
    <message>
        <source>Campagnes du &amp;jeu</source>
        <translation>The &amp;game&apos;s campaigns</translation>
    </message>
    <message>
        <source>

La campagne est ouverte, mais les réglages ne sont pas enregistrés : ni ce dossier de campagne, ni le dossier du jeu, ni les campagnes récentes.</source>
        <translation>

The campaign is open, but the settings are not recorded: neither this campaign&apos;s folder, nor the game folder, nor the recent campaigns.</translation>
    </message>
    <message>
        <source>La campagne %1 ne peut pas être lue : %2</source>
        <translation>The campaign %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1. Rien ne peut y être modifié.</source>
        <translation>%1. Nothing can be changed in it.</translation>
    </message>
    <message>
        <source>Les tables en anglais manquent dans %1 (%2) : les grades, les médailles et les statuts sont nommés par les tables en français.</source>
        <translation>The English tables are missing from %1 (%2): ranks, medals and statuses are named by the French tables.</translation>
    </message>
    <message>
        <source>Annulé : %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Rétabli : %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>Aucune campagne n&apos;est ouverte.</source>
        <translation>No campaign is open.</translation>
    </message>
    <message>
        <source>Vue de l&apos;&amp;escadrille…</source>
        <translation>&amp;Squadron view…</translation>
    </message>
    <message>
        <source>&amp;Fiche de service (PDF)…</source>
        <translation>Service recor&amp;d (PDF)…</translation>
    </message>
    <message>
        <source>Fiche de service (PDF)</source>
        <translation>Service record (PDF)</translation>
    </message>
    <message>
        <source>Documents PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Fiche de service écrite : %1</source>
        <translation>Service record written: %1</translation>
    </message>
</context>
</TS>
