#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>

#include "currentprinter.h"
#include "dialogcommands.h"
#include "eventguard.h"
#include "flatglyphbutton.h"
#include "formscaler.h"
#include "gridchartsource.h"
#include "helpcommands.h"
#include "hyperlinklabel.h"
#include "inputpanel.h"
#include "mainmenus.h"
#include "messageservice.h"
#include "modelayout.h"
#include "numericedit.h"
#include "pixelfont.h"
#include "printersetupcommand.h"
#include "quorvaneconfig.h"
#include "radiogroup.h"
#include "reportprinter.h"
#include "spreadgridview.h"
#include "spreadtable.h"
#include "spreadtabledriver.h"
#include "statusline.h"
#include "previewwindow.h"
#include "updatecenter.h"
#include "toolbarpanel.h"
#include "paymentchart.h"
#include "productpagereader.h"

namespace {

constexpr int kToolbarHeight = 32;
constexpr int kPanelHeight = 97;
constexpr int kGridHeight = 257;
constexpr int kStatusTop = 392;

}  // namespace

MainWindow::MainWindow(const quorvane::RegionalSettings& regional, QWidget* parent)
    : QMainWindow(parent), regional_(regional) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Quorvane ") + QString::fromUtf8(quorvane::config::kVersionCaption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  buildClient();
  menus_ = std::make_unique<MainMenus>(menuBar(), this);
  table_ = std::make_unique<SpreadTableDriver>(
      SpreadControls{loanInput(), yearsInput(), rateInput(), paymentInput(), loanStepSelector(), rateStepSelector(), paymentStepSelector(), grid_},
      regional_, this, [this] { enablePrint(); });
  chartSource_ = std::make_unique<GridChartSource>(*panel_, *grid_, regional_);
  webInfo_ = new ProductPageReader(this);
  wireInputs();
  wireCommands();
  ReportPrinter::setPreviewHook([this](ReportPrinter& printer) { previewPages(printer); });
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) ApplicationActivate();
  });
  calcMode_ = 0;
  writeSampleLayout();
  resize(kDesignClientSize.width(), kDesignClientSize.height() + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() { ReportPrinter::setPreviewHook({}); }

void MainWindow::buildClient() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Client"));
  client_->setFont(PixelFont::arial(11));
  const int width = kDesignClientSize.width();

  toolbar_ = new ToolbarPanel(client_);
  toolbar_->setGeometry(0, 0, width, kToolbarHeight);
  panel_ = new InputPanel(QString::fromStdString(regional_.decimalSeparator), client_);
  panel_->setGeometry(0, kToolbarHeight, width, kPanelHeight);

  grid_ = new SpreadGridView(client_);
  grid_->setObjectName(QStringLiteral("spreadGrid"));
  grid_->setFont(PixelFont::arial(11));
  grid_->setGeometry(0, kToolbarHeight + kPanelHeight, width, kGridHeight);

  status_ = new StatusLine(QStringLiteral("    Welcome to Brindlecote Software's Quorvane"), client_);
  status_->setObjectName(QStringLiteral("statusLine"));
  status_->setFont(PixelFont::of(QStringLiteral("MS Sans Serif"), 11));
  // The status line fills the client area from its top edge down.
  status_->setGeometry(0, kStatusTop, width, kDesignClientSize.height() - kStatusTop);

  setCentralWidget(client_);
  scaler_ = new FormScaler(client_, kDesignClientSize);
  scaler_->captureDesign();
}

// The table builds run inside the inputs' own focus and mouse handlers; a
// math error they raise is handled right there, through EventGuard.
void MainWindow::wireInputs() {
  const auto guarded = [this](void (MainWindow::*slot)()) {
    return [this, slot] { EventGuard::Run(this, [this, slot] { (this->*slot)(); }); };
  };
  for (NumericEdit* input : {loanInput(), yearsInput(), rateInput(), paymentInput()}) {
    connect(input, &NumericEdit::exited, this, guarded(&MainWindow::rebuildTable));
  }
  connect(yearsInput(), &NumericEdit::invalidEntry, this, &MainWindow::reportYearsOutOfRange);
  for (RadioGroup* steps : {loanStepSelector(), rateStepSelector(), paymentStepSelector()}) {
    connect(steps, &RadioGroup::clicked, this, guarded(&MainWindow::rebuildTable));
  }
  connect(modeSelector(), &RadioGroup::clicked, this, guarded(&MainWindow::onModeChosen));
  connect(grid_, &SpreadGridView::clicked, this, guarded(&MainWindow::rebuildTable));
  connect(grid_, &SpreadGridView::mouseMoved, this, &MainWindow::showGridHint);
}

// Commands run queued, from the event loop: what they raise then reaches
// the application's handler without unwinding through the menu's and the
// button's own code, which is not built for exceptions.
void MainWindow::wireCommands() {
  const auto command = [this](auto* sender, auto signal, void (MainWindow::*slot)()) {
    connect(sender, signal, this, slot, Qt::QueuedConnection);
  };
  command(printButton(), &QToolButton::clicked, &MainWindow::showPreview);
  command(disclaimerButton(), &QToolButton::clicked, &MainWindow::showDisclaimer);
  command(helpButton(), &QToolButton::clicked, &MainWindow::showHelpContents);
  command(exitButton(), &QToolButton::clicked, &MainWindow::exitProgram);
  const MainMenus& m = *menus_;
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
      {m.aboutAction(), &MainWindow::showAbout},
      {m.popupPrintAction(), &MainWindow::showPreview},
      {m.popupAboutAction(), &MainWindow::showAbout},
      {m.popupExitAction(), &MainWindow::exitProgram},
  };
  for (const auto& [action, slot] : items) command(action, &QAction::triggered, slot);
}

