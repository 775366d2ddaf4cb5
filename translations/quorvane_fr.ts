<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorvane, %1</source>
        <translation>À propos de Quorvane, %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> Brindlecote Software specializes in the development of financial calculators.</source>
        <translation> Brindlecote Software est spécialisée dans les calculatrices financières.</translation>
    </message>
    <message>
        <source>Our clients include banks, real estate firms and agents, mortgage lenders,</source>
        <translation>Nos clients : banques, agences et agents immobiliers, prêteurs,</translation>
    </message>
    <message>
        <source>financial publishers and other software companies.</source>
        <translation>éditeurs financiers et éditeurs de logiciels.</translation>
    </message>
    <message>
        <source> We invite you to visit our website at,</source>
        <translation> Visitez notre site Web à l&apos;adresse</translation>
    </message>
    <message>
        <source>and explore the other freeware and shareware financial</source>
        <translation>et découvrez nos autres calculatrices financières,</translation>
    </message>
    <message>
        <source>calculators which are available for you to download.</source>
        <translation>gratuites ou en shareware, à télécharger.</translation>
    </message>
    <message>
        <source> We also invite you to contact us with any questions or</source>
        <translation> N&apos;hésitez pas à nous écrire pour toute question</translation>
    </message>
    <message>
        <source>suggestions you might have about Brindlecote</source>
        <translation>ou suggestion au sujet de Brindlecote Software</translation>
    </message>
    <message>
        <source>Software and our financial calculators.  </source>
        <translation>et de nos calculatrices financières.  </translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Ouvre le site Web de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Écrit un e-mail à l&apos;éditeur</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Logo de Quorvane</translation>
    </message>
</context>
<context>
    <name>AppErrorHandler</name>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Les valeurs saisies ne permettent pas
<byte value="xd"/>de calculer des résultats valables.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Une erreur non identifiée s&apos;est produite.</translation>
    </message>
    <message>
        <source>The loan amount is not a number.</source>
        <translation>Le montant du prêt n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The term in years is not a number.</source>
        <translation>La durée en années n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The interest rate is not a number.</source>
        <translation>Le taux d&apos;intérêt n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The monthly payment is not a number.</source>
        <translation>La mensualité n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The loan amount is missing.</source>
        <translation>Le montant du prêt manque.</translation>
    </message>
    <message>
        <source>The term in years is missing.</source>
        <translation>La durée en années manque.</translation>
    </message>
    <message>
        <source>The interest rate is missing.</source>
        <translation>Le taux d’intérêt manque.</translation>
    </message>
    <message>
        <source>The monthly payment is missing.</source>
        <translation>La mensualité manque.</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>it is not a settings file</source>
        <translation>ce n’est pas un fichier de réglages</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>quorvane: the settings file %1 is ignored: %2
</source>
        <translation>quorvane : le fichier de réglages %1 est ignoré : %2
</translation>
    </message>
    <message>
        <source>quorvane: the setting %1 in %2 is ignored: %3
</source>
        <translation>quorvane : le réglage %1 de %2 est ignoré : %3
