<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorvane, %1</source>
        <translation>Über Quorvane, %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> Brindlecote Software specializes in the development of financial calculators.</source>
        <translation> Brindlecote Software hat sich auf Finanzrechner spezialisiert. Zu unseren</translation>
    </message>
    <message>
        <source>Our clients include banks, real estate firms and agents, mortgage lenders,</source>
        <translation>Kunden zählen Banken, Immobilienfirmen und -makler, Baufinanzierer,</translation>
    </message>
    <message>
        <source>financial publishers and other software companies.</source>
        <translation>Finanzverlage und andere Softwarehäuser.</translation>
    </message>
    <message>
        <source> We invite you to visit our website at,</source>
        <translation> Besuchen Sie unsere Website unter</translation>
    </message>
    <message>
        <source>and explore the other freeware and shareware financial</source>
        <translation>und entdecken Sie unsere weiteren Freeware- und</translation>
    </message>
    <message>
        <source>calculators which are available for you to download.</source>
        <translation>Shareware-Finanzrechner zum Herunterladen.</translation>
    </message>
    <message>
        <source> We also invite you to contact us with any questions or</source>
        <translation> Über Ihre Fragen und Anregungen zu Brindlecote</translation>
    </message>
    <message>
        <source>suggestions you might have about Brindlecote</source>
        <translation>Software und unseren Finanzrechnern freuen</translation>
    </message>
    <message>
        <source>Software and our financial calculators.  </source>
        <translation>wir uns jederzeit.  </translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Öffnet die Website des Herstellers</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Schreibt dem Hersteller eine E-Mail</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Quorvane-Logo</translation>
    </message>
</context>
<context>
    <name>AppErrorHandler</name>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
<byte value="xd"/>keine gültigen Ergebnisse berechnen.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The loan amount is not a number.</source>
        <translation>Der Darlehensbetrag ist keine Zahl.</translation>
    </message>
    <message>
        <source>The term in years is not a number.</source>
        <translation>Die Laufzeit in Jahren ist keine Zahl.</translation>
    </message>
    <message>
        <source>The interest rate is not a number.</source>
        <translation>Der Zinssatz ist keine Zahl.</translation>
    </message>
    <message>
        <source>The monthly payment is not a number.</source>
        <translation>Die Monatsrate ist keine Zahl.</translation>
    </message>
    <message>
        <source>The loan amount is missing.</source>
        <translation>Der Darlehensbetrag fehlt.</translation>
    </message>
    <message>
        <source>The term in years is missing.</source>
        <translation>Die Laufzeit in Jahren fehlt.</translation>
    </message>
    <message>
        <source>The interest rate is missing.</source>
        <translation>Der Zinssatz fehlt.</translation>
    </message>
    <message>
        <source>The monthly payment is missing.</source>
        <translation>Die Monatsrate fehlt.</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>it is not a settings file</source>
        <translation>es ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>quorvane: the settings file %1 is ignored: %2
</source>
        <translation>quorvane: die Einstellungsdatei %1 wird nicht verwendet: %2
</translation>
    </message>
    <message>
        <source>quorvane: the setting %1 in %2 is ignored: %3
</source>
        <translation>quorvane: die Einstellung %1 in %2 wird nicht verwendet: %3
