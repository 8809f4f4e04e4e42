<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApertiumEntryText</name>
    <message>
        <location filename="../domain/services/apertium/apertium_entry.cpp" line="+21"/>
        <source>Apertium does not translate into &quot;%1&quot;.</source>
        <translation>Apertium übersetzt nicht nach &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ApertiumText</name>
    <message>
        <location filename="../domain/services/apertium/apertium_service.cpp" line="+22"/>
        <source>Apertium does not translate into &quot;%1&quot;.</source>
        <translation>Apertium übersetzt nicht nach &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../domain/services/apertium/apertium_languages.cpp" line="+70"/>
        <source>The list of pairs is not readable.</source>
        <translation>Die Liste der Sprachpaare ist nicht lesbar.</translation>
    </message>
    <message>
        <location filename="../domain/services/apertium/apertium_service.cpp" line="+38"/>
        <source>The answer holds no translation.</source>
        <translation>Die Antwort enthält keine Übersetzung.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Apertium does not translate from &quot;%1&quot;.</source>
        <translation>Apertium übersetzt nicht aus &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>AzureText</name>
    <message>
        <location filename="../domain/services/azure/azure_service.cpp" line="+54"/>
        <source>A text is longer than Azure takes in one request.</source>
        <translation>Ein Text ist länger, als Azure in einer Anfrage annimmt.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>No translation into &quot;%1&quot; came back.</source>
        <translation>Für „%1“ kam keine Übersetzung zurück.</translation>
    </message>
    <message>
        <location line="+136"/>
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
    <name>CollectionPage</name>
    <message>
        <location filename="../ui/collection/collection_page.ui" line="+6"/>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The folder of the collection; Choose... picks another</source>
        <translation>Der Ordner der Sammlung; „Auswählen...“ wählt einen anderen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Source language:</source>
        <translation>Ausgangssprache:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The language the missing names are translated from</source>
        <translation>Die Sprache, aus der die fehlenden Namen übersetzt werden</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The languages to look for and to fill</source>
        <translation>Die Sprachen, nach denen gesucht wird und die ergänzt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+30"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Missing names</source>
        <translation>Fehlende Namen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Source texts that files name differently in one language: each form, with its files</source>
        <translation>Ausgangstexte, die Dateien in einer Sprache verschieden benennen: jede Form mit ihren Dateien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source text / form</source>
        <translation>Ausgangstext / Form</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Use this form everywhere</source>
        <translation>Diese Form überall verwenden</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Elements too</source>
        <translation>Auch Elemente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Whole folder</source>
        <translation>Ganzer Ordner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Selected folder</source>
        <translation>Ausgewählter Ordner</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Scan</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fill</source>
        <translation>Ergänzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Make a terms list…</source>
        <translation>Terminologieliste erstellen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the short names that many files share, with the names people gave them, as a CSV or TBX terms list</source>
        <translation>Die kurzen Namen, die viele Dateien teilen, mit den Namen, die Menschen ihnen gaben, als CSV- oder TBX-Terminologieliste schreiben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows the rows whose path, language, source or name contains this text</source>
        <translation>Zeigt die Zeilen, deren Pfad, Sprache, Quelle oder Name diesen Text enthält</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Shows the rows of one language</source>
        <translation>Zeigt die Zeilen einer Sprache</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Accepts every row that the filters show</source>
        <translation>Nimmt jede Zeile an, die die Filter zeigen</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="+37"/>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.ui" line="-194"/>
        <location filename="../ui/collection/review_model.cpp" line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="+1"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proposed name</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.ui" line="+197"/>
        <source>Accept all</source>
        <translation>Alle annehmen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rejects every row that the filters show</source>
        <translation>Lehnt jede Zeile ab, die die Filter zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reject all</source>
        <translation>Alle ablehnen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Write accepted</source>
        <translation>Angenommene schreiben</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="-28"/>
        <source>memory</source>
        <translation>Gedächtnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rename</source>
        <translation>Umbenennung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unified</source>
        <translation>vereinheitlicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.cpp" line="+1023"/>
        <location line="+6"/>
        <location line="+2"/>
        <location filename="../ui/collection/review_model.cpp" line="-2"/>
        <source>terms</source>
        <translation>Terminologie</translation>
    </message>
    <message>
        <location filename="../ui/collection/review_model.cpp" line="+7"/>
        <source>kept</source>
        <translation>behalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>reviewed</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <location filename="../ui/collection/language_names.cpp" line="+73"/>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <location filename="../ui/collection/collection_page.cpp" line="-714"/>
        <source>Please choose the elements folder first.</source>
        <translation>Bitte wählen Sie zuerst den Elementordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please tick at least one language.</source>
        <translation>Bitte kreuzen Sie mindestens eine Sprache an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select the folder of the collection.</source>
        <translation>Wählen Sie den Ordner der Sammlung.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>scan cancelled</source>
        <translation>Durchsuchen abgebrochen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Files:  %1</source>
        <translation>Dateien:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missing:  %1</source>
        <translation>Fehlend:  %1</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>scan finished: %1, %2 missing</source>
        <translation>Durchsuchen beendet: %1, %2 fehlend</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>The review holds %1 not written yet.
Switch to %2 and drop the review?</source>
        <translation>Noch nicht geschrieben: %1.
Zu %2 wechseln und die Prüfung verwerfen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>accepted proposal</source>
        <translation>angenommener Vorschlag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>accepted proposals</source>
        <translation>angenommene Vorschläge</translation>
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
        <translation>Datei</translation>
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
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="-493"/>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: skipped: %2</source>
        <translation>%1: übersprungen: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read:
%2</source>
        <translation>%1 nicht lesbar:
%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 not followed:
%2</source>
        <translation>%1 nicht verfolgt:
