#pragma once
// The payment chart's view of the calculator: the mode selector's item, the
// grid's texts and the inputs' current values, read at the moment the report
// asks for them.

#include "paymentchartsource.h"

class InputPanel;
class SpreadGridView;

class GridChartSource : public PaymentChartSource {
 public:
  // Holds on to all three; they must outlive the source.
  GridChartSource(const InputPanel& panel, const SpreadGridView& grid, const quorvane::RegionalSettings& regional)
      : panel_(panel), grid_(grid), regional_(regional) {}

  int mode() const override;
  int gridRowCount() const override;
  QString gridCell(int col, int row) const override;
  double loanValue() const override;
  double termValue() const override;
  double interestValue() const override;
  double paymentValue() const override;
  quorvane::RegionalSettings regional() const override;

 private:
  const InputPanel& panel_;
  const SpreadGridView& grid_;
  const quorvane::RegionalSettings& regional_;
};
