// SPDX-License-Identifier: MIT
// Cost of one whole table build (95 texts) per mode from the start-up
// inputs, against the reference cost of 77 power evaluations with a store.

#include <benchmark/benchmark.h>

#include <cmath>

#include "sixbytereal.h"
#include "spreadtable.h"

namespace {

using quorvane::SpreadGrid;
using quorvane::SpreadInputs;
using quorvane::SpreadTable;

void buildMode(benchmark::State& state, quorvane::CalcMode mode) {
  SpreadInputs inputs;
  inputs.mode = mode;
  SpreadGrid grid;
  for (auto _ : state) {
    SpreadTable::build(inputs, grid);
    benchmark::DoNotOptimize(grid);
  }
}

// The loan-amount table at long terms, where the payment's growth over the
// term leaves the six-byte range and each cell takes the other formula.
void BM_BuildLoansYears(benchmark::State& state) {
  SpreadInputs inputs;
  inputs.mode = quorvane::CalcMode::Loans;
  inputs.years = static_cast<double>(state.range(0));
  SpreadGrid grid;
  for (auto _ : state) {
    SpreadTable::build(inputs, grid);
    benchmark::DoNotOptimize(grid);
  }
}

// 77 x exp(-N ln(1 + r)) in extended precision, each stored as a six-byte real.
void BM_Reference77Powers(benchmark::State& state) {
  long double r = 0.0072916L;
  for (auto _ : state) {
    long double sum = 0;
    for (int i = 0; i < 77; ++i) {
      sum += quorvane::SixByteReal::store(std::exp(-360.0L * std::log(1 + r + i * 1e-6L)));
    }
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_Reference77Powers);
BENCHMARK_CAPTURE(buildMode, payment, quorvane::CalcMode::Payment)->Name("BM_Build/payment");
BENCHMARK_CAPTURE(buildMode, loans, quorvane::CalcMode::Loans)->Name("BM_Build/loans");
BENCHMARK(BM_BuildLoansYears)->Name("BM_Build/loans/years")->Arg(30)->Arg(500)->Arg(999);
BENCHMARK_CAPTURE(buildMode, rates, quorvane::CalcMode::Rates)->Name("BM_Build/rates");
BENCHMARK_CAPTURE(buildMode, term, quorvane::CalcMode::Term)->Name("BM_Build/term");

BENCHMARK_MAIN();