%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+287"/>
        <source>link</source>
        <translation>Verknüpfung</translation>
    </message>
    <message>
        <location line="-287"/>
        <location line="+287"/>
        <source>links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <location line="-177"/>
        <source>proposed %1 to unify</source>
        <translation>%1 zum Vereinheitlichen vorgeschlagen</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Please tick a language to fill besides %1.</source>
        <translation>Bitte kreuzen Sie außer %1 eine Sprache zum Ergänzen an.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>fill cancelled</source>
        <translation>Ergänzen abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The fill was cancelled; nothing was written. The names that came back are in the memory, so the next fill does not ask for them again.</source>
        <translation>Das Ergänzen wurde abgebrochen; es wurde nichts geschrieben. Die bereits erhaltenen Namen stehen im Gedächtnis, sodass das nächste Ergänzen sie nicht erneut anfragt.</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+194"/>
        <source>%1 could not be read.</source>
        <translation>%1 nicht lesbar.</translation>
    </message>
    <message>
        <location line="-191"/>
        <source>%1 without a name in %2 left out.</source>
        <translation>%1 ohne Namen in %2 ausgelassen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 out of the folder not followed.</source>
        <translation>%1 aus dem Ordner hinaus nicht verfolgt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service could be asked: %1</source>
        <translation>Kein Dienst konnte angefragt werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service stopped the fill: %1 Fill again later to go on.</source>
        <translation>Der Dienst hat das Ergänzen gestoppt: %1 Ergänzen Sie später erneut, um fortzufahren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 not found.</source>
        <translation>%1 nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name was</source>
        <translation>Name wurde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>names were</source>
        <translation>Namen wurden</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Make a terms list</source>
        <translation>Terminologieliste erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terms list (*.csv *.tbx)|*.csv *.tbx</source>
        <translation>Terminologieliste (*.csv *.tbx)|*.csv *.tbx</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Die Datei existiert bereits. Soll die Datei überschrieben werden?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>terms list cancelled</source>
        <translation>Terminologieliste abgebrochen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An error occurred while writing the file.

%1</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten.

%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrote %1 to %2.</source>
        <translation>%1 nach %2 geschrieben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>term</source>
        <translation>Begriff</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Files name %1 differently: the other forms are noted beside the most frequent one, for you to decide.</source>
        <translation>Die Dateien benennen %1 unterschiedlich: Die anderen Formen stehen als Vermerk neben der häufigsten, damit Sie entscheiden.</translation>
    </message>
    <message>
        <location line="-380"/>
        <location line="+150"/>
        <source>Proposed:  %1</source>
        <translation>Vorgeschlagen:  %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fill proposed %1 (%2 from the memory)</source>
        <translation>Ergänzen schlug %1 vor (%2 aus dem Gedächtnis)</translation>
    </message>
    <message>
        <location line="-149"/>
        <location line="+150"/>
        <location line="+120"/>
        <location line="+15"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-887"/>
        <source>The folder was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Der Ordner wurde nicht gespeichert, da sein Pfad einen Zeilenumbruch oder ein anderes Steuerzeichen enthält, das die INI-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The choice of languages was not stored: a code holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Die Auswahl der Sprachen wurde nicht gespeichert, da ein Code einen Zeilenumbruch oder ein anderes Steuerzeichen enthält, das die INI-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+599"/>
        <location line="+150"/>
        <location line="+120"/>
        <location line="+15"/>
        <source>names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Nothing is missing: every file names every ticked language.</source>
        <translation>Es fehlt nichts: Jede Datei hat einen Namen für jede angekreuzte Sprache.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>No proposal is accepted, so there is nothing to write.</source>
        <translation>Kein Vorschlag ist angenommen, daher gibt es nichts zu schreiben.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Wrote %1 in %2.</source>
        <translation>%1 in %2 geschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renamed %1.</source>
        <translation>%1 umbenannt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not written: %2</source>
        <translation>%1: nicht geschrieben: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The writing was cancelled; Undo restores what was written.</source>
        <translation>Das Schreiben wurde abgebrochen; „Rückgängig“ stellt das Geschriebene wieder her.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo restores the files as they were.</source>
        <translation>„Rückgängig“ stellt die Dateien so wieder her, wie sie waren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+97"/>
        <source>wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Restored %1 of the fill of %2.</source>
        <translation>%1 aus dem Ergänzen vom %2 wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already as before.</source>
        <translation>%1 bereits wie zuvor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file was</source>
        <translation>Datei war</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>files were</source>
        <translation>Dateien waren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: not restored: %2</source>
        <translation>%1: nicht wiederhergestellt: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>restored %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>CoverageChart</name>
    <message>
        <location filename="../ui/shell/coverage_chart.cpp" line="+15"/>
        <location line="+10"/>
        <source>Share of the files that name each language</source>
        <translation>Anteil der Dateien mit einem Namen je Sprache</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scan a folder to see its coverage</source>
        <translation>Durchsuchen Sie einen Ordner, um seine Abdeckung zu sehen</translation>
    </message>
</context>
<context>
    <name>DeepLText</name>
    <message>
        <location filename="../domain/services/deepl/deepl_service.cpp" line="+69"/>
        <source>A text is longer than DeepL takes in one request.</source>
        <translation>Ein Text ist länger, als DeepL in einer Anfrage annimmt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A translation is not text.</source>
        <translation>Eine Übersetzung ist kein Text.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>DeepL needs a key.</source>
        <translation>DeepL braucht einen Schlüssel.</translation>
    </message>
    <message>
        <location filename="../domain/services/deepl/deepl_glossaries.cpp" line="+206"/>
        <source>DeepL&apos;s glossary %1 could not be deleted: %2</source>
        <translation>DeepLs Glossar %1 konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>ExportText</name>
    <message>
        <location filename="../domain/runs/export.cpp" line="+148"/>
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
        <location filename="../domain/services/failure_text.cpp" line="+16"/>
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
        <location filename="../domain/services/google/google_service.cpp" line="+80"/>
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
    <name>InfoDialog</name>
    <message>
        <location filename="../ui/shell/info_dialog.ui" line="+6"/>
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
    <message>
        <location filename="../ui/shell/info_dialog.cpp" line="+16"/>
        <source>Version %1 · Licence: GPL-2.0-or-later</source>
        <translation>Version %1 · Lizenz: GPL-2.0-or-later</translation>
    </message>
</context>
<context>
    <name>KeychainText</name>
    <message>
        <location filename="../domain/services/keychain_probe.cpp" line="+65"/>
        <source>There is no session bus.</source>
        <translation>Es gibt keinen Sitzungsbus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no session bus: %1</source>
        <translation>Es gibt keinen Sitzungsbus: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No program on the session bus offers a secret service.</source>
        <translation>Kein Programm auf dem Sitzungsbus bietet einen Secret Service an.</translation>
    </message>
