<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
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
        <translation>Abandon</translation>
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
        <source>Victoire du %1 rendue probable</source>
        <translation>Victory of %1 made probable</translation>
    </message>
    <message>
        <source>Victoire du %1 effacée</source>
        <translation>Victory of %1 struck out</translation>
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
        <translation>Abandon</translation>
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
</context>
</TS>
