// SPDX-License-Identifier: MIT
#include "spreadtabledriver.h"

#include <QColor>
#include <QCoreApplication>

#include "inputpanel.h"
#include "numericedit.h"
#include "radiogroup.h"
#include "spreadgridview.h"
#include "spreadtable.h"

using quorvane::SpreadGrid;
using quorvane::SpreadInputs;
using quorvane::SpreadTable;

// Carries data between the input panel, the calculation core and the visible grid. A build reads
// the inputs, copies the shown texts into a SpreadGrid, lets SpreadTable write into that copy and
// shows the result. The panel and the view are held by reference and must outlive the driver,
// while the regional settings are copied. The sample layout takes the same way to the view but
// does not report a finished table.
SpreadTableDriver::SpreadTableDriver(const InputPanel& panel, SpreadGridView& grid,
                                     const quorvane::RegionalSettings& regional, std::function<void()> tableBuilt)
    : panel_(panel), grid_(grid), regional_(regional), tableBuilt_(std::move(tableBuilt)) {}

SpreadInputs SpreadTableDriver::readInputs() const {
  using quorvane::Quantity;
  SpreadInputs inputs;
  inputs.mode = panel_.mode();
  inputs.loan = panel_.input(Quantity::Loan)->value();
  inputs.years = panel_.input(Quantity::Years)->value();
  inputs.rate = panel_.input(Quantity::Rate)->value();
  inputs.payment = panel_.input(Quantity::Payment)->value();
  // The step choices travel as selector positions, not as amounts.
  inputs.loanItem = panel_.stepSelector(Quantity::Loan)->itemIndex();
  inputs.rateItem = panel_.stepSelector(Quantity::Rate)->itemIndex();
  inputs.paymentItem = panel_.stepSelector(Quantity::Payment)->itemIndex();
  inputs.regional = regional_;
  return inputs;
}

void SpreadTableDriver::build() {
  const SpreadInputs inputs = readInputs();
  // Starting from the shown texts means that cells the build does not write, such as the
  // translated corner, keep their content.
  SpreadGrid grid = gridOf(grid_);
  try {
    SpreadTable::build(inputs, grid);
  } catch (...) {
    // The cells written before the failure are shown, the rest keep theirs.
    // A click may have moved the selection; left there it would look like
    // the result while the error is reported.
    showTexts(grid, grid_);
    grid_.setSelection(SpreadGrid::kCentre.col, SpreadGrid::kCentre.row);
    throw;
  }
  showTexts(grid, grid_);
  // A build can return normally without allowing print. Its texts are then shown, but selection,
  // colours and the callback are left alone.
  if (!grid.printEnabled) return;
  showMarks(grid, grid_);
  if (tableBuilt_) tableBuilt_();
}

void SpreadTableDriver::writeSample() {
  // The rows must be there before the texts are written, as showTexts covers the full fixed size
  // of SpreadGrid.
  grid_.setRowCount(SpreadGrid::kRows);
  SpreadGrid grid;
  SpreadTable::writeSampleLayout(panel_.mode(), grid);
  // The corner names the axes in the user's language; the builds keep it.
  grid.setCell(0, 0, QCoreApplication::translate("ModeDescription", grid.cell(0, 0).c_str()).toStdString());
  showTexts(grid, grid_);
  showMarks(grid, grid_);
  // Undoes column widths changed earlier, so a new mode starts with even columns.
  for (int col = 0; col < grid_.colCount(); ++col) grid_.setColWidth(col, SpreadGridView::kDefaultColWidth);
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
  // Sent once after the last cell, so listeners see a complete table instead of a half-written
  // one.
  view.notifyTableRebuilt();
}

void SpreadTableDriver::showMarks(const SpreadGrid& grid, SpreadGridView& view) {
  const QColor yellow(255, 255, 0);
  view.setSelection(grid.selection.col, grid.selection.row);
  view.setColumnColour(grid.yellowColumn, yellow);
  view.setRowColour(grid.yellowRow, yellow);
}