</context>
<context>
    <name>LanguageListText</name>
    <message>
        <location filename="../domain/languages/language_list.cpp" line="+58"/>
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
    <name>LanguageNames</name>
    <message>
        <location filename="../ui/collection/language_names.cpp" line="-62"/>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mongolian</source>
        <translation>Mongolisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian Bokmål</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portuguese (Brazil)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch (Belgium)</source>
        <translation>Niederländisch (Belgien)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../ui/languages/language_page.ui" line="+5"/>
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
    <message>
        <location filename="../ui/languages/language_page.cpp" line="+155"/>
        <source>There is no language file available.</source>
        <translation>Es ist keine Sprachdatei vorhanden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>An error occurred while reading the language file.</source>
        <translation>Beim Lesen der Sprachdatei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Changes have been made but not yet saved. Do you want to delete these items first?</source>
        <translation>Es wurden Änderungen vorgenommen, aber noch nicht gespeichert. Möchten Sie diese Einträge zuerst löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are already elements in the list. Do you want to delete these items first?</source>
        <translation>Die Liste enthält bereits Einträge. Möchten Sie diese Einträge zuerst löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The items in the list have not been deleted.</source>
        <translation>Die Einträge der Liste wurden nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All items in the list have been deleted.</source>
        <translation>Alle Einträge der Liste wurden gelöscht.</translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation type="vanished">Beim Schreiben der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>An error occurred while writing the file.

%1</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten.

%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The language file was saved successfully.</source>
        <translation>Die Sprachdatei wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The language file was saved successfully. The Translation page uses the new list now.</source>
        <translation>Die Sprachdatei wurde erfolgreich gespeichert. Die Seite Übersetzung verwendet jetzt die neue Liste.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No data available to save.</source>
        <translation>Es sind keine Daten zum Speichern vorhanden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The ISO specification is missing for at least one language.</source>
        <translation>Für mindestens eine Sprache fehlt die ISO-Angabe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No changes have been made.</source>
        <translation>Es wurden keine Änderungen vorgenommen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Row %1, column &quot;%2&quot; contains a &quot;;&quot; or a line break, which the language file cannot hold. Nothing was saved.</source>
        <translation>Zeile %1, Spalte „%2“ enthält ein „;“ oder einen Zeilenumbruch, was die Sprachdatei nicht aufnehmen kann. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QElectroTech ignores the names of these codes: %1. It reads only codes of two characters, or of five with &quot;_&quot; as the third, such as pt_BR. They are written as they stand.</source>
        <translation>QElectroTech ignoriert die Namen dieser Codes: %1. Es liest nur Codes aus zwei Zeichen oder aus fünf Zeichen mit „_“ an dritter Stelle, etwa pt_BR. Sie werden so geschrieben, wie sie sind.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select storage location for the file.</source>
        <translation>Wählen Sie den Speicherort für die Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>File export canceled by user.</source>
        <translation>Dateiexport vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Die Datei existiert bereits. Soll die Datei überschrieben werden?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure you want to add a new entry?</source>
        <translation>Möchten Sie wirklich einen neuen Eintrag hinzufügen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New entry for another language was added at the end of the list. Please insert and save the new data.</source>
        <translation>Am Ende der Liste wurde ein neuer Eintrag für eine weitere Sprache angelegt. Bitte tragen Sie die neuen Daten ein und speichern Sie sie.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please select the language to be deleted.</source>
        <translation>Bitte wählen Sie die zu löschende Sprache.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to delete the %1 language? </source>
        <translation>Möchten Sie die Sprache %1 wirklich löschen? </translation>
    </message>
</context>
<context>
    <name>LibreTranslateText</name>
    <message>
        <location filename="../domain/services/libretranslate/libretranslate_service.cpp" line="+58"/>
        <source>A translation is not text.</source>
        <translation>Eine Übersetzung ist kein Text.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>LibreTranslate does not translate from &quot;%1&quot;.</source>
        <translation>LibreTranslate übersetzt nicht aus „%1“.</translation>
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
    <message>
        <location filename="../ui/shell/main_window.cpp" line="+44"/>
        <source>Languages: </source>
        <translation>Sprachen: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Translated:</source>
        <translation>Übersetzt:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel the translation (Escape).</source>
        <translation>Die Übersetzung abbrechen (Escape).</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Data has been changed but not yet saved. Do you want to quit the program anyway?</source>
        <translation>Daten wurden geändert, aber noch nicht gespeichert. Möchten Sie das Programm trotzdem beenden?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to continue using the existing translations?</source>
        <translation>Möchten Sie die vorhandenen Übersetzungen weiter verwenden?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Names typed in the grid have not been saved: %1.

Do you want to quit the program anyway? The typed names will be lost.</source>
        <translation>In der Tabelle eingegebene Namen wurden nicht gespeichert: %1.

Möchten Sie das Programm trotzdem beenden? Die eingegebenen Namen gehen verloren.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 accepted proposal of the Collection page has not been written.</source>
        <translation>1 angenommener Vorschlag der Seite „Sammlung“ wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 accepted proposals of the Collection page have not been written.</source>
        <translation>%1 angenommene Vorschläge der Seite „Sammlung“ wurden nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to quit the program anyway?</source>
        <translation>Möchten Sie das Programm trotzdem beenden?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Should the program be closed?</source>
        <translation>Soll das Programm geschlossen werden?</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>There is no help file available.</source>
        <translation>Es ist keine Hilfedatei vorhanden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The help file could not be opened. Please install a program that shows PDF files, or open %1 yourself.</source>
        <translation>Die Hilfedatei konnte nicht geöffnet werden. Bitte installieren Sie ein Programm, das PDF-Dateien anzeigt, oder öffnen Sie %1 selbst.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Languages:  %1</source>
        <translation>Sprachen:  %1</translation>
    </message>
</context>
<context>
    <name>MemoryText</name>
    <message>
        <location filename="../domain/memory/translation_memory.cpp" line="+381"/>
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
        <location line="+22"/>
        <location line="+102"/>
        <location line="+240"/>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <location line="-338"/>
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
        <source>failed its check</source>
        <translation type="vanished">Prüfung nicht bestanden</translation>
    </message>
    <message>
        <location line="-422"/>
        <source>it is shorter than its header says</source>
        <translation>es ist kürzer, als sein Kopf angibt</translation>
    </message>
    <message>
        <location line="+442"/>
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
        <location line="+43"/>
        <source>look up translations</source>
        <translation>Nachschlagen von Übersetzungen</translation>
    </message>
    <message>
        <location line="-154"/>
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
        <location line="+289"/>
        <source>The translation memory cannot be changed now.</source>
        <translation>Das Übersetzungsgedächtnis kann jetzt nicht geändert werden.</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>no file is named</source>
        <translation>es ist keine Datei angegeben</translation>
    </message>
    <message>
        <location line="+128"/>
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
        <location line="+10"/>
        <source>The translation memory is not open.</source>
        <translation>Das Übersetzungsgedächtnis ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>check its entries</source>
        <translation>Prüfen seiner Einträge</translation>
    </message>
    <message>
        <location line="+20"/>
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
        <location line="+32"/>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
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
    <name>OfferedText</name>
    <message>
        <location filename="../domain/services/offered_languages.cpp" line="+75"/>
        <source>The list of languages is empty.</source>
        <translation>Die Liste der Sprachen ist leer.</translation>
    </message>
