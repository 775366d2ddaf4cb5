#pragma once
// What the payment chart reads from the calculator window at the moment of a
// print request: the mode, the grid's texts and the inputs' current values.

#include <QString>

#include "regionalsettings.h"

class PaymentChartSource {
 public:
  virtual ~PaymentChartSource() = default;

  // The item index of the calculation mode selector: 0 payment, 1 loan
  // amount, 2 interest rate, 3 term in months.
  virtual int mode() const = 0;
  virtual int gridRowCount() const = 0;
  // The cell text exactly as the grid holds it.
  virtual QString gridCell(int col, int row) const = 0;

  // The inputs' current values; each may throw quorvane::EConvertError when
  // its text is not a number.
  virtual double loanValue() const = 0;
  virtual double termValue() const = 0;
  virtual double interestValue() const = 0;
  virtual double paymentValue() const = 0;

  virtual quorvane::RegionalSettings regional() const = 0;
};
