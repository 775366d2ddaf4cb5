// quorvane: the loan calculator window. It reads no command line.
//
// How leaving an input becomes a new table:
//   1. The input loses the focus to another control (Tab, a click on a
//      selector or the grid): NumericEdit::exited fires. An increment
//      selector's click, a body-cell click and a mode switch
//      (TfrmMain::rgCalculateClick, which first writes the mode's layout and
//      sample grid with CleanGrid) arrive at the same place.
//   2. TfrmMain::CalculatePaymentTable hands the current mode to
//      SpreadTableDriver::Build.
//   3. The driver reads the four inputs (an input that is not a number reads
//      as empty) and the three increment items into SpreadInputs, copies the
//      grid's texts into a SpreadGrid and calls SpreadTable::Build of the
//      calculation core, which writes the headers and the 77 body cells.
//   4. The driver copies the texts back into the grid view, also when the
//      build failed part-way; only a finished build moves the selection to
//      the centre, paints the yellow cross and enables printing.
//   5. A failure leaves the event handler and arrives in QuorvaneApplication::notify(): a
//      math error makes the handler reset the mode's inputs, write the
//      sample grid and build again; anything else is only reported.

#include "quorvaneapplication.h"
#include "startup.h"

int main(int argc, char** argv) {
  QuorvaneApplication app(argc, argv);
  return Startup::Run(app);
}
