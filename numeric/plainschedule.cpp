// SPDX-License-Identifier: MIT
#include "plainschedule.h"

#include "schedulecolumns.h"

namespace quorvane {

// Writes the payments of a schedule as delimited text, taking column names and cell texts from the
// shared column table, so that a column added there appears here too.
std::string PlainSchedule::csv(const PaymentSchedule& schedule) { return write(schedule, ',', "\r\n"); }

std::string PlainSchedule::tsv(const PaymentSchedule& schedule) { return write(schedule, '\t', "\n"); }

// Spreadsheets read these as they are: no field ever needs quoting.
std::string PlainSchedule::write(const PaymentSchedule& schedule, char separator, const char* end) {
  // All columns, Extra included even when nothing extra is paid, so the layout is the same for
  // every schedule.
  const auto columns = ScheduleColumns::all();
  std::string out;
  for (const ScheduleColumnEntry& column : columns) {
    if (!out.empty()) out += separator;
    out += column.fieldName;
  }
  out += end;
  const PlainCellStyle plain;
  for (const ScheduleRow& row : schedule.rows()) {
    // Year subtotals are left out, so that summing a column counts each payment once.
    if (row.kind != ScheduleRow::Kind::Payment) continue;
    const ScheduleLine line{ScheduleLine::Kind::Payment, row};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) out += separator;
      out += ScheduleColumns::text(columns[c], line, plain);
    }
    out += end;
  }
  return out;
}

}  // namespace quorvane
