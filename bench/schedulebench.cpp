// SPDX-License-Identifier: MIT
// Cost of a whole payment schedule as a window shows it: every row worked,
// then every cell of every payment and year row written as text.

#include <benchmark/benchmark.h>

#include "paymentschedule.h"
#include "scheduleformatter.h"

namespace {

using quorvane::PaymentSchedule;
using quorvane::RegionalSettings;
using quorvane::ScheduleFormatter;
using quorvane::ScheduleTerms;

void BM_Schedule(benchmark::State& state) {
  const auto months = static_cast<int>(state.range(0));
  const ScheduleTerms terms = ScheduleTerms::fromTexts("150000", "8.75", months, "1180.05", "", {2026, 1});
  for (auto _ : state) {
    const PaymentSchedule schedule(terms);
    const ScheduleFormatter formatter(RegionalSettings::unitedStates());
    for (const auto& row : schedule.rows()) {
      auto cells = formatter.cells(row);
      benchmark::DoNotOptimize(cells);
    }
    auto total = formatter.amount(schedule.totals().interestCents);
    benchmark::DoNotOptimize(total);
  }
}

}  // namespace

BENCHMARK(BM_Schedule)->Arg(360);
