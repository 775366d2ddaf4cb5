// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>
#include <utility>

#include "appsettings.h"
#include "builttable.h"
#include "deferredparts.h"
#include "desktopscale.h"
#include "eventguard.h"
#include "formscaler.h"
#include "gridchartsource.h"
#include "hyperlinklabel.h"
#include "inputmemory.h"
#include "inputpanel.h"
#include "mainmenus.h"
#include "messageservice.h"
#include "modedescription.h"
#include "numericedit.h"
#include "pixelfont.h"
#include "quorvaneconfig.h"
#include "radiogroup.h"
#include "spreadgridview.h"
#include "spreadtabledriver.h"
#include "spreadtablemodel.h"
#include "statusline.h"
#include "tablecommands.h"
#include "toolbarpanel.h"
#include "windowgeometry.h"
#include "workspace.h"
#include "workspacememory.h"

using quorvane::Quantity;

namespace {

// Lays out the main window at a fixed design size and connects its controls to table builds,
// dialogs, links and printing. Input signals run a build at once, while menu and tool bar commands
// are queued. Either way the slot is wrapped in EventGuard, because a build may throw. A finished
// build calls back into enablePrint, which unlocks the print, copy and export commands. Preview
// pages arrive through a hook registered with ReportPrinter, valid as long as the window lives.
// The first show and the first activation are tracked by flags, so centring and initial focus
// happen once.
constexpr int kToolbarHeight = 32;
constexpr int kPanelHeight = 97;
constexpr int kGridHeight = 257;
// The controls above end at 32 + 97 + 257 = 386, so a gap of 6 pixels remains before the status
// line.
constexpr int kStatusTop = 392;

}  // namespace

MainWindow::MainWindow(const quorvane::RegionalSettings& regional, QWidget* parent)
    : QMainWindow(parent), regional_(regional) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("Quorvane %1").arg(QString::fromUtf8(quorvane::config::kVersionCaption)));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  workspace_ = new Workspace(this);
  builtTable_ = &workspace_->table();
  tableModel_ = new SpreadTableModel(*builtTable_, this);
  buildClient();
  // Before anything kept is read; standard error has the details, which a
  // desktop user never sees.
  AppSettings::whenIgnored([this] { reportSettingsReset(); });
  workspaceMemory_ = new WorkspaceMemory(*workspace_);
  menus_ = std::make_unique<MainMenus>(menuBar(), this);
  table_ = std::make_unique<SpreadTableDriver>(*panel_, *builtTable_, regional_);
  chartSource_ = std::make_unique<GridChartSource>(*builtTable_);
  tableCommands_ =
      new TableCommands(*menus_, *grid_, *workspace_, *workspaceMemory_, *table_, *status_, regional_, this);
  // A new table, or one that failed part-way, starts at its centre cell;
  // otherwise the current cell stays where the user put it.
  connect(builtTable_, &BuiltTable::changed, grid_, &SpreadGridView::moveToCentre);
  connect(builtTable_, &BuiltTable::built, this, &MainWindow::enablePrint);
  inputMemory_ = new InputMemory(*panel_, *table_, *workspace_, this);
  connect(menus_->resetAction(), &QAction::triggered, inputMemory_,
          EventGuard::guarded(inputMemory_, &InputMemory::reset), Qt::QueuedConnection);
  // Where the later parts are there already, as in a program that links
  // them, the window has at once what it keeps of them.
  if (DeferredParts* parts = DeferredParts::loaded()) parts->attach(*this);
  wireInputs();
  wireCommands();
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) raiseLastActiveWindow();
  });
  writeSampleLayout();
  openAtDesktopScale();
  placeKept_ = WindowGeometry::keep(this, QStringLiteral("mainWindow"));
  inputMemory_->restore();
}

// The Compare window views the workspace; both are children of this
// window, and the workspace, made first, would go first.
MainWindow::~MainWindow() {
  AppSettings::whenIgnored({});
  delete findChild<QWidget*>(QStringLiteral("compareWindow"), Qt::FindDirectChildrenOnly);
}