NumericEdit* MainWindow::loanInput() const { return panel_->loanInput(); }
NumericEdit* MainWindow::yearsInput() const { return panel_->yearsInput(); }
NumericEdit* MainWindow::rateInput() const { return panel_->rateInput(); }
NumericEdit* MainWindow::paymentInput() const { return panel_->paymentInput(); }
RadioGroup* MainWindow::modeSelector() const { return panel_->modeSelector(); }
RadioGroup* MainWindow::loanStepSelector() const { return panel_->loanStepSelector(); }
RadioGroup* MainWindow::rateStepSelector() const { return panel_->rateStepSelector(); }
RadioGroup* MainWindow::paymentStepSelector() const { return panel_->paymentStepSelector(); }
FlatGlyphButton* MainWindow::printButton() const { return toolbar_->printButton(); }
FlatGlyphButton* MainWindow::disclaimerButton() const { return toolbar_->disclaimerButton(); }
FlatGlyphButton* MainWindow::helpButton() const { return toolbar_->helpButton(); }
FlatGlyphButton* MainWindow::exitButton() const { return toolbar_->exitButton(); }
HyperlinkLabel* MainWindow::homePageLink() const { return toolbar_->homePageLink(); }
HyperlinkLabel* MainWindow::suggestionPageLink() const { return toolbar_->suggestionPageLink(); }
HyperlinkLabel* MainWindow::supportMailLink() const { return toolbar_->supportMailLink(); }
HyperlinkLabel* MainWindow::suggestionMailLink() const { return toolbar_->suggestionMailLink(); }
QMenu* MainWindow::popupMenu() const { return menus_->popupMenu(); }
QAction* MainWindow::printAction() const { return menus_->printAction(); }
QAction* MainWindow::popupPrintAction() const { return menus_->popupPrintAction(); }

NumericEdit* MainWindow::firstInput() const {
  const ModeLayout* layout = ModeLayout::forMode(calcMode_);
  return layout ? panel_->Input(layout->rows[0]) : loanInput();
}

void MainWindow::rebuildTable() { table_->build(calcMode_); }

void MainWindow::writeSampleLayout() { table_->writeSample(calcMode_); }

void MainWindow::onModeChosen() {
  const int mode = modeSelector()->itemIndex();
  const ModeLayout* layout = ModeLayout::forMode(mode);
  if (!layout) return;
  calcMode_ = mode;
  panel_->applyLayout(*layout);
  firstInput()->focusAndSelect();
  writeSampleLayout();
  rebuildTable();
}

void MainWindow::showGridHint(Qt::KeyboardModifiers, int, int) {
  const QString hint = QString::fromUtf8(quorvane::SpreadTable::gridHint(calcMode_));
  if (!hint.isEmpty()) grid_->setHint(hint);
}

void MainWindow::reportYearsOutOfRange() {
  MessageService::information(QStringLiteral("The number of years must be between 1 and 999."), this);
  yearsInput()->focusAndSelect();
}

void MainWindow::formActivate() { firstInput()->focusAndSelect(); }

void MainWindow::ApplicationActivate() {
  QWidget* last = QApplication::activeModalWidget();
  if (!last) last = QApplication::activeWindow();
  if (last) last->raise();
}

void MainWindow::enablePrint() {
  printButton()->setEnabled(true);
  menus_->popupPrintAction()->setEnabled(true);
  menus_->printAction()->setEnabled(true);
}

void MainWindow::exitProgram() { close(); }
void MainWindow::setPrintWindows(PreviewWindow* preview, PaymentChart* chart) {
  preview_ = preview;
  chart_ = chart;
  if (preview_) {
    connect(preview_, &PreviewWindow::helpRequested, preview_,
            [preview](int topic) { HelpCommands::context(preview, topic); });
  }
}

void MainWindow::previewPages(ReportPrinter& printer) {
  if (preview_) preview_->showModalFor(printer);
}

// Prints what the grid holds now; a value typed but not yet left reaches
// the chart only through the next build.
void MainWindow::showPreview() {
  if (chart_) chart_->preview(*chartSource_);
}

void MainWindow::showPrinterSetup() { PrinterSetupCommand::Run(this, CurrentPrinter::get()); }
void MainWindow::showHelpContents() { HelpCommands::contents(this); }
void MainWindow::showHelpSearch() { HelpCommands::search(this); }
void MainWindow::showHelpOnHelp() { HelpCommands::howToUse(this); }
void MainWindow::openHomePage() { homePageLink()->click(); }
void MainWindow::openSuggestionPage() { suggestionPageLink()->click(); }
void MainWindow::mailSupport() { supportMailLink()->click(); }
void MainWindow::mailSuggestion() { suggestionMailLink()->click(); }
void MainWindow::showUpdateCenter() { UpdateCenter::showUpdateCenter(this, *webInfo_); }
void MainWindow::showAbout() { DialogCommands::showAbout(this); }
void MainWindow::showDisclaimer() { DialogCommands::showDisclaimer(this); }

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      // The status line always shows the hint of what is under the mouse.
      status_->setText(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    case QEvent::WindowActivate:
      if (!activated_) {
        activated_ = true;
        formActivate();
      }
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  popupMenu()->popup(event->globalPos());
  event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    centreOnScreen();
  }
  QMainWindow::showEvent(event);
}

void MainWindow::centreOnScreen() {
  const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!target) return;
  const QRect area = target->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}
