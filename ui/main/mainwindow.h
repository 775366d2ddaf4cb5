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
class PreviewWindow;
class PaymentChart;
class ProductPageReader;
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

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr QSize kDesignClientSize{612, 414};

  explicit MainWindow(const quorvane::RegionalSettings& regional, QWidget* parent = nullptr);
  ~MainWindow() override;

  // 0 payment, 1 loan amount, 2 interest rate, 3 term; always the item of
  // modeSelector after a switch.
  int CalcMode() const { return calcMode_; }
  const quorvane::RegionalSettings& regional() const { return regional_; }

  QWidget* client() const { return client_; }
  ToolbarPanel* toolbar() const { return toolbar_; }
  InputPanel* Panel1() const { return panel_; }
  NumericEdit* loanInput() const;
  NumericEdit* yearsInput() const;
  NumericEdit* rateInput() const;
  NumericEdit* paymentInput() const;
  RadioGroup* modeSelector() const;
  RadioGroup* loanStepSelector() const;
  RadioGroup* rateStepSelector() const;
  RadioGroup* paymentStepSelector() const;
  SpreadGridView* spreadGrid() const { return grid_; }
  StatusLine* statusLine() const { return status_; }
  FlatGlyphButton* printButton() const;
  FlatGlyphButton* disclaimerButton() const;
  FlatGlyphButton* helpButton() const;
  FlatGlyphButton* exitButton() const;
  HyperlinkLabel* homePageLink() const;
  HyperlinkLabel* suggestionPageLink() const;
  HyperlinkLabel* supportMailLink() const;
  HyperlinkLabel* suggestionMailLink() const;
  const MainMenus& menus() const { return *menus_; }
  QMenu* popupMenu() const;
  QAction* printAction() const;
  QAction* popupPrintAction() const;
  FormScaler* scaler() const { return scaler_; }

  // The preview window and the chart's report form, made after this
  // window; printing does nothing until they are set.
  void setPrintWindows(PreviewWindow* preview, PaymentChart* chart);
  // The report's preview hook: the generated pages in the preview window.
  void previewPages(ReportPrinter& printer);
  // What the product page said lasts for the run.
  ProductPageReader& productPageReader() const { return *webInfo_; }

  // The input in row 1 of the current mode, where the focus starts.
  NumericEdit* firstInput() const;

 public slots:
  // Rebuilds the table of the current mode; a failure goes on to the
  // application's exception handler.
  void rebuildTable();
  // The sample layout of the current mode.
  void writeSampleLayout();
  void onModeChosen();
  void showGridHint(Qt::KeyboardModifiers modifiers, int x, int y);
  void reportYearsOutOfRange();
  // First activation: the focus goes to the row-1 input.
  void formActivate();
  // The application became active again: its last active window comes to
  // the top.
  void ApplicationActivate();

  void exitProgram();
  // Commands whose work arrives with printing, help, links and updates.
  void showPreview();
  void showPrinterSetup();
  void showHelpContents();
  void showHelpSearch();
  void showHelpOnHelp();
  void openHomePage();
  void openSuggestionPage();
  void mailSupport();
  void mailSuggestion();
  void showUpdateCenter();
  void showAbout();
  void showDisclaimer();

 protected:
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildClient();
  void wireInputs();
  void wireCommands();
  void enablePrint();
  void centreOnScreen();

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
  ProductPageReader* webInfo_ = nullptr;
  PreviewWindow* preview_ = nullptr;
  PaymentChart* chart_ = nullptr;
  bool activated_ = false;
  bool shown_ = false;
};
