// SPDX-License-Identifier: MIT
// Cost of a whole payment schedule as a window shows it: every row worked,
// then every cell of every payment, year and totals line written as text.

#include <benchmark/benchmark.h>

#include "paymentschedule.h"
#include "schedulecolumns.h"

namespace {

using quorvane::FormattedCellStyle;
using quorvane::PaymentSchedule;
using quorvane::RegionalSettings;
using quorvane::ScheduleColumns;
using quorvane::ScheduleLines;
using quorvane::ScheduleTerms;

void BM_Schedule(benchmark::State& state) {
  const auto months = static_cast<int>(state.range(0));
  const ScheduleTerms terms = ScheduleTerms::fromTexts("150000", "8.75", months, "1180.05", "", {2026, 1});
  for (auto _ : state) {
    const PaymentSchedule schedule(terms);
    const ScheduleLines lines(schedule);
    const FormattedCellStyle style(RegionalSettings::unitedStates());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (const auto& column : ScheduleColumns::all()) {
        auto text = ScheduleColumns::text(column, lines.at(i), style);
        benchmark::DoNotOptimize(text);
      }
    }
  }
}

}  // namespace

BENCHMARK(BM_Schedule)->Arg(360);
