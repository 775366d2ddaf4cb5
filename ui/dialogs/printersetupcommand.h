// SPDX-License-Identifier: MIT
#pragma once
// File > Print Setup: the print dialog, used only to choose the printer and
// its settings. What the user confirms stays on the printer for every later
// print, except a PDF file name that the dialog made up itself; Cancel
// leaves the printer exactly as it was.

#include <QCoreApplication>

class QPrinter;
class QWidget;

class PrinterSetupCommand {
  Q_DECLARE_TR_FUNCTIONS(PrinterSetupCommand)

 public:
  // On the program's shared printer (CurrentPrinter), which the chart
  // prints on. True when the user confirmed.
  static bool run(QWidget* parent);
  // On a printer owned elsewhere.
  static bool run(QWidget* parent, QPrinter& printer);
};