</translation>
    </message>
    <message>
        <source>not an increment from 0 to %1</source>
        <translation>keine Schrittweite von 0 bis %1</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>er ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not a mode</source>
        <translation>%1 ist keine Berechnungsart</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>the loan of the last schedule is damaged</source>
        <translation>das Darlehen des letzten Tilgungsplans ist beschädigt</translation>
    </message>
    <message>
        <source>%1 is not an amount in cents</source>
        <translation>%1 ist kein Betrag in Cent</translation>
    </message>
    <message>
        <source>%1 is not a month from 1900-01 to 9999-12</source>
        <translation>%1 ist kein Monat von 1900-01 bis 9999-12</translation>
    </message>
    <message>
        <source>only the first %1 scenarios are read</source>
        <translation>nur die ersten %1 Szenarien werden gelesen</translation>
    </message>
    <message>
        <source>the list is damaged; %1 of its scenarios are read</source>
        <translation>die Liste ist beschädigt; %1 ihrer Szenarien werden gelesen</translation>
    </message>
    <message>
        <source>%1 is not a value of this term</source>
        <translation>%1 ist kein gültiger Wert dafür</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <source>With the extra payment</source>
        <translation>Mit Sondertilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Without the extra payment</source>
        <translation>Ohne Sondertilgung</translation>
    </message>
    <message>
        <source>With the prepayments</source>
        <translation>Mit Sondertilgungen</translation>
    </message>
    <message>
        <source>Without the prepayments</source>
        <translation>Ohne Sondertilgungen</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>No schedule to chart.</source>
        <translation>Kein Tilgungsplan für das Diagramm.</translation>
    </message>
    <message>
        <source>The balance goes from %1 to %2 and the loan is paid off in %3, with %4 of interest in all.</source>
        <translation>Die Restschuld beträgt anfangs %1 und am Ende %2; das Darlehen ist %3 getilgt, mit insgesamt %4 Zinsen.</translation>
    </message>
    <message>
        <source>Without the extra payment it is paid off in %1, with %2 of interest in all.</source>
        <translation>Ohne Sondertilgung ist es %1 getilgt, mit insgesamt %2 Zinsen.</translation>
    </message>
    <message>
        <source>The bars show the interest and principal paid in each loan year.</source>
        <translation>Die Balken zeigen die Zinsen und die Tilgung jedes Darlehensjahres.</translation>
    </message>
    <message>
        <source>%1: from %2 to %3, paid off in %4, with %5 of interest in all.</source>
        <translation>%1: von %2 auf %3, getilgt %4, mit insgesamt %5 Zinsen.</translation>
    </message>
    <message>
        <source>The balance of each schedule over time.</source>
        <translation>Die Restschuld jedes Tilgungsplans im Zeitverlauf.</translation>
    </message>
    <message>
        <source>Without the prepayments it is paid off in %1, with %2 of interest in all.</source>
        <translation>Ohne Sondertilgungen ist es %1 getilgt, mit insgesamt %2 Zinsen.</translation>
    </message>
    <message>
        <source>Dashed lines mark the rate changes: %1.</source>
        <translation>Gestrichelte Linien markieren die Zinsänderungen: %1.</translation>
    </message>
    <message>
        <source>Dotted lines mark the lump sums: %1.</source>
        <translation>Gepunktete Linien markieren die Einmalzahlungen: %1.</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>Below the table</source>
        <translation>Unter der Tabelle</translation>
    </message>
    <message>
        <source>Beside the table</source>
        <translation>Neben der Tabelle</translation>
    </message>
    <message>
        <source>On a tab</source>
        <translation>Auf einem Reiter</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Cha&amp;rt</source>
        <translation>Dia&amp;gramm</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest paid so far</source>
        <translation>Bisher gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Interest in loan year %1</source>
        <translation>Zinsen im Darlehensjahr %1</translation>
    </message>
    <message>
        <source>Principal in loan year %1</source>
        <translation>Tilgung im Darlehensjahr %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ChartRenderer</name>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>No schedule to chart</source>
        <translation>Kein Tilgungsplan für das Diagramm</translation>
    </message>
    <message>
        <source>Balance over time</source>
        <translation>Restschuld im Zeitverlauf</translation>
    </message>
    <message>
        <source>Paid in each loan year</source>
        <translation>Gezahlt in jedem Darlehensjahr</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Balance chart</source>
        <translation>Diagramm der Restschuld</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Getilgt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Insgesamt gezahlt</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen insgesamt</translation>
    </message>
    <message>
        <source>Months vs. first</source>
        <translation>Monate ggü. erstem</translation>
    </message>
    <message>
        <source>Total paid vs. first</source>
        <translation>Gezahlt ggü. erstem</translation>
    </message>
    <message>
        <source>Interest vs. first</source>
        <translation>Zinsen ggü. erstem</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Szenario %1</translation>
    </message>
    <message>
        <source>%1 at %2 over %3</source>
        <translation>%1 zu %2 über %3</translation>
    </message>
    <message>
        <source>%1, %2 extra</source>
        <translation>%1, %2 extra</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, ab %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Zahlweise</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Verzinsung</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Scenarios - Quorvane</source>
        <translation>Szenarien vergleichen - Quorvane</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>Als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Balance curves</source>
        <translation>Restschuldkurven</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Szenarien</translation>
    </message>
    <message>
        <source>Saved the comparison to %1</source>
        <translation>Vergleich gespeichert unter %1</translation>
    </message>
    <message>
        <source>Removed %1; no scenarios left</source>
        <translation>%1 entfernt; keine Szenarien mehr</translation>
    </message>
    <message>
        <source>Removed %1; 1 scenario left</source>
        <translation>%1 entfernt; 1 Szenario bleibt</translation>
    </message>
    <message>
        <source>Removed %1; %2 scenarios left</source>
        <translation>%1 entfernt; %2 Szenarien bleiben</translation>
    </message>
</context>
<context>
    <name>CurrentPrinter</name>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Die Datei %1 ist schon vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>DeferredParts</name>
    <message>
        <source>This command is not available: a part of Quorvane could not be loaded (%1). Reinstalling Quorvane may repair it.</source>
        <translation>Dieser Befehl ist nicht verfügbar: Ein Teil von Quorvane konnte nicht geladen werden (%1). Eine Neuinstallation von Quorvane kann das beheben.</translation>
    </message>
</context>
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive entertainment.  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>HINWEIS:  Die Berechnungen von Quorvane sind Näherungswerte und dienen allein Ihrer Unterhaltung.  Obwohl wir uns um genaue Berechnungen bemüht haben,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>übernehmen wir  KEINE GEWÄHR,  weder ausdrücklich noch stillschweigend, für ihre Richtigkeit oder ihre Eignung für Ihre Finanzfrage.</translation>
    </message>
    <message>
        <source>Please check with your own financial advisor before making any financial decision.</source>
        <translation>Bitte fragen Sie Ihren Finanzberater, bevor Sie eine finanzielle Entscheidung treffen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DisplayFailureGuard</name>
    <message>
        <source>quorvane: cannot open a display (%1)
