<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AzureText</name>
    <message>
        <location filename="../translation/azure_service.cpp" line="+80"/>
        <source>A text is longer than Azure takes in one request.</source>
        <translation>Ein Text ist länger, als Azure in einer Anfrage annimmt.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>No translation into &quot;%1&quot; came back.</source>
        <translation>Für „%1“ kam keine Übersetzung zurück.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Azure needs a key.</source>
        <translation>Azure braucht einen Schlüssel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Azure does not translate from &quot;%1&quot;.</source>
        <translation>Azure übersetzt nicht aus „%1“.</translation>
    </message>
</context>
<context>
    <name>DeepLText</name>
    <message>
        <location filename="../translation/deepl_service.cpp" line="+66"/>
        <source>A text is longer than DeepL takes in one request.</source>
        <translation>Ein Text ist länger, als DeepL in einer Anfrage annimmt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A translation is not text.</source>
        <translation>Eine Übersetzung ist kein Text.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>DeepL needs a key.</source>
        <translation>DeepL braucht einen Schlüssel.</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <location filename="../translation/export.cpp" line="+148"/>
        <source>Row %1 (%2): the %3 holds the character U+%4.</source>
        <translation>Zeile %1 (%2): %3 enthält das Zeichen U+%4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>language code</source>
        <translation>der Sprachcode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>translation</source>
        <translation>die Übersetzung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One more row.</source>
        <translation>Eine weitere Zeile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 more rows.</source>
        <translation>%1 weitere Zeilen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was exported: QElectroTech cannot read a qet_directory file with these characters.
</source>
        <translation>Es wurde nichts exportiert: QElectroTech kann eine qet_directory-Datei mit diesen Zeichen nicht lesen.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Remove the characters, then export again.</source>
        <translation>
