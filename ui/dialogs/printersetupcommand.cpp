// SPDX-License-Identifier: MIT
#include "printersetupcommand.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPointer>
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
    return {printer.outputFormat(), printer.printerName(), printer.outputFileName(),
            printer.pageLayout(),   printer.copyCount(),   printer.collateCopies(),
            printer.duplex(),       printer.colorMode(),   printer.pageOrder()};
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

// The dialog confirms a setup here, it does not print. The chart keeps to
// portrait whatever is chosen, and says so where the choice is made; a
// schedule prints in the orientation and the page range chosen.
void makeSetupDialog(QPrintDialog& dialog) {
  dialog.setWindowTitle(PrinterSetupCommand::tr("Print Setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintPageRange);
  // A schedule of 999 years runs to a few hundred pages.
  dialog.setMinMax(1, 9999);
  auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(PrinterSetupCommand::tr("OK"));
    // Above the dialog's own buttons, not those of the windows it opens.
    if (!layout || layout->indexOf(buttons) < 0) continue;
    // The dialog's own check of the file asks whether to overwrite one that
    // exists, as if printing now; nothing is written until a print, which
    // asks then (CurrentPrinter::settleFileName).
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* note = new QLabel(PrinterSetupCommand::tr("The chart of the table always prints in portrait, on one page: "
                                                    "on small paper it is scaled down to fit. Payment schedules "
                                                    "print in the orientation and the pages chosen here."),
                            &dialog);
    note->setObjectName(QStringLiteral("portraitNote"));
    note->setWordWrap(true);
    layout->insertWidget(layout->indexOf(buttons), note);
  }
}

// Where the printer has no file yet, the dialog makes one up (print.pdf in
// the home folder); confirmed unchanged it would be overwritten by every
// print without a word. A file stands only when the user typed or browsed
// for it; otherwise each print asks.
class InventedFileName {
 public:
  InventedFileName(QPrintDialog& dialog, const QPrinter& printer)
      : box_(dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
    if (!box_ || !printer.outputFileName().isEmpty()) return;
    suggestion_ = box_->text();
    invented_ = true;
    QObject::connect(box_, &QLineEdit::textEdited, box_, [this] { typed_ = true; });
  }

  void dropFrom(QPrinter& printer) const {
    if (!invented_ || typed_ || !box_ || box_->text() != suggestion_) return;
    if (printer.outputFormat() == QPrinter::PdfFormat) printer.setOutputFileName(QString());
  }

 private:
  QPointer<QLineEdit> box_;
  QString suggestion_;
  bool invented_ = false;
  bool typed_ = false;
};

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
  const InventedFileName invented(dialog, printer);
  if (dialog.exec() != QDialog::Accepted) {
    before.restoreTo(printer);
    return false;
  }
  invented.dropFrom(printer);
  dropFolderAsFileName(printer);
  return true;
}
