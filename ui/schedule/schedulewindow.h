// SPDX-License-Identifier: MIT
#pragma once
// The payment schedule of one cell of the table, in a window of its own
// (several may be open): the loan, rate, term and payment at the top, the
// extra monthly payment and the month of the first payment to change, and
// the table of payments with yearly subtotals and the totals. Every change
// of the two inputs works the schedule out again; a value it cannot use is
// told in the window itself.

#include <QLocale>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "paymentschedule.h"
#include "regionalsettings.h"
#include "scheduleprintout.h"

class QAction;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QTableView;
class NumericEdit;
class ScheduleModel;
class ScheduleReport;

class ScheduleWindow : public QWidget {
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
  // Why there is no schedule; empty when there is one.
  QString problem() const;
  SchedulePrintout printout() const;

 public slots:
  void recompute();
  // The whole table as tab-separated text and as an HTML table.
  void copySchedule();
  void exportCsv();
  void printPreview();
  void printSchedule();
  void showHelp();
  void closeWindow();
  void addToComparison();

 signals:
  // Add to Comparison: the schedule shown, with its extra payment and first
  // month.
  void comparisonRequested(const quorvane::ScheduleTerms& terms);

 private:
  void buildValues(QGridLayout* layout);
  void buildInputs(QHBoxLayout* layout);
  void buildCommands(QHBoxLayout* layout);
  QAction* addCommand(const char* name, const QString& caption, const QKeySequence& key,
                      void (ScheduleWindow::*slot)());
  // Empty when the input is not an amount; 0 when it is empty.
  std::optional<std::int64_t> extraCents() const;
  QString buildSchedule();
  void showProblem(const QString& text);
  void showSummary();
  void fitWidth();
  QString rateShown() const;
  QString termShown() const;
  QStringList headingLines() const;
  QStringList closingLines() const;

  quorvane::ScheduleTerms terms_;
  QString rateText_;
  quorvane::RegionalSettings regional_;
  QLocale locale_;
  std::unique_ptr<quorvane::PaymentSchedule> schedule_;
  std::unique_ptr<ScheduleReport> report_;
  ScheduleModel* model_ = nullptr;
  NumericEdit* extraInput_ = nullptr;
  QDateEdit* firstMonthInput_ = nullptr;
  QLabel* problemLabel_ = nullptr;
  QTableView* table_ = nullptr;
  QLabel* totalsLabel_ = nullptr;
  QLabel* savingsLabel_ = nullptr;
  QList<QAction*> scheduleCommands_;
};
