#pragma once
// Runs the table build for the window: reads the inputs and selectors, lets
// the calculation core fill a copy of the grid, and shows what it wrote.
// Failures are not caught here; they go on to the application's handler.

#include <QWidget>
#include <functional>

#include "regionalsettings.h"
#include "spreadgrid.h"
#include "spreadinputs.h"

class NumericEdit;
class RadioGroup;
class SpreadGridView;

struct SpreadControls {
  NumericEdit* loan;
  NumericEdit* term;
  NumericEdit* interest;
  NumericEdit* payment;
  RadioGroup* loanSteps;
  RadioGroup* interestSteps;
  RadioGroup* paymentSteps;
  SpreadGridView* grid;
};

class SpreadTableDriver : public quorvane::YearsResetHost {
 public:
  // `enablePrint` runs after every finished build; `messageParent` owns the
  // years message.
  SpreadTableDriver(const SpreadControls& controls, const quorvane::RegionalSettings& regional,
                    QWidget* messageParent, std::function<void()> enablePrint);

  // Builds the table of `mode`. The grid shows every cell the build wrote,
  // also when it failed part-way; selection, colours and the print commands
  // change only when it finished. Rethrows what the build raised.
  void build(int mode);
  // Writes the sample layout of `mode`.
  void writeSample(int mode);

  quorvane::SpreadInputs readInputs(int mode) const;

  static quorvane::SpreadGrid gridOf(const SpreadGridView& view);
  static void showTexts(const quorvane::SpreadGrid& grid, SpreadGridView& view);
  // Selection and the yellow column and row.
  static void showMarks(const quorvane::SpreadGrid& grid, SpreadGridView& view);

  // Years of 0 in the payment mode: the input goes back to 30 and the user
  // is told.
  void yearsWereZero() override;

 private:
  SpreadControls controls_;
  quorvane::RegionalSettings regional_;
  QWidget* messageParent_;
  std::function<void()> enablePrint_;
};