</context>
<context>
    <name>QetText</name>
    <message>
        <location filename="../domain/qet/collection_fill.cpp" line="+160"/>
        <location filename="../domain/qet/names_file.cpp" line="+444"/>
        <location line="+5"/>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: the journal folder cannot be made</source>
        <translation>%1: der Journalordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: no journal can be made in it</source>
        <translation>%1: darin kann kein Journal angelegt werden</translation>
    </message>
    <message>
        <location line="+1032"/>
        <source>no name in &quot;%1&quot; to translate from</source>
        <translation>kein Name in „%1“, aus dem übersetzt werden kann</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>scanning</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>looking up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>translating</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>restoring</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>planning</source>
        <translation>Planen</translation>
    </message>
    <message>
        <location line="-624"/>
        <source>The service answered with an empty name.</source>
        <translation>Der Dienst hat mit einem leeren Namen geantwortet.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Not asked.</source>
        <translation>Nicht angefragt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The memory has no name for it.</source>
        <translation>Das Gedächtnis hat keinen Namen dafür.</translation>
    </message>
    <message>
        <location line="+170"/>
        <location line="+14"/>
        <source>its name in &quot;%1&quot; changed while the fill ran; left as it is</source>
        <translation>ihr Name in „%1“ hat sich während des Ergänzens geändert; unverändert belassen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>; no file was written, as the old bytes could not be kept</source>
        <translation>; es wurde keine Datei geschrieben, da die alten Bytes nicht gesichert werden konnten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>changed while the fill ran; left as it is</source>
        <translation>während des Ergänzens geändert; unverändert belassen</translation>
    </message>
    <message>
        <location line="+383"/>
        <source>No fill to undo.</source>
        <translation>Es gibt kein Ergänzen, das rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <location line="-334"/>
        <source>%1: the journal cannot be read</source>
        <translation>%1: das Journal kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The last fill, of %1, was undone already.</source>
        <translation>Das letzte Ergänzen, vom %1, wurde bereits rückgängig gemacht.</translation>
    </message>
    <message>
        <location line="-747"/>
        <source>its old bytes in the journal are damaged</source>
        <translation>ihre alten Bytes im Journal sind beschädigt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>changed since the fill; left as it is</source>
        <translation>seit dem Ergänzen geändert; unverändert belassen</translation>
    </message>
    <message>
        <location filename="../domain/qet/collection_scan.cpp" line="+76"/>
        <source>symbolic link outside the folder</source>
        <translation>symbolische Verknüpfung außerhalb des Ordners</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the folder cannot be searched: permission denied</source>
        <translation>%1: der Ordner kann nicht durchsucht werden: Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: the link leads nowhere (%2)</source>
        <translation>%1: die Verknüpfung führt ins Leere (%2)</translation>
    </message>
    <message>
        <location line="+216"/>
        <source>the reference %1 stands for %2, which XML 1.0 cannot carry; QElectroTech cannot read the file</source>
        <translation>die Referenz %1 steht für %2, das XML 1.0 nicht darstellen kann; QElectroTech kann die Datei nicht lesen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file holds %1, which XML 1.0 cannot carry; QElectroTech cannot read the file</source>
        <translation>die Datei enthält %1, das XML 1.0 nicht darstellen kann; QElectroTech kann die Datei nicht lesen</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>%1: no such file or folder</source>
        <translation>%1: Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: not an element</source>
        <translation type="vanished">%1: kein Element</translation>
    </message>
    <message>
        <location filename="../domain/qet/names_splice.cpp" line="+239"/>
        <source>%1: the element has no &lt;names&gt; block; nothing was written</source>
        <translation>%1: das Element hat keinen &lt;names&gt;-Block; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>%1: only the head of the file was read; nothing was written</source>
        <translation>%1: nur der Anfang der Datei wurde gelesen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>%1, line %2: %3; nothing was written</source>
        <translation>%1, Zeile %2: %3; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+106"/>
        <source>%1: %2; nothing was written</source>
        <translation>%1: %2; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>&lt;names&gt; shares its line with other markup, so new names cannot go in as lines of their own</source>
        <translation>&lt;names&gt; teilt seine Zeile mit anderem Markup, daher können neue Namen nicht als eigene Zeilen eingefügt werden</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the &lt;names&gt; block&apos;s lines cannot take new names as lines of their own</source>
        <translation>in die Zeilen des &lt;names&gt;-Blocks können neue Namen nicht als eigene Zeilen eingefügt werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the name shares its line with other markup, so new names cannot go in as lines of their own</source>
        <translation>der Name teilt seine Zeile mit anderem Markup, daher können neue Namen nicht als eigene Zeilen eingefügt werden</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>%1: the file has no &lt;names&gt; block; nothing was written</source>
        <translation>%1: die Datei hat keinen &lt;names&gt;-Block; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a second &lt;names&gt; block, whose names QElectroTech reads too</source>
        <translation>ein zweiter &lt;names&gt;-Block, dessen Namen QElectroTech ebenfalls liest</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the &lt;names&gt; block holds CDATA</source>
        <translation>der &lt;names&gt;-Block enthält CDATA</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>an edited name is not in the file</source>
        <translation>ein bearbeiteter Name steht nicht in der Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name for &quot;%1&quot; holds more than text</source>
        <translation>der Name für &quot;%1&quot; enthält mehr als Text</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+56"/>
        <source>the new names could not be placed</source>
        <translation>die neuen Namen konnten nicht eingefügt werden</translation>
    </message>
    <message>
        <source>%1, line %2: the &lt;names&gt; block holds more than names; nothing was written</source>
        <translation type="vanished">%1, Zeile %2: der &lt;names&gt;-Block enthält mehr als Namen; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../domain/qet/name_checks.cpp" line="+96"/>
        <source>%1 holds a character that XML 1.0 cannot carry</source>
        <translation>%1 enthält ein Zeichen, das XML 1.0 nicht darstellen kann</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name</source>
        <translation>der Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the code</source>
        <translation>der Code</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>; did you mean %1?</source>
        <translation>; meinten Sie %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QElectroTech drops the code %1: it takes 2 characters, or 5 with &apos;_&apos; third</source>
        <translation>QElectroTech verwirft den Code %1: Es nimmt 2 Zeichen an, oder 5 mit &apos;_&apos; an dritter Stelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is Norwegian, which QElectroTech names &quot;nb&quot;</source>
        <translation>%1 ist Norwegisch, das QElectroTech &quot;nb&quot; nennt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is Belarusian; QElectroTech used it for Belgian Dutch, &quot;nl_BE&quot; since 2025</source>
        <translation>%1 ist Belarussisch; QElectroTech nahm ihn für belgisches Niederländisch, seit 2025 &quot;nl_BE&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the code %1 names no language; QElectroTech keeps it but never shows it</source>
        <translation>der Code %1 bezeichnet keine Sprache; QElectroTech behält ihn, zeigt ihn aber nie an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 names no language</source>
        <translation>%1 bezeichnet keine Sprache</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>QElectroTech 0.9 reads only codes of 2 characters: it shows the %1 name instead, and drops this one when it saves the file</source>
        <translation>QElectroTech 0.9 liest nur Codes mit 2 Zeichen: Es zeigt stattdessen den Namen für %1 an und verwirft diesen beim Speichern der Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QElectroTech 0.9 reads only codes of 2 characters: there is no %1 name to show instead, and it drops this one when it saves the file</source>
        <translation>QElectroTech 0.9 liest nur Codes mit 2 Zeichen: Es gibt keinen Namen für %1, den es stattdessen zeigen könnte, und es verwirft diesen beim Speichern der Datei</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the code %1 is also at line %2; QElectroTech uses the last one</source>
        <translation>der Code %1 steht auch in Zeile %2; QElectroTech verwendet den letzten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the code %1 is given twice</source>
        <translation>der Code %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 equals the English name</source>
        <translation>%1 stimmt mit dem englischen Namen überein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 equals the source text</source>
        <translation>%1 stimmt mit dem Quelltext überein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 begins with the folder&apos;s sort prefix %2</source>
        <translation>%1 beginnt mit dem Sortierpräfix %2 des Ordners</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 begins or ends with blanks</source>
        <translation>%1 beginnt oder endet mit Leerzeichen</translation>
    </message>
    <message>
        <location filename="../domain/qet/names_file.cpp" line="-207"/>
        <source>the root element is &lt;%1&gt;, not &lt;qet-directory&gt; or &lt;definition&gt;</source>
        <translation>das Wurzelelement ist &lt;%1&gt;, nicht &lt;qet-directory&gt; oder &lt;definition&gt;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a document type declaration (&lt;!DOCTYPE&gt;) or entity declaration is not supported; QElectroTech never writes one</source>
        <translation>eine Dokumenttyp-Deklaration (&lt;!DOCTYPE&gt;) oder Entity-Deklaration wird nicht unterstützt; QElectroTech schreibt nie eine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>its encoding is %1; only UTF-8 files are rewritten in place</source>
        <translation>ihre Kodierung ist %1; nur UTF-8-Dateien werden direkt umgeschrieben</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>%1, line %2: not UTF-8 (byte 0x%3)</source>
        <translation>%1, Zeile %2: kein UTF-8 (Byte 0x%3)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: the folder holds no qet_directory file</source>
        <translation>%1: der Ordner enthält keine qet_directory-Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <location filename="../domain/qet/names_save.cpp" line="+15"/>
        <source>%1: the name for &quot;%2&quot; holds a character that XML 1.0 cannot carry; nothing was written</source>
        <translation>%1: der Name für „%2“ enthält ein Zeichen, das XML 1.0 nicht darstellen kann; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../domain/qet/code_renames.cpp" line="+86"/>
        <source>%1 is already there</source>
        <translation>%1 ist schon vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is there twice</source>
        <translation>er steht zweimal darin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 becomes %2</source>
        <translation>%1 wird zu %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 is no longer there</source>
        <translation>%1 ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 at line %2 cannot be renamed in place</source>
        <translation>%1 in Zeile %2 lässt sich nicht an Ort und Stelle umbenennen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the codes cannot be renamed in place</source>
        <translation>die Codes lassen sich nicht an Ort und Stelle umbenennen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 not renamed: %2</source>
        <translation>%1 nicht umbenannt: %2</translation>
    </message>