</source>
        <translation>quorvane: Es kann keine Anzeige geöffnet werden (%1)
</translation>
    </message>
</context>
<context>
    <name>DownloadTarget</name>
    <message>
        <source>The file was replaced while it was being saved.</source>
        <translation>Die Datei wurde ersetzt, während sie gespeichert wurde.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>The help file could not be found. Quorvane looked for it here:
</source>
        <translation>Die Hilfedatei wurde nicht gefunden. Quorvane hat hier gesucht:
</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Quorvane-Hilfe (englisch)</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The help file %1 holds no help pages.</source>
        <translation>Die Hilfedatei %1 enthält keine Hilfeseiten.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Geben Sie die ersten Buchstaben des gesuchten Worts ein (englisch):</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Quorvane Help - %1</source>
        <translation>Quorvane-Hilfe (englisch) - %1</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>Help index</source>
        <translation>Index der Hilfe</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Im Index der Hilfe suchen</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Inhalt und Index</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>The server closed the connection without answering.</source>
        <translation>Der Server hat die Verbindung ohne Antwort geschlossen.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>Die Verbindung wurde geschlossen, bevor die ganze Antwort angekommen war.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk is longer than announced).</source>
        <translation>Die Antwort des Servers ist nicht so gegliedert, wie sie angibt (ein Block ist länger als angekündigt).</translation>
    </message>
    <message>
        <source>The server&apos;s answer began with more than %1 KiB of headers.</source>
        <translation>Die Antwort des Servers begann mit mehr als %1 KiB Kopfzeilen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk&apos;s size line runs on).</source>
        <translation>Die Antwort des Servers ist nicht so gegliedert, wie sie angibt (die Größenzeile eines Blocks endet nicht).</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not HTTP.</source>
        <translation>Die Antwort des Servers ist kein HTTP.</translation>
    </message>
    <message>
        <source>The server&apos;s answer has a malformed header line.</source>
        <translation>Die Antwort des Servers hat eine fehlerhafte Kopfzeile.</translation>
    </message>
    <message>
        <source>The server sent its answer in a transfer encoding this program does not read (%1).</source>
        <translation>Der Server hat seine Antwort in einer Übertragungskodierung gesendet, die dieses Programm nicht liest (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer names an invalid length.</source>
        <translation>Die Antwort des Servers nennt eine ungültige Länge.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk&apos;s size is not a number).</source>
        <translation>Die Antwort des Servers ist nicht so gegliedert, wie sie angibt (die Größe eines Blocks ist keine Zahl).</translation>
    </message>
</context>
<context>
    <name>InfoWindowStyle</name>
    <message>
        <source>Alt+C</source>
        <extracomment>The key that presses a Close button, whose caption shows no letter.</extracomment>
        <translation>Alt+S</translation>
    </message>
</context>
<context>
    <name>InputMemory</name>
    <message>
        <source>they give no table</source>
        <translation>sie ergeben keine Tabelle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Put back the inputs, mode and increments of a first start, and forget the remembered windows, folders and comparison?</source>
        <translation>Eingaben, Modus und Schrittweiten wie beim ersten Start wiederherstellen und die gemerkten Fenster, Ordner und den Vergleich vergessen?</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Term in years</source>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Interest rate in percent</source>
        <translation>Zinssatz in Prozent</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Was die Tabelle zeigt</translation>
    </message>
    <message>
        <source>Leaving the box or pressing Enter works out the table.</source>
        <translation>Beim Verlassen des Felds oder mit der Eingabetaste wird die Tabelle berechnet.</translation>
    </message>
</context>
<context>
    <name>LaunchCheck</name>
    <message>
        <source>quorvane (Quorvane) %1
%2
</source>
        <translation>quorvane (Quorvane) %1
%2
</translation>
    </message>
    <message>
        <source>quorvane: cannot open a display (no DISPLAY or WAYLAND_DISPLAY is set); start it in a desktop session, or on a virtual display with xvfb-run quorvane
</source>
        <translation>quorvane: Es kann keine Anzeige geöffnet werden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie es in einer Desktop-Sitzung oder auf einer virtuellen Anzeige mit xvfb-run quorvane
</translation>
    </message>
    <message>
        <source>quorvane: argument &apos;%1&apos;: unexpected argument (see --help)
</source>
        <translation>quorvane: Argument &apos;%1&apos;: unerwartetes Argument (siehe --help)
</translation>
    </message>
    <message>
        <source>quorvane: option &apos;%1&apos;: missing value
</source>
        <translation>quorvane: Option &apos;%1&apos;: Wert fehlt
</translation>
    </message>
    <message>
        <source>quorvane: option &apos;%1&apos;: unknown option (see --help)
</source>
        <translation>quorvane: Option &apos;%1&apos;: unbekannte Option (siehe --help)
</translation>
    </message>
    <message>
        <source>Usage: quorvane [OPTION]...
