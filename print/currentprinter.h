// SPDX-License-Identifier: MIT
#pragma once
// The program's one printer, shared by the reports and the printer setup
// command. On a machine without printers it is a PDF file printer, and the
// file to write is asked for when printing.

#include <QPageSize>
#include <QString>
#include <functional>

class QLocale;
class QPrinter;
class QWidget;

class CurrentPrinter {
 public:
  static inline const QString kChartFile = QStringLiteral("chart.pdf");

  // Asks where to save a PDF; an empty answer cancels.
  using FileNameQuestion = std::function<QString(QWidget* parent)>;

  // Made on first use: the default printer, or a PDF printer on the
  // locale's paper when none is installed.
  static QPrinter& get();
  // Letter where the locale measures in US units, else A4.
  static QPageSize defaultPaper(const QLocale& locale);

  // True when printing writes a PDF file whose name is not settled: the
  // PDF printer without a file, or with the file our question chose before
  // (a new preview asks again rather than overwrite it silently). A file
  // chosen in the printer setup stands.
  static bool needsFileName();
  // Asks for the file and sets it on the printer; false when cancelled.
  // The question starts from `suggestion`, the name of what is printed.
  static bool askFileName(QWidget* parent, const QString& suggestion = kChartFile);
  // Before a print writes: asks for the file where it is not settled, and
  // whether to replace a file chosen in the printer setup that exists (the
  // setup itself writes nothing and asks nothing). False when either
  // question was cancelled.
  static bool settleFileName(QWidget* parent, const QString& suggestion = kChartFile);

  // Replaces the question (tests) and returns the previous one; an empty
  // question restores the save-file dialog.
  static FileNameQuestion setFileNameQuestion(FileNameQuestion question);
};
