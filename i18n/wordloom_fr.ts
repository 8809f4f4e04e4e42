<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApertiumEntryText</name>
    <message>
        <location filename="../domain/services/apertium/apertium_entry.cpp" line="+21"/>
        <source>Apertium does not translate into &quot;%1&quot;.</source>
        <translation>Apertium ne traduit pas vers « %1 ».</translation>
    </message>
</context>
<context>
    <name>ApertiumText</name>
    <message>
        <location filename="../domain/services/apertium/apertium_service.cpp" line="+22"/>
        <source>Apertium does not translate into &quot;%1&quot;.</source>
        <translation>Apertium ne traduit pas vers « %1 ».</translation>
    </message>
    <message>
        <location filename="../domain/services/apertium/apertium_languages.cpp" line="+70"/>
        <source>The list of pairs is not readable.</source>
        <translation>La liste des paires de langues est illisible.</translation>
    </message>
    <message>
        <location filename="../domain/services/apertium/apertium_service.cpp" line="+38"/>
        <source>The answer holds no translation.</source>
        <translation>La réponse ne contient aucune traduction.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Apertium does not translate from &quot;%1&quot;.</source>
        <translation>Apertium ne traduit pas depuis « %1 ».</translation>
    </message>
</context>
<context>
    <name>AzureText</name>
    <message>
        <location filename="../domain/services/azure/azure_service.cpp" line="+54"/>
        <source>A text is longer than Azure takes in one request.</source>
        <translation>Un texte est plus long que ce qu’Azure accepte en une requête.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No translation into &quot;%1&quot; came back.</source>
        <translation>Aucune traduction vers «&#xa0;%1&#xa0;» n’est revenue.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Azure needs a key.</source>
        <translation>Azure a besoin d’une clé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Azure does not translate from &quot;%1&quot;.</source>
        <translation>Azure ne traduit pas depuis «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>CollectionPage</name>
    <message>
        <location filename="../ui/collection/collection_page.ui" line="+6"/>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder of the collection; Choose... picks another</source>
        <translation>Le dossier de la collection&#xa0;; «&#xa0;Choisir...&#xa0;» en choisit un autre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Source language:</source>
        <translation>Langue source&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The language the missing names are translated from</source>
        <translation>La langue à partir de laquelle les noms manquants sont traduits</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The languages to look for and to fill</source>
        <translation>Les langues à rechercher et à remplir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+30"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Missing names</source>
        <translation>Noms manquants</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Source texts that files name differently in one language: each form, with its files</source>
        <translation>Textes source que des fichiers nomment différemment dans une langue : chaque forme, avec ses fichiers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source text / form</source>
        <translation>Texte source / forme</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Use this form everywhere</source>
        <translation>Utiliser cette forme partout</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Elements too</source>
        <translation>Éléments aussi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Whole folder</source>
        <translation>Dossier entier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Selected folder</source>
        <translation>Dossier sélectionné</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a terms list…</source>
        <translation>Créer une liste de termes…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the short names that many files share, with the names people gave them, as a CSV or TBX terms list</source>
        <translation>Écrire les noms courts que partagent de nombreux fichiers, avec les noms que des personnes leur ont donnés, en liste de termes CSV ou TBX</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Filter:</source>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows the rows whose path, language, source or name contains this text</source>
        <translation>Affiche les lignes dont le chemin, la langue, la source ou le nom contient ce texte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows the rows of one language</source>
        <translation>Affiche les lignes d’une langue</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Accepts every row that the filters show</source>
        <translation>Accepte chaque ligne que les filtres affichent</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="+37"/>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.ui" line="-194"/>
        <location filename="../ui/collection/review_model.cpp" line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="+1"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proposed name</source>
        <translation>Nom proposé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checks</source>
        <translation>Vérifications</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.ui" line="+197"/>
        <source>Accept all</source>
        <translation>Tout accepter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rejects every row that the filters show</source>
        <translation>Rejette chaque ligne que les filtres affichent</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reject all</source>
        <translation>Tout rejeter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write accepted</source>
        <translation>Écrire les noms acceptés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="-28"/>
        <source>memory</source>
        <translation>mémoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rename</source>
        <translation>renommage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unified</source>
        <translation>unifié</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.cpp" line="+1023"/>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../ui/collection/review_model.cpp" line="-2"/>
        <source>terms</source>
        <translation>terminologie</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="+7"/>
        <source>kept</source>
        <translation>conservé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reviewed</source>
        <translation>révisé</translation>
    </message>
    <message>
        <location filename="../ui/collection/language_names.cpp" line="+73"/>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.cpp" line="-714"/>
        <source>Please choose the elements folder first.</source>
        <translation>Veuillez d’abord choisir le dossier des éléments.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please tick at least one language.</source>
        <translation>Veuillez cocher au moins une langue.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select the folder of the collection.</source>
        <translation>Choisissez le dossier de la collection.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>scan cancelled</source>
        <translation>analyse annulée</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Files:  %1</source>
        <translation>Fichiers&#xa0;:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing:  %1</source>
        <translation>Manquants&#xa0;:  %1</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>scan finished: %1, %2 missing</source>
        <translation>analyse terminée&#xa0;: %1, noms manquants&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>The review holds %1 not written yet.
Switch to %2 and drop the review?</source>
        <translation>Pas encore écrit dans les fichiers&#xa0;: %1.
Passer à %2 et abandonner la revue&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accepted proposal</source>
        <translation>proposition acceptée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>accepted proposals</source>
        <translation>propositions acceptées</translation>
    </message>
    <message>
        <location line="+84"/>
        <location line="+89"/>
        <location line="+283"/>
        <location line="+4"/>
        <location line="+97"/>
        <location line="+40"/>
        <location line="+9"/>
        <location line="+44"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location line="-566"/>
        <location line="+89"/>
        <location line="+283"/>
        <location line="+4"/>
        <location line="+97"/>
        <location line="+40"/>
        <location line="+9"/>
        <location line="+44"/>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <location line="-493"/>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: skipped: %2</source>
        <translation>%1&#xa0;: ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read:
%2</source>
        <translation>Impossible de lire %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 not followed:
%2</source>
        <translation>Non suivis&#xa0;: %1
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+287"/>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <location line="-287"/>
        <location line="+287"/>
        <source>links</source>
        <translation>liens</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>proposed %1 to unify</source>
        <translation>unification proposée pour %1</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Please tick a language to fill besides %1.</source>
        <translation>Veuillez cocher une langue à remplir en plus de %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>fill cancelled</source>
        <translation>remplissage annulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The fill was cancelled; nothing was written. The names that came back are in the memory, so the next fill does not ask for them again.</source>
        <translation>Le remplissage a été annulé&#xa0;; rien n’a été écrit. Les noms reçus sont dans la mémoire, le prochain remplissage ne les redemandera donc pas.</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+194"/>
        <source>%1 could not be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>%1 without a name in %2 left out.</source>
        <translation>%1 sans nom en «&#xa0;%2&#xa0;» mis de côté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 out of the folder not followed.</source>
        <translation>Non suivis, hors du dossier&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service could be asked: %1</source>
        <translation>Aucun service n’a pu être interrogé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service stopped the fill: %1 Fill again later to go on.</source>
        <translation>Le service a interrompu le remplissage&#xa0;: %1 Remplissez de nouveau plus tard pour continuer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 not found.</source>
        <translation>Aucun résultat pour %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name was</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>names were</source>
        <translation>noms</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>all</source>
        <translation>toutes</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Make a terms list</source>
        <translation>Créer une liste de termes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terms list (*.csv *.tbx)|*.csv *.tbx</source>
        <translation>Liste de termes (*.csv *.tbx)|*.csv *.tbx</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>terms list cancelled</source>
        <translation>liste de termes annulée</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An error occurred while writing the file.

