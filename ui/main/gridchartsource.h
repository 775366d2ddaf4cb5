// SPDX-License-Identifier: MIT
#pragma once
// The payment chart's view of the window's table document: the mode, the
// texts and the inputs of the last finished build, so that the chart's
// header always belongs to the table under it.

#include "paymentchartsource.h"

class BuiltTable;

class GridChartSource : public PaymentChartSource {
 public:
  explicit GridChartSource(const BuiltTable& table) : table_(table) {}

  quorvane::CalcMode mode() const override;
  int gridRowCount() const override;
  QString gridCell(int col, int row) const override;
  double inputValue(quorvane::Quantity quantity) const override;
  quorvane::RegionalSettings regional() const override;

 private:
  const BuiltTable& table_;
};
