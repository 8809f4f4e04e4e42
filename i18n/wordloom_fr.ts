<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AzureText</name>
    <message>
        <location filename="../translation/azure_service.cpp" line="+80"/>
        <source>A text is longer than Azure takes in one request.</source>
        <translation>Un texte est plus long que ce qu’Azure accepte en une requête.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>No translation into &quot;%1&quot; came back.</source>
        <translation>Aucune traduction vers «&#xa0;%1&#xa0;» n’est revenue.</translation>
    </message>
    <message>
        <location line="+55"/>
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
    <name>DeepLText</name>
    <message>
        <location filename="../translation/deepl_service.cpp" line="+66"/>
        <source>A text is longer than DeepL takes in one request.</source>
        <translation>Un texte est plus long que ce que DeepL accepte en une requête.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A translation is not text.</source>
        <translation>Une traduction n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>DeepL needs a key.</source>
        <translation>DeepL a besoin d’une clé.</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <location filename="../translation/export.cpp" line="+148"/>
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
        <location filename="../translation/failure_text.cpp" line="+16"/>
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
        <location filename="../translation/google_service.cpp" line="+79"/>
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
    <name>LanguageListText</name>
    <message>
        <location filename="../languages/language_list.cpp" line="+60"/>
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
    <name>LanguagePage</name>
    <message>
        <location filename="../languages/language_page.ui" line="+5"/>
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
</context>
<context>
    <name>LibreTranslateText</name>
    <message>
        <location filename="../translation/libretranslate_service.cpp" line="+59"/>
        <source>A translation is not text.</source>
        <translation>Une traduction n’est pas du texte.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>LibreTranslate does not translate from &quot;%1&quot;.</source>
        <translation>LibreTranslate ne traduit pas depuis «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>MemoryText</name>
    <message>
        <location filename="../translation/translation_memory.cpp" line="+354"/>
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
        <location line="+23"/>
        <location line="+106"/>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <location line="-102"/>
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
        <location line="+9"/>
        <source>failed its check</source>
        <translation>échec de la vérification</translation>
    </message>
    <message>
        <location line="+15"/>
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
        <source>look up translations</source>
        <translation>consulter les traductions</translation>
    </message>
    <message>
        <location line="-111"/>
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
        <location line="+228"/>
        <source>The translation memory cannot be changed now.</source>
        <translation>La mémoire de traduction ne peut pas être modifiée maintenant.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>no file is named</source>
        <translation>aucun fichier n’est indiqué</translation>
    </message>
    <message>
        <location line="+85"/>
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
        <location line="+13"/>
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
        <location line="+37"/>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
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
    <name>RetryText</name>
    <message>
        <location filename="../translation/retry_policy.cpp" line="+43"/>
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
        <location filename="../core/safe_write.cpp" line="+34"/>
        <source>Short write: %1 of %2 bytes written; the disk may be full.</source>
        <translation>Écriture incomplète&#xa0;: %1 octets écrits sur %2&#xa0;; le disque est peut-être plein.</translation>
    </message>
</context>
<context>
    <name>ServiceCodesText</name>
    <message>
        <location filename="../translation/service_codes.cpp" line="+149"/>
        <source>DeepL does not translate from &quot;%1&quot;.</source>
        <translation>DeepL ne traduit pas depuis «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ServiceKeyText</name>
    <message>
        <location filename="../translation/service_keys.cpp" line="+61"/>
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
        <location filename="../translation/service_factory.cpp" line="+61"/>
        <source>There is no translation service named &quot;%1&quot;. Choose one of: %2.</source>
        <translation>Il n’existe aucun service de traduction nommé «&#xa0;%1&#xa0;». Choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no key for %1: enter it on the Setup page, or set %2.</source>
        <translation>Il n’y a pas de clé pour %1&#xa0;: saisissez-la sur la page Configuration, ou définissez %2.</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <location filename="../app/setup_page.ui" line="+5"/>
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
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the path to the folder .&apos;./QElectroTech/elements/&apos;</source>
        <translation>Choisissez le chemin du dossier .&apos;./QElectroTech/elements/&apos;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>wordloom</source>
        <translation>wordloom</translation>
    </message>
</context>
<context>
    <name>SourceFieldsText</name>
    <message>
        <location filename="../translation/source_fields.cpp" line="+36"/>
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
        <location filename="../translation/status_texts.cpp" line="+12"/>
        <source>Translated:  %1</source>
        <translation>Traduites&#xa0;:  %1</translation>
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
        <location filename="../translation/target_run.cpp" line="+24"/>
        <source>Not sent after an earlier failure: </source>
        <translation>Non envoyé après un échec précédent&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TranslationPage</name>
    <message>
        <location filename="../translation/translation_page.ui" line="+5"/>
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
        <location line="+48"/>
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
</context>
<context>
    <name>TransportText</name>
    <message>
        <location filename="../translation/curl_transport.cpp" line="+240"/>
        <source>No data for too long.</source>
        <translation>Aucune donnée depuis trop longtemps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer is too large.</source>
        <translation>La réponse est trop volumineuse.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The HTTP library could not start.</source>
        <translation>La bibliothèque HTTP n’a pas pu démarrer.</translation>
    </message>
    <message>
        <location filename="../translation/retrying_sender.cpp" line="+29"/>
        <source>No transport.</source>
        <translation>Aucun transport.</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <location filename="../app/uinfo.ui" line="+6"/>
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
</context>
<context>
    <name>frm_wordloom</name>
    <message>
        <location filename="../app/uwordloom.ui" line="+6"/>
        <source>wordloom_</source>
        <translation>wordloom_</translation>
    </message>
    <message>
        <location line="+57"/>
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
</context>
</TS>
