// SPDX-License-Identifier: MIT
// Cost of a whole payment schedule as a window shows it: every row worked,
// then every cell of every payment, year and totals line written as text;
// and the longest schedule there is, 999 years of weekly payments, as its
// rows hold it and as quorvane-table --schedule writes it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "paymentschedule.h"
#include "schedulecolumns.h"
#include "schedulecommand.h"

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

ScheduleTerms weekly999() {
  ScheduleTerms terms = ScheduleTerms::fromTexts("150000", "8.75", ScheduleTerms::kMaxMonths, "1180.05", "", {2026, 1});
  terms.frequency = quorvane::PaymentFrequency::Weekly;
  terms.firstDate = {2026, 1, 5};
  return terms;
}

// Builds the 51,948 payments and their 999 subtotals; the counters give the
// rows and the bytes they hold.
void BM_ScheduleRows(benchmark::State& state) {
  const ScheduleTerms terms = weekly999();
  std::size_t rows = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const PaymentSchedule schedule(terms);
    rows = schedule.rows().size();
    bytes = schedule.rows().bytes();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["rowBytes"] = static_cast<double>(bytes);
}

// quorvane-table --schedule for the same loan: the options read, the rows
// worked out and the whole output written (as the command hands it to
// standard output).
void BM_ScheduleCommand(benchmark::State& state, const char* format) {
  const std::vector<std::string> args = {"--schedule",  "--loan", "150000",  "--years",    "999",      "--rate", "8.75",
                                         "--frequency", "weekly", "--first", "2026-01-05", "--format", format};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto result = quorvane::ScheduleCommand::run(args, RegionalSettings::unitedStates(), {2026, 1});
    bytes = result.out.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["outputBytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_Schedule)->Arg(360);
BENCHMARK(BM_ScheduleRows)->Name("BM_ScheduleRows/weekly999")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScheduleCommand, weekly999_csv, "csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScheduleCommand, weekly999_text, "text")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScheduleCommand, weekly999_json, "json")->Unit(benchmark::kMillisecond);