Entfernen Sie die Zeichen und exportieren Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../translation/failure_text.cpp" line="+16"/>
        <source>It does not exist.</source>
        <translation>Es existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It cannot be read.</source>
        <translation>Es kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It cannot be written.</source>
        <translation>Es kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is not valid.</source>
        <translation>Der Wert ist ungültig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation was cancelled.</source>
        <translation>Die Übersetzung wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service refused the request (rate limit).</source>
        <translation>Der Dienst hat die Anfrage abgelehnt (Anfragelimit).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service&apos;s quota is used up.</source>
        <translation>Das Kontingent des Dienstes ist aufgebraucht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service did not accept the key.</source>
        <translation>Der Dienst hat den Schlüssel nicht angenommen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service cannot be reached.</source>
        <translation>Der Dienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The secure connection to the service failed.</source>
        <translation>Die sichere Verbindung zum Dienst ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service&apos;s answer cannot be used.</source>
        <translation>Die Antwort des Dienstes ist nicht verwendbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service does not translate into this language.</source>
        <translation>Der Dienst übersetzt nicht in diese Sprache.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It failed.</source>
        <translation>Es ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>GoogleText</name>
    <message>
        <location filename="../translation/google_service.cpp" line="+79"/>
        <source>The answer holds no translation.</source>
        <translation>Die Antwort enthält keine Übersetzung.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The service refuses requests for now (HTTP %1).</source>
        <translation>Der Dienst lehnt Anfragen vorerst ab (HTTP %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HTTP status %1.</source>
        <translation>HTTP-Status %1.</translation>
    </message>
</context>
<context>
    <name>LanguageListText</name>
    <message>
        <location filename="../languages/language_list.cpp" line="+60"/>
        <source>There is no language file available.</source>
        <translation>Es ist keine Sprachdatei vorhanden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An error occurred while reading the language file.</source>
        <translation>Beim Lesen der Sprachdatei ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../languages/language_page.ui" line="+5"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>ISO-639-1-Codes</source>
        <translation>ISO-639-1-Codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language (english)</source>
        <translation>Sprache (englisch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language (native)</source>
        <translation>Sprache (eigene)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>load</source>
        <translation>laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>load language list</source>
        <translation>Sprachliste laden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>save language list</source>
        <translation>Sprachliste speichern</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add new language item.</source>
        <translation>Eine neue Sprache hinzufügen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>remove</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove selected language item.</source>
        <translation>Die ausgewählte Sprache entfernen.</translation>
    </message>
</context>
<context>
    <name>LibreTranslateText</name>
    <message>
        <location filename="../translation/libretranslate_service.cpp" line="+59"/>
        <source>A translation is not text.</source>
        <translation>Eine Übersetzung ist kein Text.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>LibreTranslate does not translate from &quot;%1&quot;.</source>
        <translation>LibreTranslate übersetzt nicht aus „%1“.</translation>
    </message>
</context>
<context>
    <name>MemoryText</name>
    <message>
        <location filename="../translation/translation_memory.cpp" line="+354"/>
        <source>The translation memory %1 is damaged and could not be set aside; it is not used.</source>
        <translation>Das Übersetzungsgedächtnis %1 ist beschädigt und konnte nicht beiseitegelegt werden; es wird nicht verwendet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The translation memory %1 was damaged. It was kept as %2, and a new, empty memory was made.</source>
        <translation>Das Übersetzungsgedächtnis %1 war beschädigt. Es wurde als %2 aufbewahrt, und ein neues, leeres Gedächtnis wurde angelegt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The translation memory %1 cannot be used: %2. Translations go on without it.</source>
        <translation>Das Übersetzungsgedächtnis %1 kann nicht verwendet werden: %2. Es wird ohne Gedächtnis weiter übersetzt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The translation memory %1 is used read-only: %2. New translations are not kept.</source>
        <translation>Das Übersetzungsgedächtnis %1 wird nur gelesen: %2. Neue Übersetzungen werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <location line="+106"/>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>it is write-protected and holds no entries</source>
        <translation>es ist schreibgeschützt und enthält keine Einträge</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>it was made by a newer version of wordloom</source>
        <translation>es wurde von einer neueren Version von wordloom angelegt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>failed its check</source>
        <translation>Prüfung nicht bestanden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>finish opening it</source>
        <translation>Abschließen des Öffnens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program holds it locked</source>
        <translation>ein anderes Programm hält es gesperrt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The translation memory %1 cannot use a write-ahead log; another program may have to wait for it.</source>
        <translation>Das Übersetzungsgedächtnis %1 kann kein Write-Ahead-Log verwenden; ein anderes Programm muss unter Umständen darauf warten.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+127"/>
        <source>look up translations</source>
        <translation>Nachschlagen von Übersetzungen</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>The translation memory %1 is locked by another program; wordloom could not %2.</source>
        <translation>Das Übersetzungsgedächtnis %1 ist von einem anderen Programm gesperrt; wordloom scheiterte beim %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The translation memory %1 could not %2: %3.</source>
        <translation>Das Übersetzungsgedächtnis %1 scheiterte beim %2: %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+228"/>
        <source>The translation memory cannot be changed now.</source>
        <translation>Das Übersetzungsgedächtnis kann jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>no file is named</source>
        <translation>es ist keine Datei angegeben</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>it is read-only</source>
        <translation>es wird nur gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is not available</source>
        <translation>es ist nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation memory was not changed: %1.</source>
        <translation>Das Übersetzungsgedächtnis wurde nicht geändert: %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+29"/>
        <source>keep new translations</source>
        <translation>Aufbewahren neuer Übersetzungen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>count its entries</source>
        <translation>Zählen seiner Einträge</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>forget machine answers</source>
        <translation>Vergessen der Maschinenantworten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>forget its entries</source>
        <translation>Vergessen seiner Einträge</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The translation memory is not available.</source>
        <translation>Das Übersetzungsgedächtnis ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>read its reviewed entries</source>
        <translation>Lesen seiner geprüften Einträge</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not UTF-8</source>
        <translation>kein UTF-8</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 fields instead of 4</source>
        <translation>%1 Felder statt 4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a backslash that is not \t, \n, \r or \\</source>
        <translation>ein Backslash, der nicht \t, \n, \r oder \\ ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a language code is empty or holds a blank</source>
        <translation>ein Sprachcode ist leer oder enthält ein Leerzeichen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>an empty text</source>
        <translation>ein leerer Text</translation>
    </message>
</context>
<context>
    <name>RetryText</name>
    <message>
        <location filename="../translation/retry_policy.cpp" line="+43"/>
        <location line="+10"/>
        <source>Gave up after %1 attempts.</source>
        <translation>Nach %1 Versuchen aufgegeben.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The service asked to wait %1 s, longer than the %2 s allowed.</source>
        <translation>Der Dienst bat, %1 s zu warten, länger als die erlaubten %2 s.</translation>
    </message>
</context>
<context>
    <name>SafeWriteText</name>
    <message>
        <location filename="../core/safe_write.cpp" line="+34"/>
        <source>Short write: %1 of %2 bytes written; the disk may be full.</source>
        <translation>Unvollständig geschrieben: %1 von %2 Bytes; der Datenträger ist vielleicht voll.</translation>
    </message>
</context>
<context>
    <name>ServiceCodesText</name>
    <message>
        <location filename="../translation/service_codes.cpp" line="+149"/>
        <source>DeepL does not translate from &quot;%1&quot;.</source>
        <translation>DeepL übersetzt nicht aus „%1“.</translation>
    </message>
</context>
<context>
    <name>ServiceKeyText</name>
    <message>
        <location filename="../translation/service_keys.cpp" line="+61"/>
        <source>No key for %1 in %2 or the keychain</source>
        <translation>Kein Schlüssel für %1 in %2 oder im Schlüsselbund</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No key for %1 in %2 or the keychain.</source>
        <translation>Kein Schlüssel für %1 in %2 oder im Schlüsselbund.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key is empty.</source>
        <translation>Der Schlüssel ist leer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The key for %1 was not stored</source>
        <translation>Der Schlüssel für %1 wurde nicht gespeichert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key for %1 was not deleted</source>
        <translation>Der Schlüssel für %1 wurde nicht gelöscht</translation>
    </message>
</context>
<context>
    <name>ServiceText</name>
    <message>
        <location filename="../translation/service_factory.cpp" line="+61"/>
        <source>There is no translation service named &quot;%1&quot;. Choose one of: %2.</source>
        <translation>Es gibt keinen Übersetzungsdienst namens „%1“. Wählen Sie einen von: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>There is no key for %1: enter it on the Setup page, or set %2.</source>
        <translation>Es gibt keinen Schlüssel für %1: Geben Sie ihn auf der Seite Einstellungen ein oder setzen Sie %2.</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <location filename="../app/setup_page.ui" line="+5"/>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>QElectroTech</source>
        <translation>QElectroTech</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Path QET Elements:</source>
        <translation>Pfad der QET-Elemente:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the path to the folder .&apos;./QElectroTech/elements/&apos;</source>
        <translation>Geben Sie den Pfad zum Ordner .&apos;./QElectroTech/elements/&apos; ein</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the path to the folder .&apos;./QElectroTech/elements/&apos;</source>
        <translation>Wählen Sie den Pfad zum Ordner .&apos;./QElectroTech/elements/&apos;</translation>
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
        <translation>Es wurde keine Ausgangssprache angegeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no text in field %1 for translation.</source>
        <translation>Im Feld %1 steht kein Text zum Übersetzen.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <location filename="../translation/status_texts.cpp" line="+12"/>
        <source>Translated:  %1</source>
        <translation>Übersetzt:  %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Duration:  %1s</source>
        <translation>Dauer:  %1s</translation>
    </message>
</context>
<context>
    <name>TargetRunText</name>
    <message>
        <location filename="../translation/target_run.cpp" line="+24"/>
        <source>Not sent after an earlier failure: </source>
        <translation>Nach einem früheren Fehler nicht gesendet: </translation>
    </message>
</context>
<context>
    <name>TranslationPage</name>
    <message>
        <location filename="../translation/translation_page.ui" line="+5"/>
        <location line="+271"/>
        <location line="+24"/>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <location line="-255"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the first source text.</source>
        <translation>Geben Sie den ersten Quelltext ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Second</source>
        <translation>Zweiter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the second source text.</source>
        <translation>Geben Sie den zweiten Quelltext ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Third</source>
        <translation>Dritter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter the third source text.</source>
        <translation>Geben Sie den dritten Quelltext ein.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>T</source>
        <translation>Ü</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Translate the selected source text.</source>
        <translation>Den gewählten Quelltext übersetzen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Translate the first text.</source>
        <translation>Den ersten Text übersetzen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Translate the second text.</source>
        <translation>Den zweiten Text übersetzen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Translate the third text.</source>
        <translation>Den dritten Text übersetzen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>U</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the marked source code.</source>
        <translation>Den markierten Quellcode verwenden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Use the first text.</source>
        <translation>Den ersten Text verwenden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use the second text.</source>
        <translation>Den zweiten Text verwenden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use the third text.</source>
        <translation>Den dritten Text verwenden.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please select a source language.</source>
        <translation>Bitte wählen Sie eine Ausgangssprache.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Sel</source>
        <translation>Ausw.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lang</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>translate</source>
        <translation>übersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translate the source text from the source language into the target languages.</source>
        <translation>Den Quelltext aus der Ausgangssprache in die Zielsprachen übersetzen.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>clean</source>
        <translation>leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the translation.</source>
        <translation>Die Übersetzung leeren.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the selection to the &apos;qet_directory&apos; file. </source>
        <translation>Die Auswahl in die Datei &apos;qet_directory&apos; speichern. </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy the translations to the clipboard. </source>
        <translation>Die Übersetzungen in die Zwischenablage kopieren. </translation>
    </message>
</context>
<context>
    <name>TransportText</name>
    <message>
        <location filename="../translation/curl_transport.cpp" line="+240"/>
        <source>No data for too long.</source>
        <translation>Zu lange keine Daten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer is too large.</source>
        <translation>Die Antwort ist zu groß.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>The HTTP library could not start.</source>
        <translation>Die HTTP-Bibliothek konnte nicht starten.</translation>
    </message>
    <message>
        <location filename="../translation/retrying_sender.cpp" line="+29"/>
        <source>No transport.</source>
        <translation>Kein Transport.</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <location filename="../app/uinfo.ui" line="+6"/>
        <source>Information about wordloom</source>
        <translation>Informationen über wordloom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>QElectroTech is a free software to create electric diagrams.</source>
        <translation>QElectroTech ist eine freie Software zum Erstellen von Schaltplänen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The program wordloom is intended for translating 
technical terms for the CAD program QElectroTech. 
It is free software. 

The program is provided &quot;as is&quot;, 
WITHOUT ANY WARRANTY  OF ANY KIND.</source>
        <translation>Das Programm wordloom dient zum Übersetzen 
technischer Begriffe für das CAD-Programm QElectroTech. 
Es ist freie Software. 

Das Programm wird „wie es ist“ bereitgestellt, 
OHNE JEGLICHE GEWÄHRLEISTUNG.</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close programm</source>
        <translation>Programm schließen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save to File</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save to clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>info</source>
        <translation>Info</translation>
    </message>
</context>
</TS>
