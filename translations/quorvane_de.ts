<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorvane, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Brindlecote Software specializes in the development of financial calculators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our clients include banks, real estate firms and agents, mortgage lenders,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>financial publishers and other software companies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> We invite you to visit our website at,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and explore the other freeware and shareware financial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calculators which are available for you to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> We also invite you to contact us with any questions or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suggestions you might have about Brindlecote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software and our financial calculators.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppErrorHandler</name>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan amount is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The term in years is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interest rate is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monthly payment is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrentPrinter</name>
    <message>
        <source>Print to PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive entertainment.  While effort was made to ensure the accuracy of these calculations,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check with your own financial advisor before making any financial decision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayFailureGuard</name>
    <message>
        <source>quorvane: cannot open a display (%1)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>The help file could not be found. Quorvane looked for it here:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quorvane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 holds no help pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Help - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HyperlinkLabel</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoWindowStyle</name>
    <message>
        <source>Alt+C</source>
        <extracomment>The key that presses a Close button, whose caption shows no letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Calculate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving the box or pressing Enter works out the table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchCheck</name>
    <message>
        <source>Usage: quorvane [OPTION]...
Open the Quorvane loan calculator window.

  -h, --help          show this help and exit
  --version           show the version and exit
  -platform NAME      Qt&apos;s window system: xcb, wayland, offscreen ... (as
                      QT_QPA_PLATFORM sets it)
  -display DISPLAY    the X display to open (as DISPLAY sets it)

Qt&apos;s other options, such as -style and -reverse, work as Qt documents them.

Exit status: 0 when the window is closed, 1 when no display can be opened.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorvane (Quorvane) %1
%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quorvane: cannot open a display (no DISPLAY or WAYLAND_DISPLAY is set); start it in a desktop session, or on a virtual display with xvfb-run quorvane
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Brindlecote on the Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Brindlecote by &amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quorvane %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Welcome to Brindlecote Software&apos;s Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeDescription</name>
    <message>
        <source>PMT (P &amp; I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid is displaying Payment Amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid is displaying Loan Amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid is displaying Interest Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid is displaying Term in Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentChart</name>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Print Preview - Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up and Page Down turn the pages, Home and End go to the first and the last, the arrow keys move the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterSetupCommand</name>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductPageReader</name>
    <message>
        <source>No usable product page address is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the product information ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the product information was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product information did not arrive within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product page was redirected more than %1 times in a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product page redirects to an unusable address. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product page at the secure address %1 redirects to the insecure %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product page redirects in a loop back to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update is available. The installed version %1 is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available. Would you like to read about it first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information cannot be read. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the information ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information did not arrive within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to download version %1 now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update cannot be downloaded. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded update could not be verified: %1.
It was discarded and will not be started. Nothing was saved as
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. Would you like to install it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadMeWindow</name>
    <message>
        <source>%1 - Online Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>the signature is valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the product page carries no signature for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this copy of the program has no key to check updates with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature on the product page is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s update key is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature does not match the file, its version and its run parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is signed for a version that is not newer than this one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpreadGridAccessible</name>
    <message>
        <source>Spread table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepTables</name>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarPanel</name>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCenter</name>
    <message>
        <source>Status Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindlecote Software Update Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Info failed due to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+R</source>
        <extracomment>The key that presses Retrieve Update, whose caption shows no letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateSaveDialog</name>
    <message>
        <source>Save the Update As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebAddressPolicy</name>
    <message>
        <source>No address was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not an http:// or https:// web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected to &quot;%1&quot;, which is not an http:// or https:// web address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected from a secure address to the insecure &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; contains a backslash (\); the parts of a web address are separated by &quot;/&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; names no server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid web address (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>The transfer was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data from %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected %1 without naming where to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server redirected %1 more than %2 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer for %1 seconds at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not arrive in time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebRequestWindow</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB received</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
