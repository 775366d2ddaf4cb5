<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quorvane, %1</source>
        <translation>Acerca de Quorvane, %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> Brindlecote Software specializes in the development of financial calculators.</source>
        <translation> Brindlecote Software está especializada en calculadoras financieras.</translation>
    </message>
    <message>
        <source>Our clients include banks, real estate firms and agents, mortgage lenders,</source>
        <translation>Entre nuestros clientes hay bancos, inmobiliarias, agentes, entidades</translation>
    </message>
    <message>
        <source>financial publishers and other software companies.</source>
        <translation>hipotecarias, editoriales y empresas de software.</translation>
    </message>
    <message>
        <source> We invite you to visit our website at,</source>
        <translation> Le invitamos a visitar nuestra web,</translation>
    </message>
    <message>
        <source>and explore the other freeware and shareware financial</source>
        <translation>y a descubrir nuestras otras calculadoras</translation>
    </message>
    <message>
        <source>calculators which are available for you to download.</source>
        <translation>financieras gratuitas y shareware para descargar.</translation>
    </message>
    <message>
        <source> We also invite you to contact us with any questions or</source>
        <translation> También puede escribirnos con sus preguntas o</translation>
    </message>
    <message>
        <source>suggestions you might have about Brindlecote</source>
        <translation>sugerencias sobre Brindlecote Software y</translation>
    </message>
    <message>
        <source>Software and our financial calculators.  </source>
        <translation>nuestras calculadoras financieras.  </translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre la web del fabricante</translation>
    </message>
    <message>
        <source>Writes an e-mail to the maker</source>
        <translation>Escribe un correo al fabricante</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Logotipo de Quorvane</translation>
    </message>
</context>
<context>
    <name>AppErrorHandler</name>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Con los valores introducidos no se pueden
<byte value="xd"/>calcular resultados válidos.
<byte value="xd"/>
<byte value="xd"/>Vuelva a intentarlo con valores razonables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Se ha producido un error no identificado.</translation>
    </message>
    <message>
        <source>The loan amount is not a number.</source>
        <translation>El importe del préstamo no es un número.</translation>
    </message>
    <message>
        <source>The term in years is not a number.</source>
        <translation>El plazo en años no es un número.</translation>
    </message>
    <message>
        <source>The interest rate is not a number.</source>
        <translation>El tipo de interés no es un número.</translation>
    </message>
    <message>
        <source>The monthly payment is not a number.</source>
        <translation>La cuota mensual no es un número.</translation>
    </message>
    <message>
        <source>The loan amount is missing.</source>
        <translation>Falta el importe del préstamo.</translation>
    </message>
    <message>
        <source>The term in years is missing.</source>
        <translation>Falta el plazo en años.</translation>
    </message>
    <message>
        <source>The interest rate is missing.</source>
        <translation>Falta el tipo de interés.</translation>
    </message>
    <message>
        <source>The monthly payment is missing.</source>
        <translation>Falta la cuota mensual.</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>it is not a settings file</source>
        <translation>no es un archivo de configuración</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>quorvane: the settings file %1 is ignored: %2
</source>
        <translation>quorvane: se ignora el archivo de configuración %1: %2
</translation>
    </message>
    <message>
        <source>quorvane: the setting %1 in %2 is ignored: %3
</source>
        <translation>quorvane: se ignora el ajuste %1 de %2: %3
</translation>
    </message>
    <message>
        <source>not an increment from 0 to %1</source>
        <translation>no es un incremento de 0 a %1</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a mode</source>
        <translation>%1 no es un modo de cálculo</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>the loan of the last schedule is damaged</source>
        <translation>el préstamo del último plan de pagos está dañado</translation>
    </message>
    <message>
        <source>%1 is not an amount in cents</source>
        <translation>%1 no es un importe en céntimos</translation>
    </message>
    <message>
        <source>%1 is not a month from 1900-01 to 9999-12</source>
        <translation>%1 no es un mes de 1900-01 a 9999-12</translation>
    </message>
    <message>
        <source>only the first %1 scenarios are read</source>
        <translation>solo se leen los primeros %1 escenarios</translation>
    </message>
    <message>
        <source>the list is damaged; %1 of its scenarios are read</source>
        <translation>la lista está dañada; se leen %1 de sus escenarios</translation>
    </message>
    <message>
        <source>%1 is not a value of this term</source>
        <translation>%1 no es un valor válido aquí</translation>
    </message>
