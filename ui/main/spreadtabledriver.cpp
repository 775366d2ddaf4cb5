#include "spreadtabledriver.h"

#include <QColor>

#include "messageservice.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadgridview.h"
#include "spreadtable.h"

using quorvane::SpreadGrid;
using quorvane::SpreadInputs;
using quorvane::SpreadTable;

SpreadTableDriver::SpreadTableDriver(const SpreadControls& controls, const quorvane::RegionalSettings& regional,
                                     QWidget* messageParent, std::function<void()> enablePrint)
    : controls_(controls), regional_(regional), messageParent_(messageParent), enablePrint_(std::move(enablePrint)) {}

SpreadInputs SpreadTableDriver::ReadInputs(int mode) const {
  SpreadInputs inputs;
  inputs.mode = mode;
  inputs.loan = controls_.loan->Value();
  inputs.term = controls_.term->Value();
  inputs.interest = controls_.interest->Value();
  inputs.payment = controls_.payment->Value();
  inputs.loanItem = controls_.loanSteps->ItemIndex();
  inputs.interestItem = controls_.interestSteps->ItemIndex();
  inputs.paymentItem = controls_.paymentSteps->ItemIndex();
  inputs.regional = regional_;
  return inputs;
}

void SpreadTableDriver::Build(int mode) {
  const SpreadInputs inputs = ReadInputs(mode);
  SpreadGrid grid = GridOf(*controls_.grid);
  try {
    SpreadTable::Build(inputs, grid, this);
  } catch (...) {
    // The cells written before the failure are shown, the rest keep theirs.
    ShowTexts(grid, *controls_.grid);
    throw;
  }
  ShowTexts(grid, *controls_.grid);
  if (!grid.printEnabled) return;
  ShowMarks(grid, *controls_.grid);
  if (enablePrint_) enablePrint_();
}

void SpreadTableDriver::WriteSample(int mode) {
  SpreadGridView& view = *controls_.grid;
  view.SetRowCount(SpreadGrid::kRows);
  SpreadGrid grid;
  SpreadTable::WriteSampleLayout(mode, grid);
  ShowTexts(grid, view);
  ShowMarks(grid, view);
  if (mode < 0 || mode > 3) return;
  for (int col = 0; col < view.ColCount(); ++col) view.SetColWidth(col, SpreadGridView::kDefaultColWidth);
}

SpreadGrid SpreadTableDriver::GridOf(const SpreadGridView& view) {
  SpreadGrid grid;
  for (int col = 0; col < SpreadGrid::kCols; ++col) {
    for (int row = 0; row < SpreadGrid::kRows; ++row) grid.SetCell(col, row, view.Cell(col, row).toStdString());
  }
  return grid;
}

void SpreadTableDriver::ShowTexts(const SpreadGrid& grid, SpreadGridView& view) {
  for (int col = 0; col < SpreadGrid::kCols; ++col) {
    for (int row = 0; row < SpreadGrid::kRows; ++row) {
      view.SetCell(col, row, QString::fromStdString(grid.Cell(col, row)));
    }
  }
}

void SpreadTableDriver::ShowMarks(const SpreadGrid& grid, SpreadGridView& view) {
  const QColor yellow(255, 255, 0);
  view.SetSelection(grid.selection.col, grid.selection.row);
  view.SetColumnColour(grid.yellowColumn, yellow);
  view.SetRowColour(grid.yellowRow, yellow);
}

void SpreadTableDriver::YearsWereZero() {
  controls_.term->SetValue(30);
  MessageService::Information(QStringLiteral("The number of years must be greater than 0."), messageParent_);
}
