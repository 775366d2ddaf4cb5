// SPDX-License-Identifier: MIT
#pragma once
// The payment chart's view of the main window: the panel's mode, the grid's
// texts and the inputs' current values, read at the moment the report asks
// for them.

#include "paymentchartsource.h"

class InputPanel;
class SpreadGridView;

class GridChartSource : public PaymentChartSource {
 public:
  GridChartSource(const InputPanel& panel, const SpreadGridView& grid, const quorvane::RegionalSettings& regional)
      : panel_(panel), grid_(grid), regional_(regional) {}

  quorvane::CalcMode mode() const override;
  int gridRowCount() const override;
  QString gridCell(int col, int row) const override;
  double inputValue(quorvane::Quantity quantity) const override;
  quorvane::RegionalSettings regional() const override { return regional_; }

 private:
  const InputPanel& panel_;
  const SpreadGridView& grid_;
  quorvane::RegionalSettings regional_;
};
