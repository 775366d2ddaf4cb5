#pragma once
// The payment chart's view of the main window: the mode selector's item,
// the grid's texts and the inputs' current values, read at the moment the
// report asks for them.

#include "paymentchartsource.h"

class TfrmMain;

class GridChartSource : public PaymentChartSource {
 public:
  explicit GridChartSource(const TfrmMain& window) : window_(window) {}

  int Mode() const override;
  int GridRowCount() const override;
  QString GridCell(int col, int row) const override;
  double LoanValue() const override;
  double TermValue() const override;
  double InterestValue() const override;
  double PaymentValue() const override;
  quorvane::RegionalSettings Regional() const override;

 private:
  const TfrmMain& window_;
};