</context>
<context>
    <name>ChartData</name>
    <message>
        <source>With the extra payment</source>
        <translation>Con la amortización extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Without the extra payment</source>
        <translation>Sin la amortización extra</translation>
    </message>
    <message>
        <source>With the prepayments</source>
        <translation>Con las amortizaciones anticipadas</translation>
    </message>
    <message>
        <source>Without the prepayments</source>
        <translation>Sin las amortizaciones anticipadas</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>No schedule to chart.</source>
        <translation>No hay cuadro de amortización que representar.</translation>
    </message>
    <message>
        <source>The balance goes from %1 to %2 and the loan is paid off in %3, with %4 of interest in all.</source>
        <translation>El capital pendiente pasa de %1 a %2 y el préstamo queda pagado en %3, con %4 de intereses en total.</translation>
    </message>
    <message>
        <source>Without the extra payment it is paid off in %1, with %2 of interest in all.</source>
        <translation>Sin la amortización extra queda pagado en %1, con %2 de intereses en total.</translation>
    </message>
    <message>
        <source>The bars show the interest and principal paid in each loan year.</source>
        <translation>Las barras muestran los intereses y la amortización de cada año del préstamo.</translation>
    </message>
    <message>
        <source>%1: from %2 to %3, paid off in %4, with %5 of interest in all.</source>
        <translation>%1: de %2 a %3, pagado en %4, con %5 de intereses en total.</translation>
    </message>
    <message>
        <source>The balance of each schedule over time.</source>
        <translation>El capital pendiente de cada cuadro de amortización a lo largo del tiempo.</translation>
    </message>
    <message>
        <source>Without the prepayments it is paid off in %1, with %2 of interest in all.</source>
        <translation>Sin las amortizaciones anticipadas queda pagado en %1, con %2 de intereses en total.</translation>
    </message>
    <message>
        <source>Dashed lines mark the rate changes: %1.</source>
        <translation>Las líneas discontinuas marcan los cambios de tipo: %1.</translation>
    </message>
    <message>
        <source>Dotted lines mark the lump sums: %1.</source>
        <translation>Las líneas de puntos marcan los pagos únicos: %1.</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Chart</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>ChartPane</name>
    <message>
        <source>Below the table</source>
        <translation>Debajo de la tabla</translation>
    </message>
    <message>
        <source>Beside the table</source>
        <translation>Junto a la tabla</translation>
    </message>
    <message>
        <source>On a tab</source>
        <translation>En una pestaña</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>Cha&amp;rt</source>
        <translation>Gráfic&amp;o</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>Balance</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Interest paid so far</source>
        <translation>Intereses pagados hasta la fecha</translation>
    </message>
    <message>
        <source>Interest in loan year %1</source>
        <translation>Intereses del año %1 del préstamo</translation>
    </message>
    <message>
        <source>Principal in loan year %1</source>
        <translation>Amortización del año %1 del préstamo</translation>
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
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>No schedule to chart</source>
        <translation>No hay cuadro de amortización que representar</translation>
    </message>
    <message>
        <source>Balance over time</source>
        <translation>Capital pendiente a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Paid in each loan year</source>
        <translation>Pagado en cada año del préstamo</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>Balance chart</source>
        <translation>Gráfico del capital pendiente</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo de interés</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <translation>Amortización extra</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Primera cuota</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Liquidado en</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Months vs. first</source>
        <translation>Meses frente al primero</translation>
    </message>
    <message>
        <source>Total paid vs. first</source>
        <translation>Total pagado frente al primero</translation>
    </message>
    <message>
        <source>Interest vs. first</source>
        <translation>Intereses frente al primero</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Escenario %1</translation>
    </message>
    <message>
        <source>%1 at %2 over %3</source>
        <translation>%1 al %2 en %3</translation>
    </message>
    <message>
        <source>%1, %2 extra</source>
        <translation>%1, %2 extra</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, desde %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Frecuencia de pago</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalización</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Comisiones</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAE</translation>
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
        <translation>Comparar escenarios - Quorvane</translation>
    </message>
    <message>
        <source>Move &amp;Left</source>
        <translation>Mover a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Move &amp;Right</source>
        <translation>Mover a la &amp;derecha</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Balance curves</source>
        <translation>Curvas del saldo</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Escenarios</translation>
    </message>
    <message>
        <source>Saved the comparison to %1</source>
        <translation>Comparación guardada en %1</translation>
    </message>
    <message>
        <source>Removed %1; no scenarios left</source>
        <translation>%1 eliminado; no quedan escenarios</translation>
    </message>
    <message>
        <source>Removed %1; 1 scenario left</source>
        <translation>%1 eliminado; queda 1 escenario</translation>
    </message>
    <message>
        <source>Removed %1; %2 scenarios left</source>
        <translation>%1 eliminado; quedan %2 escenarios</translation>
    </message>
</context>
<context>
    <name>CurrentPrinter</name>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimir en un archivo PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to replace it?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>DeferredParts</name>
    <message>
        <source>This command is not available: a part of Quorvane could not be loaded (%1). Reinstalling Quorvane may repair it.</source>
        <translation>Esta orden no está disponible: no se pudo cargar una parte de Quorvane (%1). Reinstalar Quorvane puede repararlo.</translation>
    </message>
</context>
<context>
    <name>DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive entertainment.  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>NOTA:  Los cálculos de Quorvane son aproximados y se ofrecen solo a título orientativo.  Aunque hemos procurado que sean exactos,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>NO SE OFRECE NINGUNA GARANTÍA,  expresa o implícita, sobre su exactitud o su idoneidad para su caso financiero concreto.</translation>
    </message>
    <message>
        <source>Please check with your own financial advisor before making any financial decision.</source>
        <translation>Consulte a su asesor financiero antes de tomar cualquier decisión financiera.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DisplayFailureGuard</name>
    <message>
        <source>quorvane: cannot open a display (%1)