</translation>
    </message>
    <message>
        <source>not an increment from 0 to %1</source>
        <translation>pas un pas de 0 à %1</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>elle dépasse %1 caractères</translation>
    </message>
    <message>
        <source>%1 is not a mode</source>
        <translation>%1 n’est pas un mode de calcul</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 n’est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>the loan of the last schedule is damaged</source>
        <translation>le prêt du dernier échéancier est endommagé</translation>
    </message>
    <message>
        <source>%1 is not an amount in cents</source>
        <translation>%1 n’est pas un montant en centimes</translation>
    </message>
    <message>
        <source>%1 is not a month from 1900-01 to 9999-12</source>
        <translation>%1 n’est pas un mois de 1900-01 à 9999-12</translation>
    </message>
    <message>
        <source>only the first %1 scenarios are read</source>
        <translation>seuls les %1 premiers scénarios sont lus</translation>
    </message>
    <message>
        <source>the list is damaged; %1 of its scenarios are read</source>
        <translation>la liste est endommagée ; %1 de ses scénarios sont lus</translation>
    </message>
    <message>
        <source>%1 is not a value of this term</source>
        <translation>%1 n&apos;est pas une valeur valable ici</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <source>With the extra payment</source>
        <translation>Avec le remboursement anticipé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Without the extra payment</source>
        <translation>Sans le remboursement anticipé</translation>
    </message>
    <message>
        <source>With the prepayments</source>
        <translation>Avec les remboursements anticipés</translation>
    </message>
    <message>
        <source>Without the prepayments</source>
        <translation>Sans les remboursements anticipés</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>No schedule to chart.</source>
        <translation>Aucun échéancier à représenter.</translation>
    </message>
    <message>
        <source>The balance goes from %1 to %2 and the loan is paid off in %3, with %4 of interest in all.</source>
        <translation>Le capital restant dû passe de %1 à %2 et le prêt est remboursé en %3, avec %4 d’intérêts au total.</translation>
    </message>
    <message>
        <source>Without the extra payment it is paid off in %1, with %2 of interest in all.</source>
        <translation>Sans le remboursement anticipé, il est remboursé en %1, avec %2 d’intérêts au total.</translation>
    </message>
    <message>
        <source>The bars show the interest and principal paid in each loan year.</source>
        <translation>Les barres montrent les intérêts et le capital amorti de chaque année du prêt.</translation>
    </message>
    <message>
        <source>%1: from %2 to %3, paid off in %4, with %5 of interest in all.</source>
        <translation>%1 : de %2 à %3, remboursé en %4, avec %5 d’intérêts au total.</translation>
    </message>
    <message>
        <source>The balance of each schedule over time.</source>
        <translation>Le capital restant dû de chaque échéancier au fil du temps.</translation>
    </message>
    <message>
        <source>Without the prepayments it is paid off in %1, with %2 of interest in all.</source>
        <translation>Sans les remboursements anticipés, il est remboursé en %1, avec %2 d’intérêts au total.</translation>
    </message>
    <message>
        <source>Dashed lines mark the rate changes: %1.</source>
        <translation>Des lignes en tirets marquent les changements de taux : %1.</translation>
    </message>
    <message>
        <source>Dotted lines mark the lump sums: %1.</source>
        <translation>Des lignes pointillées marquent les versements ponctuels : %1.</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exporter le graphique</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d’écrire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>Below the table</source>
        <translation>Sous le tableau</translation>
    </message>
    <message>
        <source>Beside the table</source>
        <translation>À côté du tableau</translation>
    </message>
    <message>
        <source>On a tab</source>
        <translation>Dans un onglet</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>Cha&amp;rt</source>
        <translation>Graphi&amp;que</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Interest paid so far</source>
        <translation>Intérêts payés à ce jour</translation>
    </message>
    <message>
        <source>Interest in loan year %1</source>
        <translation>Intérêts de l’année %1 du prêt</translation>
    </message>
    <message>
        <source>Principal in loan year %1</source>
        <translation>Capital amorti l’année %1 du prêt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ChartRenderer</name>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital amorti</translation>
    </message>
    <message>
        <source>No schedule to chart</source>
        <translation>Aucun échéancier à représenter</translation>
    </message>
    <message>
        <source>Balance over time</source>
        <translation>Capital restant dû au fil du temps</translation>
    </message>
    <message>
        <source>Paid in each loan year</source>
        <translation>Payé chaque année du prêt</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Balance chart</source>
        <translation>Graphique du capital restant dû</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Remboursé en</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Months vs. first</source>
        <translation>Mois par rapport au 1er</translation>
    </message>
    <message>
        <source>Total paid vs. first</source>
        <translation>Total payé par rapport au 1er</translation>
    </message>
    <message>
        <source>Interest vs. first</source>
        <translation>Intérêts par rapport au 1er</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Scénario %1</translation>
    </message>
    <message>
        <source>%1 at %2 over %3</source>
        <translation>%1 à %2 sur %3</translation>
    </message>
    <message>
        <source>%1, %2 extra</source>
        <translation>%1, %2 en plus</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, dès %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Fréquence des échéances</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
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
        <translation>Comparer des scénarios - Quorvane</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Vers la &amp;gauche</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Vers la &amp;droite</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Balance curves</source>
        <translation>Courbes du solde</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <source>Saved the comparison to %1</source>
        <translation>Comparaison enregistrée dans %1</translation>
    </message>
    <message>
        <source>Removed %1; no scenarios left</source>
        <translation>%1 supprimé ; plus aucun scénario</translation>
    </message>
    <message>
        <source>Removed %1; 1 scenario left</source>
        <translation>%1 supprimé ; il reste 1 scénario</translation>
    </message>
    <message>
        <source>Removed %1; %2 scenarios left</source>
        <translation>%1 supprimé ; il reste %2 scénarios</translation>
    </message>
</context>
<context>
    <name>CurrentPrinter</name>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>DeferredParts</name>
    <message>
        <source>This command is not available: a part of Quorvane could not be loaded (%1). Reinstalling Quorvane may repair it.</source>
        <translation>Cette commande n’est pas disponible : une partie de Quorvane n’a pas pu être chargée (%1). Réinstaller Quorvane peut y remédier.</translation>
    </message>
</context>
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive entertainment.  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>REMARQUE :  les calculs de Quorvane sont approximatifs et fournis à titre indicatif uniquement.  Malgré le soin apporté à leur exactitude,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>ils ne font l&apos;objet d&apos;AUCUNE GARANTIE,  expresse ou implicite, quant à leur exactitude ou leur pertinence pour votre situation financière.</translation>
    </message>
    <message>
        <source>Please check with your own financial advisor before making any financial decision.</source>
        <translation>Consultez votre conseiller financier avant de prendre toute décision financière.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DisplayFailureGuard</name>
    <message>
        <source>quorvane: cannot open a display (%1)