// Once a run, however many values were ignored.
void MainWindow::reportSettingsReset() {
  if (std::exchange(settingsResetReported_, true)) return;
  status_->setText(tr("Some remembered settings could not be used and were reset"));
}

// The design's size at the desktop's scale: larger for a large desktop
// font, smaller where the work area has no room for the design.
void MainWindow::openAtDesktopScale() {
  const int menuHeight = menuBar()->sizeHint().height();
  const double scale = DesktopScale::forDesign(kDesignClientSize + QSize(0, menuHeight), this);
  if (scale < 1) scaler_->setMinimumScale(scale);
  const QSize client = FormScaler::scaled(QRect(QPoint(), kDesignClientSize), scale, scale).size();
  resize(client.width(), client.height() + menuHeight);
}

void MainWindow::buildClient() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setFont(PixelFont::arial(11));
  const int width = kDesignClientSize.width();

  toolbar_ = new ToolbarPanel(client_);
  toolbar_->setGeometry(0, 0, width, kToolbarHeight);
  panel_ = new InputPanel(QString::fromStdString(regional_.decimalSeparator), client_);
  panel_->setGeometry(0, kToolbarHeight, width, kPanelHeight);

  grid_ = new SpreadGridView(client_);
  grid_->setObjectName(QStringLiteral("spreadGrid"));
  grid_->setFont(PixelFont::arial(11));
  grid_->setModel(tableModel_);
  grid_->setGeometry(0, kToolbarHeight + kPanelHeight, width, kGridHeight);
  // The grid is the last Tab stop of the client, after the inputs and
  // selectors, whichever the mode shows.
  panel_->setTabFollower(grid_);

  status_ = new StatusLine(tr("    Welcome to Brindlecote Software's Quorvane"), client_);
  status_->setObjectName(QStringLiteral("statusLine"));
  status_->setFont(PixelFont::of(QStringLiteral("MS Sans Serif"), 11));
  // The status line fills the client area from its top edge down.
  status_->setGeometry(0, kStatusTop, width, kDesignClientSize.height() - kStatusTop);

  setCentralWidget(client_);
  scaler_ = new FormScaler(client_, kDesignClientSize);
  scaler_->setObjectName(QStringLiteral("formScaler"));
  scaler_->captureDesign();
}

// The table builds run inside the inputs' own focus and mouse handlers; a
// math error they raise is handled right there, through EventGuard.
void MainWindow::wireInputs() {
  for (Quantity quantity : {Quantity::Loan, Quantity::Years, Quantity::Rate, Quantity::Payment}) {
    connect(panel_->input(quantity), &NumericEdit::exited, this, EventGuard::guarded(this, &MainWindow::rebuildTable));
    connect(panel_->input(quantity), &NumericEdit::confirmed, this,
            EventGuard::guarded(this, &MainWindow::rebuildTable));
  }
  connect(panel_->input(Quantity::Years), &NumericEdit::invalidEntry, this, &MainWindow::reportYearsOutOfRange);
  for (Quantity quantity : {Quantity::Loan, Quantity::Rate, Quantity::Payment}) {
    connect(panel_->stepSelector(quantity), &RadioGroup::clicked, this,
            EventGuard::guarded(this, &MainWindow::rebuildTable));
  }
  connect(panel_->modeSelector(), &RadioGroup::clicked, this, EventGuard::guarded(this, &MainWindow::onModeChosen));
  connect(grid_, &SpreadGridView::mouseMoved, this, &MainWindow::showGridHint);
}

