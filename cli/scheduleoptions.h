// SPDX-License-Identifier: MIT
#pragma once
// The command line of quorvane-table --schedule: the texts of the loan, the
// rate and the payments as given, read exactly later on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendardate.h"
#include "paymentperiods.h"
#include "tableoptions.h"
#include "yearmonth.h"

namespace quorvane {

// A lump sum or a rate change as given: "N:AMOUNT" or "N:RATE", checked
// for its form, the number and the value kept as written.
struct PaymentAt {
  int payment = 0;
  std::string value;
  std::string given;  // the whole text, for a message
};

struct ScheduleOptions {
  // The months a schedule may take its payments in.
  static constexpr YearMonth kFirstMonth{1, 1};
  static constexpr YearMonth kLastMonth{9999, 12};

  std::string loan;
  int years = 0;
  std::string rate;
  std::optional<std::string> payment;    // empty: the payment table's centre cell
  std::string extra;                     // empty: no extra payment
  std::optional<YearMonth> firstMonth;   // --first YYYY-MM
  std::optional<CalendarDate> firstDay;  // --first YYYY-MM-DD
  std::string first;                     // --first as given
  PaymentFrequency frequency = PaymentFrequency::Monthly;
  Compounding compounding = Compounding::Monthly;
  std::string fees;  // empty: none
  std::vector<PaymentAt> lumps;
  std::vector<PaymentAt> rateChanges;
  TableFormat format = TableFormat::Text;
  bool help = false;
  bool version = false;

  // --first as given, or without it the first payment the schedule takes:
  // nextMonth, or its 1st where payments fall on days.
  std::string firstText(YearMonth nextMonth) const;
};

class ScheduleOptionsParser {
 public:
  // True when the arguments ask for a schedule rather than a table.
  static bool isScheduleRequest(const std::vector<std::string>& args);
  // args without the program name. Raises UsageError naming the option.
  static ScheduleOptions parse(const std::vector<std::string>& args);
  // Sets the value that the option --name (without the dashes) sets, and
  // that --compare's column name holds ("lumps" and "rate_changes" hold
  // several, separated by ";"). --lump and --rate-change add to those given
  // before. Returns why the value is refused, or an empty text.
  static std::string applyValue(std::string_view name, const std::string& value, ScheduleOptions& options);
};

}  // namespace quorvane
