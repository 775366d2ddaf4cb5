#pragma once
// The payment chart's view of the main window: the mode selector's item,
// the grid's texts and the inputs' current values, read at the moment the
// report asks for them.

#include "paymentchartsource.h"

class MainWindow;

class GridChartSource : public PaymentChartSource {
 public:
  explicit GridChartSource(const MainWindow& window) : window_(window) {}

  int mode() const override;
  int gridRowCount() const override;
  QString gridCell(int col, int row) const override;
  double loanValue() const override;
  double termValue() const override;
  double interestValue() const override;
  double paymentValue() const override;
  quorvane::RegionalSettings regional() const override;

 private:
  const MainWindow& window_;
};