Open the Quorvane loan calculator window.

  -h, --help          show this help and exit
  --version           show the version and exit
  --reset             start with the inputs, mode and increments of a first
                      start, forgetting the remembered ones, the windows&apos;
                      places, the folders and the comparison
  -platform NAME      Qt&apos;s window system: xcb, wayland, offscreen ... (as
                      QT_QPA_PLATFORM sets it)
  -display DISPLAY    the X display to open (as DISPLAY sets it)

Qt&apos;s other options, such as -style and -reverse, work as Qt documents them.

Exit status: 0 when the window is closed, 1 when no display can be opened, 2
for an unknown option or an argument.
</source>
        <translation>Aufruf: quorvane [OPTION]...
Öffnet das Fenster des Kreditrechners Quorvane.

  -h, --help          diese Hilfe zeigen und beenden
  --version           die Version zeigen und beenden
  --reset             mit den Eingaben, dem Modus und den Schrittweiten eines
                      ersten Starts beginnen und die gemerkten, die Plätze der
                      Fenster, die Ordner und den Vergleich vergessen
  -platform NAME      Qts Fenstersystem: xcb, wayland, offscreen ... (wie
                      QT_QPA_PLATFORM es setzt)
  -display DISPLAY    die zu öffnende X-Anzeige (wie DISPLAY sie setzt)

Qts weitere Optionen wie -style und -reverse wirken wie von Qt beschrieben.

Rückgabewert: 0, wenn das Fenster geschlossen wird, 1, wenn keine Anzeige
geöffnet werden kann, 2 bei einer unbekannten Option oder einem Argument.
</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Dr&amp;uckereinrichtung...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Brindlecote on the Web</source>
        <translation>&amp;Brindlecote im Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Vorschlagsbox</translation>
    </message>
    <message>
        <source>Contact Brindlecote by &amp;Email</source>
        <translation>Brindlecote per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt (englisch)</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen (englisch)...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Benutzung der Hilfe (englisch)</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischen Support per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Nach &amp;Updates suchen ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über Quorvane...</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>&amp;Haftungsausschluss...</translation>
    </message>
    <message>
        <source>Payment &amp;Schedule...</source>
        <translation>&amp;Tilgungsplan...</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source>Co&amp;mpare Scenarios...</source>
        <translation>Szenarien &amp;vergleichen...</translation>
    </message>
    <message>
        <source>Add to Co&amp;mparison</source>
        <translation>Zum &amp;Vergleich hinzufügen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quorvane %1</source>
        <translation>Quorvane %1</translation>
    </message>
    <message>
        <source>    Welcome to Brindlecote Software&apos;s Quorvane</source>
        <translation>    Willkommen bei Quorvane von Brindlecote Software</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Die Anzahl der Jahre muss zwischen 1 und 999 liegen.</translation>
    </message>
    <message>
        <source>Saved the chart to %1</source>
        <translation>Tabelle gespeichert unter %1</translation>
    </message>
    <message>
        <source>Some remembered settings could not be used and were reset</source>
        <translation>Einige gespeicherte Einstellungen konnten nicht verwendet werden und wurden zurückgesetzt</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ModeDescription</name>
    <message>
        <source>PMT (P &amp; I)</source>
        <translation>Rate (Z &amp; T)</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Betrag / Zins</translation>
    </message>
    <message>
        <source>Grid is displaying Payment Amounts</source>
        <translation>Die Tabelle zeigt Monatsraten</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der Monatsraten</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Rate / Zins</translation>
    </message>
    <message>
        <source>Grid is displaying Loan Amounts</source>
        <translation>Die Tabelle zeigt Darlehensbeträge</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabelle der Darlehensbeträge</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Betrag / Rate</translation>
    </message>
    <message>
        <source>Grid is displaying Interest Rates</source>
        <translation>Die Tabelle zeigt Zinssätze</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabelle der Zinssätze</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit (Mon.)</translation>
    </message>
    <message>
        <source>Grid is displaying Term in Months</source>
        <translation>Die Tabelle zeigt Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabelle der Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zins</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Monatsrate:</translation>
    </message>
</context>
<context>
    <name>NumericEdit</name>
    <message>
        <source>This box takes whole numbers only.</source>
        <translation>Dieses Feld nimmt nur ganze Zahlen.</translation>
    </message>
    <message>
        <source>This number has its decimal separator already.</source>
        <translation>Diese Zahl hat ihr Dezimaltrennzeichen schon.</translation>
    </message>
</context>
<context>
    <name>PageNumberLabel</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PartsModule</name>
    <message>
        <source>%1 belongs to another version of Quorvane</source>
        <translation>%1 gehört zu einer anderen Version von Quorvane</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
