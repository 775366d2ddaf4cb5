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

SpreadInputs SpreadTableDriver::readInputs(int mode) const {
  SpreadInputs inputs;
  inputs.mode = mode;
  inputs.loan = controls_.loan->value();
  inputs.term = controls_.term->value();
  inputs.interest = controls_.interest->value();
  inputs.payment = controls_.payment->value();
  inputs.loanItem = controls_.loanSteps->itemIndex();
  inputs.interestItem = controls_.interestSteps->itemIndex();
  inputs.paymentItem = controls_.paymentSteps->itemIndex();
  inputs.regional = regional_;
  return inputs;
}

void SpreadTableDriver::build(int mode) {
  const SpreadInputs inputs = readInputs(mode);
  SpreadGrid grid = gridOf(*controls_.grid);
  try {
    SpreadTable::build(inputs, grid, this);
  } catch (...) {
    // The cells written before the failure are shown, the rest keep theirs.
    showTexts(grid, *controls_.grid);
    throw;
  }
  showTexts(grid, *controls_.grid);
  if (!grid.printEnabled) return;
  showMarks(grid, *controls_.grid);
  if (enablePrint_) enablePrint_();
}

void SpreadTableDriver::writeSample(int mode) {
  SpreadGridView& view = *controls_.grid;
  view.setRowCount(SpreadGrid::kRows);
  SpreadGrid grid;
  SpreadTable::writeSampleLayout(mode, grid);
  showTexts(grid, view);
  showMarks(grid, view);
  if (mode < 0 || mode > 3) return;
  for (int col = 0; col < view.colCount(); ++col) view.setColWidth(col, SpreadGridView::kDefaultColWidth);
}

SpreadGrid SpreadTableDriver::gridOf(const SpreadGridView& view) {
  SpreadGrid grid;
  for (int col = 0; col < SpreadGrid::kCols; ++col) {
    for (int row = 0; row < SpreadGrid::kRows; ++row) grid.setCell(col, row, view.cell(col, row).toStdString());
  }
  return grid;
}

void SpreadTableDriver::showTexts(const SpreadGrid& grid, SpreadGridView& view) {
  for (int col = 0; col < SpreadGrid::kCols; ++col) {
    for (int row = 0; row < SpreadGrid::kRows; ++row) {
      view.setCell(col, row, QString::fromStdString(grid.cell(col, row)));
    }
  }
}

void SpreadTableDriver::showMarks(const SpreadGrid& grid, SpreadGridView& view) {
  const QColor yellow(255, 255, 0);
  view.setSelection(grid.selection.col, grid.selection.row);
  view.setColumnColour(grid.yellowColumn, yellow);
  view.setRowColour(grid.yellowRow, yellow);
}

void SpreadTableDriver::yearsWereZero() {
  controls_.term->setValue(30);
  MessageService::information(QStringLiteral("The number of years must be greater than 0."), messageParent_);
}
