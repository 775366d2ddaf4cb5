/*
 * Builds the main window and ties its controls to the table and to the print, help and link
 * commands. Leaving an input, choosing a step or clicking the grid leads to CalculatePaymentTable,
 * which hands calcMode_ to the table driver. A change of mode goes through rgCalculateClick, which
 * sets calcMode_ and the panel layout before it rebuilds. The driver's callback turns printing on,
 * and print commands pass chartSource_ to the chart once SetPrintForms has supplied it. Input
 * signals run at once under EventGuard, while menu and button commands are queued.
 */
#include "tfrmmain.h"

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
#include "tfrmpreview.h"
#include "tfrmupdate.h"
#include "toolbarpanel.h"
#include "tqrpaymentchart.h"
#include "webfileinfo.h"

namespace {

// The bands stack from the top of the client area: the grid starts at 32 + 97 = 129 and ends at
// 129 + 257 = 386, which leaves 6 units free above the status line at 392.
constexpr int kToolbarHeight = 32;
constexpr int kPanelHeight = 97;
constexpr int kGridHeight = 257;
constexpr int kStatusTop = 392;

}  // namespace

// The order of the calls matters. The control accessors read panel_ and toolbar_, so BuildClient
// comes first, and WireCommands dereferences menus_, so the menus come before it. CleanGrid needs
// table_ and therefore runs near the end.
TfrmMain::TfrmMain(const quorvane::RegionalSettings& regional, QWidget* parent)
    : QMainWindow(parent), regional_(regional) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Quorvane ") + QString::fromUtf8(quorvane::config::kVersionCaption));
  // CustomizeWindowHint drops the default title bar buttons, so just the listed ones appear;
  // without a maximize hint the window offers no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  BuildClient();
  menus_ = std::make_unique<MainMenus>(menuBar(), this);
  // The driver keeps a callback to EnablePrint, which uses both the tool bar and menus_, so these
  // must exist before a build can finish.
  table_ = std::make_unique<SpreadTableDriver>(
      SpreadControls{edtLoan(), edtTerm(), edtInterest(), edtPayment(), rgLoan(), rgInterest(), rgPayments(), grid_},
      regional_, this, [this] { EnablePrint(); });
  chartSource_ = std::make_unique<GridChartSource>(*this);
  webInfo_ = new WebFileInfo(this);
  WireInputs();
  WireCommands();
  ReportPrinter::SetPreviewHook([this](ReportPrinter& printer) { MyPreview(printer); });
  // Passing this as the context object ends the connection with the window, so the lambda cannot
  // run on a destroyed one.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) ApplicationActivate();
  });
  calcMode_ = 0;
  CleanGrid();
  // The size of a QMainWindow includes its menu bar, so the bar's height is added to keep the
  // client area at its design size: with a bar of 22 the window becomes 612 x 436.
  resize(kDesignClientSize.width(), kDesignClientSize.height() + menuBar()->sizeHint().height());
}

// The hook captures this and is set through a static function, so it is cleared before the window
// goes. The members held by unique_ptr are destroyed next, and the child widgets they work on go
// last, with the base class.
TfrmMain::~TfrmMain() { ReportPrinter::SetPreviewHook({}); }

// Each control gets a parent here, so Qt deletes it with the window and the raw member pointers
// are never deleted by hand.
void TfrmMain::BuildClient() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Client"));
  client_->setFont(PixelFont::Arial(11));
  const int width = kDesignClientSize.width();

  toolbar_ = new ToolbarPanel(client_);
  toolbar_->setGeometry(0, 0, width, kToolbarHeight);
  panel_ = new InputPanel(QString::fromStdString(regional_.decimalSeparator), client_);
  panel_->setGeometry(0, kToolbarHeight, width, kPanelHeight);

  grid_ = new SpreadGridView(client_);
  grid_->setObjectName(QStringLiteral("grdLS"));
  grid_->setFont(PixelFont::Arial(11));
  grid_->setGeometry(0, kToolbarHeight + kPanelHeight, width, kGridHeight);

  status_ = new StatusLine(QStringLiteral("    Welcome to Brindlecote Software's Quorvane"), client_);
  status_->setObjectName(QStringLiteral("NStatusLine1"));
  status_->setFont(PixelFont::Of(QStringLiteral("MS Sans Serif"), 11));
  // The status line fills the client area from its top edge down.
  status_->setGeometry(0, kStatusTop, width, kDesignClientSize.height() - kStatusTop);

  setCentralWidget(client_);
  // The design is captured after the last setGeometry call, when the children stand where the 612
  // x 414 layout puts them.
  scaler_ = new FormScaler(client_, kDesignClientSize);
  scaler_->CaptureDesign();
}