</context>
<context>
    <name>PaymentChart</name>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive</source>
        <translation>HINWEIS:  Die Berechnungen von Quorvane sind Näherungswerte und dienen allein Ihrer Unterhaltung.</translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation>Obwohl wir uns um genaue Berechnungen bemüht haben, übernehmen wir KEINE GEWÄHR, weder ausdrücklich</translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation>noch stillschweigend, für ihre Richtigkeit oder ihre Eignung für Ihre Finanzfrage.  Bitte fragen Sie Ihren Finanzberater,</translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation>bevor Sie über einen Kredit entscheiden.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Gedruckt am </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Print Preview - Quorvane</source>
        <translation>Druckvorschau - Quorvane</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Passt die ganze Seite in das Fenster ein</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100%</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> Seiten&amp;breite</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Passt die Seitenbreite in das Fenster ein</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Druckt das Dokument</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Zeigt die vorige Seite</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Zeigt die nächste Seite</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page Up and Page Down turn the pages, Home and End go to the first and the last, the arrow keys move the page.</source>
        <translation>Bild auf und Bild ab blättern, Pos1 und Ende springen zur ersten und letzten Seite, die Pfeiltasten verschieben die Seite.</translation>
    </message>
</context>
<context>
    <name>PrinterSetupCommand</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The chart of the table always prints in portrait, on one page: on small paper it is scaled down to fit. Payment schedules print in the orientation and the pages chosen here.</source>
        <translation>Die Tabelle wird immer im Hochformat auf einer Seite gedruckt; auf kleinem Papier wird sie passend verkleinert. Tilgungspläne werden in der hier gewählten Ausrichtung und mit den hier gewählten Seiten gedruckt.</translation>
    </message>
</context>
<context>
    <name>ProductPageReader</name>
    <message>
        <source>No usable product page address is set.</source>
        <translation>Es ist keine brauchbare Adresse der Produktseite eingestellt.</translation>
    </message>
    <message>
        <source>Reading the product information ...</source>
        <translation>Die Produktinformationen werden gelesen ...</translation>
    </message>
    <message>
        <source>Reading the product information was cancelled.</source>
        <translation>Das Lesen der Produktinformationen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The product information did not arrive within %1 seconds.</source>
        <translation>Die Produktinformationen sind nicht innerhalb von %1 Sekunden eingetroffen.</translation>
    </message>
    <message>
        <source>The product page was redirected more than %1 times in a row.</source>
        <translation>Die Produktseite wurde mehr als %1-mal hintereinander umgeleitet.</translation>
    </message>
    <message>
        <source>The product page redirects to an unusable address. %1</source>
        <translation>Die Produktseite leitet auf eine unbrauchbare Adresse um. %1</translation>
    </message>
    <message>
        <source>The product page at the secure address %1 redirects to the insecure %2.</source>
        <translation>Die Produktseite unter der sicheren Adresse %1 leitet auf die unsichere Adresse %2 um.</translation>
    </message>
    <message>
        <source>The product page redirects in a loop back to %1.</source>
        <translation>Die Produktseite leitet im Kreis zurück auf %1 um.</translation>
    </message>
    <message>
        <source>No update is available. The installed version %1 is up to date.</source>
        <translation>Es ist kein Update verfügbar. Die installierte Version %1 ist aktuell.</translation>
    </message>
    <message>
        <source>Version %1 is available. Would you like to read about it first?</source>
        <translation>Version %1 ist verfügbar. Möchten Sie zuerst mehr darüber lesen?</translation>
    </message>
    <message>
        <source>The information cannot be read. %1</source>
        <translation>Die Informationen können nicht gelesen werden. %1</translation>
    </message>
    <message>
        <source>Reading the information ...</source>
        <translation>Die Informationen werden gelesen ...</translation>
    </message>
    <message>
        <source>The information did not arrive within %1 seconds.</source>
        <translation>Die Informationen sind nicht innerhalb von %1 Sekunden eingetroffen.</translation>
    </message>
    <message>
        <source>Would you like to download version %1 now?</source>
        <translation>Möchten Sie Version %1 jetzt herunterladen?</translation>
    </message>
    <message>
        <source>The update cannot be downloaded. %1</source>
        <translation>Das Update kann nicht heruntergeladen werden. %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Das Update wird heruntergeladen ...</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified: %1.
It was discarded and will not be started. Nothing was saved as
%2</source>
        <translation>Das heruntergeladene Update konnte nicht geprüft werden: %1.
Es wurde verworfen und wird nicht gestartet. Unter folgendem Namen wurde nichts gespeichert:
%2</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. Would you like to install it now?</source>
        <translation>Das Update wurde heruntergeladen und geprüft. Möchten Sie es jetzt installieren?</translation>
    </message>
    <message>
        <source>The update %1 could not be started.</source>
        <translation>Das Update %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Version %1 is available, but this copy of the program cannot verify an update: %2.
