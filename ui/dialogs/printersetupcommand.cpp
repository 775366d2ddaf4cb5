#include "printersetupcommand.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "currentprinter.h"

namespace {

// The print dialog writes some choices into the printer while it is still
// open (picking another printer in its list does), so Cancel has to put
// them back.
struct PrinterState {
  QPrinter::OutputFormat format;
  QString printerName;
  QString fileName;
  QPageLayout layout;
  int copies;
  bool collate;
  QPrinter::DuplexMode duplex;
  QPrinter::ColorMode colour;
  QPrinter::PageOrder order;

  static PrinterState of(const QPrinter& printer) {
    return {printer.outputFormat(), printer.printerName(),  printer.outputFileName(),
            printer.pageLayout(),   printer.copyCount(),    printer.collateCopies(),
            printer.duplex(),       printer.colorMode(),    printer.pageOrder()};
  }

  // Only what differs is set again: setting a printer's name anew resets
  // its engine's defaults.
  void restoreTo(QPrinter& printer) const {
    if (printer.outputFormat() != format) printer.setOutputFormat(format);
    if (format == QPrinter::NativeFormat && printer.printerName() != printerName) printer.setPrinterName(printerName);
    if (printer.outputFileName() != fileName) printer.setOutputFileName(fileName);
    if (!printer.pageLayout().isEquivalentTo(layout) || printer.pageLayout().units() != layout.units())
      printer.setPageLayout(layout);
    if (printer.copyCount() != copies) printer.setCopyCount(copies);
    if (printer.collateCopies() != collate) printer.setCollateCopies(collate);
    if (printer.duplex() != duplex) printer.setDuplex(duplex);
    if (printer.colorMode() != colour) printer.setColorMode(colour);
    if (printer.pageOrder() != order) printer.setPageOrder(order);
  }
};

// The dialog confirms a setup here, it does not print.
void makeSetupDialog(QPrintDialog& dialog) {
  dialog.setWindowTitle(QCoreApplication::translate("PrinterSetupCommand", "Print Setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
      ok->setText(QCoreApplication::translate("PrinterSetupCommand", "OK"));
  }
}

// Where the dialog had no file name to offer it confirms a bare folder; the
// next print would fail on it, so the printer is left to ask for a file.
void dropFolderAsFileName(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return;
  const QString name = printer.outputFileName();
  if (!name.isEmpty() && (name.endsWith(u'/') || QFileInfo(name).isDir())) printer.setOutputFileName(QString());
}

}  // namespace

bool PrinterSetupCommand::run(QWidget* parent) { return run(parent, CurrentPrinter::get()); }

bool PrinterSetupCommand::run(QWidget* parent, QPrinter& printer) {
  const PrinterState before = PrinterState::of(printer);
  QPrintDialog dialog(&printer, parent);
  makeSetupDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) {
    before.restoreTo(printer);
    return false;
  }
  dropFolderAsFileName(printer);
  return true;
}
