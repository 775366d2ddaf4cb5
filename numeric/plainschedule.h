// SPDX-License-Identifier: MIT
#pragma once
// A payment schedule for a spreadsheet: a header line, then one line a
// payment in plain numbers (two decimals after ".", no grouping, no symbol,
// "-" for negatives) and months as YYYY-MM. The command line and the window's
// export write exactly this.

#include <string>

#include "paymentschedule.h"

namespace quorvane {

class PlainSchedule {
 public:
  // Comma-separated, lines ended by CR LF as RFC 4180 has them.
  static std::string csv(const PaymentSchedule& schedule);
  // Tab-separated, lines ended by LF.
  static std::string tsv(const PaymentSchedule& schedule);

 private:
  static std::string write(const PaymentSchedule& schedule, char separator, const char* end);
};

}  // namespace quorvane