// The table builds run inside the inputs' own focus and mouse handlers; a
// math error they raise is handled right there, through EventGuard.
void TfrmMain::WireInputs() {
  // Turns a member function into a slot without parameters, so Qt drops whatever arguments the
  // signal carries. The inner lambda copies this and slot and so does not depend on the locals of
  // WireInputs once that returns.
  const auto guarded = [this](void (TfrmMain::*slot)()) {
    return [this, slot] { EventGuard::Run(this, [this, slot] { (this->*slot)(); }); };
  };
  for (NumericEdit* input : {edtLoan(), edtTerm(), edtInterest(), edtPayment()}) {
    connect(input, &NumericEdit::exited, this, guarded(&TfrmMain::CalculatePaymentTable));
  }
  connect(edtTerm(), &NumericEdit::invalidEntry, this, &TfrmMain::edtTermInvalidEntry);
  for (RadioGroup* steps : {rgLoan(), rgInterest(), rgPayments()}) {
    connect(steps, &RadioGroup::clicked, this, guarded(&TfrmMain::CalculatePaymentTable));
  }
  connect(rgCalculate(), &RadioGroup::clicked, this, guarded(&TfrmMain::rgCalculateClick));
  connect(grid_, &SpreadGridView::clicked, this, guarded(&TfrmMain::CalculatePaymentTable));
  connect(grid_, &SpreadGridView::mouseMoved, this, &TfrmMain::grdLSMouseMove);
}

// Commands run queued, from the event loop: what they raise then reaches
// the application's handler without unwinding through the menu's and the
// button's own code, which is not built for exceptions.
void TfrmMain::WireCommands() {
  // Takes any sender and signal but one shape of slot, a member without parameters; the checked
  // flag of clicked and triggered is dropped.
  const auto command = [this](auto* sender, auto signal, void (TfrmMain::*slot)()) {
    connect(sender, signal, this, slot, Qt::QueuedConnection);
  };
  command(btnPrint(), &QToolButton::clicked, &TfrmMain::mnuFilePrintClick);
  command(btnDisclaim(), &QToolButton::clicked, &TfrmMain::ShowDisclaim);
  command(btnHelp(), &QToolButton::clicked, &TfrmMain::mnuHelpContentsClick);
  command(btnExit(), &QToolButton::clicked, &TfrmMain::mnuFileExitClick);
  const MainMenus& m = *menus_;
  // Several actions share a slot, such as the print items of the main and pop-up menus, so a
  // change to one of these slots affects each of its entries.
  const std::pair<QAction*, void (TfrmMain::*)()> items[] = {
      {m.mnuFilePrinterSetup(), &TfrmMain::mnuFilePrinterSetupClick},
      {m.mnuFilePrint(), &TfrmMain::mnuFilePrintClick},
      {m.mnuFileExit(), &TfrmMain::mnuFileExitClick},
      {m.mnuInternetWebHome(), &TfrmMain::mnuInternetWebHomeClick},
      {m.mnuInternetWebSuggest(), &TfrmMain::mnuInternetWebSuggestClick},
      {m.mnuInternetEmailSuggest(), &TfrmMain::mnuInternetEmailSuggestClick},
      {m.mnuInternetEmailSupport(), &TfrmMain::mnuInternetEmailSupportClick},
      {m.mnuHelpContents(), &TfrmMain::mnuHelpContentsClick},
      {m.mnuHelpSearch(), &TfrmMain::mnuHelpSearchClick},
      {m.mnuHelpHow(), &TfrmMain::mnuHelpHowClick},
      {m.mnuHelpEmailSupport(), &TfrmMain::mnuInternetEmailSupportClick},
      {m.mnuHelpUpdate(), &TfrmMain::ShowUpdate},
      {m.mnuHelpAbout(), &TfrmMain::ShowAbout},
      {m.mnuPopPrint(), &TfrmMain::mnuFilePrintClick},
      {m.mnuPopAbout(), &TfrmMain::ShowAbout},
      {m.mnuPopExit(), &TfrmMain::mnuFileExitClick},
  };
  for (const auto& [action, slot] : items) command(action, &QAction::triggered, slot);
}