// Commands run queued, from the event loop, so that the menu or button
// that started one has finished before a modal window opens; what a
// command raises is handled in its own frame through EventGuard.
void MainWindow::wireCommands() {
  // Generic in the sender, so tool buttons and menu actions share one rule. With this window as
  // context object, Qt drops a queued call if the window is destroyed before delivery.
  const auto command = [this](auto* sender, auto signal, void (MainWindow::*slot)()) {
    connect(sender, signal, this, EventGuard::guarded(this, slot), Qt::QueuedConnection);
  };
  command(toolbar_->printButton(), &QToolButton::clicked, &MainWindow::showPreview);
  command(toolbar_->disclaimerButton(), &QToolButton::clicked, &MainWindow::showDisclaimer);
  command(toolbar_->helpButton(), &QToolButton::clicked, &MainWindow::showHelpContents);
  command(toolbar_->exitButton(), &QToolButton::clicked, &MainWindow::exitProgram);
  const MainMenus& m = *menus_;
  // Several entries share a slot, so the bar, the pop-up and the tool bar act alike. The copy,
  // export and schedule items are absent because TableCommands connects them; listing them here as
  // well would add a second handler.
  const std::pair<QAction*, void (MainWindow::*)()> items[] = {
      {m.printerSetupAction(), &MainWindow::showPrinterSetup},
      {m.printAction(), &MainWindow::showPreview},
      {m.exitAction(), &MainWindow::exitProgram},
      {m.homePageAction(), &MainWindow::openHomePage},
      {m.suggestionPageAction(), &MainWindow::openSuggestionPage},
      {m.suggestionMailAction(), &MainWindow::mailSuggestion},
      {m.supportMailAction(), &MainWindow::mailSupport},
      {m.helpContentsAction(), &MainWindow::showHelpContents},
      {m.helpSearchAction(), &MainWindow::showHelpSearch},
      {m.helpOnHelpAction(), &MainWindow::showHelpOnHelp},
      {m.helpSupportMailAction(), &MainWindow::mailSupport},
      {m.updateCheckAction(), &MainWindow::showUpdateCenter},
      {m.disclaimerAction(), &MainWindow::showDisclaimer},
      {m.aboutAction(), &MainWindow::showAbout},
      {m.popupPrintAction(), &MainWindow::showPreview},
      {m.popupAboutAction(), &MainWindow::showAbout},
      {m.popupExitAction(), &MainWindow::exitProgram},
  };
  for (const auto& [action, slot] : items) command(action, &QAction::triggered, slot);
}

quorvane::CalcMode MainWindow::mode() const { return panel_->mode(); }

// Lets the build's exception through. Signals reach it through EventGuard; a direct caller such as
// onModeChosen must itself run guarded.
void MainWindow::rebuildTable() { table_->build(); }

// The grid's name for a screen reader says what the table holds.
void MainWindow::writeSampleLayout() {
  table_->writeSample();
  grid_->setAccessibleName(QCoreApplication::translate("ModeDescription", quorvane::describe(mode()).gridHint));
}

void MainWindow::resetInputs() { panel_->resetInputs(); }

void MainWindow::focusInput(Quantity quantity) { panel_->input(quantity)->focusAndSelect(); }

// A click goes on to the first input; the arrow keys stay in the group, so
// that they can walk through the modes.
void MainWindow::onModeChosen() {
  panel_->applyLayout(panel_->mode());
  if (!panel_->modeSelector()->choosingByKey()) panel_->firstInput()->focusAndSelect();
  writeSampleLayout();
  rebuildTable();
}

void MainWindow::showGridHint() {
  // The mode is looked up on each mouse move, so the hint changes with it. The text is translated
  // in the "ModeDescription" context, the same one the grid's corner cell uses.
  grid_->setHint(QCoreApplication::translate("ModeDescription", quorvane::describe(mode()).gridHint));
}

void MainWindow::reportYearsOutOfRange() {
  // The message comes before the focus change, because an open message box would take the focus
  // away from the input again.
  MessageService::information(tr("The number of years must be between 1 and 999."), this);
  panel_->input(Quantity::Years)->focusAndSelect();
}

void MainWindow::focusFirstInput() { panel_->firstInput()->focusAndSelect(); }

