// SPDX-License-Identifier: MIT
#pragma once
// What the payment chart prints: the mode, the table's texts and the inputs
// the table was built from, with the notation it was written in.

#include <QString>

#include "modedescription.h"
#include "regionalsettings.h"

class PaymentChartSource {
 public:
  virtual ~PaymentChartSource() = default;

  virtual quorvane::CalcMode mode() const = 0;
  virtual int gridRowCount() const = 0;
  // The cell text exactly as the table writes it.
  virtual QString gridCell(int col, int row) const = 0;
  // An input the table was built from; throws quorvane::EConvertError when
  // there is none.
  virtual double inputValue(quorvane::Quantity quantity) const = 0;
  virtual quorvane::RegionalSettings regional() const = 0;
};
