// SPDX-License-Identifier: MIT
#pragma once
// What the payment chart reads from the calculator window at the moment of a
// print request: the mode, the grid's texts and the inputs' current values.

#include <QString>

#include "modedescription.h"
#include "regionalsettings.h"

class PaymentChartSource {
 public:
  virtual ~PaymentChartSource() = default;

  virtual quorvane::CalcMode mode() const = 0;
  virtual int gridRowCount() const = 0;
  // The cell text exactly as the grid holds it.
  virtual QString gridCell(int col, int row) const = 0;
  // An input's current value; throws quorvane::EConvertError when its text
  // is not a number.
  virtual double inputValue(quorvane::Quantity quantity) const = 0;
  virtual quorvane::RegionalSettings regional() const = 0;
};
