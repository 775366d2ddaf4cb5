// SPDX-License-Identifier: MIT
#pragma once
// quorvane-table --schedule as a function: arguments in, texts and an exit
// status out, with the default first month handed in so that runs repeat.

#include <string>
#include <vector>

#include "commandresult.h"
#include "regionalsettings.h"
#include "scheduleterms.h"
#include "yearmonth.h"

namespace quorvane {

struct ScheduleOptions;

class ScheduleCommand {
 public:
  // nextMonth: the first payment's month when --first is not given.
  static CommandResult run(const std::vector<std::string>& args, const RegionalSettings& regional, YearMonth nextMonth);
  // The terms --schedule works out for these options: the payment table's
  // centre cell when no payment is given. Raises ScheduleError naming the
  // value, or std::runtime_error when no payment can be calculated, whose
  // message ends in paymentAdvice (how to give one).
  static ScheduleTerms terms(const ScheduleOptions& options, YearMonth nextMonth, const std::string& paymentAdvice);
  // The month after today's, by the local clock.
  static YearMonth monthAfterToday();
};

}  // namespace quorvane
