// quorvane: the loan calculator window. It reads no command line.
//
// How leaving an input becomes a new table:
//   1. The input loses the focus to another control of the window (Tab, a
//      click on a selector or the grid): NumericEdit::exited fires. An
//      increment selector's click, a body-cell click and a mode switch
//      (MainWindow::onModeChosen, which first lays out the mode and writes
//      its sample grid with writeSampleLayout) arrive at the same place. The tool bar
//      buttons and the menus take no focus, so they build nothing.
//   2. MainWindow::rebuildTable hands the current mode to
//      SpreadTableDriver::build.
//   3. The driver reads the four inputs (a text that is not a number reads
//      as no value) and the three increment items into SpreadInputs, copies
//      the grid's texts into a SpreadGrid and calls SpreadTable::build of the
//      calculation core. The core raises EConvertError for an input of the
//      mode without a value, then writes the headers and the 77 body cells.
//   4. The driver copies the texts back into the grid view, also when the
//      build failed part-way; only a finished build moves the selection to
//      the centre, paints the yellow cross and enables printing.
//   5. A failure is caught by EventGuard in the window's own handler (or, as
//      a last resort, in QuorvaneApplication::notify), which hands it to
//      AppErrorHandler: a math error resets the mode's inputs, writes the
//      sample grid and builds again; anything else is only reported.

#include "quorvaneapplication.h"
#include "startup.h"

int main(int argc, char** argv) {
  QuorvaneApplication app(argc, argv);
  return Startup::run(app);
}