</source>
        <translation>quorvane: no se puede abrir una pantalla (%1)
</translation>
    </message>
</context>
<context>
    <name>DownloadTarget</name>
    <message>
        <source>The file was replaced while it was being saved.</source>
        <translation>El archivo fue reemplazado mientras se guardaba.</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>HelpService</name>
    <message>
        <source>The help file could not be found. Quorvane looked for it here:
</source>
        <translation>No se encuentra el archivo de ayuda. Quorvane lo ha buscado aquí:
</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Ayuda de Quorvane (en inglés)</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>No se encuentra el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2</source>
        <translation>No se puede abrir el archivo de ayuda %1: %2</translation>
    </message>
    <message>
        <source>The help file %1 holds no help pages.</source>
        <translation>El archivo de ayuda %1 no contiene páginas.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Escriba las primeras letras de la palabra que busca (en inglés):</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Quorvane Help - %1</source>
        <translation>Ayuda de Quorvane (en inglés) - %1</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Help index</source>
        <translation>Índice de la ayuda</translation>
    </message>
    <message>
        <source>Search the help index</source>
        <translation>Buscar en el índice de la ayuda</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Contents and index</source>
        <translation>Contenido e índice</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>The server closed the connection without answering.</source>
        <translation>El servidor cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>La conexión se cerró antes de que llegara toda la respuesta.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk is longer than announced).</source>
        <translation>La respuesta del servidor no está dividida como indica (un bloque es más largo de lo anunciado).</translation>
    </message>
    <message>
        <source>The server&apos;s answer began with more than %1 KiB of headers.</source>
        <translation>La respuesta del servidor empezaba con más de %1 KiB de encabezados.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk&apos;s size line runs on).</source>
        <translation>La respuesta del servidor no está dividida como indica (la línea de tamaño de un bloque no termina).</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not HTTP.</source>
        <translation>La respuesta del servidor no es HTTP.</translation>
    </message>
    <message>
        <source>The server&apos;s answer has a malformed header line.</source>
        <translation>La respuesta del servidor tiene una línea de encabezado mal formada.</translation>
    </message>
    <message>
        <source>The server sent its answer in a transfer encoding this program does not read (%1).</source>
        <translation>El servidor envió su respuesta en una codificación de transferencia que este programa no lee (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s answer names an invalid length.</source>
        <translation>La respuesta del servidor indica una longitud no válida.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not framed as it says (a chunk&apos;s size is not a number).</source>
        <translation>La respuesta del servidor no está dividida como indica (el tamaño de un bloque no es un número).</translation>
    </message>
</context>
<context>
    <name>InfoWindowStyle</name>
    <message>
        <source>Alt+C</source>
        <extracomment>The key that presses a Close button, whose caption shows no letter.</extracomment>
        <translation>Alt+C</translation>
    </message>
</context>
<context>
    <name>InputMemory</name>
    <message>
        <source>they give no table</source>
        <translation>no dan ninguna tabla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Put back the inputs, mode and increments of a first start, and forget the remembered windows, folders and comparison?</source>
        <translation>¿Restablecer los datos, el modo y los incrementos de un primer inicio y olvidar las ventanas, carpetas y la comparación recordados?</translation>
    </message>
</context>
<context>
    <name>InputPanel</name>
    <message>
        <source>Calculate:</source>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Term in years</source>
        <translation>Plazo en años</translation>
    </message>
    <message>
        <source>Interest rate in percent</source>
        <translation>Tipo de interés en porcentaje</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Lo que muestra la tabla</translation>
    </message>
    <message>
        <source>Leaving the box or pressing Enter works out the table.</source>
        <translation>Al salir del campo o pulsar Intro se calcula la tabla.</translation>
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
        <translation>quorvane: no se puede abrir una pantalla (no están definidas DISPLAY ni WAYLAND_DISPLAY); ejecútelo en una sesión de escritorio o en una pantalla virtual con xvfb-run quorvane
</translation>
    </message>
    <message>
        <source>quorvane: argument &apos;%1&apos;: unexpected argument (see --help)
</source>
        <translation>quorvane: argumento &apos;%1&apos;: argumento inesperado (véase --help)
</translation>
    </message>
    <message>
        <source>quorvane: option &apos;%1&apos;: missing value
</source>
        <translation>quorvane: opción &apos;%1&apos;: falta el valor
</translation>
    </message>
    <message>
        <source>quorvane: option &apos;%1&apos;: unknown option (see --help)
</source>
        <translation>quorvane: opción &apos;%1&apos;: opción desconocida (véase --help)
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
        <translation>Uso: quorvane [OPCIÓN]...
Abre la ventana de la calculadora de préstamos Quorvane.

  -h, --help          muestra esta ayuda y termina
  --version           muestra la versión y termina
  --reset             empieza con los datos, el modo y los incrementos de un
                      primer inicio y olvida los recordados, la posición de las
                      ventanas, las carpetas y la comparación
  -platform NOMBRE    sistema de ventanas de Qt: xcb, wayland, offscreen ...
                      (como lo fija QT_QPA_PLATFORM)
  -display PANTALLA   la pantalla X que se abre (como la fija DISPLAY)

Las demás opciones de Qt, como -style y -reverse, funcionan como documenta
Qt.

Estado de salida: 0 al cerrar la ventana, 1 si no se puede abrir ninguna
pantalla, 2 ante una opción desconocida o un argumento.
</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>&amp;Configurar impresión...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Brindlecote on the Web</source>
        <translation>&amp;Brindlecote en la Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Página de &amp;inicio</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Buzón de sugerencias</translation>
    </message>
    <message>
        <source>Contact Brindlecote by &amp;Email</source>
        <translation>Escribir a Brindlecote por &amp;correo</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Enviar sugerencias</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contactar con el &amp;soporte técnico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido (en inglés)</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Buscar en la ayuda (en inglés)...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Cómo &amp;usar la ayuda (en inglés)</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Soporte técnico por c&amp;orreo</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Buscar &amp;actualizaciones ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de Quorvane...</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>Aviso &amp;legal...</translation>
    </message>
    <message>
        <source>Payment &amp;Schedule...</source>
        <translation>Cuadro de &amp;amortización...</translation>
    </message>
    <message>
        <source>&amp;Export Table...</source>
        <translation>&amp;Exportar tabla...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar tabla</translation>
    </message>
    <message>
        <source>Co&amp;mpare Scenarios...</source>
        <translation>Co&amp;mparar escenarios...</translation>
    </message>
    <message>
        <source>Add to Co&amp;mparison</source>
        <translation>Añadir a la co&amp;mparación</translation>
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
        <translation>    Bienvenido a Quorvane de Brindlecote</translation>
    </message>
    <message>
        <source>The number of years must be between 1 and 999.</source>
        <translation>El número de años debe estar entre 1 y 999.</translation>
    </message>
    <message>
        <source>Saved the chart to %1</source>
        <translation>Tabla guardada en %1</translation>
    </message>
    <message>
        <source>Some remembered settings could not be used and were reset</source>
        <translation>Algunos ajustes guardados no se pudieron usar y se restablecieron</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ModeDescription</name>
    <message>
        <source>PMT (P &amp; I)</source>
        <translation>Cuota (C + I)</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Importe / Tipo</translation>
    </message>
    <message>
        <source>Grid is displaying Payment Amounts</source>
        <translation>La tabla muestra cuotas mensuales</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabla de cuotas mensuales</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Importes</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Cuota / Tipo</translation>
    </message>
    <message>
        <source>Grid is displaying Loan Amounts</source>
        <translation>La tabla muestra importes del préstamo</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabla de importes del préstamo</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Imp. / Cuota</translation>
    </message>
    <message>
        <source>Grid is displaying Interest Rates</source>
        <translation>La tabla muestra tipos de interés</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabla de tipos de interés</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Plazo (meses)</translation>
    </message>
    <message>
        <source>Grid is displaying Term in Months</source>
        <translation>La tabla muestra plazos en meses</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabla de plazos en meses</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Importe del préstamo:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Plazo:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Tipo de interés:</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Cuota mensual:</translation>
    </message>
</context>
<context>
    <name>NumericEdit</name>
    <message>
        <source>This box takes whole numbers only.</source>
        <translation>Este campo solo admite números enteros.</translation>
    </message>
    <message>
        <source>This number has its decimal separator already.</source>
        <translation>Este número ya tiene su separador decimal.</translation>
    </message>
</context>
<context>
    <name>PageNumberLabel</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>PartsModule</name>
    <message>
        <source>%1 belongs to another version of Quorvane</source>
        <translation>%1 pertenece a otra versión de Quorvane</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
</context>
<context>
    <name>PaymentChart</name>
    <message>
        <source>NOTE:  The calculations performed by Quorvane are approximate and provided solely for your interactive</source>
        <translation>NOTA:  Los cálculos de Quorvane son aproximados y se ofrecen solo a título orientativo.</translation>
    </message>
    <message>
        <source>entertainment.  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied,</source>
        <translation>Aunque hemos procurado que sean exactos, NO SE OFRECE NINGUNA GARANTÍA, expresa o implícita,</translation>
    </message>
    <message>
        <source>for the accuracy or applicability of this information to your particular financial question.  Please check with your own financial</source>
        <translation>sobre su exactitud o su idoneidad para su caso financiero concreto.  Consulte a su asesor financiero antes de tomar</translation>
    </message>
    <message>
        <source>advisor before making any loan decision.</source>
        <translation>cualquier decisión sobre un préstamo.</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Impreso el </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Print Preview - Quorvane</source>
        <translation>Vista previa de impresión - Quorvane</translation>
    </message>
    <message>
        <source>Page 1 of 1</source>
        <translation>Página 1 de 1</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> Página &amp;entera</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Ajusta la página entera a la ventana</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100%</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Muestra la página a tamaño real</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> &amp;Ancho</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Ajusta el ancho de la página a la ventana</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimir</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Imprime el documento</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Cierra la vista previa</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Muestra la página anterior</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Muestra la página siguiente</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Page Up and Page Down turn the pages, Home and End go to the first and the last, the arrow keys move the page.</source>
        <translation>Re Pág y Av Pág pasan las páginas, Inicio y Fin van a la primera y a la última, las flechas mueven la página.</translation>
    </message>
</context>
<context>
    <name>PrinterSetupCommand</name>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The chart of the table always prints in portrait, on one page: on small paper it is scaled down to fit. Payment schedules print in the orientation and the pages chosen here.</source>
        <translation>La tabla se imprime siempre en vertical, en una sola página; en papel pequeño se reduce para que quepa. Los cuadros de amortización se imprimen con la orientación y las páginas elegidas aquí.</translation>
    </message>
</context>
<context>
    <name>ProductPageReader</name>
    <message>
        <source>No usable product page address is set.</source>
        <translation>No hay configurada ninguna dirección válida de la página del producto.</translation>
    </message>
    <message>
        <source>Reading the product information ...</source>
        <translation>Leyendo la información del producto ...</translation>
    </message>
    <message>
        <source>Reading the product information was cancelled.</source>
        <translation>Se ha cancelado la lectura de la información del producto.</translation>
    </message>
    <message>
        <source>The product information did not arrive within %1 seconds.</source>
        <translation>La información del producto no ha llegado en %1 segundos.</translation>
    </message>
    <message>
        <source>The product page was redirected more than %1 times in a row.</source>
        <translation>La página del producto se ha redirigido más de %1 veces seguidas.</translation>
    </message>
    <message>
        <source>The product page redirects to an unusable address. %1</source>
        <translation>La página del producto redirige a una dirección no válida. %1</translation>
    </message>
    <message>
        <source>The product page at the secure address %1 redirects to the insecure %2.</source>
        <translation>La página del producto en la dirección segura %1 redirige a la dirección no segura %2.</translation>
    </message>
    <message>
        <source>The product page redirects in a loop back to %1.</source>
        <translation>La página del producto redirige en bucle a %1.</translation>
    </message>
    <message>
        <source>No update is available. The installed version %1 is up to date.</source>
        <translation>No hay ninguna actualización disponible. La versión instalada %1 está al día.</translation>
    </message>
    <message>
        <source>Version %1 is available. Would you like to read about it first?</source>
        <translation>La versión %1 está disponible. ¿Quiere leer primero más sobre ella?</translation>
    </message>
    <message>
        <source>The information cannot be read. %1</source>
        <translation>No se puede leer la información. %1</translation>
    </message>
    <message>
        <source>Reading the information ...</source>
        <translation>Leyendo la información ...</translation>
    </message>
    <message>
        <source>The information did not arrive within %1 seconds.</source>
        <translation>La información no ha llegado en %1 segundos.</translation>
    </message>
    <message>
        <source>Would you like to download version %1 now?</source>
        <translation>¿Quiere descargar ahora la versión %1?</translation>
    </message>
    <message>
        <source>The update cannot be downloaded. %1</source>
        <translation>No se puede descargar la actualización. %1</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Downloading the update ...</source>
        <translation>Descargando la actualización ...</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified: %1.
It was discarded and will not be started. Nothing was saved as
%2</source>
        <translation>No se ha podido verificar la actualización descargada: %1.
Se ha descartado y no se ejecutará. No se ha guardado nada como
%2</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. Would you like to install it now?</source>
        <translation>La actualización se ha descargado y verificado. ¿Quiere instalarla ahora?</translation>
    </message>
    <message>
        <source>The update %1 could not be started.</source>
        <translation>No se ha podido iniciar la actualización %1.</translation>
    </message>
    <message>
        <source>Version %1 is available, but this copy of the program cannot verify an update: %2.
Nothing was downloaded.</source>
        <translation>La versión %1 está disponible, pero esta copia del programa no puede verificar una actualización: %2.
No se ha descargado nada.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link. The update is never saved through a link; please choose another name.</source>
        <translation>%1 es un enlace simbólico. La actualización nunca se guarda a través de un enlace; elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>ReadMeWindow</name>
    <message>
        <source>%1 - Online Information</source>
        <translation>%1 - Información en línea</translation>
    </message>
    <message>
        <source>[The rest of the text is not shown: %L1 more characters.]</source>
        <translation>[El resto del texto no se muestra: %L1 caracteres más.]</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Print Setup asks for pages %1 to %2, but the printout has only 1 page.</source>
        <translation>En Configurar impresión se piden las páginas %1 a %2, pero el documento solo tiene 1 página.</translation>
    </message>
    <message>
        <source>Print Setup asks for pages %1 to %2, but the printout has only %3 pages.</source>
        <translation>En Configurar impresión se piden las páginas %1 a %2, pero el documento solo tiene %3 páginas.</translation>
    </message>
</context>
<context>
    <name>ScheduleModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Amortización extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital pendiente</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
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
        <translation>Impreso el </translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Loan:</source>
        <translation>Importe del préstamo:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Tipo de interés:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Plazo:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Cuota mensual:</translation>
    </message>
    <message>
        <source>&amp;Extra monthly payment:</source>
        <translation>Amortización &amp;extra mensual:</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Primera cuota:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Cerr&amp;ar</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>The extra payment &quot;%1&quot; is not an amount that can be used.</source>
        <translation>La amortización extra «%1» no es un importe válido.</translation>
    </message>
    <message>
        <source>The extra payment must be 0 or more.</source>
        <translation>La amortización extra debe ser 0 o más.</translation>
    </message>
    <message>
        <source>The amounts of this schedule grow too large to be worked out.</source>
        <translation>Los importes de este cuadro crecen demasiado para poder calcularse.</translation>
    </message>
    <message>
        <source>This schedule cannot be worked out: %1.</source>
        <translation>Este cuadro no se puede calcular: %1.</translation>
    </message>
    <message>
        <source>1 payment</source>
        <translation>1 cuota</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 cuotas</translation>
    </message>
    <message>
        <source>%1, %2 paid in all, %3 of it interest; paid off %4</source>
        <translation>%1, %2 pagados en total, %3 de ellos en intereses; liquidado en %4</translation>
    </message>
    <message>
        <source>Paid off in the same month, saving %1 in interest</source>
        <translation>Liquidado en el mismo mes, con un ahorro de %1 en intereses</translation>
    </message>
    <message>
        <source>Paid off 1 month early, saving %1 in interest</source>
        <translation>Liquidado 1 mes antes, con un ahorro de %1 en intereses</translation>
    </message>
    <message>
        <source>Paid off %1 months early, saving %2 in interest</source>
        <translation>Liquidado %1 meses antes, con un ahorro de %2 en intereses</translation>
    </message>
    <message>
        <source>Loan: %1    Rate: %2    Term: %3    Payment: %4</source>
        <translation>Importe: %1    Tipo: %2    Plazo: %3    Cuota: %4</translation>
    </message>
    <message>
        <source>Extra monthly payment: %1</source>
        <translation>Amortización extra mensual: %1</translation>
    </message>
    <message>
        <source>First payment: %1</source>
        <translation>Primera cuota: %1</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>The schedule could not be printed: %1</source>
        <translation>No se pudo imprimir el cuadro: %1</translation>
    </message>
    <message>
        <source>&amp;Show chart:</source>
        <translation>&amp;Mostrar gráfico:</translation>
    </message>
    <message>
        <source>Export Ch&amp;art...</source>
        <translation>Exportar &amp;gráfico...</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Saved the schedule to %1</source>
        <translation>Cuadro de amortización guardado en %1</translation>
    </message>
    <message>
        <source>Add to Co&amp;mparison</source>
        <translation>Añadir a la c&amp;omparación</translation>
    </message>
    <message>
        <source>&amp;Extra payment:</source>
        <translation>Amortización &amp;extra:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Payment per period: %1; APR: %2; effective annual rate: %3</source>
        <translation>Cuota por periodo: %1; TAE: %2; tipo anual efectivo: %3</translation>
    </message>
    <message>
        <source>Payments: %1    Compounding: %2    Fees: %3    APR: %4</source>
        <translation>Pagos: %1    Capitalización: %2    Comisiones: %3    TAE: %4</translation>
    </message>
    <message>
        <source>Paid off with as many payments, saving %1 in interest</source>
        <translation>Liquidado con las mismas cuotas, con un ahorro de %1 en intereses</translation>
    </message>
    <message>
        <source>Paid off 1 payment early, saving %1 in interest</source>
        <translation>Liquidado 1 cuota antes, con un ahorro de %1 en intereses</translation>
    </message>
    <message>
        <source>Paid off %1 payments early, saving %2 in interest</source>
        <translation>Liquidado %1 cuotas antes, con un ahorro de %2 en intereses</translation>
    </message>
    <message>
        <source>Extra payment: %1</source>
        <translation>Amortización extra: %1</translation>
    </message>
    <message>
        <source>Saved the chart to %1</source>
        <translation>Gráfico guardado en %1</translation>
    </message>
    <message>
        <source>Payment Schedule: %1 at %2 for %3</source>
        <translation>Cuadro de amortización: %1 al %2 durante %3</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>The last payment would fall after 31 December 9999: choose an earlier first payment.</source>
        <translation>La última cuota caería después del 31 de diciembre de 9999: elija una primera cuota anterior.</translation>
    </message>
</context>
<context>
    <name>SignatureCheck</name>
    <message>
        <source>the signature is valid</source>
        <translation>la firma es válida</translation>
    </message>
    <message>
        <source>the product page carries no signature for it</source>
        <translation>la página del producto no contiene ninguna firma para ella</translation>
    </message>
    <message>
        <source>this copy of the program has no key to check updates with</source>
        <translation>esta copia del programa no tiene ninguna clave para verificar actualizaciones</translation>
    </message>
    <message>
        <source>the signature on the product page is malformed</source>
        <translation>la firma de la página del producto no es correcta</translation>
    </message>
    <message>
        <source>the program&apos;s update key is malformed</source>
        <translation>la clave de actualización del programa no es correcta</translation>
    </message>
    <message>
        <source>the signature does not match the file, its version and its run parameters</source>
        <translation>la firma no coincide con el archivo, su versión y sus parámetros de ejecución</translation>
    </message>
    <message>
        <source>it is signed for a version that is not newer than this one</source>
        <translation>está firmada para una versión que no es más reciente que esta</translation>
    </message>
</context>
<context>
    <name>StepTables</name>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Incremento del importe</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Incremento del interés</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Incremento de la cuota</translation>
    </message>
</context>
<context>
    <name>TableCommands</name>
    <message>
        <source>Only the cells inside the table have a payment schedule.</source>
        <translation>Solo las celdas del interior de la tabla tienen cuadro de amortización.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its loan amount is 0 or less.</source>
        <translation>Esta celda no tiene cuadro de amortización: su importe del préstamo es 0 o menos.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its payment is 0.00 or less.</source>
        <translation>Esta celda no tiene cuadro de amortización: su cuota es 0,00 o menos.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its term is 0 years.</source>
        <translation>Esta celda no tiene cuadro de amortización: su plazo es de 0 años.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its payment never repays the loan.</source>
        <translation>Esta celda no tiene cuadro de amortización: su cuota nunca liquida el préstamo.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its term is longer than 999 years.</source>
        <translation>Esta celda no tiene cuadro de amortización: su plazo supera los 999 años.</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: its amounts are too large to be worked out to the cent.</source>
        <translation>Esta celda no tiene cuadro de amortización: sus importes son demasiado grandes para calcularlos al céntimo.</translation>
    </message>
    <message>
        <source>This scenario cannot be compared: %1.</source>
        <translation>Este escenario no se puede comparar: %1.</translation>
    </message>
    <message>
        <source>Saved the table to %1</source>
        <translation>Tabla guardada en %1</translation>
    </message>
</context>
<context>
    <name>TermsPanel</name>
    <message>
        <source>Loan terms</source>
        <translation>Condiciones del préstamo</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Pagos únicos</translation>
    </message>
    <message>
        <source>Payment no. or date</source>
        <translation>N.º de cuota o fecha</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Add lump s&amp;um</source>
        <translation>Añadir pago ú&amp;nico</translation>
    </message>
    <message>
        <source>Remove lump sum</source>
        <translation>Quitar pago único</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>From payment no. or date</source>
        <translation>Desde cuota n.º o fecha</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tipo (%)</translation>
    </message>
    <message>
        <source>Add &amp;rate change</source>
        <translation>Añadir cam&amp;bio de tipo</translation>
    </message>
    <message>
        <source>Remove rate change</source>
        <translation>Quitar cambio de tipo</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>Pago&amp;s:</translation>
    </message>
    <message>
        <source>Compou&amp;nding:</source>
        <translation>Capitali&amp;zación:</translation>
    </message>
    <message>
        <source>First payment &amp;day:</source>
        <translation>&amp;Día del primer pago:</translation>
    </message>
    <message>
        <source>Fees at c&amp;losing:</source>
        <translation>Comisiones de ape&amp;rtura:</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Semimonthly (1st and 15th)</source>
        <translation>Quincenal (día 1 y 15)</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Cada dos semanas, acelerado</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Semanal acelerado</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Each payment period</source>
        <translation>En cada periodo de pago</translation>
    </message>
    <message>
        <source>Lump sum %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Pago único %1: «%2» no es ni un número de cuota ni una fecha.</translation>
    </message>
    <message>
        <source>Lump sum %1: the payment must be one of the schedule&apos;s, from 1 to %2.</source>
        <translation>Pago único %1: la cuota debe ser una del cuadro, de 1 a %2.</translation>
    </message>
    <message>
        <source>Lump sum %1: &quot;%2&quot; is not an amount that can be used.</source>
        <translation>Pago único %1: «%2» no es un importe válido.</translation>
    </message>
    <message>
        <source>Lump sum %1: the amount must be greater than 0.</source>
        <translation>Pago único %1: el importe debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Rate change %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Cambio de tipo %1: «%2» no es ni un número de cuota ni una fecha.</translation>
    </message>
    <message>
        <source>Rate change %1: a new rate starts with one of the payments from 2 to %2.</source>
        <translation>Cambio de tipo %1: un tipo nuevo empieza en una de las cuotas de 2 a %2.</translation>
    </message>
    <message>
        <source>Rate change %1: &quot;%2&quot; is not a rate that can be used.</source>
        <translation>Cambio de tipo %1: «%2» no es un tipo válido.</translation>
    </message>
    <message>
        <source>Semimonthly payments fall on the 1st and the 15th: the first payment day must be one of them.</source>
        <translation>Las cuotas quincenales vencen el día 1 y el 15: el día del primer pago debe ser uno de ellos.</translation>
    </message>
    <message>
        <source>The fees &quot;%1&quot; are not an amount that can be used.</source>
        <translation>Las comisiones «%1» no son un importe válido.</translation>
    </message>
    <message>
        <source>The fees must be 0 or more and less than the loan.</source>
        <translation>Las comisiones deben ser 0 o más y menores que el préstamo.</translation>
    </message>
</context>
<context>
    <name>ToolbarPanel</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda (en inglés)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página principal</translation>
    </message>
    <message>
        <source>Suggestion page</source>
        <translation>Página de sugerencias</translation>
    </message>
    <message>
        <source>Support e-mail</source>
        <translation>Correo de soporte</translation>
    </message>
    <message>
        <source>Suggestion e-mail</source>
        <translation>Correo de sugerencias</translation>
    </message>
</context>
<context>
    <name>UpdateCenter</name>
    <message>
        <source>Status Unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Brindlecote Software Update Center</source>
        <translation>Centro de actualizaciones de Brindlecote Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Aplicación instalada</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Aplicación:</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Versión</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Compilación:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Fecha de compilación</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Estado:  desconocido</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Compilación:</translation>
    </message>
    <message>
        <source>New Version:</source>
        <translation>Disponible:</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Información:</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Descarga:</translation>
    </message>
    <message>
        <source>Retrieve Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Datos de actualización</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <extracomment>The key that presses Retrieve Update, whose caption shows no letter.</extracomment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Quorvane logo</source>
        <translation>Logotipo de Quorvane</translation>
    </message>
</context>
<context>
    <name>UpdateSaveDialog</name>
    <message>
        <source>Save the Update As</source>
        <translation>Guardar la actualización como</translation>
    </message>
</context>
<context>
    <name>WebAddressPolicy</name>
    <message>
        <source>No address was given.</source>
        <translation>No se ha indicado ninguna dirección.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not an http:// or https:// web address.</source>
        <translation>La dirección «%1» no es una dirección web http:// o https://.</translation>
    </message>
    <message>
        <source>The server redirected to &quot;%1&quot;, which is not an http:// or https:// web address.</source>
        <translation>El servidor ha redirigido a «%1», que no es una dirección web http:// o https://.</translation>
    </message>
    <message>
        <source>The server redirected from a secure address to the insecure &quot;%1&quot;.</source>
        <translation>El servidor ha redirigido de una dirección segura a la dirección no segura «%1».</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; contains a backslash (\); the parts of a web address are separated by &quot;/&quot;.</source>
        <translation>La dirección «%1» contiene una barra invertida (\); las partes de una dirección web se separan con «/».</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; names no server.</source>
        <translation>La dirección «%1» no indica ningún servidor.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid web address (%2).</source>
        <translation>La dirección «%1» no es una dirección web válida (%2).</translation>
    </message>
</context>
<context>
    <name>WebRequest</name>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Se ha cancelado la transferencia.</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3.</source>
        <translation>El servidor ha respondido %1 %2 para %3.</translation>
    </message>
    <message>
        <source>%1 is larger than the %2 bytes allowed.</source>
        <translation>%1 supera los %2 bytes permitidos.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se ha podido leer %1: %2</translation>
    </message>
    <message>
        <source>The server redirected %1 without naming where to.</source>
        <translation>El servidor ha redirigido %1 sin indicar adónde.</translation>
    </message>
    <message>
        <source>The server redirected %1 more than %2 times.</source>
        <translation>El servidor ha redirigido %1 más de %2 veces.</translation>
    </message>
    <message>
        <source>The server did not answer for %1 seconds at %2.</source>
        <translation>El servidor de %2 no ha respondido durante %1 segundos.</translation>
    </message>
    <message>
        <source>%1 did not arrive in time.</source>
        <translation>%1 no ha llegado a tiempo.</translation>
    </message>
    <message>
        <source>%1 made no progress for %2 seconds: less than %3 KiB arrived.</source>
        <translation>%1 no avanzó durante %2 segundos: llegaron menos de %3 KiB.</translation>
    </message>
    <message>
        <source>The data from %1 could not be written: %2</source>
        <translation>No se pudieron escribir los datos de %1: %2</translation>
    </message>
    <message>
        <source>The server sent %1 compressed (%2), though it was asked for it uncompressed.</source>
        <translation>El servidor envió %1 comprimido (%2), aunque se pidió sin comprimir.</translation>
    </message>
</context>
<context>
    <name>WebRequestWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 KiB</source>
        <translation>%1 de %2 KiB</translation>
    </message>
    <message>
        <source>%1 KiB received</source>
        <translation>%1 KiB recibidos</translation>
    </message>
</context>
<context>
    <name>WindowGeometry</name>
    <message>
        <source>not the place of a window</source>
        <translation>no es la posición de una ventana</translation>
    </message>
</context>
</TS>