</context>
<context>
    <name>RetryText</name>
    <message>
        <location filename="../domain/services/retry_policy.cpp" line="+43"/>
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
        <location filename="../core/safe_write.cpp" line="+103"/>
        <source>Short write: %1 of %2 bytes written; the disk may be full.</source>
        <translation>Unvollständig geschrieben: %1 von %2 Bytes; der Datenträger ist vielleicht voll.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no temporary file can be made beside it</source>
        <translation>daneben kann keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>ServiceCodesText</name>
    <message>
        <location filename="../domain/services/deepl/deepl_entry.cpp" line="+70"/>
        <source>DeepL does not translate from &quot;%1&quot;.</source>
        <translation>DeepL übersetzt nicht aus „%1“.</translation>
    </message>
</context>
<context>
    <name>ServiceKeyText</name>
    <message>
        <location filename="../domain/services/service_keys.cpp" line="+61"/>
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
        <location filename="../domain/services/service_factory.cpp" line="+51"/>
        <source>The key for %1 would travel unencrypted over http:// to %2. Use an https:// address, or a server on this computer.</source>
        <translation>Der Schlüssel für %1 ginge unverschlüsselt über http:// an %2. Verwenden Sie eine https://-Adresse oder einen Server auf diesem Computer.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>There is no translation service named &quot;%1&quot;. Choose one of: %2.</source>
        <translation>Es gibt keinen Übersetzungsdienst namens „%1“. Wählen Sie einen von: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no key for %1: enter it on the Setup page, or set %2.</source>
        <translation>Es gibt keinen Schlüssel für %1: Geben Sie ihn auf der Seite Einstellungen ein oder setzen Sie %2.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../domain/settings/settings.cpp" line="+9"/>
        <source>An error occurred while processing the INI file.</source>
        <translation>Beim Verarbeiten der INI-Datei ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <location filename="../ui/setup/setup_page.ui" line="+5"/>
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
        <location line="+29"/>
        <location line="+135"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Select the path to the folder .&apos;./QElectroTech/elements/&apos;</source>
        <translation>Wählen Sie den Pfad zum Ordner .&apos;./QElectroTech/elements/&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Terms:</source>
        <translation>Terminologie:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The terms list (CSV or TBX) whose names fills and checks follow; empty for none</source>
        <translation>Die Terminologieliste (CSV oder TBX), deren Namen Füllen und Prüfen folgen; leer für keine</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/setup/setup_page.cpp" line="+656"/>
        <source>Choose the terms file</source>
        <translation>Terminologiedatei wählen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>wordloom</source>
        <translation>wordloom</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Service:</source>
        <translation>Dienst:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The translation service that the Translation page asks</source>
        <translation>Der Übersetzungsdienst, den die Seite Übersetzung anfragt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Languages…</source>
        <translation>Sprachen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask the service which languages of the list it translates into</source>
        <translation>Den Dienst fragen, in welche Sprachen der Liste er übersetzt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The region of your Azure Translator resource, e.g. westeurope</source>
        <translation>Die Region Ihrer Azure-Translator-Ressource, z. B. westeurope</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scheme, host and optional port of the service; empty for the public address</source>
        <translation>Schema, Host und optionaler Port des Dienstes; leer für die öffentliche Adresse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key:</source>
        <translation>Schlüssel:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The API key of the service; it is kept in the system keychain only</source>
        <translation>Der API-Schlüssel des Dienstes; er wird nur im Schlüsselbund des Systems aufbewahrt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Store key</source>
        <translation>Schlüssel speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Store the key in the system keychain</source>
        <translation>Den Schlüssel im Schlüsselbund des Systems speichern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove key</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the key from the system keychain</source>
        <translation>Den Schlüssel aus dem Schlüsselbund des Systems entfernen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Memory:</source>
        <translation>Gedächtnis:</translation>
    </message>
    <message>
        <source>The translation memory file; empty for the one in your data folder</source>
        <translation type="vanished">Die Datei des Übersetzungsgedächtnisses; leer für die in Ihrem Datenordner</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../ui/setup/setup_page.cpp" line="-222"/>
        <source>Choose the translation memory file</source>
        <translation>Die Datei des Übersetzungsgedächtnisses wählen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Check the memory</source>
        <translation>Gedächtnis prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read every entry of the translation memory to find damage</source>
        <translation>Jeden Eintrag des Übersetzungsgedächtnisses lesen, um Schäden zu finden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Forget machine answers</source>
        <translation>Antworten vergessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the answers of the services; reviewed and collection names stay</source>
        <translation>Die Antworten der Dienste löschen; geprüfte Namen und Namen aus der Sammlung bleiben erhalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Forget everything</source>
        <translation>Alles vergessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete every entry of the translation memory</source>
        <translation>Alle Einträge des Übersetzungsgedächtnisses löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export reviewed…</source>
        <translation>Geprüfte exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the reviewed names to a tab-separated file</source>
        <translation>Die geprüften Namen in eine tabulatorgetrennte Datei schreiben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read reviewed names from a tab-separated file</source>
        <translation>Geprüfte Namen aus einer tabulatorgetrennten Datei lesen</translation>
    </message>
    <message>
        <location filename="../ui/setup/setup_page.cpp" line="-406"/>
        <source>The folder was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Der Ordner wurde nicht gespeichert, da sein Pfad einen Zeilenumbruch oder ein anderes Steuerzeichen enthält, das die INI-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The address was not stored: it holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Die Adresse wurde nicht gespeichert, da sie einen Zeilenumbruch oder ein anderes Steuerzeichen enthält, das die INI-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The region was not stored: it holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Die Region wurde nicht gespeichert, da sie einen Zeilenumbruch oder ein anderes Steuerzeichen enthält, das die INI-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The memory file was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Die Gedächtnisdatei wurde nicht gespeichert, da ihr Pfad einen Zeilenumbruch oder ein anderes Steuerzeichen enthält, das die INI-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The terms file was not stored: its path holds a line break or another control character, which the INI file cannot hold.</source>
        <translation>Die Terminologiedatei wurde nicht gespeichert: Ihr Pfad enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das die INI-Datei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tab-separated values (*.tsv)|*.tsv</source>
        <translation>Tabulatorgetrennte Werte (*.tsv)|*.tsv</translation>
    </message>
    <message>
        <location filename="../domain/services/deepl/deepl_entry.cpp" line="+12"/>
        <source>https://api.deepl.com (https://api-free.deepl.com for a Free key)</source>
        <translation>https://api.deepl.com (https://api-free.deepl.com für einen Free-Schlüssel)</translation>
    </message>
    <message>
        <location filename="../ui/setup/setup_page.cpp" line="+5"/>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Select location of the folder QET-Elements.</source>
        <translation>Wählen Sie den Ort des Ordners der QET-Elemente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Canceled by the user.</source>
        <translation>Vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>%1 needs no key.</source>
        <translation>%1 braucht keinen Schlüssel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Asking the system keychain…</source>
        <translation>Der Schlüsselbund des Systems wird abgefragt…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The key comes from %1.</source>
        <translation>Der Schlüssel stammt aus %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key is stored in the system keychain.</source>
        <translation>Im Schlüsselbund des Systems ist ein Schlüssel gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A key is stored in the system keychain, which is locked; it asks for its password when a translation needs the key.</source>
        <translation>Ein Schlüssel ist im Schlüsselbund des Systems gespeichert, der gesperrt ist; er fragt nach seinem Passwort, wenn eine Übersetzung den Schlüssel braucht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No key is stored; a server of your own may need none.</source>
        <translation>Es ist kein Schlüssel gespeichert; ein eigener Server braucht vielleicht keinen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No key is stored. Enter it and press Store key.</source>
        <translation>Es ist kein Schlüssel gespeichert. Geben Sie ihn ein und klicken Sie auf „Schlüssel speichern“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No system keychain answers here, so a key cannot be stored. Set %1 in the environment before starting wordloom; that always works.</source>
        <translation>Hier antwortet kein Schlüsselbund des Systems, daher kann kein Schlüssel gespeichert werden. Setzen Sie %1 in der Umgebung, bevor Sie wordloom starten; das funktioniert immer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system keychain cannot be read: %1</source>
        <translation>Der Schlüsselbund des Systems kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Enter the key of %1 first.</source>
        <translation>Geben Sie zuerst den Schlüssel für %1 ein.</translation>
    </message>
    <message>
        <source>The system keychain did not take the key.

