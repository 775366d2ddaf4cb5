#include "currentprinter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QString AskWithDialog(QWidget* parent);

struct State {
  // Never deleted: it lives as long as the program, and a printer torn down
  // after the application object is gone may reach into freed platform state.
  QPrinter* printer = nullptr;
  CurrentPrinter::FileNameQuestion question = AskWithDialog;
  QString askedName;
};

State& Current() {
  static State state;
  return state;
}

// Starts from the file asked for last, so that a retry after a failed
// print only needs the part that was wrong changed.
QString AskWithDialog(QWidget* parent) {
  QString start = Current().askedName;
  if (start.isEmpty()) start = QDir::home().filePath(QStringLiteral("chart.pdf"));
  QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Print to PDF File"), start,
                                              QStringLiteral("PDF files (*.pdf)"));
  if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
  return name;
}

}  // namespace

QPrinter& CurrentPrinter::Get() {
  State& state = Current();
  if (!state.printer) {
    state.printer = new QPrinter(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) state.printer->setOutputFormat(QPrinter::PdfFormat);
  }
  return *state.printer;
}

bool CurrentPrinter::NeedsFileName() {
  const QPrinter& printer = Get();
  if (printer.outputFormat() != QPrinter::PdfFormat) return false;
  const QString name = printer.outputFileName();
  return name.isEmpty() || name == Current().askedName;
}

bool CurrentPrinter::AskFileName(QWidget* parent) {
  State& state = Current();
  const QString name = state.question(parent);
  if (name.isEmpty()) return false;
  Get().setOutputFileName(name);
  state.askedName = name;
  return true;
}

CurrentPrinter::FileNameQuestion CurrentPrinter::SetFileNameQuestion(FileNameQuestion question) {
  State& state = Current();
  FileNameQuestion previous = std::move(state.question);
  state.question = question ? std::move(question) : FileNameQuestion(AskWithDialog);
  return previous;
}
