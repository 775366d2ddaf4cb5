// SPDX-License-Identifier: MIT
#pragma once
// The payment schedule of one cell of the table, in a window of its own
// (several may be open): the loan, rate, term and payment at the top, the
// extra payment, the month of the first payment and the loan's terms to
// change, and the table of payments with yearly subtotals and the totals.
// Every change of an input works the schedule out again; a value it cannot
// use is told in the window itself, and so is where a printout was saved.
// The table's current row and the chart's readout show the same month.

#include <QLocale>
#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>

#include "chartformat.h"
#include "paymentschedule.h"
#include "regionalsettings.h"
#include "scheduleprintout.h"

class ChartPane;
class ChartRenderer;
class ChartView;
class QAction;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QTableView;
class QVBoxLayout;
class ElidedLabel;
class NumericEdit;
class PreviewWindow;
class ScheduleModel;
class ScheduleWords;
class ScheduleReport;
class TermsPanel;

class ScheduleWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kHelpContext = 36;

  // rateText: the rate as the table writes it, in plain notation ("8.75").
  ScheduleWindow(const quorvane::ScheduleTerms& terms, const QString& rateText,
                 const quorvane::RegionalSettings& regional, const QLocale& locale = QLocale(),
                 QWidget* parent = nullptr);
  ~ScheduleWindow() override;

  // The schedule shown; nullptr while a value cannot be used.
  const quorvane::PaymentSchedule* schedule() const { return schedule_.get(); }
  ScheduleModel* model() const { return model_; }
  QTableView* table() const { return table_; }
  // The panel that holds the table, between the inputs and the totals; a
  // view that goes beside the table shares it.
  QWidget* tableArea() const { return tableArea_; }
  // Why there is no schedule; empty when there is one.
  QString problem() const;
  // The last message of the window's status line, such as where a
  // printout was saved.
  QString statusText() const;
  SchedulePrintout printout() const;
  // What Print Preview and Print print: the printout and a page with the chart.
  SchedulePrintout printoutWithChart() const;

 public slots:
  void recompute();
  // The whole table as tab-separated text and as an HTML table.
  void copySchedule();
  void exportCsv();
  // The chart as an SVG drawing or a PNG picture, as printed.
  void exportChart();
  void printPreview();
  void printSchedule();
  void showHelp();
  void closeWindow();
  void addToComparison();

 signals:
  // Add to Comparison: the schedule shown, with its extra payment and first
  // month.
  void comparisonRequested(const quorvane::ScheduleTerms& terms);
  // The schedule was worked out again from changed inputs, as shown now.
  void scheduleWorkedOut(const quorvane::ScheduleTerms& terms);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildValues(QGridLayout* layout);
  void buildInputs(QHBoxLayout* layout);
  void buildTable(QWidget* client);
  void buildCommands(QHBoxLayout* layout);
  void setTabOrder();
  // Empty when the input is not an amount; 0 when it is empty.
  std::optional<std::int64_t> extraCents() const;
  QString buildSchedule();
  void showProblem(const QString& text);
  void showSummary();
  // What a screen reader is told an input's change came to besides the
  // totals and the saving: new terms change the payment and the APR too.
  enum class Outcome { Totals, Cost };
  // An input or term changed: the schedule is worked out anew and what it
  // came to is told to a screen reader.
  void workOutChange(Outcome news);
  void announceOutcome(Outcome news);
  void showStatus(const QString& text);
  void fitColumns();
  int tableWidth(bool withExtra) const;
  void fitWidth();
  void growToTable();
  PreviewWindow* previewWindow();
  void reportSaved(const QString& fileName);
  void buildChart(QHBoxLayout* inputs);
  void updateChart();
  // The row and the readout follow each other, whichever the user moves.
  void showRowInChart();
  void showChartInRow();
  void showFrequency(quorvane::PaymentFrequency frequency);
  QString extraCaption(quorvane::PaymentFrequency frequency) const;
  // The chart as printed and exported: on white, with the values as its title.
  ChartRenderer paperChart() const;
  ChartFormat chartFormat() const;
  void fitChart();

  quorvane::ScheduleTerms terms_;
  QString rateText_;
  quorvane::RegionalSettings regional_;
  QLocale locale_;
  std::unique_ptr<quorvane::PaymentSchedule> schedule_;
  quorvane::LoanCost cost_;  // schedule_'s
  std::unique_ptr<ScheduleReport> report_;
  ScheduleModel* model_ = nullptr;
  std::unique_ptr<ScheduleWords> words_;
  NumericEdit* extraInput_ = nullptr;
  QDateEdit* firstMonthInput_ = nullptr;
  QLabel* extraCaption_ = nullptr;
  TermsPanel* termsPanel_ = nullptr;
  QLabel* costLabel_ = nullptr;
  QLabel* problemLabel_ = nullptr;
  QWidget* tableArea_ = nullptr;
  QTableView* table_ = nullptr;
  ChartView* chart_ = nullptr;
  ChartPane* chartPane_ = nullptr;
  QComboBox* chartPlacementInput_ = nullptr;
  QLabel* totalsLabel_ = nullptr;
  QLabel* savingsLabel_ = nullptr;
  ElidedLabel* statusLabel_ = nullptr;
  PreviewWindow* preview_ = nullptr;
  QList<QAction*> scheduleCommands_;
  QList<QWidget*> commandButtons_;
  // The size before a placement made room for its chart, and the size it
  // made, while the window still has it.
  QSize sizeBeforeChart_;
  QSize sizeForChart_;
};
