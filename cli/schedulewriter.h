// SPDX-License-Identifier: MIT
#pragma once
// A payment schedule as text: aligned columns with yearly subtotals and totals
// for a person, or one line a payment in plain numbers for a spreadsheet.

#include <string>

#include "paymentschedule.h"
#include "regionalsettings.h"
#include "tableoptions.h"

namespace quorvane {

class ScheduleWriter {
 public:
  static std::string write(const PaymentSchedule& schedule, TableFormat format, const RegionalSettings& regional);
};

}  // namespace quorvane
