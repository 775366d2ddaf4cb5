// SPDX-License-Identifier: MIT
#include "plainschedule.h"

#include <algorithm>

#include "scheduleformatter.h"

namespace quorvane {

std::string PlainSchedule::csv(const PaymentSchedule& schedule) { return write(schedule, ',', "\r\n"); }

std::string PlainSchedule::tsv(const PaymentSchedule& schedule) { return write(schedule, '\t', "\n"); }

// Spreadsheets read these as they are: no field ever needs quoting.
std::string PlainSchedule::write(const PaymentSchedule& schedule, char separator, const char* end) {
  // The names are written with commas and then swapped for the separator, which works because no
  // column name holds a comma.
  std::string out = "no,date,payment,interest,principal,extra,balance";
  std::replace(out.begin(), out.end(), ',', separator);
  out += end;
  for (const ScheduleRow& row : schedule.rows()) {
    // Year rows only add up payments already listed, so a spreadsheet summing a column would count
    // them twice.
    if (row.kind != ScheduleRow::Kind::Payment) continue;
    out += std::to_string(row.number);
    // The number went out before this loop, so each field here puts its separator in front and
    // none trails the line; 118005 cents becomes 1180.05.
    for (const std::string& field :
         {row.month.text(), ScheduleFormatter::plainAmount(row.paymentCents),
          ScheduleFormatter::plainAmount(row.interestCents), ScheduleFormatter::plainAmount(row.principalCents),
          ScheduleFormatter::plainAmount(row.extraCents), ScheduleFormatter::plainAmount(row.balanceCents)}) {
      out += separator;
      out += field;
    }
    out += end;
  }
  return out;
}

}  // namespace quorvane
