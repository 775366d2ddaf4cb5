// SPDX-License-Identifier: MIT
#pragma once
// The main window: tool bar, input panel, spread grid and status line, the
// main and pop-up menus, and the calculation mode. It wires the controls to
// the table build; the build itself, the mode layouts and the controls'
// behaviour live in the classes it holds.

#include <QMainWindow>
#include <memory>

#include "modedescription.h"
#include "regionalsettings.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class BuiltTable;
class GridChartSource;
class PreviewWindow;
class PaymentChart;
class FormScaler;
class HyperlinkLabel;
class InputMemory;
class InputPanel;
class MainMenus;
class NumericEdit;
class RadioGroup;
class SpreadGridView;
class SpreadTableDriver;
class SpreadTableModel;
class StatusLine;
class TableCommands;
class ToolbarPanel;
class Workspace;
class WorkspaceMemory;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr QSize kDesignClientSize{612, 414};

  explicit MainWindow(const quorvane::RegionalSettings& regional, QWidget* parent = nullptr);
  ~MainWindow() override;

  quorvane::CalcMode mode() const;
  const quorvane::RegionalSettings& regional() const { return regional_; }

  // The preview window and the chart's report form, made after this
  // window; printing does nothing until they are set.
  void setPrintWindows(PreviewWindow* preview, PaymentChart* chart);
  // The Compare window of the workspace's comparison, made on first use;
  // null when the parts that show it could not be loaded.
  QWidget* compareWindow();
  // The current mode's inputs get their defaults, the focus the first one.
  void resetInputs();
  // The focus goes to the quantity's input, its whole text selected.
  void focusInput(quorvane::Quantity quantity);

 public slots:
  // Rebuilds the table of the current mode; a failure goes on to the
  // application's exception handler.
  void rebuildTable();
  // The sample layout of the current mode.
  void writeSampleLayout();
  void onModeChosen();
  void showGridHint();
  void reportYearsOutOfRange();
  // First activation: the focus goes to the row-1 input.
  void focusFirstInput();
  // The application became active again: its last active window comes to
  // the top.
  void raiseLastActiveWindow();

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
  void showHint(const QString& hint);
  void openAtDesktopScale();
  void wireInputs();
  void wireCommands();
  void enablePrint();
  void centreOnScreen();
  void reportSettingsReset();

  quorvane::RegionalSettings regional_;
  QWidget* client_ = nullptr;
  ToolbarPanel* toolbar_ = nullptr;
  InputPanel* panel_ = nullptr;
  SpreadGridView* grid_ = nullptr;
  StatusLine* status_ = nullptr;
  FormScaler* scaler_ = nullptr;
  Workspace* workspace_ = nullptr;
  WorkspaceMemory* workspaceMemory_ = nullptr;
  BuiltTable* builtTable_ = nullptr;
  SpreadTableModel* tableModel_ = nullptr;
  std::unique_ptr<MainMenus> menus_;
  std::unique_ptr<SpreadTableDriver> table_;
  std::unique_ptr<GridChartSource> chartSource_;
  TableCommands* tableCommands_ = nullptr;
  InputMemory* inputMemory_ = nullptr;
  PreviewWindow* preview_ = nullptr;
  PaymentChart* chart_ = nullptr;
  bool activated_ = false;
  QString shownHint_;
  bool shown_ = false;
  bool placeKept_ = false;
  bool settingsResetReported_ = false;
};
