#pragma once
// File > Print Setup: the print dialog, used only to choose the printer and
// its settings. What the user confirms stays on the printer for every later
// print; Cancel leaves the printer exactly as it was.

class QPrinter;
class QWidget;

class PrinterSetupCommand {
 public:
  // True when the user confirmed. The printer is the program's shared one,
  // owned elsewhere.
  static bool Run(QWidget* parent, QPrinter& printer);
};
