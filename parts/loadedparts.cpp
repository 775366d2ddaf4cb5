// SPDX-License-Identifier: MIT
#include "loadedparts.h"

#include <QLocale>
#include <QObject>
#include <QtGlobal>
#include <cstring>
#include <memory>

#include "cellterms.h"
#include "comparewindow.h"
#include "currentprinter.h"
#include "dialogcommands.h"
#include "exportfile.h"
#include "helpcommands.h"
#include "paymentchart.h"
#include "previewwindow.h"
#include "printersetupcommand.h"
#include "productpagereader.h"
#include "quorvaneconfig.h"
#include "reportprinter.h"
#include "schedulewindow.h"
#include "tableclipboard.h"
#include "updatecenter.h"
#include "windowcascade.h"
#include "workspace.h"

namespace {

// Puts the program's windows and commands behind the DeferredParts interface, which the program
// reaches through one exported function. That function hands out the single LoadedParts object,
// whose methods create windows or pass the call on to the class that does the work. The object
// stores nothing itself: windows and helpers become Qt children of the window passed in, which
// destroys them with itself. The product page reader is found again among the main window's
// children by this name.
const QString kProductPageName = QStringLiteral("productPageReader");

// The chart's printout is no widget; this gives it the main window's
// lifetime, as the preview has as the window's child.
class ChartHolder : public QObject {
 public:
  explicit ChartHolder(QObject* owner) : QObject(owner) {}
  PaymentChart chart;
};

ProductPageReader& productPage(QWidget& mainWindow) {
  auto* reader = mainWindow.findChild<ProductPageReader*>(kProductPageName, Qt::FindDirectChildrenOnly);
  if (!reader) {
    reader = new ProductPageReader(&mainWindow);
    // The name is what the next lookup matches; without it every call would create another reader.
    reader->setObjectName(kProductPageName);
  }
  return *reader;
}

}  // namespace

LoadedParts& LoadedParts::instance() {
  // Built on the first call and kept until the program ends, so callers must not delete the object
  // behind the pointer they receive.
  static LoadedParts parts;
  return parts;
}

// The module's one entry. A module of another version may differ in any
// class the program shares with it, so it answers only the version it was
// built as.
extern "C" Q_DECL_EXPORT DeferredParts* quorvane_loaded_parts(const char* version) {
  if (std::strcmp(version, quorvane::config::kProjectVersion) != 0) return nullptr;
  return &LoadedParts::instance();
}

// Only the side effect matters: the reader exists from now on, and showUpdateCenter later gets the
// same one.
void LoadedParts::attach(QWidget& mainWindow) { productPage(mainWindow); }

DeferredParts::PrintWindows LoadedParts::makePrintWindows(QWidget& mainWindow) {
  auto* preview = new PreviewWindow(&mainWindow);
  // The chart returned is a member of the holder, so it lives as long as the main window and must
  // not be deleted by itself. Each call makes a new pair.
  auto* holder = new ChartHolder(&mainWindow);
  return {preview, &holder->chart};
}

void LoadedParts::connectPreview(PreviewWindow& preview, std::function<void(const QString&)> savedToFile) {
  // The preview is both sender and context, so both connections end with it and the captured
  // pointer cannot outlive it. A second call for the same preview would connect again, and each
  // signal would then be handled twice.
  QObject::connect(&preview, &PreviewWindow::helpRequested, &preview,
                   [window = &preview](int topic) { HelpCommands::context(window, topic); });
  QObject::connect(&preview, &PreviewWindow::savedToFile, &preview, std::move(savedToFile));
}

void LoadedParts::preview(PaymentChart* chart, PreviewWindow* preview, const PaymentChartSource& source) {
  if (!chart) return;
  // Without a preview window the chart still gets the call, but the pages it hands over are not
  // shown.
  chart->preview(source, [preview](ReportPrinter& pages) {
    if (preview) preview->showModalFor(pages);
  });
}

void LoadedParts::showPrinterSetup(QWidget* owner) { PrinterSetupCommand::run(owner, CurrentPrinter::get()); }

void LoadedParts::showHelp(QWidget* owner, HelpPage page) {
  switch (page) {
    case HelpPage::Contents: HelpCommands::contents(owner); break;
    case HelpPage::Search: HelpCommands::search(owner); break;
    case HelpPage::HowToUse: HelpCommands::howToUse(owner); break;
  }
}

void LoadedParts::showUpdateCenter(QWidget& mainWindow) {
  UpdateCenter::showUpdateCenter(&mainWindow, productPage(mainWindow));
}

void LoadedParts::showAbout(QWidget* mainWindow) { DialogCommands::showAbout(mainWindow); }
void LoadedParts::showDisclaimer(QWidget* mainWindow) { DialogCommands::showDisclaimer(mainWindow); }

void LoadedParts::copyTable(const QList<QStringList>& rows, int headerRows) { TableClipboard::copy(rows, headerRows); }

QString LoadedParts::exportFile(QWidget* owner, const QString& suggestedName, const std::string& contents) {
  return ExportFile::save(owner, suggestedName, contents);
}

void LoadedParts::openSchedule(QWidget& owner, Workspace& workspace, const quorvane::CellTerms& cell,
                               const quorvane::RegionalSettings& regional,
                               std::function<void(const quorvane::ScheduleTerms&)> compare) {
  // The workspace decides which terms the window starts from, given those of the cell. The owner
  // becomes the parent and so destroys the window.
  auto* schedule = new ScheduleWindow(workspace.startingTerms(cell.terms), QString::fromStdString(cell.rateText),
                                      regional, QLocale(), &owner);
  // The schedule opened is the last one, whatever it started from.
  if (schedule->schedule()) workspace.setLastSchedule(schedule->schedule()->terms());
  // Covers schedules worked out after this point; one that exists once the window is built was
  // recorded just above. With the workspace as context, the connection ends before the captured
  // reference could dangle.
  QObject::connect(schedule, &ScheduleWindow::scheduleWorkedOut, &workspace,
                   [&workspace](const quorvane::ScheduleTerms& terms) { workspace.setLastSchedule(terms); });
  QObject::connect(schedule, &ScheduleWindow::comparisonRequested, schedule, std::move(compare));
  // Placed before it is shown, so that it does not appear elsewhere first and then jump.
  WindowCascade::place(*schedule, owner);
  schedule->show();
  schedule->raise();
  schedule->activateWindow();
}

QWidget* LoadedParts::makeCompareWindow(QWidget& owner, Workspace& workspace,
                                        const quorvane::RegionalSettings& regional) {
  // Returned hidden and as a plain QWidget; showComparison brings it up.
  return new CompareWindow(workspace, regional, QLocale(), &owner);
}

void LoadedParts::showComparison(QWidget& compareWindow, std::optional<int> column) {
  // The cast is unchecked, so the widget must be one that makeCompareWindow returned.
  auto& compare = static_cast<CompareWindow&>(compareWindow);
  // Tests whether a column was given, not its value, so column 0 counts as a choice.
  if (column) {
    compare.showScenario(*column);
  } else {
    compare.showWindow();
  }
}
