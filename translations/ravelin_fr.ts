<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ravelin::SearchWindow</name>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search string:</source>
        <translation>Rechercher ce texte</translation>
    </message>
    <message>
        <source>First match from the top</source>
        <translation>Premier trouvé depuis le haut</translation>
    </message>
    <message>
        <source>Previous match</source>
        <translation>Trouvé précédent</translation>
    </message>
    <message>
        <source>Go to the current list position</source>
        <translation>Aller à la position courante</translation>
    </message>
    <message>
        <source>Next match</source>
        <translation>Trouvé suivant</translation>
    </message>
    <message>
        <source>First match from the bottom</source>
        <translation>Premier trouvé depuis le bas</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm1</name>
    <message>
        <source>Force to close ?</source>
        <translation>Forcer la fermeture ?</translation>
    </message>
    <message>
        <source>Close the software ?</source>
        <translation>Fermer le logiciel ?</translation>
    </message>
    <message>
        <source>No web site address is set (key website in load.ini).</source>
        <translation>Aucune adresse de site Web n&apos;est définie (clé website dans load.ini).</translation>
    </message>
    <message>
        <source>Select raw recip file</source>
        <translation>Selectionner le fichier recip brut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Ici</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Princ.</translation>
    </message>
    <message>
        <source>Rst from list</source>
        <translation>Effacer Form.</translation>
    </message>
    <message>
        <source>Scroll n Fill</source>
        <translation>Défile Remp</translation>
    </message>
    <message>
        <source>Fill Generic</source>
        <translation>Remp Gen</translation>
    </message>
    <message>
        <source>S&apos;nFill Single</source>
        <translation>DR Simple</translation>
    </message>
    <message>
        <source>Fill Single</source>
        <translation>Remp Simple</translation>
    </message>
    <message>
        <source>S&apos;nFill Gen.</source>
        <translation>DR Generic</translation>
    </message>
    <message>
        <source>Filter Rcp file</source>
        <translation>Filtrer Recip</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplis</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>lance</translation>
    </message>
    <message>
        <source>Go2Form</source>
        <translation>Vers Form</translation>
    </message>
    <message>
        <source>Save list</source>
        <translation>Sauv. liste</translation>
    </message>
    <message>
        <source>Pastml</source>
        <translation>Coller Html</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Soumets</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>right click menu choice</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Search string</source>
        <translation>Chercher chaîne</translation>
    </message>
    <message>
        <source>Fill mode</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aj.</translation>
    </message>
    <message>
        <source>select</source>
        <translation>select.</translation>
    </message>
    <message>
        <source>M A</source>
        <translation>A M</translation>
    </message>
    <message>
        <source>Mass Addition</source>
        <translation>Ajout multiple</translation>
    </message>
    <message>
        <source>Rego</source>
        <translation>Recharge</translation>
    </message>
    <message>
        <source>End Check</source>
        <translation>Verif. finale</translation>
    </message>
    <message>
        <source>Current url from list</source>
        <translation>Lien de référence</translation>
    </message>
    <message>
        <source>Loaded Url</source>
        <translation>Adresse courante</translation>
    </message>
    <message>
        <source>When available:</source>
        <translation>Si disponible:</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>use page</comment>
        <translation>Princ.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recher.</translation>
    </message>
    <message>
        <source>Extra url</source>
        <translation>Lien recip</translation>
    </message>
    <message>
        <source>SFill mode</source>
        <translation>Selec. Remp.</translation>
    </message>
    <message>
        <source>Pop on email</source>
        <translation>Detecte mails</translation>
    </message>
    <message>
        <source>Bump on bug</source>
        <translation>Bump si bug</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserer</translation>
    </message>
    <message>
        <source>Gatling mode</source>
        <translation>Mode Gatling</translation>
    </message>
    <message>
        <source>Save mode</source>
        <translation>Mode Sauv.</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Va tab suiv.</translation>
    </message>
    <message>
        <source>AutoNext</source>
        <translation>AutoSuivant</translation>
    </message>
    <message>
        <source>Autoclick</source>
        <translation>AutoClique</translation>
    </message>
    <message>
        <source>Force Fill Mode</source>
        <translation>Force Mod. Remp.</translation>
    </message>
    <message>
        <source>Autofill</source>
        <translation>Remp. Auto</translation>
    </message>
    <message>
        <source>Scr2form</source>
        <translation>Va au form</translation>
    </message>
    <message>
        <source>Url list</source>
        <comment>label</comment>
        <translation>Liste de liens</translation>
    </message>
    <message>
        <source>Fill File</source>
        <translation>Fichier index de remplissage</translation>
    </message>
    <message>
        <source>Url list</source>
        <comment>button</comment>
        <translation>Charg</translation>
    </message>
    <message>
        <source>New list</source>
        <translation>Nouv.</translation>
    </message>
    <message>
        <source>fill file</source>
        <translation>Charg</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nouv.</translation>
    </message>
    <message>
        <source>Clean Fill file</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Precreate tables from recip file</source>
        <translation>Créer les tables recip en avance</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Param. défil.</translation>
    </message>
    <message>
        <source>Urls settings</source>
        <translation>Param. de liens</translation>
    </message>
    <message>
        <source>Edit Keys</source>
        <translation>Editer clés</translation>
    </message>
    <message>
        <source>U keys</source>
        <translation>Clés actuelles</translation>
    </message>
    <message>
        <source>Right click Menu</source>
        <translation>Menu clic droit</translation>
    </message>
    <message>
        <source>Choose cat.</source>
        <translation>Choisir cat.</translation>
    </message>
    <message>
        <source>Add this code for recip generation</source>
        <translation>Ajouter ce code pour les recips:</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Table Opt.</source>
        <translation>Options de Table</translation>
    </message>
    <message>
        <source>scrollcontrol</source>
        <translation>Ctrl Défilement</translation>
    </message>
    <message>
        <source>Latest bug</source>
        <translation>Dernier bug</translation>
    </message>
    <message>
        <source>Fct n Scroll</source>
        <translation>Fct Défil.</translation>
    </message>
    <message>
        <source>Unframer</source>
        <translation>Déframer</translation>
    </message>
    <message>
        <source>Debug Fillform</source>
        <translation>Debug Remplissage</translation>
    </message>
    <message>
        <source>Fill also hidden datas</source>
        <translation>Remplir données cachées</translation>
    </message>
    <message>
        <source>Element information</source>
        <translation>Informations sur l&apos;élément</translation>
    </message>
    <message>
        <source>Right click menu:</source>
        <translation>Menu clic droit</translation>
    </message>
    <message>
        <source>Url List</source>
        <translation>Liste de liens</translation>
    </message>
    <message>
        <source>Choose Categories</source>
        <translation>Choix Catégories</translation>
    </message>
    <message>
        <source>Right Click Menu</source>
        <translation>Menu clic droit</translation>
    </message>
    <message>
        <source>U Keys</source>
        <translation>Clés actuelles</translation>
    </message>
    <message>
        <source>Urls Settings</source>
        <translation>Param. de liens</translation>
    </message>
    <message>
        <source>Scroll Settings</source>
        <translation>Param. de défil.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site Web</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Main Browser</source>
        <translation>Fenêtre de Base</translation>
    </message>
    <message>
        <source>Browser %1</source>
        <translation>Fenêtre %1</translation>
    </message>
    <message>
        <source>Set click button</source>
        <translation>Fixer Bout. à cliquer</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Set search button</source>
        <translation>Fix. bout de rech.</translation>
    </message>
    <message>
        <source>Set text search</source>
        <translation>Fix. texte de rech.</translation>
    </message>
    <message>
        <source>Set start page</source>
        <translation>Fix. page index</translation>
    </message>
    <message>
        <source>Set submit page (main)</source>
        <translation>Fix. page princ.</translation>
    </message>
    <message>
        <source>Set search page</source>
        <translation>Fix. page de rech.</translation>
    </message>
    <message>
        <source>Add url</source>
        <translation>Ajouter lien</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Options de fichiers</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pages d&apos;options</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Next entry</source>
        <translation>Lien suivant</translation>
    </message>
    <message>
        <source>Previous entry</source>
        <translation>Lien précédent</translation>
    </message>
    <message>
        <source>Go to the list position</source>
        <translation>Aller à la position de la liste</translation>
    </message>
    <message>
        <source>Add a fill group</source>
        <translation>Ajouter un groupe de remplissage</translation>
    </message>
    <message>
        <source>Delete the fill group</source>
        <translation>Effacer le groupe de remplissage</translation>
    </message>
    <message>
        <source>Apply the right click menu</source>
        <translation>Appliquer le menu clic droit</translation>
    </message>
    <message>
        <source>Unframe</source>
        <translation>Déframer</translation>
    </message>
    <message>
        <source>Stop all</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Append this text file?</source>
        <translation>Ajouter ce fichier texte ?</translation>
    </message>
    <message>
        <source>Can t create a void list to start: Enter an Url</source>
        <translation>Impossible de créer une liste vide: Entrez une adresse</translation>
    </message>
    <message>
        <source>Already a file with this name</source>
        <translation>Un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>Illegal Character</source>
        <translation>Caractère interdit</translation>
    </message>
    <message>
        <source>Save also url datas ?</source>
        <translation>Sauver aussi les données liées aux liens ?</translation>
    </message>
    <message>
        <source>Last member of a list</source>
        <translation>Dernier élément de la liste</translation>
    </message>
    <message>
        <source>Delete and save ?</source>
        <translation>Efface et sauve ?</translation>
    </message>
    <message>
        <source>please right click on this button</source>
        <translation>Faites un clique droit sur ce bouton</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm10</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close when done</source>
        <translation>Fermer après envoi</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Sujet:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Body:</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Attacher fichier</translation>
    </message>
    <message>
        <source>Send mail</source>
        <translation>Envoyer mail</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm11</name>
    <message>
        <source>Smtp datas</source>
        <translation>Données Smtp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Smtp Username</source>
        <translation>Utilisateur Smtp</translation>
    </message>
    <message>
        <source>Smtp Password</source>
        <translation>Mot de passe Smtp</translation>
    </message>
    <message>
        <source>Smtp Host</source>
        <translation>Hôte Smtp</translation>
    </message>
    <message>
        <source>Your Mail</source>
        <translation>Votre Mail</translation>
    </message>
    <message>
        <source>Pop3 Host</source>
        <translation>Hôte Pop3</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm12</name>
    <message>
        <source>Form field and Key Value</source>
        <translation>Champs de formulaires et clés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Form fields</source>
        <translation>Champ de formulaire</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm13</name>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm2</name>
    <message>
        <source>Context menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Save tree</source>
        <translation>Sauver arbre</translation>
    </message>
    <message>
        <source>Reload R menu</source>
        <translation>Recharge souris</translation>
    </message>
    <message>
        <source>test selected</source>
        <translation>Tester selectionnés</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Efface</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Subkey</source>
        <translation>Sous Clé</translation>
    </message>
    <message>
        <source>Edit text</source>
        <translation>Editer texte</translation>
    </message>
    <message>
        <source>Load tree</source>
        <translation>Charger arbre</translation>
    </message>
    <message>
        <source>Can select Xml keys from file</source>
        <translation>Sélectionner des clés Xml du fichier</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm3</name>
    <message>
        <source>Select the key</source>
        <translation>Selectionnez la clé</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Editer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Costum xml file</source>
        <translation>Fichier Xml chargé</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>Fichier xml</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm4</name>
    <message>
        <source>New entry</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm5</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Ajouter nouveau</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Check recip for all</source>
        <translation>Coche recip pour tous</translation>
    </message>
    <message>
        <source>Uncheck recip for all</source>
        <translation>Décoche recip pour tous</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Exclude</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>Include if at least 1</source>
        <translation>Inclure si au moins 1</translation>
    </message>
    <message>
        <source>Illegal Character</source>
        <translation>Caractère interdit</translation>
    </message>
    <message>
        <source>Invalid Characters</source>
        <translation>Caractères non valides</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm6</name>
    <message>
        <source>File entries</source>
        <translation>Entrées de fichiers</translation>
    </message>
    <message>
        <source>Set to this one</source>
        <translation>Fixe à ce lien</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Local Set</source>
        <translation>Charg. local.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Move 10 up</source>
        <translation>Monter de 10</translation>
    </message>
    <message>
        <source>Move 1 up</source>
        <translation>Monter de 1</translation>
    </message>
    <message>
        <source>Move 1 down</source>
        <translation>Descendre de 1</translation>
    </message>
    <message>
        <source>Move 10 down</source>
        <translation>Descendre de 10</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Last member of a list</source>
        <translation>Dernier membre d&apos;une liste</translation>
    </message>
    <message>
        <source>Delete and save ?</source>
        <translation>Efface et sauve ?</translation>
    </message>
    <message>
        <source>Warning this will update your file list !</source>
        <translation>Attention vous allez mettre à jour la liste</translation>
    </message>
    <message>
        <source>Please type the new Url</source>
        <translation>Entrez votre nouvel Url</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm7</name>
    <message>
        <source>Mass addition</source>
        <translation>Ajout multiple</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Use domain as recip keyword</source>
        <translation>Utiliser le domaine comme mot clé recip</translation>
    </message>
    <message>
        <source>Here you can add several websites to your list</source>
        <translation>Vous pouvez ajouter d&apos;ici une liste de lien</translation>
    </message>
    <message>
        <source>New list</source>
        <translation>Nouvelle liste</translation>
    </message>
    <message>
        <source>Clear the text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>Illegal Character</source>
        <translation>Caractère interdit</translation>
    </message>
    <message>
        <source>Already a file with this name</source>
        <translation>Un fichier de ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm8</name>
    <message>
        <source>Url Settings</source>
        <translation>Paramètres des liens</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selection fichiers</translation>
    </message>
    <message>
        <source>Check from files</source>
        <translation>Vérif. fichiers</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Mise à 0</translation>
    </message>
    <message>
        <source>Set keyword</source>
        <translation>Fixer mot clé</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>cp link</source>
        <translation>cp lien</translation>
    </message>
    <message>
        <source>Create files</source>
        <translation>Créer fichiers</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Warn on different domains</source>
        <translation>Prévenir si différents domaines</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Racine</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Check keyword</source>
        <translation>Vérif. mots clés</translation>
    </message>
    <message>
        <source>file (relative path)</source>
        <translation>Fichier (relatif)</translation>
    </message>
    <message>
        <source>Fill Mode</source>
        <translation>Mode Remp.</translation>
    </message>
    <message>
        <source>Use domain as keyword</source>
        <translation>Utilisez le domaine comme mot clé</translation>
    </message>
    <message>
        <source>Copy this url 2 clipboard</source>
        <translation>Copiez le lien dans le presse papier</translation>
    </message>
    <message>
        <source>Choose the recip file</source>
        <translation>Choisissez le fichier de liens reciproques</translation>
    </message>
    <message>
        <source>Now select your index</source>
        <translation>Et maintenant sélectionnez votre index</translation>
    </message>
</context>
<context>
    <name>ravelin::TForm9</name>
    <message>
        <source>Scroll words</source>
        <translation>Mots clés de défilement</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Sauver</translation>
    </message>
</context>
</TS>