void MainWindow::raiseLastActiveWindow() {
  // A modal dialog is preferred, since it blocks the windows behind it and must not stay hidden
  // under them. If neither lookup finds a window, nothing is raised.
  QWidget* last = QApplication::activeModalWidget();
  if (!last) last = QApplication::activeWindow();
  if (last) last->raise();
}

void MainWindow::enablePrint() {
  toolbar_->printButton()->setEnabled(true);
  menus_->popupPrintAction()->setEnabled(true);
  menus_->printAction()->setEnabled(true);
  if (tableCommands_) tableCommands_->tableBuilt();
}

QWidget* MainWindow::compareWindow() { return tableCommands_->compareWindow(); }

void MainWindow::exitProgram() { close(); }
void MainWindow::setPrintWindows(PreviewWindow* preview, PaymentChart* chart) {
  preview_ = preview;
  chart_ = chart;
  if (preview_) {
    // Said where the user looks once the preview has closed; the next hint
    // under the mouse replaces it, as any status text.
    DeferredParts::get().connectPreview(*preview_, [this](const QString& fileName) {
      status_->setText(tr("Saved the chart to %1").arg(QDir::toNativeSeparators(fileName)));
    });
  }
}

// Builds first, as leaving the input would, so that a value typed but not
// yet built reaches the chart, and a value leaving would refuse stops here
// with the same message; the chart prints the table document, whose header
// and table therefore always belong together.
void MainWindow::showPreview() {
  DeferredParts& parts = DeferredParts::get();
  // Without the parts that print, the command says so before anything.
  if (parts.available() && (!chart_ || !table_->build())) return;
  parts.preview(chart_, preview_, *chartSource_);
}

void MainWindow::showPrinterSetup() { DeferredParts::get().showPrinterSetup(this); }
void MainWindow::showHelpContents() { DeferredParts::get().showHelp(this, DeferredParts::HelpPage::Contents); }
void MainWindow::showHelpSearch() { DeferredParts::get().showHelp(this, DeferredParts::HelpPage::Search); }
void MainWindow::showHelpOnHelp() { DeferredParts::get().showHelp(this, DeferredParts::HelpPage::HowToUse); }
void MainWindow::openHomePage() { toolbar_->homePageLink()->click(); }
void MainWindow::openSuggestionPage() { toolbar_->suggestionPageLink()->click(); }
void MainWindow::mailSupport() { toolbar_->supportMailLink()->click(); }
void MainWindow::mailSuggestion() { toolbar_->suggestionMailLink()->click(); }
void MainWindow::showUpdateCenter() { DeferredParts::get().showUpdateCenter(*this); }
void MainWindow::showAbout() { DeferredParts::get().showAbout(this); }
void MainWindow::showDisclaimer() { DeferredParts::get().showDisclaimer(this); }

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip: showHint(static_cast<QStatusTipEvent*>(event)->tip()); return true;
    case QEvent::WindowActivate:
      if (!activated_) {
        activated_ = true;
        focusFirstInput();
      }
      break;
    default: break;
  }
  return QMainWindow::event(event);
}

// The status line shows the hint of what is under the mouse. Leaving a
// control with a hint ends its hint, not a message shown since, so that
// the mouse can go over to a message and open it in full.
void MainWindow::showHint(const QString& hint) {
  if (hint.isEmpty() && status_->text() != shownHint_) return;
  status_->setText(hint);
  shownHint_ = hint;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  // popup() returns at once, unlike exec(). Before the menu appears, its aboutToShow signal lets
  // TableCommands settle which grid cell the schedule item refers to; the grid's event filter has
  // noted that cell already.
  menus_->popupMenu()->popup(event->globalPos());
  event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    if (!placeKept_) centreOnScreen();
  }
  QMainWindow::showEvent(event);
}

void MainWindow::centreOnScreen() {
  // Placed already by whoever showed it, by its frame, before the native
  // window existed (Startup::showMainWindow); from here, with the native
  // window made, a move places the contents.
  if (testAttribute(Qt::WA_Moved)) return;
  const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!target) return;
  const QRect area = target->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}