%1</source>
        <translation>Une erreur s’est produite lors de l’écriture du fichier.

%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrote %1 to %2.</source>
        <translation>Écrit dans %2&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>term</source>
        <translation>terme</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Files name %1 differently: the other forms are noted beside the most frequent one, for you to decide.</source>
        <translation>Les fichiers nomment %1 de façons différentes&#xa0;: les autres formes sont notées à côté de la plus fréquente, pour que vous décidiez.</translation>
    </message>
    <message>
        <location line="-380"/>
        <location line="+150"/>
        <source>Proposed:  %1</source>
        <translation>Proposés&#xa0;:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fill proposed %1 (%2 from the memory)</source>
        <translation>proposition de remplissage&#xa0;: %1 (dont %2 de la mémoire)</translation>
    </message>
    <message>
        <location line="-149"/>
        <location line="+150"/>
        <location line="+120"/>
        <location line="+15"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="-887"/>
        <source>The folder was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Le dossier n’a pas été enregistré&#xa0;: son chemin contient un saut de ligne ou un autre caractère de contrôle, que le fichier INI ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The choice of languages was not stored: a code holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Le choix des langues n’a pas été enregistré&#xa0;: un code contient un saut de ligne ou un autre caractère de contrôle, que le fichier INI ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+599"/>
        <location line="+150"/>
        <location line="+120"/>
        <location line="+15"/>
        <source>names</source>
        <translation>noms</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Nothing is missing: every file names every ticked language.</source>
        <translation>Rien ne manque&#xa0;: chaque fichier a un nom dans chaque langue cochée.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>No proposal is accepted, so there is nothing to write.</source>
        <translation>Aucune proposition n’est acceptée, il n’y a donc rien à écrire.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Wrote %1 in %2.</source>
        <translation>Écriture terminée&#xa0;: %1 dans %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renamed %1.</source>
        <translation>Renommé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>codes</source>
        <translation>codes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not written: %2</source>
        <translation>%1&#xa0;: non écrit&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The writing was cancelled; Undo restores what was written.</source>
        <translation>L’écriture a été annulée&#xa0;; «&#xa0;Défaire&#xa0;» restaure ce qui a été écrit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo restores the files as they were.</source>
        <translation>«&#xa0;Défaire&#xa0;» remet les fichiers dans leur état d’avant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+97"/>
        <source>wrote %1</source>
        <translation>écriture terminée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Restored %1 of the fill of %2.</source>
        <translation>Le remplissage du %2 a été défait pour %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already as before.</source>
        <translation>%1 déjà dans l’état d’avant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file was</source>
        <translation>fichier était</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>files were</source>
        <translation>fichiers étaient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: not restored: %2</source>
        <translation>%1&#xa0;: non restauré&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>restored %1</source>
        <translation>restauration terminée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CoverageChart</name>
    <message>
        <location filename="../ui/shell/coverage_chart.cpp" line="+15"/>
        <location line="+10"/>
        <source>Share of the files that name each language</source>
        <translation>Part des fichiers qui ont un nom dans chaque langue</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scan a folder to see its coverage</source>
        <translation>Analysez un dossier pour voir sa couverture</translation>
    </message>
</context>
<context>
    <name>DeepLText</name>
    <message>
        <location filename="../domain/services/deepl/deepl_service.cpp" line="+69"/>
        <source>A text is longer than DeepL takes in one request.</source>
        <translation>Un texte est plus long que ce que DeepL accepte en une requête.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A translation is not text.</source>
        <translation>Une traduction n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>DeepL needs a key.</source>
        <translation>DeepL a besoin d’une clé.</translation>
    </message>
    <message>
        <location filename="../domain/services/deepl/deepl_glossaries.cpp" line="+206"/>
        <source>DeepL&apos;s glossary %1 could not be deleted: %2</source>
        <translation>Le glossaire DeepL %1 n’a pas pu être supprimé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <location filename="../domain/runs/export.cpp" line="+148"/>
        <source>Row %1 (%2): the %3 holds the character U+%4.</source>
        <translation>Ligne %1 (%2)&#xa0;: %3 contient le caractère U+%4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>language code</source>
        <translation>le code de langue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>translation</source>
        <translation>la traduction</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One more row.</source>
        <translation>Une ligne de plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 more rows.</source>
        <translation>%1 lignes de plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was exported: QElectroTech cannot read a qet_directory file with these characters.
</source>
        <translation>Rien n’a été exporté&#xa0;: QElectroTech ne peut pas lire un fichier qet_directory contenant ces caractères.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Remove the characters, then export again.</source>
        <translation>
Supprimez ces caractères, puis exportez de nouveau.</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../domain/services/failure_text.cpp" line="+16"/>
        <source>It does not exist.</source>
        <translation>Il n’existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It cannot be read.</source>
        <translation>Il ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It cannot be written.</source>
        <translation>Il ne peut pas être écrit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>La valeur n’est pas valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation was cancelled.</source>
        <translation>La traduction a été annulée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service refused the request (rate limit).</source>
        <translation>Le service a refusé la requête (limite de débit).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service&apos;s quota is used up.</source>
        <translation>Le quota du service est épuisé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service did not accept the key.</source>
        <translation>Le service n’a pas accepté la clé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service did not answer in time.</source>
        <translation>Le service n’a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service cannot be reached.</source>
        <translation>Le service est injoignable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the service failed.</source>
        <translation>La connexion sécurisée au service a échoué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service&apos;s answer cannot be used.</source>
        <translation>La réponse du service est inutilisable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service does not translate into this language.</source>
        <translation>Le service ne traduit pas vers cette langue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It failed.</source>
        <translation>Cela a échoué.</translation>
    </message>
