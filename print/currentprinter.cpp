// SPDX-License-Identifier: MIT
#include "currentprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

#include "appsettings.h"
#include "messageservice.h"

namespace {

QString askWithDialog(QWidget* parent);

struct State {
  // Never deleted: it lives as long as the program, and a printer torn down
  // after the application object is gone may reach into freed platform state.
  QPrinter* printer = nullptr;
  CurrentPrinter::FileNameQuestion question = askWithDialog;
  QString askedName;
  // What the file of the print being asked about is called at first, and
  // of the one asked about last.
  QString suggestion = CurrentPrinter::kChartFile;
  QString askedSuggestion;
};

State& current() {
  static State state;
  return state;
}

// Starts from the file asked for last where it was one of the same kind, so
// that a retry after a failed print only needs the part that was wrong
// changed; else from the suggestion in the folder of the last print.
QString askWithDialog(QWidget* parent) {
  const State& state = current();
  QString start = state.askedSuggestion == state.suggestion ? state.askedName : QString();
  if (start.isEmpty()) {
    const QString kept = AppSettings::printFolder();
    start = QDir(kept.isEmpty() ? QDir::homePath() : kept).filePath(state.suggestion);
  }
  QString name =
      QFileDialog::getSaveFileName(parent, QCoreApplication::translate("CurrentPrinter", "Print to PDF File"), start,
                                   QCoreApplication::translate("CurrentPrinter", "PDF files (*.pdf)"));
  if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
  if (!name.isEmpty()) AppSettings::setPrintFolder(QFileInfo(name).absolutePath());
  return name;
}

}  // namespace

QPrinter& CurrentPrinter::get() {
  State& state = current();
  if (!state.printer) {
    state.printer = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      state.printer->setOutputFormat(QPrinter::PdfFormat);
      state.printer->setPageSize(defaultPaper(QLocale::system()));
    }
  }
  return *state.printer;
}

QPageSize CurrentPrinter::defaultPaper(const QLocale& locale) {
  return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

bool CurrentPrinter::needsFileName() {
  const QPrinter& printer = get();
  if (printer.outputFormat() != QPrinter::PdfFormat) return false;
  const QString name = printer.outputFileName();
  return name.isEmpty() || name == current().askedName;
}

bool CurrentPrinter::askFileName(QWidget* parent, const QString& suggestion) {
  State& state = current();
  state.suggestion = suggestion;
  const QString name = state.question(parent);
  if (name.isEmpty()) return false;
  get().setOutputFileName(name);
  state.askedName = name;
  state.askedSuggestion = suggestion;
  return true;
}

bool CurrentPrinter::settleFileName(QWidget* parent, const QString& suggestion) {
  if (needsFileName()) return askFileName(parent, suggestion);
  const QPrinter& printer = get();
  if (printer.outputFormat() != QPrinter::PdfFormat || !QFileInfo::exists(printer.outputFileName())) return true;
  return MessageService::question(
      QCoreApplication::translate("CurrentPrinter", "Print to PDF File"),
      QCoreApplication::translate("CurrentPrinter", "The file %1 already exists. Do you want to replace it?")
          .arg(QDir::toNativeSeparators(printer.outputFileName())),
      parent);
}

CurrentPrinter::FileNameQuestion CurrentPrinter::setFileNameQuestion(FileNameQuestion question) {
  State& state = current();
  FileNameQuestion previous = std::move(state.question);
  state.question = question ? std::move(question) : FileNameQuestion(askWithDialog);
  return previous;
}