// These accessors forward to the panel, the tool bar or the menus without a null check, so they
// may be called only after the constructor has made the object behind them.
NumericEdit* TfrmMain::edtLoan() const { return panel_->edtLoan(); }
NumericEdit* TfrmMain::edtTerm() const { return panel_->edtTerm(); }
NumericEdit* TfrmMain::edtInterest() const { return panel_->edtInterest(); }
NumericEdit* TfrmMain::edtPayment() const { return panel_->edtPayment(); }
RadioGroup* TfrmMain::rgCalculate() const { return panel_->rgCalculate(); }
RadioGroup* TfrmMain::rgLoan() const { return panel_->rgLoan(); }
RadioGroup* TfrmMain::rgInterest() const { return panel_->rgInterest(); }
RadioGroup* TfrmMain::rgPayments() const { return panel_->rgPayments(); }
FlatGlyphButton* TfrmMain::btnPrint() const { return toolbar_->btnPrint(); }
FlatGlyphButton* TfrmMain::btnDisclaim() const { return toolbar_->btnDisclaim(); }
FlatGlyphButton* TfrmMain::btnHelp() const { return toolbar_->btnHelp(); }
FlatGlyphButton* TfrmMain::btnExit() const { return toolbar_->btnExit(); }
HyperlinkLabel* TfrmMain::UrlBrindlecote() const { return toolbar_->UrlBrindlecote(); }
HyperlinkLabel* TfrmMain::UrlSuggest() const { return toolbar_->UrlSuggest(); }
HyperlinkLabel* TfrmMain::UrlEmailSupport() const { return toolbar_->UrlEmailSupport(); }
HyperlinkLabel* TfrmMain::UrlEmailSuggest() const { return toolbar_->UrlEmailSuggest(); }
QMenuBar* TfrmMain::MainMenu1() const { return menus_->MainMenu1(); }
QMenu* TfrmMain::mnuPop() const { return menus_->mnuPop(); }
QAction* TfrmMain::mnuFilePrint() const { return menus_->mnuFilePrint(); }
QAction* TfrmMain::mnuPopPrint() const { return menus_->mnuPopPrint(); }

// The first row of the mode's layout names the input; a mode without a layout falls back to the
// loan input, so this method itself adds no null case.
NumericEdit* TfrmMain::RowOneInput() const {
  const ModeLayout* layout = ModeLayout::ForMode(calcMode_);
  return layout ? panel_->Input(layout->rows[0]) : edtLoan();
}

void TfrmMain::CalculatePaymentTable() { table_->Build(calcMode_); }

void TfrmMain::CleanGrid() { table_->WriteSample(calcMode_); }

// An index without a layout returns before anything changes, so calcMode_ keeps its last valid
// value. calcMode_ must be set before the later steps, because RowOneInput, CleanGrid and
// CalculatePaymentTable all read it. The sample is written before the build, so a build that
// raises an error does not leave the previous mode's table untouched.
void TfrmMain::rgCalculateClick() {
  const int mode = rgCalculate()->ItemIndex();
  const ModeLayout* layout = ModeLayout::ForMode(mode);
  if (!layout) return;
  calcMode_ = mode;
  panel_->ApplyLayout(*layout);
  RowOneInput()->FocusAndSelect();
  CleanGrid();
  CalculatePaymentTable();
}

// The hint depends on the mode alone, so the pointer position is ignored. An empty hint text
// leaves the grid's present hint in place.
void TfrmMain::grdLSMouseMove(Qt::KeyboardModifiers, int, int) {
  const QString hint = QString::fromUtf8(quorvane::SpreadTable::GridHint(calcMode_));
  if (!hint.isEmpty()) grid_->SetHint(hint);
}