</context>
<context>
    <name>GoogleText</name>
    <message>
        <location filename="../domain/services/google/google_service.cpp" line="+80"/>
        <source>The answer holds no translation.</source>
        <translation>La réponse ne contient aucune traduction.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The service refuses requests for now (HTTP %1).</source>
        <translation>Le service refuse les requêtes pour le moment (HTTP %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HTTP status %1.</source>
        <translation>Statut HTTP %1.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <location filename="../ui/shell/info_dialog.ui" line="+6"/>
        <source>Information about wordloom</source>
        <translation>À propos de wordloom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>QElectroTech is a free software to create electric diagrams.</source>
        <translation>QElectroTech est un logiciel libre pour créer des schémas électriques.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The program wordloom is intended for translating 
technical terms for the CAD program QElectroTech. 
It is free software. 

The program is provided &quot;as is&quot;, 
WITHOUT ANY WARRANTY  OF ANY KIND.</source>
        <translation>Le programme wordloom sert à traduire 
les termes techniques du programme de CAO QElectroTech. 
C’est un logiciel libre. 

Le programme est fourni «&#xa0;tel quel&#xa0;», 
SANS AUCUNE GARANTIE D’AUCUNE SORTE.</translation>
    </message>
    <message>
        <location filename="../ui/shell/info_dialog.cpp" line="+16"/>
        <source>Version %1 · Licence: GPL-2.0-or-later</source>
        <translation>Version %1 · Licence&#xa0;: GPL-2.0-or-later</translation>
    </message>
</context>
<context>
    <name>KeychainText</name>
    <message>
        <location filename="../domain/services/keychain_probe.cpp" line="+65"/>
        <source>There is no session bus.</source>
        <translation>Il n’y a pas de bus de session.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no session bus: %1</source>
        <translation>Il n’y a pas de bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No program on the session bus offers a secret service.</source>
        <translation>Aucun programme du bus de session n’offre de service de secrets.</translation>
    </message>
</context>
<context>
    <name>LanguageListText</name>
    <message>
        <location filename="../domain/languages/language_list.cpp" line="+58"/>
        <source>There is no language file available.</source>
        <translation>Aucun fichier de langues n’est disponible.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred while reading the language file.</source>
        <translation>Une erreur s’est produite lors de la lecture du fichier de langues.</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <location filename="../ui/collection/language_names.cpp" line="-62"/>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalan</source>
        <translation>catalan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>chinois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian</source>
        <translation>croate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech</source>
        <translation>tchèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>danois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>néerlandais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finnish</source>
        <translation>finnois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>grec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>hongrois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>japonais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>coréen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongolian</source>
        <translation>mongol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian Bokmål</source>
        <translation>norvégien bokmål</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>polonais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>portugais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>portugais (Brésil)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romanian</source>
        <translation>roumain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>russe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian</source>
        <translation>serbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>slovaque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>slovène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>suédois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>turc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian</source>
        <translation>ukrainien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch (Belgium)</source>
        <translation>néerlandais (Belgique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>norvégien</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../ui/languages/language_page.ui" line="+5"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>ISO-639-1-Codes</source>
        <translation>Codes ISO 639-1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language (english)</source>
        <translation>Langue (anglais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language (native)</source>
        <translation>Langue (originale)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>load</source>
        <translation>charger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>load language list</source>
        <translation>charger la liste des langues</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>save language list</source>
        <translation>enregistrer la liste des langues</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>add</source>
        <translation>ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new language item.</source>
        <translation>Ajouter une nouvelle langue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>remove</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove selected language item.</source>
        <translation>Supprimer la langue sélectionnée.</translation>
    </message>
    <message>
        <location filename="../ui/languages/language_page.cpp" line="+155"/>
        <source>There is no language file available.</source>
        <translation>Aucun fichier de langues n’est disponible.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An error occurred while reading the language file.</source>
        <translation>Une erreur s’est produite lors de la lecture du fichier de langues.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Changes have been made but not yet saved. Do you want to delete these items first?</source>
        <translation>Des modifications ont été faites mais pas encore enregistrées. Voulez-vous d’abord supprimer ces entrées&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are already elements in the list. Do you want to delete these items first?</source>
        <translation>La liste contient déjà des entrées. Voulez-vous d’abord les supprimer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The items in the list have not been deleted.</source>
        <translation>Les entrées de la liste n’ont pas été supprimées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All items in the list have been deleted.</source>
        <translation>Toutes les entrées de la liste ont été supprimées.</translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation type="vanished">Une erreur s’est produite lors de l’écriture du fichier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An error occurred while writing the file.

%1</source>
        <translation>Une erreur s’est produite lors de l’écriture du fichier.

%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The language file was saved successfully.</source>
        <translation>Le fichier de langues a été enregistré avec succès.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The language file was saved successfully. The Translation page uses the new list now.</source>
        <translation>Le fichier de langues a été enregistré avec succès. La page Traduction utilise désormais la nouvelle liste.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No data available to save.</source>
        <translation>Aucune donnée à enregistrer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The ISO specification is missing for at least one language.</source>
        <translation>Le code ISO manque pour au moins une langue.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No changes have been made.</source>
        <translation>Aucune modification n’a été faite.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Row %1, column &quot;%2&quot; contains a &quot;;&quot; or a line break, which the language file cannot hold. Nothing was saved.</source>
        <translation>La ligne %1, colonne «&#xa0;%2&#xa0;», contient un «&#xa0;;&#xa0;» ou un saut de ligne, que le fichier de langues ne peut pas contenir. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QElectroTech ignores the names of these codes: %1. It reads only codes of two characters, or of five with &quot;_&quot; as the third, such as pt_BR. They are written as they stand.</source>
        <translation>QElectroTech ignore les noms de ces codes&#xa0;: %1. Il ne lit que les codes de deux caractères, ou de cinq avec «&#xa0;_&#xa0;» en troisième position, comme pt_BR. Ils sont écrits tels quels.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select storage location for the file.</source>
        <translation>Choisissez l’emplacement d’enregistrement du fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File export canceled by user.</source>
        <translation>Exportation du fichier annulée par l’utilisateur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure you want to add a new entry?</source>
        <translation>Voulez-vous vraiment ajouter une nouvelle entrée&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New entry for another language was added at the end of the list. Please insert and save the new data.</source>
        <translation>Une nouvelle entrée pour une autre langue a été ajoutée à la fin de la liste. Veuillez saisir les nouvelles données et les enregistrer.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please select the language to be deleted.</source>
        <translation>Veuillez choisir la langue à supprimer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to delete the %1 language? </source>
        <translation>Voulez-vous vraiment supprimer la langue %1&#xa0;? </translation>
    </message>
</context>
<context>
    <name>LibreTranslateText</name>
    <message>
        <location filename="../domain/services/libretranslate/libretranslate_service.cpp" line="+58"/>
        <source>A translation is not text.</source>
        <translation>Une traduction n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>LibreTranslate does not translate from &quot;%1&quot;.</source>
        <translation>LibreTranslate ne traduit pas depuis «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../ui/shell/main_window.ui" line="+6"/>
        <source>wordloom_</source>
        <translation>wordloom_</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close programm</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <location filename="../ui/shell/main_window.cpp" line="+44"/>
        <source>Languages: </source>
        <translation>Langues&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translated:</source>
        <translation>Traduites&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel the translation (Escape).</source>
        <translation>Annuler la traduction (Échap).</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Data has been changed but not yet saved. Do you want to quit the program anyway?</source>
        <translation>Des données ont été modifiées mais pas encore enregistrées. Voulez-vous quand même quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to continue using the existing translations?</source>
        <translation>Voulez-vous continuer avec les traductions existantes&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Names typed in the grid have not been saved: %1.

Do you want to quit the program anyway? The typed names will be lost.</source>
        <translation>Des noms saisis dans la grille n’ont pas été enregistrés&#xa0;: %1.

Voulez-vous quand même quitter le programme&#xa0;? Les noms saisis seront perdus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 accepted proposal of the Collection page has not been written.</source>
        <translation>1 proposition acceptée de la page Collection n’a pas été écrite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 accepted proposals of the Collection page have not been written.</source>
        <translation>%1 propositions acceptées de la page Collection n’ont pas été écrites.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to quit the program anyway?</source>
        <translation>Voulez-vous quand même quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Should the program be closed?</source>
        <translation>Voulez-vous fermer le programme&#xa0;?</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>There is no help file available.</source>
        <translation>Aucun fichier d’aide n’est disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The help file could not be opened. Please install a program that shows PDF files, or open %1 yourself.</source>
        <translation>Le fichier d’aide n’a pas pu être ouvert. Veuillez installer un programme qui affiche les fichiers PDF, ou ouvrez %1 vous-même.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Languages:  %1</source>
        <translation>Langues&#xa0;:  %1</translation>
    </message>
</context>
<context>
    <name>MemoryText</name>
    <message>
        <location filename="../domain/memory/translation_memory.cpp" line="+381"/>
        <source>The translation memory %1 is damaged and could not be set aside; it is not used.</source>
        <translation>La mémoire de traduction %1 est endommagée et n’a pas pu être mise de côté&#xa0;; elle n’est pas utilisée.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The translation memory %1 was damaged. It was kept as %2, and a new, empty memory was made.</source>
        <translation>La mémoire de traduction %1 était endommagée. Elle a été conservée sous le nom %2, et une nouvelle mémoire vide a été créée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The translation memory %1 cannot be used: %2. Translations go on without it.</source>
        <translation>La mémoire de traduction %1 ne peut pas être utilisée&#xa0;: %2. Les traductions continuent sans elle.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The translation memory %1 is used read-only: %2. New translations are not kept.</source>
        <translation>La mémoire de traduction %1 est utilisée en lecture seule&#xa0;: %2. Les nouvelles traductions ne sont pas conservées.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+22"/>
        <location line="+102"/>
        <location line="+240"/>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <location line="-338"/>
        <source>it is write-protected and holds no entries</source>
        <translation>elle est protégée en écriture et ne contient aucune entrée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>le pilote SQLite de Qt n’est pas installé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is write-protected</source>
        <translation>le fichier est protégé en écriture</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it was made by a newer version of wordloom</source>
        <translation>elle a été créée par une version plus récente de wordloom</translation>
    </message>
    <message>
        <source>failed its check</source>
        <translation type="vanished">échec de la vérification</translation>
    </message>
    <message>
        <location line="-422"/>
        <source>it is shorter than its header says</source>
        <translation>elle est plus courte que ne l’indique son en-tête</translation>
    </message>
    <message>
        <location line="+442"/>
        <source>finish opening it</source>
        <translation>terminer son ouverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program holds it locked</source>
        <translation>un autre programme la verrouille</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The translation memory %1 cannot use a write-ahead log; another program may have to wait for it.</source>
        <translation>La mémoire de traduction %1 ne peut pas utiliser de journal d’écriture anticipée&#xa0;; un autre programme devra peut-être l’attendre.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+127"/>
        <location line="+43"/>
        <source>look up translations</source>
        <translation>consulter les traductions</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>The translation memory %1 is locked by another program; wordloom could not %2.</source>
        <translation>La mémoire de traduction %1 est verrouillée par un autre programme&#xa0;; wordloom n’a pas pu %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The translation memory %1 could not %2: %3.</source>
        <translation>La mémoire de traduction %1 n’a pas pu %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+289"/>
        <source>The translation memory cannot be changed now.</source>
        <translation>La mémoire de traduction ne peut pas être modifiée maintenant.</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>no file is named</source>
        <translation>aucun fichier n’est indiqué</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>it is read-only</source>
        <translation>elle est en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not available</source>
        <translation>elle n’est pas disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation memory was not changed: %1.</source>
        <translation>La mémoire de traduction n’a pas été modifiée&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+29"/>
        <source>keep new translations</source>
        <translation>conserver les nouvelles traductions</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The translation memory is not open.</source>
        <translation>La mémoire de traduction n’est pas ouverte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>check its entries</source>
        <translation>vérifier ses entrées</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>count its entries</source>
        <translation>compter ses entrées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>forget machine answers</source>
        <translation>oublier les réponses automatiques</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>forget its entries</source>
        <translation>oublier ses entrées</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The translation memory is not available.</source>
        <translation>La mémoire de traduction n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>read its reviewed entries</source>
        <translation>lire ses entrées révisées</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not UTF-8</source>
        <translation>pas en UTF-8</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 fields instead of 4</source>
        <translation>%1 champs au lieu de 4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a backslash that is not \t, \n, \r or \\</source>
        <translation>une barre oblique inverse qui n’est pas \t, \n, \r ou \\</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a language code is empty or holds a blank</source>
        <translation>un code de langue est vide ou contient une espace</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an empty text</source>
        <translation>un texte vide</translation>
    </message>
</context>
<context>
    <name>OfferedText</name>
    <message>
        <location filename="../domain/services/offered_languages.cpp" line="+75"/>
        <source>The list of languages is empty.</source>
        <translation>La liste des langues est vide.</translation>
    </message>
</context>
<context>
    <name>QetText</name>
    <message>
        <location filename="../domain/qet/collection_fill.cpp" line="+160"/>
        <location filename="../domain/qet/names_file.cpp" line="+444"/>
        <location line="+5"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1&#xa0;: lecture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1&#xa0;: écriture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: the journal folder cannot be made</source>
        <translation>%1&#xa0;: le dossier du journal ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: no journal can be made in it</source>
        <translation>%1&#xa0;: aucun journal ne peut y être créé</translation>
    </message>
    <message>
        <location line="+1032"/>
        <source>no name in &quot;%1&quot; to translate from</source>
        <translation>aucun nom en «&#xa0;%1&#xa0;» à partir duquel traduire</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>scanning</source>
        <translation>analyse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>looking up</source>
        <translation>recherche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>translating</source>
        <translation>traduction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>restoring</source>
        <translation>restauration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>planning</source>
        <translation>planification</translation>
    </message>
    <message>
        <location line="-624"/>
        <source>The service answered with an empty name.</source>
        <translation>Le service a répondu par un nom vide.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Not asked.</source>
        <translation>Non demandé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory has no name for it.</source>
        <translation>La mémoire ne contient aucun nom correspondant.</translation>
    </message>
    <message>
        <location line="+170"/>
        <location line="+14"/>
        <source>its name in &quot;%1&quot; changed while the fill ran; left as it is</source>
        <translation>son nom en «&#xa0;%1&#xa0;» a changé pendant le remplissage&#xa0;; laissé tel quel</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>; no file was written, as the old bytes could not be kept</source>
        <translation>; aucun fichier n’a été écrit, car les anciens octets n’ont pas pu être conservés</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>changed while the fill ran; left as it is</source>
        <translation>modifié pendant le remplissage&#xa0;; laissé tel quel</translation>
    </message>
    <message>
        <location line="+383"/>
        <source>No fill to undo.</source>
        <translation>Aucun remplissage à défaire.</translation>
    </message>
    <message>
        <location line="-334"/>
        <source>%1: the journal cannot be read</source>
        <translation>%1&#xa0;: le journal est illisible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The last fill, of %1, was undone already.</source>
        <translation>Le dernier remplissage, du %1, a déjà été défait.</translation>
    </message>
    <message>
        <location line="-747"/>
        <source>its old bytes in the journal are damaged</source>
        <translation>ses anciens octets dans le journal sont endommagés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>changed since the fill; left as it is</source>
        <translation>modifié depuis le remplissage&#xa0;; laissé tel quel</translation>
    </message>
    <message>
        <location filename="../domain/qet/collection_scan.cpp" line="+76"/>
        <source>symbolic link outside the folder</source>
        <translation>lien symbolique hors du dossier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the folder cannot be searched: permission denied</source>
        <translation>%1&#xa0;: impossible de parcourir le dossier&#xa0;: permission refusée</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: the link leads nowhere (%2)</source>
        <translation>%1&#xa0;: le lien ne mène nulle part (%2)</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>the reference %1 stands for %2, which XML 1.0 cannot carry; QElectroTech cannot read the file</source>
        <translation>la référence %1 représente %2, que XML 1.0 n’admet pas&#xa0;; QElectroTech ne peut pas lire le fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file holds %1, which XML 1.0 cannot carry; QElectroTech cannot read the file</source>
        <translation>le fichier contient %1, que XML 1.0 n’admet pas&#xa0;; QElectroTech ne peut pas lire le fichier</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>%1: no such file or folder</source>
        <translation>%1&#xa0;: fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>%1: not an element</source>
        <translation type="vanished">%1&#xa0;: ce n’est pas un élément</translation>
    </message>
    <message>
        <location filename="../domain/qet/names_splice.cpp" line="+239"/>
        <source>%1: the element has no &lt;names&gt; block; nothing was written</source>
        <translation>%1&#xa0;: l’élément n’a pas de bloc &lt;names&gt;&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: only the head of the file was read; nothing was written</source>
        <translation>%1&#xa0;: seul le début du fichier a été lu&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>%1, line %2: %3; nothing was written</source>
        <translation>%1, ligne %2&#xa0;: %3&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+106"/>
        <source>%1: %2; nothing was written</source>
        <translation>%1&#xa0;: %2&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>&lt;names&gt; shares its line with other markup, so new names cannot go in as lines of their own</source>
        <translation>&lt;names&gt; partage sa ligne avec d’autres balises, les nouveaux noms ne peuvent donc pas y entrer sur des lignes à eux</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the &lt;names&gt; block&apos;s lines cannot take new names as lines of their own</source>
        <translation>les lignes du bloc &lt;names&gt; ne peuvent pas recevoir de nouveaux noms sur des lignes à eux</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the name shares its line with other markup, so new names cannot go in as lines of their own</source>
        <translation>le nom partage sa ligne avec d’autres balises, les nouveaux noms ne peuvent donc pas y entrer sur des lignes à eux</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: the file has no &lt;names&gt; block; nothing was written</source>
        <translation>%1&#xa0;: le fichier n’a pas de bloc &lt;names&gt;&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a second &lt;names&gt; block, whose names QElectroTech reads too</source>
        <translation>un second bloc &lt;names&gt;, dont QElectroTech lit aussi les noms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the &lt;names&gt; block holds CDATA</source>
        <translation>le bloc &lt;names&gt; contient du CDATA</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>an edited name is not in the file</source>
        <translation>un nom modifié n’est pas dans le fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name for &quot;%1&quot; holds more than text</source>
        <translation>le nom pour «&#xa0;%1&#xa0;» contient plus que du texte</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+56"/>
        <source>the new names could not be placed</source>
        <translation>les nouveaux noms n’ont pas pu être placés</translation>
    </message>
    <message>
        <source>%1, line %2: the &lt;names&gt; block holds more than names; nothing was written</source>
        <translation type="vanished">%1, ligne %2&#xa0;: le bloc &lt;names&gt; contient autre chose que des noms&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location filename="../domain/qet/name_checks.cpp" line="+96"/>
        <source>%1 holds a character that XML 1.0 cannot carry</source>
        <translation>%1 contient un caractère que XML 1.0 n’admet pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name</source>
        <translation>le nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code</source>
        <translation>le code</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>; did you mean %1?</source>
        <translation>&#xa0;; vouliez-vous dire %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QElectroTech drops the code %1: it takes 2 characters, or 5 with &apos;_&apos; third</source>
        <translation>QElectroTech écarte le code %1&#xa0;: il n’accepte que 2 caractères, ou 5 avec «&#xa0;_&#xa0;» en troisième position</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is Norwegian, which QElectroTech names &quot;nb&quot;</source>
        <translation>%1 est le norvégien, que QElectroTech nomme «&#xa0;nb&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is Belarusian; QElectroTech used it for Belgian Dutch, &quot;nl_BE&quot; since 2025</source>
        <translation>%1 est le biélorusse&#xa0;; QElectroTech l’employait pour le néerlandais de Belgique, «&#xa0;nl_BE&#xa0;» depuis 2025</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the code %1 names no language; QElectroTech keeps it but never shows it</source>
        <translation>le code %1 ne désigne aucune langue&#xa0;; QElectroTech le conserve mais ne l’affiche jamais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language</source>
        <translation>%1 ne désigne aucune langue</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QElectroTech 0.9 reads only codes of 2 characters: it shows the %1 name instead, and drops this one when it saves the file</source>
        <translation>QElectroTech 0.9 ne lit que les codes de 2 caractères&#xa0;: il affiche le nom %1 à la place, et écarte celui-ci en enregistrant le fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QElectroTech 0.9 reads only codes of 2 characters: there is no %1 name to show instead, and it drops this one when it saves the file</source>
        <translation>QElectroTech 0.9 ne lit que les codes de 2 caractères&#xa0;: il n’y a pas de nom %1 à afficher à la place, et il écarte celui-ci en enregistrant le fichier</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the code %1 is also at line %2; QElectroTech uses the last one</source>
        <translation>le code %1 figure aussi à la ligne %2&#xa0;; QElectroTech utilise le dernier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the code %1 is given twice</source>
        <translation>le code %1 est indiqué deux fois</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 equals the English name</source>
        <translation>%1 est identique au nom anglais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 equals the source text</source>
        <translation>%1 est identique au texte source</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 begins with the folder&apos;s sort prefix %2</source>
        <translation>%1 commence par le préfixe de tri %2 du dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 begins or ends with blanks</source>
        <translation>%1 commence ou se termine par des espaces</translation>
    </message>
    <message>
        <location filename="../domain/qet/names_file.cpp" line="-207"/>
        <source>the root element is &lt;%1&gt;, not &lt;qet-directory&gt; or &lt;definition&gt;</source>
        <translation>l’élément racine est &lt;%1&gt;, et non &lt;qet-directory&gt; ou &lt;definition&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a document type declaration (&lt;!DOCTYPE&gt;) or entity declaration is not supported; QElectroTech never writes one</source>
        <translation>une déclaration de type de document (&lt;!DOCTYPE&gt;) ou d’entité n’est pas prise en charge&#xa0;; QElectroTech n’en écrit jamais</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its encoding is %1; only UTF-8 files are rewritten in place</source>
        <translation>son encodage est %1&#xa0;; seuls les fichiers UTF-8 sont réécrits sur place</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>%1, line %2: not UTF-8 (byte 0x%3)</source>
        <translation>%1, ligne %2&#xa0;: pas en UTF-8 (octet 0x%3)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: the folder holds no qet_directory file</source>
        <translation>%1&#xa0;: le dossier ne contient aucun fichier qet_directory</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no such file</source>
        <translation>%1&#xa0;: fichier introuvable</translation>
    </message>
    <message>
        <location filename="../domain/qet/names_save.cpp" line="+15"/>
        <source>%1: the name for &quot;%2&quot; holds a character that XML 1.0 cannot carry; nothing was written</source>
        <translation>%1&#xa0;: le nom pour «&#xa0;%2&#xa0;» contient un caractère que XML 1.0 n’admet pas&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location filename="../domain/qet/code_renames.cpp" line="+86"/>
        <source>%1 is already there</source>
        <translation>%1 est déjà présent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is there twice</source>
        <translation>il figure deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 becomes %2</source>
        <translation>%1 devient %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is no longer there</source>
        <translation>%1 n’est plus présent</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 at line %2 cannot be renamed in place</source>
        <translation>%1 à la ligne %2 ne peut pas être renommé sur place</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the codes cannot be renamed in place</source>
        <translation>les codes ne peuvent pas être renommés sur place</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 not renamed: %2</source>
        <translation>%1 non renommé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RetryText</name>
    <message>
        <location filename="../domain/services/retry_policy.cpp" line="+43"/>
        <location line="+10"/>
        <source>Gave up after %1 attempts.</source>
        <translation>Abandon après %1 tentatives.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The service asked to wait %1 s, longer than the %2 s allowed.</source>
        <translation>Le service a demandé d’attendre %1 s, plus que les %2 s permises.</translation>
    </message>
</context>
<context>
    <name>SafeWriteText</name>
    <message>
        <location filename="../core/safe_write.cpp" line="+103"/>
        <source>Short write: %1 of %2 bytes written; the disk may be full.</source>
        <translation>Écriture incomplète&#xa0;: %1 octets écrits sur %2&#xa0;; le disque est peut-être plein.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no temporary file can be made beside it</source>
        <translation>aucun fichier temporaire ne peut être créé à côté</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the file is write-protected</source>
        <translation>le fichier est protégé en écriture</translation>
    </message>
</context>
<context>
    <name>ServiceCodesText</name>
    <message>
        <location filename="../domain/services/deepl/deepl_entry.cpp" line="+70"/>
        <source>DeepL does not translate from &quot;%1&quot;.</source>
        <translation>DeepL ne traduit pas depuis «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ServiceKeyText</name>
    <message>
        <location filename="../domain/services/service_keys.cpp" line="+61"/>
        <source>No key for %1 in %2 or the keychain</source>
        <translation>Aucune clé pour %1 dans %2 ni dans le trousseau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No key for %1 in %2 or the keychain.</source>
        <translation>Aucune clé pour %1 dans %2 ni dans le trousseau.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is empty.</source>
        <translation>La clé est vide.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The key for %1 was not stored</source>
        <translation>La clé pour %1 n’a pas été enregistrée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key for %1 was not deleted</source>
        <translation>La clé pour %1 n’a pas été supprimée</translation>
    </message>
</context>
<context>
    <name>ServiceText</name>
    <message>
        <location filename="../domain/services/service_factory.cpp" line="+51"/>
        <source>The key for %1 would travel unencrypted over http:// to %2. Use an https:// address, or a server on this computer.</source>
        <translation>La clé de %1 circulerait sans chiffrement par http:// vers %2. Utilisez une adresse https:// ou un serveur sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>There is no translation service named &quot;%1&quot;. Choose one of: %2.</source>
        <translation>Il n’existe aucun service de traduction nommé «&#xa0;%1&#xa0;». Choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no key for %1: enter it on the Setup page, or set %2.</source>
        <translation>Il n’y a pas de clé pour %1&#xa0;: saisissez-la sur la page Configuration, ou définissez %2.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../domain/settings/settings.cpp" line="+9"/>
        <source>An error occurred while processing the INI file.</source>
        <translation>Une erreur s’est produite lors du traitement du fichier INI.</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <location filename="../ui/setup/setup_page.ui" line="+5"/>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>QElectroTech</source>
        <translation>QElectroTech</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Path QET Elements:</source>
        <translation>Chemin des éléments QET&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the path to the folder .&apos;./QElectroTech/elements/&apos;</source>
        <translation>Saisissez le chemin du dossier .&apos;./QElectroTech/elements/&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+29"/>
        <location line="+135"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Select the path to the folder .&apos;./QElectroTech/elements/&apos;</source>
        <translation>Choisissez le chemin du dossier .&apos;./QElectroTech/elements/&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Terms:</source>
        <translation>Terminologie :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The terms list (CSV or TBX) whose names fills and checks follow; empty for none</source>
        <translation>La liste terminologique (CSV ou TBX) dont les noms sont suivis par le remplissage et la vérification ; vide pour aucune</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/setup/setup_page.cpp" line="+656"/>
        <source>Choose the terms file</source>
        <translation>Choisir le fichier de terminologie</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>wordloom</source>
        <translation>wordloom</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Service:</source>
        <translation>Service&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The translation service that the Translation page asks</source>
        <translation>Le service de traduction qu’interroge la page Traduction</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Languages…</source>
        <translation>Langues…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask the service which languages of the list it translates into</source>
        <translation>Demander au service vers quelles langues de la liste il traduit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Region:</source>
        <translation>Région&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The region of your Azure Translator resource, e.g. westeurope</source>
        <translation>La région de votre ressource Azure Translator, p. ex. westeurope</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scheme, host and optional port of the service; empty for the public address</source>
        <translation>Schéma, hôte et port facultatif du service&#xa0;; vide pour l’adresse publique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key:</source>
        <translation>Clé&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The API key of the service; it is kept in the system keychain only</source>
        <translation>La clé d’API du service&#xa0;; elle est conservée uniquement dans le trousseau du système</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Store key</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Store the key in the system keychain</source>
        <translation>Enregistrer la clé dans le trousseau du système</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove key</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the key from the system keychain</source>
        <translation>Supprimer la clé du trousseau du système</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Memory:</source>
        <translation>Mémoire&#xa0;:</translation>
    </message>
    <message>
        <source>The translation memory file; empty for the one in your data folder</source>
        <translation type="vanished">Le fichier de la mémoire de traduction&#xa0;; vide pour celui de votre dossier de données</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../ui/setup/setup_page.cpp" line="-222"/>
        <source>Choose the translation memory file</source>
        <translation>Choisir le fichier de la mémoire de traduction</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check the memory</source>
        <translation>Vérifier la mémoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read every entry of the translation memory to find damage</source>
        <translation>Lire chaque entrée de la mémoire de traduction pour y trouver des dégâts</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Forget machine answers</source>
        <translation>Oublier les réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the answers of the services; reviewed and collection names stay</source>
        <translation>Supprimer les réponses des services&#xa0;; les noms révisés et ceux de la collection restent</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Forget everything</source>
        <translation>Tout oublier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete every entry of the translation memory</source>
        <translation>Supprimer toutes les entrées de la mémoire de traduction</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export reviewed…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the reviewed names to a tab-separated file</source>
        <translation>Écrire les noms révisés dans un fichier à valeurs séparées par des tabulations</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read reviewed names from a tab-separated file</source>
        <translation>Lire des noms révisés depuis un fichier à valeurs séparées par des tabulations</translation>
    </message>
    <message>
        <location filename="../ui/setup/setup_page.cpp" line="-406"/>
        <source>The folder was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Le dossier n’a pas été enregistré&#xa0;: son chemin contient un saut de ligne ou un autre caractère de contrôle, que le fichier INI ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The address was not stored: it holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>L’adresse n’a pas été enregistrée&#xa0;: elle contient un saut de ligne ou un autre caractère de contrôle, que le fichier INI ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The region was not stored: it holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>La région n’a pas été enregistrée&#xa0;: elle contient un saut de ligne ou un autre caractère de contrôle, que le fichier INI ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The memory file was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Le fichier de mémoire n’a pas été enregistré&#xa0;: son chemin contient un saut de ligne ou un autre caractère de contrôle, que le fichier INI ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The terms file was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Le fichier de terminologie n’a pas été enregistré : son chemin contient un saut de ligne ou un autre caractère de contrôle que le fichier INI ne peut pas contenir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tab-separated values (*.tsv)|*.tsv</source>
        <translation>Valeurs séparées par des tabulations (*.tsv)|*.tsv</translation>
    </message>
    <message>
        <location filename="../domain/services/deepl/deepl_entry.cpp" line="+12"/>
        <source>https://api.deepl.com (https://api-free.deepl.com for a Free key)</source>
        <translation>https://api.deepl.com (https://api-free.deepl.com pour une clé Free)</translation>
    </message>
    <message>
        <location filename="../ui/setup/setup_page.cpp" line="+5"/>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Select location of the folder QET-Elements.</source>
        <translation>Choisissez l’emplacement du dossier des éléments QET.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Canceled by the user.</source>
        <translation>Annulé par l’utilisateur.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>%1 needs no key.</source>
        <translation>%1 n’a pas besoin de clé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asking the system keychain…</source>
        <translation>Interrogation du trousseau du système…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The key comes from %1.</source>
        <translation>La clé provient de %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key is stored in the system keychain.</source>
        <translation>Une clé est enregistrée dans le trousseau du système.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key is stored in the system keychain, which is locked; it asks for its password when a translation needs the key.</source>
        <translation>Une clé est enregistrée dans le trousseau du système, qui est verrouillé&#xa0;; il demandera son mot de passe quand une traduction aura besoin de la clé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No key is stored; a server of your own may need none.</source>
        <translation>Aucune clé n’est enregistrée&#xa0;; un serveur personnel peut ne pas en avoir besoin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key is stored. Enter it and press Store key.</source>
        <translation>Aucune clé n’est enregistrée. Saisissez-la et cliquez sur «&#xa0;Enregistrer&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No system keychain answers here, so a key cannot be stored. Set %1 in the environment before starting wordloom; that always works.</source>
        <translation>Aucun trousseau du système ne répond ici, une clé ne peut donc pas être enregistrée. Définissez %1 dans l’environnement avant de lancer wordloom&#xa0;; cela fonctionne toujours.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system keychain cannot be read: %1</source>
        <translation>Le trousseau du système ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Enter the key of %1 first.</source>
        <translation>Saisissez d’abord la clé de %1.</translation>
    </message>
    <message>
        <source>The system keychain did not take the key.

%1</source>
        <translation type="vanished">Le trousseau du système n’a pas accepté la clé.

%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The system keychain did not take the key.

%1

The key is still in the field. Setting the environment variable %2 to the key before starting wordloom always works.</source>
        <translation>Le trousseau du système n’a pas accepté la clé.

%1

La clé est toujours dans le champ. Définir la variable d’environnement %2 avec la clé avant de lancer wordloom fonctionne toujours.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The key of %1 is stored in the system keychain.</source>
        <translation>La clé de %1 est enregistrée dans le trousseau du système.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The key was not removed from the system keychain.

%1</source>
        <translation>La clé n’a pas été supprimée du trousseau du système.

%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key of %1 is removed from the system keychain.</source>
        <translation>La clé de %1 a été supprimée du trousseau du système.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The translation memory file; empty for the one in your data folder.
In use: %1</source>
        <translation>Le fichier de la mémoire de traduction&#xa0;; vide pour celui de votre dossier de données.
En cours d’utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation memory file; empty for memory.sqlite beside the program.
In use: %1</source>
        <translation>Le fichier de la mémoire de traduction&#xa0;; vide pour memory.sqlite à côté du programme.
En cours d’utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Count unknown</source>
        <translation>Nombre inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, read-only</source>
        <translation>, en lecture seule</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>SQLite database (*.sqlite)|*.sqlite</source>
        <translation>Base de données SQLite (*.sqlite)|*.sqlite</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The language list could not be read: %1</source>
        <translation>La liste des langues n’a pas pu être lue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is empty</source>
        <translation>elle est vide</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 does not translate from %2.</source>
        <translation>%1 ne traduit pas depuis %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 translates from %2 into all %3 other languages of the list.</source>
        <translation>%1 traduit depuis %2 vers les %3 autres langues de la liste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 translates from %2 into %3 of the %4 other languages of the list.

Not offered: %5</source>
        <translation>%1 traduit depuis %2 vers %3 des %4 autres langues de la liste.

Non proposées&#xa0;: %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is the server&apos;s own list.</source>
        <translation>C’est la liste du serveur lui-même.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s list could not be had (%1); this is wordloom&apos;s table.</source>
        <translation>La liste du serveur n’a pas pu être obtenue (%1)&#xa0;; c’est la table de wordloom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service gives no list; this is wordloom&apos;s table.</source>
        <translation>Le service ne donne pas de liste&#xa0;; c’est la table de wordloom.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The translation memory was checked and is sound.</source>
        <translation>La mémoire de traduction a été vérifiée et elle est saine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The translation memory could not be checked.

%1</source>
        <translation>La mémoire de traduction n’a pas pu être vérifiée.

%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Machine answers forgotten: %1</source>
        <translation>Réponses automatiques oubliées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>The memory was not changed.

%1</source>
        <translation>La mémoire n’a pas été modifiée.

%1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Forget every entry of the translation memory, the reviewed names included? This cannot be undone.</source>
        <translation>Oublier toutes les entrées de la mémoire de traduction, y compris les noms révisés&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory entries forgotten: %1</source>
        <translation>Entrées de la mémoire oubliées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export reviewed names</source>
        <translation>Exporter les noms révisés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reviewed names exported: %1</source>
        <translation>Noms révisés exportés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reviewed names were not exported.

%1</source>
        <translation>Les noms révisés n’ont pas été exportés.

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import reviewed names</source>
        <translation>Importer des noms révisés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was imported.

%1</source>
        <translation>Rien n’a été importé.

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reviewed names imported: %1</source>
        <translation>Noms révisés importés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Lines skipped: %1
</source>
        <translation>

Lignes ignorées&#xa0;: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
… and %1 more.</source>
        <translation>
… et %1 de plus.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Terms lists (*.csv *.tbx)|*.csv *.tbx</source>
        <translation>Listes terminologiques (*.csv *.tbx)|*.csv *.tbx</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The terms file cannot be used.

%1</source>
        <translation>Le fichier de terminologie ne peut pas être utilisé.

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terms: %1</source>
        <translation>Termes : %1</translation>
    </message>
</context>
<context>
    <name>SourceFieldsText</name>
    <message>
        <location filename="../domain/runs/source_fields.cpp" line="+36"/>
        <source>No source language has been specified.</source>
        <translation>Aucune langue source n’a été indiquée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no text in field %1 for translation.</source>
        <translation>Le champ %1 ne contient aucun texte à traduire.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <location filename="../domain/runs/status_texts.cpp" line="+12"/>
        <source>Translated:  %1</source>
        <translation>Traduites&#xa0;:  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Translated:  </source>
        <translation>Traduites&#xa0;:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration:  </source>
        <translation>Durée&#xa0;:  </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Duration:  %1s</source>
        <translation>Durée&#xa0;:  %1s</translation>
    </message>
</context>
<context>
    <name>TargetRunText</name>
    <message>
        <location filename="../domain/services/target_run.cpp" line="+27"/>
        <source>Not sent after an earlier failure: </source>
        <translation>Non envoyé après un échec précédent&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Version %1 · Licence: GPL-2.0-or-later</source>
        <translation type="vanished">Version %1 · Licence&#xa0;: GPL-2.0-or-later</translation>
    </message>
</context>
<context>
    <name>Tfrm_wordloom</name>
    <message>
        <source>Languages: </source>
        <translation type="vanished">Langues&#xa0;: </translation>
    </message>
    <message>
        <source>Translated:</source>
        <translation type="vanished">Traduites&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="vanished">Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Cancel the translation (Escape).</source>
        <translation type="vanished">Annuler la traduction (Échap).</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="vanished">%1 (%2)</translation>
    </message>
    <message>
        <source>Data has been changed but not yet saved. Do you want to quit the program anyway?</source>
        <translation type="vanished">Des données ont été modifiées mais pas encore enregistrées. Voulez-vous quand même quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to continue using the existing translations?</source>
        <translation type="vanished">Voulez-vous continuer avec les traductions existantes&#xa0;?</translation>
    </message>
    <message>
        <source>Should the program be closed?</source>
        <translation type="vanished">Voulez-vous fermer le programme&#xa0;?</translation>
    </message>
    <message>
        <source>There is no help file available.</source>
        <translation type="vanished">Aucun fichier d’aide n’est disponible.</translation>
    </message>
    <message>
        <source>The help file could not be opened. Please install a program that shows PDF files, or open %1 yourself.</source>
        <translation type="vanished">Le fichier d’aide n’a pas pu être ouvert. Veuillez installer un programme qui affiche les fichiers PDF, ou ouvrez %1 vous-même.</translation>
    </message>
    <message>
        <source>Languages:  %1</source>
        <translation type="vanished">Langues&#xa0;:  %1</translation>
    </message>
</context>
<context>
    <name>TranslationPage</name>
    <message>
        <location filename="../ui/translation/translation_page.ui" line="+5"/>
        <location line="+271"/>
        <location line="+24"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <location line="-255"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the first source text.</source>
        <translation>Saisissez le premier texte source.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the second source text.</source>
        <translation>Saisissez le deuxième texte source.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the third source text.</source>
        <translation>Saisissez le troisième texte source.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Translate the selected source text.</source>
        <translation>Traduire le texte source choisi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Translate the first text.</source>
        <translation>Traduire le premier texte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Translate the second text.</source>
        <translation>Traduire le deuxième texte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Translate the third text.</source>
        <translation>Traduire le troisième texte.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the marked source code.</source>
        <translation>Utiliser le code source marqué.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use the first text.</source>
        <translation>Utiliser le premier texte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use the second text.</source>
        <translation>Utiliser le deuxième texte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use the third text.</source>
        <translation>Utiliser le troisième texte.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please select a source language.</source>
        <translation>Veuillez choisir une langue source.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Sel</source>
        <translation>Sél.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lang</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>translate</source>
        <translation>traduire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translate the source text from the source language into the target languages.</source>
        <translation>Traduire le texte source de la langue source vers les langues cibles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>open</source>
        <translation>ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a qet_directory file, a folder or an element, to complete its names (Ctrl+O).</source>
        <translation>Ouvrir un fichier qet_directory, un dossier ou un élément, pour compléter ses noms (Ctrl+O).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>clean</source>
        <translation>effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the translation.</source>
        <translation>Effacer la traduction.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the selection to the &apos;qet_directory&apos; file. </source>
        <translation>Enregistrer la sélection dans le fichier &apos;qet_directory&apos;. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>clipboard</source>
        <translation>presse-papiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the translations to the clipboard. </source>
        <translation>Copier les traductions dans le presse-papiers. </translation>
    </message>
    <message>
        <location filename="../ui/translation/translation_page.cpp" line="+81"/>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reviewed</source>
        <translation>révisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from memory (%1)</source>
        <translation>de la mémoire (%1)</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Translate the failed rows again</source>
        <translation>Traduire de nouveau les lignes en échec</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Translate the selected rows again</source>
        <translation>Traduire de nouveau les lignes sélectionnées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Translate the selected rows again, ignoring memory</source>
        <translation>Traduire de nouveau les lignes sélectionnées, en ignorant la mémoire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select none</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <location line="+254"/>
        <source>Open a qet_directory file or an element.</source>
        <translation>Ouvrir un fichier qet_directory ou un élément.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>qet_directory, elements|qet_directory *.elmt</source>
        <translation>qet_directory, éléments|qet_directory *.elmt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file cannot be opened.

%1</source>
        <translation>Le fichier ne peut pas être ouvert.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>from the file</source>
        <translation>du fichier</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>1 more name kept</source>
        <translation>1 autre nom conservé</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Names typed in the grid have not been saved: %1.

Do you want to open %2 anyway? The typed names will be lost.</source>
        <translation>Des noms saisis dans la grille n’ont pas été enregistrés&#xa0;: %1.

Voulez-vous quand même ouvrir %2&#xa0;? Les noms saisis seront perdus.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No source language: source fields empty</source>
        <translation>Aucune langue source&#xa0;: champs source vides</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No name in %1: source fields empty</source>
        <translation>Aucun nom en %1&#xa0;: champs source vides</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more names kept</source>
        <translation>%1 autres noms conservés</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Nothing was written to %1:

%2</source>
        <translation>Rien n’a été écrit dans %1&#xa0;:

%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 would be written with these problems:

%2

Write it anyway?</source>
        <translation>%1 serait écrit avec ces problèmes&#xa0;:

%2

L’écrire quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+425"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="-421"/>
        <location line="+427"/>
        <source>An error occurred while writing the file.

%1</source>
        <translation>Une erreur s’est produite lors de l’écriture du fichier.

%1</translation>
    </message>
    <message>
        <location line="-422"/>
        <location line="+428"/>
        <source>copied to file</source>
        <translation>copié dans le fichier</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>1 name of the file will be replaced: %1

Should it be replaced?</source>
        <translation>1 nom du fichier sera remplacé&#xa0;: %1

Faut-il le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 names of the file will be replaced: %2

Should they be replaced?</source>
        <translation>%1 noms du fichier seront remplacés&#xa0;: %2

Faut-il les remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+123"/>
        <source> (%1 from memory)</source>
        <translation> (%1 de la mémoire)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>from the terms list</source>
        <translation>de la liste terminologique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1</source>
        <translation>via %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>There is no internet access.</source>
        <translation>Il n’y a pas d’accès à Internet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>translation stopped</source>
        <translation>traduction interrompue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation service is refusing requests for now, so the remaining languages were not translated. Please try again later.</source>
        <translation>Le service de traduction refuse les requêtes pour le moment, les langues restantes n’ont donc pas été traduites. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>translation cancelled</source>
        <translation>traduction annulée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>translation failed</source>
        <translation>échec de la traduction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No language could be translated. %1</source>
        <translation>Aucune langue n’a pu être traduite. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>translation finished</source>
        <translation>traduction terminée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These languages were not translated:

%1</source>
        <translation>Ces langues n’ont pas été traduites&#xa0;:

%1</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The grid holds names read from the file: %1.

Should they be cleaned too? With No, only the rows that have no name in the file are cleaned.</source>
        <translation>La grille contient des noms lus dans le fichier&#xa0;: %1.

Faut-il aussi les effacer&#xa0;? Avec Non, seules les lignes sans nom dans le fichier sont effacées.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Translations deleted</source>
        <translation>Traductions effacées</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some languages have not yet been translated. Please translate the source text or deselect the language.</source>
        <translation>Certaines langues n’ont pas encore été traduites. Veuillez traduire le texte source ou désélectionner la langue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not yet translated: %1</source>
        <translation>Pas encore traduites&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select storage location for the file.</source>
        <translation>Choisissez l’emplacement d’enregistrement du fichier.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File export canceled by user.</source>
        <translation>Exportation du fichier annulée par l’utilisateur.</translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation type="vanished">Une erreur s’est produite lors de l’écriture du fichier.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>copied to clipboard</source>
        <translation>copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>TransportText</name>
    <message>
        <location filename="../domain/services/curl_transport.cpp" line="+250"/>
        <source>No data for too long.</source>
        <translation>Aucune donnée depuis trop longtemps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer is too large.</source>
        <translation>La réponse est trop volumineuse.</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>The HTTP library could not start.</source>
        <translation>La bibliothèque HTTP n’a pas pu démarrer.</translation>
    </message>
    <message>
        <location filename="../domain/services/retrying_sender.cpp" line="+45"/>
        <source>No transport.</source>
        <translation>Aucun transport.</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>Information about wordloom</source>
        <translation type="vanished">À propos de wordloom</translation>
    </message>
    <message>
        <source>QElectroTech is a free software to create electric diagrams.</source>
        <translation type="vanished">QElectroTech est un logiciel libre pour créer des schémas électriques.</translation>
    </message>
    <message>
        <source>The program wordloom is intended for translating 
technical terms for the CAD program QElectroTech. 
It is free software. 

The program is provided &quot;as is&quot;, 
WITHOUT ANY WARRANTY  OF ANY KIND.</source>
        <translation type="vanished">Le programme wordloom sert à traduire 
les termes techniques du programme de CAO QElectroTech. 
C’est un logiciel libre. 

Le programme est fourni «&#xa0;tel quel&#xa0;», 
SANS AUCUNE GARANTIE D’AUCUNE SORTE.</translation>
    </message>
</context>
<context>
    <name>frm_wordloom</name>
    <message>
        <source>wordloom_</source>
        <translation type="vanished">wordloom_</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Fermer</translation>
    </message>
    <message>
        <source>Close programm</source>
        <translation type="vanished">Fermer le programme</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="vanished">Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Save to clipboard</source>
        <translation type="vanished">Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Aide</translation>
    </message>
    <message>
        <source>help</source>
        <translation type="vanished">aide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="vanished">Info</translation>
    </message>
    <message>
        <source>info</source>
        <translation type="vanished">info</translation>
    </message>
</context>
</TS>