%1</source>
        <translation type="vanished">Der Schlüsselbund des Systems hat den Schlüssel nicht angenommen.

%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The system keychain did not take the key.

%1

The key is still in the field. Setting the environment variable %2 to the key before starting wordloom always works.</source>
        <translation>Der Schlüsselbund des Systems hat den Schlüssel nicht angenommen.

%1

Der Schlüssel steht noch im Feld. Die Umgebungsvariable %2 vor dem Start von wordloom auf den Schlüssel zu setzen, funktioniert immer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The key of %1 is stored in the system keychain.</source>
        <translation>Der Schlüssel für %1 ist im Schlüsselbund des Systems gespeichert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The key was not removed from the system keychain.

%1</source>
        <translation>Der Schlüssel wurde nicht aus dem Schlüsselbund des Systems entfernt.

%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The key of %1 is removed from the system keychain.</source>
        <translation>Der Schlüssel für %1 wurde aus dem Schlüsselbund des Systems entfernt.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The translation memory file; empty for the one in your data folder.
In use: %1</source>
        <translation>Die Datei des Übersetzungsgedächtnisses; leer für die in Ihrem Datenordner.
In Verwendung: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation memory file; empty for memory.sqlite beside the program.
In use: %1</source>
        <translation>Die Datei des Übersetzungsgedächtnisses; leer für memory.sqlite neben dem Programm.
