// SPDX-License-Identifier: MIT
#pragma once
// The windows and commands that need Qt's printing, help, network or SVG
// modules (printing and its preview, the payment chart, help, the Update
// Center, the About box and the disclaimer, the schedule and Compare
// windows, copying and saving tables), as the main window and the start-up
// reach them. Those modules and their libraries cost more than the rest of
// what the first paint loads, so the program loads the implementation after
// its first paint, or when a command first needs it; nothing here names a
// class of it but by pointer.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class PaymentChart;
class PaymentChartSource;
class PreviewWindow;
class QWidget;
class Workspace;
namespace quorvane {
struct RegionalSettings;
struct CellTerms;
struct ScheduleTerms;
}  // namespace quorvane

class DeferredParts {
 public:
  struct PrintWindows {
    PreviewWindow* preview = nullptr;
    PaymentChart* chart = nullptr;
  };
  enum class HelpPage { Contents, Search, HowToUse };
  using Loader = DeferredParts& (*)();

  virtual ~DeferredParts() = default;

  // The parts of this run: those installed, or else what the loader gives
  // the first time they are asked for (a stand-in where there is no loader).
  static DeferredParts& get();
  // Null until they are installed or loaded; asks for nothing.
  static DeferredParts* loaded();
  // Kept for the run.
  static void install(DeferredParts& parts);
  static void setLoader(Loader loader);
  // A stand-in for parts that could not be loaded: each of its commands
  // says so, with the reason, and does nothing else.
  static DeferredParts& unavailable(const QString& reason);

  // False for the stand-in, whose every command says why it cannot run.
  virtual bool available() const { return true; }

  // What a main window keeps for the run: the Update Center's reader of
  // the product page, a child of the window.
  virtual void attach(QWidget& mainWindow) = 0;
  // The preview and the chart's printout for a main window, which owns
  // both.
  virtual PrintWindows makePrintWindows(QWidget& mainWindow) = 0;
  // The preview's help requests, and a chart saved to a file, told by name.
  virtual void connectPreview(PreviewWindow& preview, std::function<void(const QString&)> savedToFile) = 0;
  // Does nothing while there is no chart.
  virtual void preview(PaymentChart* chart, PreviewWindow* preview, const PaymentChartSource& source) = 0;

  virtual void showPrinterSetup(QWidget* owner) = 0;
  virtual void showHelp(QWidget* owner, HelpPage page) = 0;
  virtual void showUpdateCenter(QWidget& mainWindow) = 0;
  virtual void showAbout(QWidget* mainWindow) = 0;
  virtual void showDisclaimer(QWidget* mainWindow) = 0;

  virtual void copyTable(const QList<QStringList>& rows, int headerRows) = 0;
  // The file's name once saved, empty when it was not.
  virtual QString exportFile(QWidget* owner, const QString& suggestedName, const std::string& contents) = 0;
  // Shows the cell's schedule in a window of its own, which keeps the
  // workspace's last schedule; Add to Comparison goes to `compare`.
  virtual void openSchedule(QWidget& owner, Workspace& workspace, const quorvane::CellTerms& cell,
                            const quorvane::RegionalSettings& regional,
                            std::function<void(const quorvane::ScheduleTerms&)> compare) = 0;
  // A new Compare window of the workspace's comparison, a child of
  // `owner`; null when there is none to be had.
  virtual QWidget* makeCompareWindow(QWidget& owner, Workspace& workspace,
                                     const quorvane::RegionalSettings& regional) = 0;
  // Shows the Compare window, with one scenario's column current.
  virtual void showComparison(QWidget& compareWindow, std::optional<int> column) = 0;
};