Nothing was downloaded.</source>
        <translation>Version %1 ist verfügbar, aber diese Kopie des Programms kann kein Update prüfen: %2.
Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link. The update is never saved through a link; please choose another name.</source>
        <translation>%1 ist eine symbolische Verknüpfung. Das Update wird nie über eine Verknüpfung gespeichert; bitte wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>ReadMeWindow</name>
    <message>
        <source>%1 - Online Information</source>
        <translation>%1 - Online-Informationen</translation>
    </message>
    <message>
        <source>[The rest of the text is not shown: %L1 more characters.]</source>
        <translation>[Der Rest des Textes wird nicht angezeigt: %L1 weitere Zeichen.]</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Print Setup asks for pages %1 to %2, but the printout has only 1 page.</source>
        <translation>In der Druckereinrichtung sind die Seiten %1 bis %2 gewählt, der Ausdruck hat aber nur 1 Seite.</translation>
    </message>
    <message>
        <source>Print Setup asks for pages %1 to %2, but the printout has only %3 pages.</source>
        <translation>In der Druckereinrichtung sind die Seiten %1 bis %2 gewählt, der Ausdruck hat aber nur %3 Seiten.</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>ScheduleReport</name>
    <message>
        <source>Printed at </source>
        <translation>Gedruckt am </translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Loan:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Monatsrate:</translation>
    </message>
    <message>
        <source>&amp;Extra monthly payment:</source>
        <translation>Monatliche &amp;Sondertilgung:</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Erste Rate:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>Als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>The extra payment &quot;%1&quot; is not an amount that can be used.</source>
        <translation>Die Sondertilgung „%1“ ist kein verwendbarer Betrag.</translation>
    </message>
    <message>
        <source>The extra payment must be 0 or more.</source>
        <translation>Die Sondertilgung muss 0 oder mehr betragen.</translation>
    </message>
    <message>
        <source>The amounts of this schedule grow too large to be worked out.</source>
        <translation>Die Beträge dieses Tilgungsplans werden zu groß, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>This schedule cannot be worked out: %1.</source>
        <translation>Dieser Tilgungsplan lässt sich nicht berechnen: %1.</translation>
    </message>
    <message>
        <source>1 payment</source>
        <translation>1 Rate</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 Raten</translation>
    </message>
    <message>
        <source>%1, %2 paid in all, %3 of it interest; paid off %4</source>
        <translation>%1, insgesamt %2 gezahlt, davon %3 Zinsen; getilgt %4</translation>
    </message>
    <message>
        <source>Paid off in the same month, saving %1 in interest</source>
        <translation>Im selben Monat getilgt, %1 Zinsen gespart</translation>
    </message>
    <message>
        <source>Paid off 1 month early, saving %1 in interest</source>
        <translation>1 Monat früher getilgt, %1 Zinsen gespart</translation>
    </message>
    <message>
        <source>Paid off %1 months early, saving %2 in interest</source>
        <translation>%1 Monate früher getilgt, %2 Zinsen gespart</translation>
    </message>
    <message>
        <source>Loan: %1    Rate: %2    Term: %3    Payment: %4</source>
        <translation>Darlehensbetrag: %1    Zinssatz: %2    Laufzeit: %3    Monatsrate: %4</translation>
    </message>
    <message>
        <source>Extra monthly payment: %1</source>
        <translation>Monatliche Sondertilgung: %1</translation>
    </message>
    <message>
        <source>First payment: %1</source>
        <translation>Erste Rate: %1</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>The schedule could not be printed: %1</source>
        <translation>Der Tilgungsplan konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>&amp;Show chart:</source>
        <translation>Diagramm an&amp;zeigen:</translation>
    </message>
    <message>
        <source>Export Ch&amp;art...</source>
        <translation>Diagr&amp;amm exportieren...</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Saved the schedule to %1</source>
        <translation>Tilgungsplan gespeichert unter %1</translation>
    </message>
    <message>
        <source>Add to Co&amp;mparison</source>
        <translation>Zum Ver&amp;gleich hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Extra payment:</source>
        <translation>&amp;Sondertilgung:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Payment per period: %1; APR: %2; effective annual rate: %3</source>
        <translation>Rate je Zahlung: %1; effektiver Jahreszins: %2; Jahreszins bei Zinseszins: %3</translation>
    </message>
    <message>
        <source>Payments: %1    Compounding: %2    Fees: %3    APR: %4</source>
        <translation>Zahlweise: %1    Verzinsung: %2    Gebühren: %3    Effektiver Jahreszins: %4</translation>
    </message>
    <message>
        <source>Paid off with as many payments, saving %1 in interest</source>
        <translation>Mit ebenso vielen Raten getilgt, %1 Zinsen gespart</translation>
    </message>
    <message>
        <source>Paid off 1 payment early, saving %1 in interest</source>
        <translation>1 Rate früher getilgt, %1 Zinsen gespart</translation>
    </message>
    <message>
        <source>Paid off %1 payments early, saving %2 in interest</source>
        <translation>%1 Raten früher getilgt, %2 Zinsen gespart</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Sondertilgung: %1</translation>
    </message>
    <message>
        <source>Saved the chart to %1</source>
        <translation>Diagramm gespeichert unter %1</translation>
    </message>
    <message>
        <source>Payment Schedule: %1 at %2 for %3</source>
        <translation>Tilgungsplan: %1 zu %2 über %3</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>The last payment would fall after 31 December 9999: choose an earlier first payment.</source>
        <translation>Die letzte Rate fiele nach dem 31. Dezember 9999: Wählen Sie eine frühere erste Rate.</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>the signature is valid</source>
        <translation>die Signatur ist gültig</translation>
    </message>
    <message>
        <source>the product page carries no signature for it</source>
        <translation>die Produktseite enthält keine Signatur dafür</translation>
    </message>
    <message>
        <source>this copy of the program has no key to check updates with</source>
        <translation>diese Programmkopie hat keinen Schlüssel zum Prüfen von Updates</translation>
    </message>
    <message>
        <source>the signature on the product page is malformed</source>
        <translation>die Signatur auf der Produktseite ist fehlerhaft</translation>
    </message>
    <message>
        <source>the program&apos;s update key is malformed</source>
        <translation>der Update-Schlüssel des Programms ist fehlerhaft</translation>
    </message>
    <message>
        <source>the signature does not match the file, its version and its run parameters</source>
        <translation>die Signatur passt nicht zur Datei, ihrer Version und ihren Startparametern</translation>
    </message>
    <message>
        <source>it is signed for a version that is not newer than this one</source>
        <translation>es ist für eine Version signiert, die nicht neuer als diese ist</translation>
    </message>