In Verwendung: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Count unknown</source>
        <translation>Anzahl unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, read-only</source>
        <translation>, nur Lesezugriff</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>SQLite database (*.sqlite)|*.sqlite</source>
        <translation>SQLite-Datenbank (*.sqlite)|*.sqlite</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The language list could not be read: %1</source>
        <translation>Die Sprachliste konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 does not translate from %2.</source>
        <translation>%1 übersetzt nicht aus %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 translates from %2 into all %3 other languages of the list.</source>
        <translation>%1 übersetzt aus %2 in alle %3 anderen Sprachen der Liste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 translates from %2 into %3 of the %4 other languages of the list.

Not offered: %5</source>
        <translation>%1 übersetzt aus %2 in %3 der %4 anderen Sprachen der Liste.

Nicht angeboten: %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This is the server&apos;s own list.</source>
        <translation>Das ist die eigene Liste des Servers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s list could not be had (%1); this is wordloom&apos;s table.</source>
        <translation>Die Liste des Servers war nicht zu bekommen (%1); das ist die Tabelle von wordloom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service gives no list; this is wordloom&apos;s table.</source>
        <translation>Der Dienst gibt keine Liste; das ist die Tabelle von wordloom.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The translation memory was checked and is sound.</source>
        <translation>Das Übersetzungsgedächtnis wurde geprüft und ist in Ordnung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The translation memory could not be checked.

%1</source>
        <translation>Das Übersetzungsgedächtnis konnte nicht geprüft werden.

%1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Machine answers forgotten: %1</source>
        <translation>Maschinenantworten vergessen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>The memory was not changed.

%1</source>
        <translation>Das Übersetzungsgedächtnis wurde nicht geändert.

%1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Forget every entry of the translation memory, the reviewed names included? This cannot be undone.</source>
        <translation>Alle Einträge des Übersetzungsgedächtnisses vergessen, auch die geprüften Namen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Memory entries forgotten: %1</source>
        <translation>Gedächtniseinträge vergessen: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Export reviewed names</source>
        <translation>Geprüfte Namen exportieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Die Datei existiert bereits. Soll die Datei überschrieben werden?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reviewed names exported: %1</source>
        <translation>Geprüfte Namen exportiert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reviewed names were not exported.

%1</source>
        <translation>Die geprüften Namen wurden nicht exportiert.

%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import reviewed names</source>
        <translation>Geprüfte Namen importieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was imported.

%1</source>
        <translation>Es wurde nichts importiert.

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reviewed names imported: %1</source>
        <translation>Geprüfte Namen importiert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>

Lines skipped: %1
</source>
        <translation>

Übersprungene Zeilen: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
… and %1 more.</source>
        <translation>
… und %1 weitere.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Terms lists (*.csv *.tbx)|*.csv *.tbx</source>
        <translation>Terminologielisten (*.csv *.tbx)|*.csv *.tbx</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The terms file cannot be used.

%1</source>
        <translation>Die Terminologiedatei kann nicht verwendet werden.

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terms: %1</source>
        <translation>Termini: %1</translation>
    </message>
</context>
<context>
    <name>SourceFieldsText</name>
    <message>
        <location filename="../domain/runs/source_fields.cpp" line="+36"/>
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
        <location filename="../domain/runs/status_texts.cpp" line="+12"/>
        <source>Translated:  %1</source>
        <translation>Übersetzt:  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Translated:  </source>
        <translation>Übersetzt:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duration:  </source>
        <translation>Dauer:  </translation>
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
        <location filename="../domain/services/target_run.cpp" line="+27"/>
        <source>Not sent after an earlier failure: </source>
        <translation>Nach einem früheren Fehler nicht gesendet: </translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Version %1 · Licence: GPL-2.0-or-later</source>
        <translation type="vanished">Version %1 · Lizenz: GPL-2.0-or-later</translation>
    </message>
</context>
<context>
    <name>Tfrm_wordloom</name>
    <message>
        <source>Languages: </source>
        <translation type="vanished">Sprachen: </translation>
    </message>
    <message>
        <source>Translated:</source>
        <translation type="vanished">Übersetzt:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="vanished">Dauer:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the translation (Escape).</source>
        <translation type="vanished">Die Übersetzung abbrechen (Escape).</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="vanished">%1 (%2)</translation>
    </message>
    <message>
        <source>Data has been changed but not yet saved. Do you want to quit the program anyway?</source>
        <translation type="vanished">Daten wurden geändert, aber noch nicht gespeichert. Möchten Sie das Programm trotzdem beenden?</translation>
    </message>
    <message>
        <source>Do you want to continue using the existing translations?</source>
        <translation type="vanished">Möchten Sie die vorhandenen Übersetzungen weiter verwenden?</translation>
    </message>
    <message>
        <source>Should the program be closed?</source>
        <translation type="vanished">Soll das Programm geschlossen werden?</translation>
    </message>
    <message>
        <source>There is no help file available.</source>
        <translation type="vanished">Es ist keine Hilfedatei vorhanden.</translation>
    </message>
    <message>
        <source>The help file could not be opened. Please install a program that shows PDF files, or open %1 yourself.</source>
        <translation type="vanished">Die Hilfedatei konnte nicht geöffnet werden. Bitte installieren Sie ein Programm, das PDF-Dateien anzeigt, oder öffnen Sie %1 selbst.</translation>
    </message>
    <message>
        <source>Languages:  %1</source>
        <translation type="vanished">Sprachen:  %1</translation>
    </message>