</source>
        <translation>quorvane : impossible d&apos;ouvrir un écran (%1)
</translation>
    </message>
</context>
<context>
    <name>DownloadTarget</name>
    <message>
        <source>The file was replaced while it was being saved.</source>
        <translation>Le fichier a été remplacé pendant son enregistrement.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d’écrire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>The help file could not be found. Quorvane looked for it here:
</source>
        <translation>Le fichier d&apos;aide est introuvable. Quorvane l&apos;a cherché ici :
</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Aide de Quorvane (en anglais)</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1 : %2</translation>
    </message>
    <message>
        <source>The help file %1 holds no help pages.</source>
        <translation>Le fichier d&apos;aide %1 ne contient aucune page.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Tapez les premières lettres du mot cherché (en anglais) :</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Quorvane Help - %1</source>
        <translation>Aide de Quorvane (en anglais) - %1</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Sommaire de l’aide</translation>
    </message>
    <message>
        <source>Help index</source>
        <translation>Index de l’aide</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Rechercher dans l’index de l’aide</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Sommaire et index</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>The server closed the connection without answering.</source>
        <translation>Le serveur a fermé la connexion sans répondre.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>La connexion a été fermée avant que toute la réponse soit arrivée.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk is longer than announced).</source>
        <translation>La réponse du serveur n’est pas découpée comme elle l’annonce (un bloc est plus long qu’annoncé).</translation>
    </message>
    <message>
        <source>The server&apos;s answer began with more than %1 KiB of headers.</source>
        <translation>La réponse du serveur commençait par plus de %1 Kio d’en-têtes.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk&apos;s size line runs on).</source>
        <translation>La réponse du serveur n’est pas découpée comme elle l’annonce (la ligne de taille d’un bloc ne finit pas).</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not HTTP.</source>
        <translation>La réponse du serveur n’est pas du HTTP.</translation>
    </message>
    <message>
        <source>The server&apos;s answer has a malformed header line.</source>
        <translation>La réponse du serveur contient une ligne d’en-tête mal formée.</translation>
    </message>
    <message>
        <source>The server sent its answer in a transfer encoding this program does not read (%1).</source>
        <translation>Le serveur a envoyé sa réponse dans un codage de transfert que ce programme ne lit pas (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer names an invalid length.</source>
        <translation>La réponse du serveur indique une longueur non valide.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk&apos;s size is not a number).</source>
        <translation>La réponse du serveur n’est pas découpée comme elle l’annonce (la taille d’un bloc n’est pas un nombre).</translation>
    </message>
</context>
<context>
    <name>InfoWindowStyle</name>
    <message>
        <source>Alt+C</source>
        <extracomment>The key that presses a Close button, whose caption shows no letter.</extracomment>
        <translation>Alt+F</translation>
    </message>