</context>
<context>
    <name>StepTables</name>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Schrittweite Darlehensbetrag</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Schrittweite Zinssatz</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Schrittweite Rate</translation>
    </message>
</context>
<context>
    <name>TableCommands</name>
    <message>
        <source>Only the cells inside the table have a payment schedule.</source>
        <translation>Nur die Zellen innerhalb der Tabelle haben einen Tilgungsplan.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its loan amount is 0 or less.</source>
        <translation>Diese Zelle hat keinen Tilgungsplan: ihr Darlehensbetrag ist 0 oder weniger.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its payment is 0.00 or less.</source>
        <translation>Diese Zelle hat keinen Tilgungsplan: ihre Rate ist 0,00 oder weniger.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its term is 0 years.</source>
        <translation>Diese Zelle hat keinen Tilgungsplan: ihre Laufzeit ist 0 Jahre.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its payment never repays the loan.</source>
        <translation>Diese Zelle hat keinen Tilgungsplan: mit ihrer Rate wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its term is longer than 999 years.</source>
        <translation>Diese Zelle hat keinen Tilgungsplan: ihre Laufzeit ist länger als 999 Jahre.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its amounts are too large to be worked out to the cent.</source>
        <translation>Diese Zelle hat keinen Tilgungsplan: ihre Beträge sind zu groß, um sie centgenau zu berechnen.</translation>
    </message>
    <message>
        <source>This scenario cannot be compared: %1.</source>
        <translation>Dieses Szenario kann nicht verglichen werden: %1.</translation>
    </message>
    <message>
        <source>Saved the table to %1</source>
        <translation>Tabelle gespeichert unter %1</translation>
    </message>
</context>
<context>
    <name>TermsPanel</name>
    <message>
        <source>Loan terms</source>
        <translation>Kreditbedingungen</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Einmalzahlungen</translation>
    </message>
    <message>
        <source>Payment no. or date</source>
        <translation>Rate Nr. oder Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Add lump s&amp;um</source>
        <translation>Ein&amp;malzahlung hinzufügen</translation>
    </message>
    <message>
        <source>Remove lump sum</source>
        <translation>Einmalzahlung entfernen</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>From payment no. or date</source>
        <translation>Ab Rate Nr. oder Datum</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Zinssatz (%)</translation>
    </message>
    <message>
        <source>Add &amp;rate change</source>
        <translation>Zinsände&amp;rung hinzufügen</translation>
    </message>
    <message>
        <source>Remove rate change</source>
        <translation>Zinsänderung entfernen</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>Zahl&amp;weise:</translation>
    </message>
    <message>
        <source>Compou&amp;nding:</source>
        <translation>Verzi&amp;nsung:</translation>
    </message>
    <message>
        <source>First payment &amp;day:</source>
        <translation>Erster Zahl&amp;ungstag:</translation>
    </message>
    <message>
        <source>Fees at c&amp;losing:</source>
        <translation>A&amp;bschlussgebühren:</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Semimonthly (1st and 15th)</source>
        <translation>Halbmonatlich (1. und 15.)</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Zweiwöchentlich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Zweiwöchentlich beschleunigt</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Wöchentlich beschleunigt</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Each payment period</source>
        <translation>Je Zahlungsperiode</translation>
    </message>
    <message>
        <source>Lump sum %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Einmalzahlung %1: „%2“ ist weder eine Ratennummer noch ein Datum.</translation>
    </message>
    <message>
        <source>Lump sum %1: the payment must be one of the schedule&apos;s, from 1 to %2.</source>
        <translation>Einmalzahlung %1: Die Rate muss eine des Tilgungsplans sein, von 1 bis %2.</translation>
    </message>
    <message>
        <source>Lump sum %1: &quot;%2&quot; is not an amount that can be used.</source>
        <translation>Einmalzahlung %1: „%2“ ist kein verwendbarer Betrag.</translation>
    </message>
    <message>
        <source>Lump sum %1: the amount must be greater than 0.</source>
        <translation>Einmalzahlung %1: Der Betrag muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Rate change %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Zinsänderung %1: „%2“ ist weder eine Ratennummer noch ein Datum.</translation>
    </message>
    <message>
        <source>Rate change %1: a new rate starts with one of the payments from 2 to %2.</source>
        <translation>Zinsänderung %1: Ein neuer Zinssatz beginnt mit einer der Raten 2 bis %2.</translation>
    </message>
    <message>
        <source>Rate change %1: &quot;%2&quot; is not a rate that can be used.</source>
        <translation>Zinsänderung %1: „%2“ ist kein verwendbarer Zinssatz.</translation>
    </message>
    <message>
        <source>Semimonthly payments fall on the 1st and the 15th: the first payment day must be one of them.</source>
        <translation>Halbmonatliche Raten sind am 1. und 15. fällig: Der erste Zahlungstag muss einer davon sein.</translation>
    </message>
    <message>
        <source>The fees &quot;%1&quot; are not an amount that can be used.</source>
        <translation>Die Gebühren „%1“ sind kein verwendbarer Betrag.</translation>
    </message>
    <message>
        <source>The fees must be 0 or more and less than the loan.</source>
        <translation>Die Gebühren müssen mindestens 0 und kleiner als der Kredit sein.</translation>
    </message>
