// quorvane: the loan calculator window. Of its command line it reads only
// --help and --version; the rest is Qt's.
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

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "displayfailureguard.h"
#include "launchcheck.h"
#include "quorvaneapplication.h"
#include "startup.h"

namespace {

// --help and --version: 1 when the text cannot be written, as for any
// program whose output is lost.
int answer(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  const bool written = std::fwrite(bytes.constData(), 1, bytes.size(), stdout) == static_cast<std::size_t>(bytes.size());
  if (written && std::fflush(stdout) == 0) return 0;
  std::fputs("quorvane: cannot write the output\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto environment = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  switch (LaunchCheck::decide(args, environment)) {
    case LaunchCheck::Action::Help: return answer(LaunchCheck::helpText());
    case LaunchCheck::Action::Version: return answer(LaunchCheck::versionText());
    case LaunchCheck::Action::NoDisplay:
      std::fputs(LaunchCheck::noDisplayText().toLocal8Bit().constData(), stderr);
      return 1;
    case LaunchCheck::Action::Start: break;
  }
  std::optional<DisplayFailureGuard> guard(std::in_place);
  QuorvaneApplication app(argc, argv);
  guard.reset();
  return Startup::run(app);
}