</context>
<context>
    <name>InputMemory</name>
    <message>
        <source>they give no table</source>
        <translation>elles ne donnent aucun tableau</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Put back the inputs, mode and increments of a first start, and forget the remembered windows, folders and comparison?</source>
        <translation>Rétablir les saisies, le mode et les pas d’un premier démarrage, et oublier les fenêtres, dossiers et la comparaison mémorisés ?</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Calculate:</source>
        <translation>Calculer :</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Term in years</source>
        <translation>Durée en années</translation>
    </message>
    <message>
        <source>Interest rate in percent</source>
        <translation>Taux d&apos;intérêt en pour cent</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Ce que le tableau affiche</translation>
    </message>
    <message>
        <source>Leaving the box or pressing Enter works out the table.</source>
        <translation>Quitter le champ ou appuyer sur Entrée calcule le tableau.</translation>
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
        <translation>quorvane : impossible d&apos;ouvrir un écran (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; lancez-le dans une session de bureau, ou sur un écran virtuel avec xvfb-run quorvane
</translation>
    </message>
    <message>
        <source>quorvane: argument &apos;%1&apos;: unexpected argument (see --help)
</source>
        <translation>quorvane: argument &apos;%1&apos; : argument inattendu (voir --help)
</translation>
    </message>
    <message>
        <source>quorvane: option &apos;%1&apos;: missing value
</source>
        <translation>quorvane: option &apos;%1&apos; : valeur manquante
</translation>
    </message>
    <message>
        <source>quorvane: option &apos;%1&apos;: unknown option (see --help)
</source>
        <translation>quorvane: option &apos;%1&apos; : option inconnue (voir --help)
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
        <translation>Usage : quorvane [OPTION]...
Ouvre la fenêtre du calculateur de prêt Quorvane.

  -h, --help          afficher cette aide et quitter
  --version           afficher la version et quitter
  --reset             démarrer avec les saisies, le mode et les pas d&apos;un premier
                      démarrage, en oubliant ceux mémorisés, la place des
                      fenêtres, les dossiers et la comparaison
  -platform NOM       système de fenêtres de Qt : xcb, wayland, offscreen ...
                      (comme le définit QT_QPA_PLATFORM)
  -display ÉCRAN      l&apos;écran X à ouvrir (comme le définit DISPLAY)

Les autres options de Qt, comme -style et -reverse, agissent comme Qt les
documente.

Code de sortie : 0 quand la fenêtre est fermée, 1 quand aucun écran ne peut
être ouvert, 2 pour une option inconnue ou un argument.
</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Brindlecote on the Web</source>
        <translation>&amp;Brindlecote sur le Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>Boîte à &amp;idées</translation>
    </message>
    <message>
        <source>Contact Brindlecote by &amp;Email</source>
        <translation>Contacter Brindlecote par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Envoyer des suggestions</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contacter le &amp;support technique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire (en anglais)</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide (en anglais)...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide (en anglais)</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Support technique par &amp;e-mail</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Rechercher des &amp;mises à jour ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Quorvane...</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>&amp;Avertissement...</translation>
    </message>
    <message>
        <source>Payment &amp;Schedule...</source>
        <translation>É&amp;chéancier...</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>&amp;Exporter le tableau...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copier le tableau</translation>
    </message>
    <message>
        <source>Co&amp;mpare Scenarios...</source>
        <translation>Co&amp;mparer des scénarios...</translation>
    </message>
    <message>
        <source>Add to Co&amp;mparison</source>
        <translation>Ajouter à la co&amp;mparaison</translation>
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
        <translation>    Bienvenue dans Quorvane de Brindlecote Software</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>Le nombre d&apos;années doit être compris entre 1 et 999.</translation>
    </message>
    <message>
        <source>Saved the chart to %1</source>
        <translation>Tableau enregistré dans %1</translation>
    </message>
    <message>
        <source>Some remembered settings could not be used and were reset</source>
        <translation>Certains réglages mémorisés n’ont pas pu être utilisés et ont été réinitialisés</translation>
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
        <translation>Mensualité</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Prêt / Taux</translation>
    </message>
    <message>
        <source>Grid is displaying Payment Amounts</source>
        <translation>Le tableau affiche des mensualités</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Mens. / Taux</translation>
    </message>
    <message>
        <source>Grid is displaying Loan Amounts</source>
        <translation>Le tableau affiche des montants de prêt</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tableau des montants de prêt</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Prêt / Mens.</translation>
    </message>
    <message>
        <source>Grid is displaying Interest Rates</source>
        <translation>Le tableau affiche des taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tableau des taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Durée (mois)</translation>
    </message>
    <message>
        <source>Grid is displaying Term in Months</source>
        <translation>Le tableau affiche des durées en mois</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tableau des durées en mois</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Montant du prêt :</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d&apos;intérêt :</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Mens.</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité :</translation>
    </message>
</context>
<context>
    <name>NumericEdit</name>
    <message>
        <source>This box takes whole numbers only.</source>
        <translation>Ce champ n’accepte que des nombres entiers.</translation>
    </message>
    <message>
        <source>This number has its decimal separator already.</source>
        <translation>Ce nombre a déjà son séparateur décimal.</translation>
    </message>
</context>
<context>
    <name>PageNumberLabel</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>PartsModule</name>
    <message>
        <source>%1 belongs to another version of Quorvane</source>
        <translation>%1 appartient à une autre version de Quorvane</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 est introuvable</translation>
    </message>
</context>
<context>
    <name>PaymentChart</name>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive</source>
        <translation>REMARQUE :  les calculs de Quorvane sont approximatifs et fournis à titre indicatif uniquement.</translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation>Malgré le soin apporté à leur exactitude, ils ne font l&apos;objet d&apos;AUCUNE GARANTIE, expresse ou implicite,</translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation>quant à leur exactitude ou leur pertinence pour votre situation financière.  Consultez votre conseiller financier</translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation>avant de prendre toute décision d&apos;emprunt.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Imprimé le </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Print Preview - Quorvane</source>
        <translation>Aperçu avant impression - Quorvane</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Page 1 sur 1</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> Page &amp;entière</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Affiche la page entière dans la fenêtre</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Affiche la page en taille réelle</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> &amp;Largeur</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Ajuste la largeur de la page à la fenêtre</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimer</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Imprime le document</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Ferme l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Affiche la page précédente</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Affiche la page suivante</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page Up and Page Down turn the pages, Home and End go to the first and the last, the arrow keys move the page.</source>
        <translation>Page précédente et Page suivante tournent les pages, Début et Fin vont à la première et à la dernière, les flèches déplacent la page.</translation>
    </message>
</context>
<context>
    <name>PrinterSetupCommand</name>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The chart of the table always prints in portrait, on one page: on small paper it is scaled down to fit. Payment schedules print in the orientation and the pages chosen here.</source>
        <translation>Le tableau s’imprime toujours en portrait, sur une seule page ; sur un petit format de papier, il est réduit pour tenir. Les échéanciers s’impriment dans l’orientation et avec les pages choisies ici.</translation>
    </message>
</context>
<context>
    <name>ProductPageReader</name>
    <message>
        <source>No usable product page address is set.</source>
        <translation>Aucune adresse utilisable n&apos;est définie pour la page du produit.</translation>
    </message>
    <message>
        <source>Reading the product information ...</source>
        <translation>Lecture des informations sur le produit ...</translation>
    </message>
    <message>
        <source>Reading the product information was cancelled.</source>
        <translation>La lecture des informations sur le produit a été annulée.</translation>
    </message>
    <message>
        <source>The product information did not arrive within %1 seconds.</source>
        <translation>Les informations sur le produit ne sont pas arrivées en %1 secondes.</translation>
    </message>
    <message>
        <source>The product page was redirected more than %1 times in a row.</source>
        <translation>La page du produit a été redirigée plus de %1 fois de suite.</translation>
    </message>
    <message>
        <source>The product page redirects to an unusable address. %1</source>
        <translation>La page du produit redirige vers une adresse inutilisable. %1</translation>
    </message>
    <message>
        <source>The product page at the secure address %1 redirects to the insecure %2.</source>
        <translation>La page du produit à l&apos;adresse sécurisée %1 redirige vers l&apos;adresse non sécurisée %2.</translation>
    </message>
    <message>
        <source>The product page redirects in a loop back to %1.</source>
        <translation>La page du produit redirige en boucle vers %1.</translation>
    </message>
    <message>
        <source>No update is available. The installed version %1 is up to date.</source>
        <translation>Aucune mise à jour n&apos;est disponible. La version installée %1 est à jour.</translation>
    </message>
    <message>
        <source>Version %1 is available. Would you like to read about it first?</source>
        <translation>La version %1 est disponible. Voulez-vous d&apos;abord en savoir plus ?</translation>
    </message>
    <message>
        <source>The information cannot be read. %1</source>
        <translation>Impossible de lire les informations. %1</translation>
    </message>
    <message>
        <source>Reading the information ...</source>
        <translation>Lecture des informations ...</translation>
    </message>
    <message>
        <source>The information did not arrive within %1 seconds.</source>
        <translation>Les informations ne sont pas arrivées en %1 secondes.</translation>
    </message>
    <message>
        <source>Would you like to download version %1 now?</source>
        <translation>Voulez-vous télécharger la version %1 maintenant ?</translation>
    </message>
    <message>
        <source>The update cannot be downloaded. %1</source>
        <translation>Impossible de télécharger la mise à jour. %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Téléchargement de la mise à jour ...</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified: %1.
It was discarded and will not be started. Nothing was saved as
%2</source>
        <translation>La mise à jour téléchargée n&apos;a pas pu être vérifiée : %1.
Elle a été supprimée et ne sera pas lancée. Rien n&apos;a été enregistré sous
%2</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. Would you like to install it now?</source>
        <translation>La mise à jour a été téléchargée et vérifiée. Voulez-vous l&apos;installer maintenant ?</translation>
    </message>
    <message>
        <source>The update %1 could not be started.</source>
        <translation>Impossible de lancer la mise à jour %1.</translation>
    </message>
    <message>
        <source>Version %1 is available, but this copy of the program cannot verify an update: %2.
Nothing was downloaded.</source>
        <translation>La version %1 est disponible, mais cette copie du programme ne peut pas vérifier une mise à jour : %2.
Rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link. The update is never saved through a link; please choose another name.</source>
        <translation>%1 est un lien symbolique. La mise à jour n&apos;est jamais enregistrée à travers un lien ; veuillez choisir un autre nom.</translation>
    </message>
</context>
<context>
    <name>ReadMeWindow</name>
    <message>
        <source>%1 - Online Information</source>
        <translation>%1 - Informations en ligne</translation>
    </message>
    <message>
        <source>[The rest of the text is not shown: %L1 more characters.]</source>
        <translation>[La suite du texte n’est pas affichée : %L1 caractères de plus.]</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Print Setup asks for pages %1 to %2, but the printout has only 1 page.</source>
        <translation>La configuration de l’impression demande les pages %1 à %2, mais le document n’a qu’une page.</translation>
    </message>
    <message>
        <source>Print Setup asks for pages %1 to %2, but the printout has only %3 pages.</source>
        <translation>La configuration de l’impression demande les pages %1 à %2, mais le document n’a que %3 pages.</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital amorti</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ScheduleReport</name>
    <message>
        <source>Printed at </source>
        <translation>Imprimé le </translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Loan:</source>
        <translation>Montant du prêt :</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Taux :</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité :</translation>
    </message>
    <message>
        <source>&amp;Extra monthly payment:</source>
        <translation>&amp;Remboursement anticipé mensuel :</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Première échéance :</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>The extra payment &quot;%1&quot; is not an amount that can be used.</source>
        <translation>Le remboursement anticipé « %1 » n’est pas un montant utilisable.</translation>
    </message>
    <message>
        <source>The extra payment must be 0 or more.</source>
        <translation>Le remboursement anticipé doit être de 0 ou plus.</translation>
    </message>
    <message>
        <source>The amounts of this schedule grow too large to be worked out.</source>
        <translation>Les montants de cet échéancier deviennent trop grands pour être calculés.</translation>
    </message>
    <message>
        <source>This schedule cannot be worked out: %1.</source>
        <translation>Cet échéancier ne peut pas être calculé : %1.</translation>
    </message>
    <message>
        <source>1 payment</source>
        <translation>1 échéance</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 échéances</translation>
    </message>
    <message>
        <source>%1, %2 paid in all, %3 of it interest; paid off %4</source>
        <translation>%1, %2 payés au total, dont %3 d’intérêts ; remboursé en %4</translation>
    </message>
    <message>
        <source>Paid off in the same month, saving %1 in interest</source>
        <translation>Remboursé le même mois, avec %1 d’intérêts économisés</translation>
    </message>
    <message>
        <source>Paid off 1 month early, saving %1 in interest</source>
        <translation>Remboursé 1 mois plus tôt, avec %1 d’intérêts économisés</translation>
    </message>
    <message>
        <source>Paid off %1 months early, saving %2 in interest</source>
        <translation>Remboursé %1 mois plus tôt, avec %2 d’intérêts économisés</translation>
    </message>
    <message>
        <source>Loan: %1    Rate: %2    Term: %3    Payment: %4</source>
        <translation>Montant du prêt : %1    Taux : %2    Durée : %3    Mensualité : %4</translation>
    </message>
    <message>
        <source>Extra monthly payment: %1</source>
        <translation>Remboursement anticipé mensuel : %1</translation>
    </message>
    <message>
        <source>First payment: %1</source>
        <translation>Première échéance : %1</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>The schedule could not be printed: %1</source>
        <translation>L’échéancier n’a pas pu être imprimé : %1</translation>
    </message>
    <message>
        <source>&amp;Show chart:</source>
        <translation>Afficher le &amp;graphique :</translation>
    </message>
    <message>
        <source>Export Ch&amp;art...</source>
        <translation>Exporter le grap&amp;hique...</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Saved the schedule to %1</source>
        <translation>Échéancier enregistré dans %1</translation>
    </message>
    <message>
        <source>Add to Co&amp;mparison</source>
        <translation>Ajouter à la co&amp;mparaison</translation>
    </message>
    <message>
        <source>&amp;Extra payment:</source>
        <translation>&amp;Remboursement anticipé :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Payment per period: %1; APR: %2; effective annual rate: %3</source>
        <translation>Échéance par période : %1 ; TAEG : %2 ; taux annuel effectif : %3</translation>
    </message>
    <message>
        <source>Payments: %1    Compounding: %2    Fees: %3    APR: %4</source>
        <translation>Fréquence : %1    Capitalisation : %2    Frais : %3    TAEG : %4</translation>
    </message>
    <message>
        <source>Paid off with as many payments, saving %1 in interest</source>
        <translation>Remboursé avec autant d’échéances, avec %1 d’intérêts économisés</translation>
    </message>
    <message>
        <source>Paid off 1 payment early, saving %1 in interest</source>
        <translation>Remboursé 1 échéance plus tôt, avec %1 d’intérêts économisés</translation>
    </message>
    <message>
        <source>Paid off %1 payments early, saving %2 in interest</source>
        <translation>Remboursé %1 échéances plus tôt, avec %2 d’intérêts économisés</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Remboursement anticipé : %1</translation>
    </message>
    <message>
        <source>Saved the chart to %1</source>
        <translation>Graphique enregistré dans %1</translation>
    </message>
    <message>
        <source>Payment Schedule: %1 at %2 for %3</source>
        <translation>Échéancier : %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>The last payment would fall after 31 December 9999: choose an earlier first payment.</source>
        <translation>La dernière échéance tomberait après le 31 décembre 9999 : choisissez une première échéance plus tôt.</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>the signature is valid</source>
        <translation>la signature est valide</translation>
    </message>
    <message>
        <source>the product page carries no signature for it</source>
        <translation>la page du produit ne comporte aucune signature pour elle</translation>
    </message>
    <message>
        <source>this copy of the program has no key to check updates with</source>
        <translation>cette copie du programme n&apos;a pas de clé pour vérifier les mises à jour</translation>
    </message>
    <message>
        <source>the signature on the product page is malformed</source>
        <translation>la signature de la page du produit est mal formée</translation>
    </message>
    <message>
        <source>the program&apos;s update key is malformed</source>
        <translation>la clé de mise à jour du programme est mal formée</translation>
    </message>
    <message>
        <source>the signature does not match the file, its version and its run parameters</source>
        <translation>la signature ne correspond pas au fichier, à sa version et à ses paramètres de lancement</translation>
    </message>
    <message>
        <source>it is signed for a version that is not newer than this one</source>
        <translation>elle est signée pour une version qui n&apos;est pas plus récente que celle-ci</translation>
    </message>
</context>
<context>
    <name>StepTables</name>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Pas du montant du prêt</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Pas du taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Pas de la mensualité</translation>
    </message>
</context>
<context>
    <name>TableCommands</name>
    <message>
        <source>Only the cells inside the table have a payment schedule.</source>
        <translation>Seules les cellules à l’intérieur du tableau ont un échéancier.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its loan amount is 0 or less.</source>
        <translation>Cette cellule n’a pas d’échéancier : son montant du prêt est de 0 ou moins.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its payment is 0.00 or less.</source>
        <translation>Cette cellule n’a pas d’échéancier : sa mensualité est de 0,00 ou moins.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its term is 0 years.</source>
        <translation>Cette cellule n’a pas d’échéancier : sa durée est de 0 an.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its payment never repays the loan.</source>
        <translation>Cette cellule n’a pas d’échéancier : sa mensualité ne rembourse jamais le prêt.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its term is longer than 999 years.</source>
        <translation>Cette cellule n’a pas d’échéancier : sa durée dépasse 999 ans.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its amounts are too large to be worked out to the cent.</source>
        <translation>Cette cellule n’a pas d’échéancier : ses montants sont trop grands pour être calculés au centime près.</translation>
    </message>
    <message>
        <source>This scenario cannot be compared: %1.</source>
        <translation>Ce scénario ne peut pas être comparé : %1.</translation>
    </message>
    <message>
        <source>Saved the table to %1</source>
        <translation>Tableau enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>TermsPanel</name>
    <message>
        <source>Loan terms</source>
        <translation>Conditions du prêt</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Versements ponctuels</translation>
    </message>
    <message>
        <source>Payment no. or date</source>
        <translation>N° d’échéance ou date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Add lump s&amp;um</source>
        <translation>Ajouter un &amp;versement</translation>
    </message>
    <message>
        <source>Remove lump sum</source>
        <translation>Supprimer le versement</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>From payment no. or date</source>
        <translation>À partir de l’échéance n° ou date</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Add &amp;rate change</source>
        <translation>Ajouter un changement de ta&amp;ux</translation>
    </message>
    <message>
        <source>Remove rate change</source>
        <translation>Supprimer le changement de taux</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>Fréque&amp;nce :</translation>
    </message>
    <message>
        <source>Compou&amp;nding:</source>
        <translation>Capitalisati&amp;on :</translation>
    </message>
    <message>
        <source>First payment &amp;day:</source>
        <translation>&amp;Jour de la première échéance :</translation>
    </message>
    <message>
        <source>Fees at c&amp;losing:</source>
        <translation>Frai&amp;s de dossier :</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Semimonthly (1st and 15th)</source>
        <translation>Bimensuelle (1er et 15)</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Toutes les deux semaines, accélérée</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Hebdomadaire accélérée</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestrielle</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>Each payment period</source>
        <translation>À chaque échéance</translation>
    </message>
    <message>
        <source>Lump sum %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Versement %1 : « %2 » n’est ni un numéro d’échéance ni une date.</translation>
    </message>
    <message>
        <source>Lump sum %1: the payment must be one of the schedule&apos;s, from 1 to %2.</source>
        <translation>Versement %1 : l’échéance doit être l’une de celles de l’échéancier, de 1 à %2.</translation>
    </message>
    <message>
        <source>Lump sum %1: &quot;%2&quot; is not an amount that can be used.</source>
        <translation>Versement %1 : « %2 » n’est pas un montant utilisable.</translation>
    </message>
    <message>
        <source>Lump sum %1: the amount must be greater than 0.</source>
        <translation>Versement %1 : le montant doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Rate change %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Changement de taux %1 : « %2 » n’est ni un numéro d’échéance ni une date.</translation>
    </message>
    <message>
        <source>Rate change %1: a new rate starts with one of the payments from 2 to %2.</source>
        <translation>Changement de taux %1 : un nouveau taux commence à l’une des échéances de 2 à %2.</translation>
    </message>
    <message>
        <source>Rate change %1: &quot;%2&quot; is not a rate that can be used.</source>
        <translation>Changement de taux %1 : « %2 » n’est pas un taux utilisable.</translation>
    </message>
    <message>
        <source>Semimonthly payments fall on the 1st and the 15th: the first payment day must be one of them.</source>
        <translation>Les échéances bimensuelles tombent le 1er et le 15 : le jour de la première échéance doit être l’un d’eux.</translation>
    </message>
    <message>
        <source>The fees &quot;%1&quot; are not an amount that can be used.</source>
        <translation>Les frais « %1 » ne sont pas un montant utilisable.</translation>
    </message>
    <message>
        <source>The fees must be 0 or more and less than the loan.</source>
        <translation>Les frais doivent être d’au moins 0 et inférieurs au prêt.</translation>
    </message>
</context>
<context>
    <name>ToolbarPanel</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide (en anglais)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Suggestion page</source>
        <translation>Page de suggestions</translation>
    </message>
    <message>
        <source>Support e-mail</source>
        <translation>Courriel d’assistance</translation>
    </message>
    <message>
        <source>Suggestion e-mail</source>
        <translation>Courriel de suggestions</translation>
    </message>
</context>
<context>
    <name>UpdateCenter</name>
    <message>
        <source>Status Unknown</source>
        <translation>Statut inconnu</translation>
    </message>
    <message>
        <source>Brindlecote Software Update Center</source>
        <translation>Centre de mise à jour Brindlecote Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Application installée</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Application :</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Compilée le :</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Date de compilation</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Mise à jour :  inconnue</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Compilée le :</translation>
    </message>
    <message>
        <source>New Version:</source>
        <translation>Disponible :</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Infos en ligne :</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Retrieve Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Mise à jour trouvée</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <extracomment>The key that presses Retrieve Update, whose caption shows no letter.</extracomment>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Éditeur :</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Logo de Quorvane</translation>
    </message>
</context>
<context>
    <name>UpdateSaveDialog</name>
    <message>
        <source>Save the Update As</source>
        <translation>Enregistrer la mise à jour sous</translation>
    </message>
</context>
<context>
    <name>WebAddressPolicy</name>
    <message>
        <source>No address was given.</source>
        <translation>Aucune adresse n&apos;a été indiquée.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not an http:// or https:// web address.</source>
        <translation>L&apos;adresse « %1 » n&apos;est pas une adresse Web http:// ou https://.</translation>
    </message>
    <message>
        <source>The server redirected to &quot;%1&quot;, which is not an http:// or https:// web address.</source>
        <translation>Le serveur a redirigé vers « %1 », qui n&apos;est pas une adresse Web http:// ou https://.</translation>
    </message>
    <message>
        <source>The server redirected from a secure address to the insecure &quot;%1&quot;.</source>
        <translation>Le serveur a redirigé d&apos;une adresse sécurisée vers l&apos;adresse non sécurisée « %1 ».</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; contains a backslash (\); the parts of a web address are separated by &quot;/&quot;.</source>
        <translation>L&apos;adresse « %1 » contient une barre oblique inverse (\) ; les parties d&apos;une adresse Web sont séparées par « / ».</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; names no server.</source>
        <translation>L&apos;adresse « %1 » n&apos;indique aucun serveur.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid web address (%2).</source>
        <translation>L&apos;adresse « %1 » n&apos;est pas une adresse Web valide (%2).</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Le transfert a été annulé.</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3.</source>
        <translation>Le serveur a répondu %1 %2 pour %3.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes allowed.</source>
        <translation>%1 dépasse les %2 octets autorisés.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>The server redirected %1 without naming where to.</source>
        <translation>Le serveur a redirigé %1 sans indiquer vers où.</translation>
    </message>
    <message>
        <source>The server redirected %1 more than %2 times.</source>
        <translation>Le serveur a redirigé %1 plus de %2 fois.</translation>
    </message>
    <message>
        <source>The server did not answer for %1 seconds at %2.</source>
        <translation>Le serveur à %2 n&apos;a pas répondu pendant %1 secondes.</translation>
    </message>
    <message>
        <source>%1 did not arrive in time.</source>
        <translation>%1 n&apos;est pas arrivé à temps.</translation>
    </message>
    <message>
        <source>%1 made no progress for %2 seconds: less than %3 KiB arrived.</source>
        <translation>%1 n&apos;a pas progressé pendant %2 secondes : moins de %3 Kio sont arrivés.</translation>
    </message>
    <message>
        <source>The data from %1 could not be written: %2</source>
        <translation>Les données de %1 n’ont pas pu être écrites : %2</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), though it was asked for it uncompressed.</source>
        <translation>Le serveur a envoyé %1 compressé (%2), alors qu’il avait été demandé non compressé.</translation>
    </message>
</context>
<context>
    <name>WebRequestWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 KiB</source>
        <translation>%1 sur %2 Kio</translation>
    </message>
    <message>
        <source>%1 KiB received</source>
        <translation>%1 Kio reçus</translation>
    </message>
</context>
<context>
    <name>WindowGeometry</name>
    <message>
        <source>not the place of a window</source>
        <translation>pas la place d’une fenêtre</translation>
    </message>
</context>
</TS>