</context>
<context>
    <name>ToolbarPanel</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe (englisch)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Suggestion page</source>
        <translation>Vorschlagsseite</translation>
    </message>
    <message>
        <source>Support e-mail</source>
        <translation>Support-E-Mail</translation>
    </message>
    <message>
        <source>Suggestion e-mail</source>
        <translation>Vorschlags-E-Mail</translation>
    </message>
</context>
<context>
    <name>UpdateCenter</name>
    <message>
        <source>Status Unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Brindlecote Software Update Center</source>
        <translation>Brindlecote Software Update-Center</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Dieses Programm</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Anwendung:</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Erstellungsdatum</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Update-Status:  unbekannt</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>New Version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Online-Infos:</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Retrieve Update</source>
        <translation>Update abrufen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Informationen</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <extracomment>The key that presses Retrieve Update, whose caption shows no letter.</extracomment>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Quorvane-Logo</translation>
    </message>
</context>
<context>
    <name>UpdateSaveDialog</name>
    <message>
        <source>Save the Update As</source>
        <translation>Update speichern unter</translation>
    </message>
</context>
<context>
    <name>WebAddressPolicy</name>
    <message>
        <source>No address was given.</source>
        <translation>Es wurde keine Adresse angegeben.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not an http:// or https:// web address.</source>
        <translation>Die Adresse „%1“ ist keine Webadresse mit http:// oder https://.</translation>
    </message>
    <message>
        <source>The server redirected to &quot;%1&quot;, which is not an http:// or https:// web address.</source>
        <translation>Der Server hat auf „%1“ umgeleitet, keine Webadresse mit http:// oder https://.</translation>
    </message>
    <message>
        <source>The server redirected from a secure address to the insecure &quot;%1&quot;.</source>
        <translation>Der Server hat von einer sicheren Adresse auf die unsichere Adresse „%1“ umgeleitet.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; contains a backslash (\); the parts of a web address are separated by &quot;/&quot;.</source>
        <translation>Die Adresse „%1“ enthält einen umgekehrten Schrägstrich (\); die Teile einer Webadresse werden durch „/“ getrennt.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; names no server.</source>
        <translation>Die Adresse „%1“ nennt keinen Server.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid web address (%2).</source>
        <translation>Die Adresse „%1“ ist keine gültige Webadresse (%2).</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3.</source>
        <translation>Der Server hat für %3 mit %1 %2 geantwortet.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes allowed.</source>
        <translation>%1 ist größer als die erlaubten %2 Byte.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The server redirected %1 without naming where to.</source>
        <translation>Der Server hat %1 umgeleitet, ohne ein Ziel zu nennen.</translation>
    </message>
    <message>
        <source>The server redirected %1 more than %2 times.</source>
        <translation>Der Server hat %1 mehr als %2-mal umgeleitet.</translation>
    </message>
    <message>
        <source>The server did not answer for %1 seconds at %2.</source>
        <translation>Der Server unter %2 hat %1 Sekunden lang nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 did not arrive in time.</source>
        <translation>%1 ist nicht rechtzeitig eingetroffen.</translation>
    </message>
    <message>
        <source>%1 made no progress for %2 seconds: less than %3 KiB arrived.</source>
        <translation>%1 kam %2 Sekunden lang nicht voran: weniger als %3 KiB kamen an.</translation>
    </message>
    <message>
        <source>The data from %1 could not be written: %2</source>
        <translation>Die Daten von %1 konnten nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), though it was asked for it uncompressed.</source>
        <translation>Der Server hat %1 komprimiert gesendet (%2), obwohl es unkomprimiert angefordert wurde.</translation>
    </message>
</context>
<context>
    <name>WebRequestWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 KiB</source>
        <translation>%1 von %2 KiB</translation>
    </message>
    <message>
        <source>%1 KiB received</source>
        <translation>%1 KiB empfangen</translation>
    </message>
</context>
<context>
    <name>WindowGeometry</name>
    <message>
        <source>not the place of a window</source>
        <translation>keine Fensterposition</translation>
    </message>
</context>
</TS>
