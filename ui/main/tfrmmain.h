#pragma once
// The main window: tool bar, input panel, spread grid and status line, the
// main and pop-up menus, and the calculation mode. It wires the controls to
// the table build; the build itself, the mode layouts and the controls'
// behaviour live in the classes it holds.

#include <QMainWindow>
#include <memory>

#include "regionalsettings.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class FlatGlyphButton;
class GridChartSource;
class ReportPrinter;
class TfrmPreview;
class TQRPaymentChart;
class WebFileInfo;
class FormScaler;
class HyperlinkLabel;
class InputPanel;
class MainMenus;
class NumericEdit;
class RadioGroup;
class SpreadGridView;
class SpreadTableDriver;
class StatusLine;
class ToolbarPanel;

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr QSize kDesignClientSize{612, 414};

  explicit TfrmMain(const quorvane::RegionalSettings& regional, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // 0 payment, 1 loan amount, 2 interest rate, 3 term; always the item of
  // rgCalculate after a switch.
  int CalcMode() const { return calcMode_; }
  const quorvane::RegionalSettings& Regional() const { return regional_; }

  QWidget* Client() const { return client_; }
  ToolbarPanel* Panel2() const { return toolbar_; }
  InputPanel* Panel1() const { return panel_; }
  NumericEdit* edtLoan() const;
  NumericEdit* edtTerm() const;
  NumericEdit* edtInterest() const;
  NumericEdit* edtPayment() const;
  RadioGroup* rgCalculate() const;
  RadioGroup* rgLoan() const;
  RadioGroup* rgInterest() const;
  RadioGroup* rgPayments() const;
  SpreadGridView* grdLS() const { return grid_; }
  StatusLine* NStatusLine1() const { return status_; }
  FlatGlyphButton* btnPrint() const;
  FlatGlyphButton* btnDisclaim() const;
  FlatGlyphButton* btnHelp() const;
  FlatGlyphButton* btnExit() const;
  HyperlinkLabel* UrlBrindlecote() const;
  HyperlinkLabel* UrlSuggest() const;
  HyperlinkLabel* UrlEmailSupport() const;
  HyperlinkLabel* UrlEmailSuggest() const;
  const MainMenus& Menus() const { return *menus_; }
  QMenuBar* MainMenu1() const;
  QMenu* mnuPop() const;
  QAction* mnuFilePrint() const;
  QAction* mnuPopPrint() const;
  FormScaler* Scaler() const { return scaler_; }

  // The preview window and the chart's report form, made after this
  // window; printing does nothing until they are set.
  void SetPrintForms(TfrmPreview* preview, TQRPaymentChart* chart);
  // The report's preview hook: the generated pages in the preview window.
  void MyPreview(ReportPrinter& printer);
  // What the product page said lasts for the run.
  WebFileInfo& WebInfo() const { return *webInfo_; }

  // The input in row 1 of the current mode, where the focus starts.
  NumericEdit* RowOneInput() const;

 public slots:
  // Rebuilds the table of the current mode; a failure goes on to the
  // application's exception handler.
  void CalculatePaymentTable();
  // The sample layout of the current mode.
  void CleanGrid();
  void rgCalculateClick();
  void grdLSMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
  void edtTermInvalidEntry();
  // First activation: the focus goes to the row-1 input.
  void FormActivate();
  // The application became active again: its last active window comes to
  // the top.
  void ApplicationActivate();

  void mnuFileExitClick();
  // Commands whose work arrives with printing, help, links and updates.
  void mnuFilePrintClick();
  void mnuFilePrinterSetupClick();
  void mnuHelpContentsClick();
  void mnuHelpSearchClick();
  void mnuHelpHowClick();
  void mnuInternetWebHomeClick();
  void mnuInternetWebSuggestClick();
  void mnuInternetEmailSupportClick();
  void mnuInternetEmailSuggestClick();
  void ShowUpdate();
  void ShowAbout();
  void ShowDisclaim();

 protected:
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildClient();
  void WireInputs();
  void WireCommands();
  void EnablePrint();
  void CentreOnScreen();

  quorvane::RegionalSettings regional_;
  int calcMode_ = 0;
  QWidget* client_ = nullptr;
  ToolbarPanel* toolbar_ = nullptr;
  InputPanel* panel_ = nullptr;
  SpreadGridView* grid_ = nullptr;
  StatusLine* status_ = nullptr;
  FormScaler* scaler_ = nullptr;
  std::unique_ptr<MainMenus> menus_;
  std::unique_ptr<SpreadTableDriver> table_;
  std::unique_ptr<GridChartSource> chartSource_;
  WebFileInfo* webInfo_ = nullptr;
  TfrmPreview* preview_ = nullptr;
  TQRPaymentChart* chart_ = nullptr;
  bool activated_ = false;
  bool shown_ = false;
};