</context>
<context>
    <name>TranslationPage</name>
    <message>
        <location filename="../ui/translation/translation_page.ui" line="+5"/>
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
        <location line="+6"/>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open a qet_directory file, a folder or an element, to complete its names (Ctrl+O).</source>
        <translation>Eine qet_directory-Datei, einen Ordner oder ein Element öffnen, um die Namen zu ergänzen (Ctrl+O).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+42"/>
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
    <message>
        <location filename="../ui/translation/translation_page.cpp" line="+81"/>
        <source>service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reviewed</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from memory (%1)</source>
        <translation>aus dem Gedächtnis (%1)</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Translate the failed rows again</source>
        <translation>Die fehlgeschlagenen Zeilen erneut übersetzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Translate the selected rows again</source>
        <translation>Die ausgewählten Zeilen erneut übersetzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Translate the selected rows again, ignoring memory</source>
        <translation>Die ausgewählten Zeilen erneut übersetzen, ohne das Gedächtnis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <location line="+254"/>
        <source>Open a qet_directory file or an element.</source>
        <translation>Eine qet_directory-Datei oder ein Element öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>qet_directory, elements|qet_directory *.elmt</source>
        <translation>qet_directory, Elemente|qet_directory *.elmt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file cannot be opened.

%1</source>
        <translation>Die Datei kann nicht geöffnet werden.

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>from the file</source>
        <translation>aus der Datei</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>1 more name kept</source>
        <translation>1 weiterer Name beibehalten</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Names typed in the grid have not been saved: %1.

Do you want to open %2 anyway? The typed names will be lost.</source>
        <translation>In der Tabelle eingegebene Namen wurden nicht gespeichert: %1.

Möchten Sie %2 trotzdem öffnen? Die eingegebenen Namen gehen verloren.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>No source language: source fields empty</source>
        <translation>Keine Ausgangssprache: Quellfelder leer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No name in %1: source fields empty</source>
        <translation>Kein Name in %1: Quellfelder leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 more names kept</source>
        <translation>%1 weitere Namen beibehalten</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Nothing was written to %1:

%2</source>
        <translation>In %1 wurde nichts geschrieben:

%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 would be written with these problems:

%2

Write it anyway?</source>
        <translation>%1 würde mit diesen Problemen geschrieben:

%2

Trotzdem schreiben?</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+425"/>
        <source>The file already exists. Should the file be overwritten?</source>
        <translation>Die Datei existiert bereits. Soll die Datei überschrieben werden?</translation>
    </message>
    <message>
        <location line="-421"/>
        <location line="+427"/>
        <source>An error occurred while writing the file.

%1</source>
        <translation>Beim Schreiben der Datei ist ein Fehler aufgetreten.

%1</translation>
    </message>
    <message>
        <location line="-422"/>
        <location line="+428"/>
        <source>copied to file</source>
        <translation>in die Datei kopiert</translation>
    </message>
    <message>
        <location line="-407"/>
        <source>1 name of the file will be replaced: %1

Should it be replaced?</source>
        <translation>1 Name der Datei wird ersetzt: %1

Soll er ersetzt werden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 names of the file will be replaced: %2

Should they be replaced?</source>
        <translation>%1 Namen der Datei werden ersetzt: %2

Sollen sie ersetzt werden?</translation>
    </message>
    <message>
        <location line="+123"/>
        <source> (%1 from memory)</source>
        <translation> (%1 aus dem Gedächtnis)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>from the terms list</source>
        <translation>aus der Terminologieliste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>There is no internet access.</source>
        <translation>Es besteht kein Internetzugang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>translation stopped</source>
        <translation>Übersetzung angehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The translation service is refusing requests for now, so the remaining languages were not translated. Please try again later.</source>
        <translation>Der Übersetzungsdienst lehnt Anfragen vorerst ab, daher wurden die übrigen Sprachen nicht übersetzt. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>translation cancelled</source>
        <translation>Übersetzung abgebrochen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>translation failed</source>
        <translation>Übersetzung fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No language could be translated. %1</source>
        <translation>Keine Sprache konnte übersetzt werden. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>translation finished</source>
        <translation>Übersetzung abgeschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These languages were not translated:

%1</source>
        <translation>Diese Sprachen wurden nicht übersetzt:

%1</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The grid holds names read from the file: %1.

Should they be cleaned too? With No, only the rows that have no name in the file are cleaned.</source>
        <translation>Die Tabelle enthält aus der Datei gelesene Namen: %1.

Sollen diese auch geleert werden? Bei Nein werden nur die Zeilen geleert, für die die Datei keinen Namen hat.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Translations deleted</source>
        <translation>Übersetzungen gelöscht</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Some languages have not yet been translated. Please translate the source text or deselect the language.</source>
        <translation>Einige Sprachen wurden noch nicht übersetzt. Bitte übersetzen Sie den Quelltext oder wählen Sie die Sprache ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not yet translated: %1</source>
        <translation>Noch nicht übersetzt: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select storage location for the file.</source>
        <translation>Wählen Sie den Speicherort für die Datei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File export canceled by user.</source>
        <translation>Dateiexport vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>An error occurred while writing the file.</source>
        <translation type="vanished">Beim Schreiben der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>copied to clipboard</source>
        <translation>in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>TransportText</name>
    <message>
        <location filename="../domain/services/curl_transport.cpp" line="+250"/>
        <source>No data for too long.</source>
        <translation>Zu lange keine Daten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer is too large.</source>
        <translation>Die Antwort ist zu groß.</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>The HTTP library could not start.</source>
        <translation>Die HTTP-Bibliothek konnte nicht starten.</translation>
    </message>
    <message>
        <location filename="../domain/services/retrying_sender.cpp" line="+45"/>
        <source>No transport.</source>
        <translation>Kein Transport.</translation>
    </message>
</context>
<context>
    <name>frmInfo</name>
    <message>
        <source>Information about wordloom</source>
        <translation type="vanished">Informationen über wordloom</translation>
    </message>
    <message>
        <source>QElectroTech is a free software to create electric diagrams.</source>
        <translation type="vanished">QElectroTech ist eine freie Software zum Erstellen von Schaltplänen.</translation>
    </message>
    <message>
        <source>The program wordloom is intended for translating 
technical terms for the CAD program QElectroTech. 
It is free software. 

The program is provided &quot;as is&quot;, 
WITHOUT ANY WARRANTY  OF ANY KIND.</source>
        <translation type="vanished">Das Programm wordloom dient zum Übersetzen 
technischer Begriffe für das CAD-Programm QElectroTech. 
Es ist freie Software. 

Das Programm wird „wie es ist“ bereitgestellt, 
OHNE JEGLICHE GEWÄHRLEISTUNG.</translation>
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
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>Close programm</source>
        <translation type="vanished">Programm schließen</translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="vanished">In Datei speichern</translation>
    </message>
    <message>
        <source>Save to clipboard</source>
        <translation type="vanished">In die Zwischenablage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>help</source>
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="vanished">Info</translation>
    </message>
    <message>
        <source>info</source>
        <translation type="vanished">Info</translation>
    </message>
</context>
</TS>
