// SPDX-License-Identifier: MIT
#pragma once
// The windows and commands behind DeferredParts, one set for the program.

#include "deferredparts.h"

// Implements DeferredParts with the real windows and commands, as one object without data of its
// own, so each call passes in the windows and workspace it works on. Some calls belong together:
// the pair from makePrintWindows is what connectPreview and preview expect, and the widget from
// makeCompareWindow is what showComparison takes.
class LoadedParts : public DeferredParts {
 public:
  static LoadedParts& instance();

  void attach(QWidget& mainWindow) override;
  PrintWindows makePrintWindows(QWidget& mainWindow) override;
  void connectPreview(PreviewWindow& preview, std::function<void(const QString&)> savedToFile) override;
  // Either pointer may be null: without a chart nothing happens, and without a window no pages are
  // shown.
  void preview(PaymentChart* chart, PreviewWindow* preview, const PaymentChartSource& source) override;

  void showPrinterSetup(QWidget* owner) override;
  void showHelp(QWidget* owner, HelpPage page) override;
  void showUpdateCenter(QWidget& mainWindow) override;
  void showAbout(QWidget* mainWindow) override;
  void showDisclaimer(QWidget* mainWindow) override;

  void copyTable(const QList<QStringList>& rows, int headerRows) override;
  QString exportFile(QWidget* owner, const QString& suggestedName, const std::string& contents) override;
  void openSchedule(QWidget& owner, Workspace& workspace, const quorvane::CellTerms& cell,
                    const quorvane::RegionalSettings& regional,
                    std::function<void(const quorvane::ScheduleTerms&)> compare) override;
  QWidget* makeCompareWindow(QWidget& owner, Workspace& workspace, const quorvane::RegionalSettings& regional) override;
  void showComparison(QWidget& compareWindow, std::optional<int> column) override;

 private:
  // Private, so that instance() is the only place that creates one.
  LoadedParts() = default;
};