void TfrmMain::edtTermInvalidEntry() {
  MessageService::Information(QStringLiteral("The number of years must be between 1 and 999."), this);
  edtTerm()->FocusAndSelect();
}

void TfrmMain::FormActivate() { RowOneInput()->FocusAndSelect(); }

// A modal dialog blocks the other windows, so it is preferred over the active window; raising a
// window behind it would hide the one that takes input. With neither present nothing happens.
void TfrmMain::ApplicationActivate() {
  QWidget* last = QApplication::activeModalWidget();
  if (!last) last = QApplication::activeWindow();
  if (last) last->raise();
}

// The three print controls are switched together so that they agree; nothing in this class turns
// them off again.
void TfrmMain::EnablePrint() {
  btnPrint()->setEnabled(true);
  menus_->mnuPopPrint()->setEnabled(true);
  menus_->mnuFilePrint()->setEnabled(true);
}

void TfrmMain::mnuFileExitClick() { close(); }
// The window keeps plain pointers and does not delete the forms, so they must stay alive while
// printing is possible. Call this once for a given preview: each call adds another HelpRequested
// connection, and a second one would open the help twice.
void TfrmMain::SetPrintForms(TfrmPreview* preview, TQRPaymentChart* chart) {
  preview_ = preview;
  chart_ = chart;
  if (preview_) {
    connect(preview_, &TfrmPreview::HelpRequested, preview_,
            [preview](int topic) { HelpCommands::Context(preview, topic); });
  }
}

// Reached through the hook set in the constructor; without a preview window the pages are not
// shown.
void TfrmMain::MyPreview(ReportPrinter& printer) {
  if (preview_) preview_->ShowModalFor(printer);
}

// Prints what the grid holds now; a value typed but not yet left reaches
// the chart only through the next build.
void TfrmMain::mnuFilePrintClick() {
  if (chart_) chart_->Preview(*chartSource_);
}

void TfrmMain::mnuFilePrinterSetupClick() { PrinterSetupCommand::Run(this, CurrentPrinter::Get()); }
void TfrmMain::mnuHelpContentsClick() { HelpCommands::Contents(this); }
void TfrmMain::mnuHelpSearchClick() { HelpCommands::Search(this); }
void TfrmMain::mnuHelpHowClick() { HelpCommands::HowToUse(this); }
// The link commands click the tool bar's labels, so each target is kept in one place.
void TfrmMain::mnuInternetWebHomeClick() { UrlBrindlecote()->Click(); }
void TfrmMain::mnuInternetWebSuggestClick() { UrlSuggest()->Click(); }
void TfrmMain::mnuInternetEmailSupportClick() { UrlEmailSupport()->Click(); }
void TfrmMain::mnuInternetEmailSuggestClick() { UrlEmailSuggest()->Click(); }
void TfrmMain::ShowUpdate() { TfrmUpdate::ShowUpdate(this, *webInfo_); }
void TfrmMain::ShowAbout() { DialogCommands::ShowAbout(this); }
void TfrmMain::ShowDisclaim() { DialogCommands::ShowDisclaim(this); }

// Returning true for a status tip keeps it from QMainWindow, which would look for a QStatusBar
// instead of this window's own status line.
bool TfrmMain::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      // The status line always shows the hint of what is under the mouse.
      status_->SetText(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    case QEvent::WindowActivate:
      // Later activations, such as the return from a dialog, must not pull the focus back to the
      // first row, so the flag lets FormActivate run from here just once.
      if (!activated_) {
        activated_ = true;
        FormActivate();
      }
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event) {
  // popup returns at once, unlike exec, so the event handler does not wait for a choice.
  mnuPop()->popup(event->globalPos());
  event->accept();
}

void TfrmMain::showEvent(QShowEvent* event) {
  // A window can be shown again after it was hidden or minimized; centring only the first time
  // keeps the place the user moved it to.
  if (!shown_) {
    shown_ = true;
    CentreOnScreen();
  }
  QMainWindow::showEvent(event);
}

void TfrmMain::CentreOnScreen() {
  const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!target) return;
  // The available geometry leaves out areas such as a task bar. For an area of 1920 x 1040 at the
  // origin the centre is (959, 519), so a 612 x 436 window moves to (653, 301).
  const QRect area = target->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}
